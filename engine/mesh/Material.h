#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/PropertySet.h"
#include "engine/mesh/Texture.h"

namespace engine {

enum class SurfaceType {
    Opaque,
    Transparent,  // alpha blended over what is behind, drawn after the opaque pass
};

// Named colour, float and texture properties read by the renderer's one lit shader.
// "_BaseColor" (alias "_Color") tints, "_BaseMap" (alias "_MainTex") is the texture with its
// offset and scale, "_EmissionColor" is added unlit.
class Material : public Object {
public:
    explicit Material(std::string name = "Material", const Color& baseColor = Color::White());
    // A copy of the properties with an identity of its own.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(std::string name = "Material", const Color& baseColor = Color::White()) {
        return std::make_shared<Material>(std::move(name), baseColor);
    }
    // A per-renderer copy named "<name> (Instance)".
    static std::shared_ptr<Material> Instantiate(const Material& source);

    static int PropertyToID(std::string_view name);
    static const int kBaseColor;
    static const int kBaseMap;
    static const int kEmissionColor;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    void SetColor(int id, const Color& c);
    void SetColor(std::string_view name, const Color& c) { SetColor(PropertyToID(name), c); }
    // Unset colours read as white.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    Color color() const { return GetColor(kBaseColor); }
    void SetColor(const Color& c) { SetColor(kBaseColor, c); }

    void SetFloat(int id, float v);
    void SetFloat(std::string_view name, float v) { SetFloat(PropertyToID(name), v); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }

    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { SetTexture(PropertyToID(name), std::move(texture)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(kBaseMap); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(kBaseMap, std::move(t)); }

    void SetTextureOffset(int id, const Vector2& offset);
    void SetTextureOffset(std::string_view name, const Vector2& offset) { SetTextureOffset(PropertyToID(name), offset); }
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(std::string_view name) const { return GetTextureOffset(PropertyToID(name)); }
    void SetTextureScale(int id, const Vector2& scale);
    void SetTextureScale(std::string_view name, const Vector2& scale) { SetTextureScale(PropertyToID(name), scale); }
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureScale(std::string_view name) const { return GetTextureScale(PropertyToID(name)); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kBaseMap); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset(kBaseMap, o); }

    Color emission() const { return GetColor(kEmissionColor); }
    void SetEmission(const Color& c) { SetColor(kEmissionColor, c); }

    SurfaceType surface = SurfaceType::Opaque;
    // Flat colour, no light or shadow: view fans, markers, UI-like props.
    bool unlit = false;
    // Both sides drawn (thin sheets seen from either side).
    bool doubleSided = false;
    // Lower draws first within its pass; transparent ones are further sorted back to front.
    int renderQueue = 0;

    bool transparent() const { return surface == SurfaceType::Transparent; }
    // A ready-made flat, see-through, two-sided material.
    static std::shared_ptr<Material> FlatTransparent(std::string name, const Color& c);

    // Made by Instantiate (a renderer's own copy), not a shared asset.
    bool isInstance() const { return isInstance_; }

    const PropertySet& properties() const { return props_; }

private:
    std::string name_;
    PropertySet props_;
    bool isInstance_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
