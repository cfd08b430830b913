/*
 * Stores property values in three unsorted vectors and finds them by scanning for the id, so a
 * lookup costs time in proportion to the entries. The setters overwrite an existing entry or
 * append a new one, which keeps an id unique within its vector. The vectors are independent: one
 * id may hold a colour and a float at once.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/mesh/Texture.h"

namespace engine {

// Colours, floats and textures (with offset and scale) by property id: the storage behind a
// material and behind a renderer's property block.
class PropertySet {
public:
    // An unset offset or scale differs from one set to zero, so a reader can tell whether it was
    // given.
    struct TextureSlot {
        int id;
        std::shared_ptr<Texture> texture;
        std::optional<Vector2> offset;
        std::optional<Vector2> scale;
    };

    void SetColor(int id, const Color& c) { Put(colors_, id, c); }
    std::optional<Color> FindColor(int id) const { return Find(colors_, id); }
    void SetFloat(int id, float v) { Put(floats_, id, v); }
    std::optional<float> FindFloat(int id) const { return Find(floats_, id); }

    // The three texture setters can come in any order, since the first one for an id creates the
    // slot.
    void SetTexture(int id, std::shared_ptr<Texture> t) { Slot(id).texture = std::move(t); }
    void SetTextureOffset(int id, const Vector2& o) { Slot(id).offset = o; }
    void SetTextureScale(int id, const Vector2& s) { Slot(id).scale = s; }
    // The pointer leads into textures_, so it lasts only until a new slot is added or the set is
    // cleared. A slot may hold a null texture, and Has counts it too.
    const TextureSlot* FindTexture(int id) const {
        for (const auto& s : textures_)
            if (s.id == id) return &s;
        return nullptr;
    }

    bool Has(int id) const { return FindColor(id) || FindFloat(id) || FindTexture(id); }
    bool empty() const { return colors_.empty() && floats_.empty() && textures_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
        textures_.clear();
    }

private:
    template <class V>
    static void Put(std::vector<std::pair<int, V>>& list, int id, const V& value) {
        for (auto& [k, v] : list)
            if (k == id) {
                v = value;
                return;
            }
        list.emplace_back(id, value);
    }
    template <class V>
    static std::optional<V> Find(const std::vector<std::pair<int, V>>& list, int id) {
        for (const auto& [k, v] : list)
            if (k == id) return v;
        return std::nullopt;
    }
    // Use the reference at once: adding another slot may move the vector's storage.
    TextureSlot& Slot(int id) {
        for (auto& s : textures_)
            if (s.id == id) return s;
        textures_.push_back({id, nullptr, std::nullopt, std::nullopt});
        return textures_.back();
    }

    std::vector<std::pair<int, Color>> colors_;
    std::vector<std::pair<int, float>> floats_;
    std::vector<TextureSlot> textures_;
};

}  // namespace engine
