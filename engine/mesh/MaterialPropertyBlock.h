#pragma once

#include <string_view>

#include "engine/mesh/Material.h"
#include "engine/mesh/PropertySet.h"

namespace engine {

// Per-renderer overrides drawn on top of the renderer's materials without touching them:
// a colour or a texture for one renderer while every other keeps the shared asset.
class MaterialPropertyBlock {
public:
    void SetColor(int id, const Color& c) { props_.SetColor(id, c); }
    void SetColor(std::string_view name, const Color& c) { props_.SetColor(Material::PropertyToID(name), c); }
    void SetFloat(int id, float v) { props_.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { props_.SetFloat(Material::PropertyToID(name), v); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { props_.SetTexture(id, std::move(t)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        props_.SetTexture(Material::PropertyToID(name), std::move(t));
    }
    void SetTextureOffset(std::string_view name, const Vector2& o) { props_.SetTextureOffset(Material::PropertyToID(name), o); }
    void SetTextureScale(std::string_view name, const Vector2& s) { props_.SetTextureScale(Material::PropertyToID(name), s); }

    std::optional<Color> GetColor(std::string_view name) const { return props_.FindColor(Material::PropertyToID(name)); }
    bool isEmpty() const { return props_.empty(); }
    void Clear() { props_.Clear(); }
    const PropertySet& properties() const { return props_; }

private:
    PropertySet props_;
};

}  // namespace engine
