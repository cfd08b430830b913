/*
 * Keeps material properties under integer ids and supplies a default for whatever is unset. Names
 * turn into ids through one table shared by all materials, and the setters and getters then pass
 * those ids to the material's own property set. Duplicates carry the values over, and Instantiate
 * also renames its copy and flags it as an instance.
 */
#include "engine/mesh/Material.h"

#include <string>
#include <unordered_map>

namespace engine {
namespace {

// The numbers here must agree with the constants below. Being a local static, the table is built
// on first use.
std::unordered_map<std::string, int>& Ids() {
    static std::unordered_map<std::string, int> ids = {
        {"_BaseColor", 1}, {"_Color", 1}, {"_BaseMap", 2}, {"_MainTex", 2}, {"_EmissionColor", 3}};
    return ids;
}

}  // namespace

const int Material::kBaseColor = 1;
const int Material::kBaseMap = 2;
const int Material::kEmissionColor = 3;

// An unknown name is added, so even a read by name grows the table. The built-in ids end at 3, so
// the first new name gets 4.
int Material::PropertyToID(std::string_view name) {
    auto& ids = Ids();
    auto it = ids.find(std::string(name));
    if (it != ids.end()) return it->second;
    // Aliases share ids, so the next id is one past the largest.
    int next = 0;
    for (const auto& [k, v] : ids) next = v > next ? v : next;
    ids.emplace(std::string(name), next + 1);
    return next + 1;
}

Material::Material(std::string name, const Color& baseColor) : name_(std::move(name)) { SetColor(kBaseColor, baseColor); }

// isInstance_ is left out on purpose of the list, so a plain copy of an instance starts with the
// flag false.
Material::Material(const Material& other)
    : Object(),
      surface(other.surface),
      unlit(other.unlit),
      doubleSided(other.doubleSided),
      renderQueue(other.renderQueue),
      name_(other.name_),
      props_(other.props_) {}

std::shared_ptr<Material> Material::Instantiate(const Material& source) {
    auto copy = std::make_shared<Material>(source);
    copy->name_ = source.name_ + " (Instance)";
    copy->isInstance_ = true;
    return copy;
}

std::shared_ptr<Material> Material::FlatTransparent(std::string name, const Color& c) {
    auto m = Create(std::move(name), c);
    m->surface = SurfaceType::Transparent;
    m->unlit = true;
    m->doubleSided = true;
    return m;
}

// The three built-in ids count as present even when never set.
bool Material::HasProperty(int id) const {
    return id == kBaseColor || id == kBaseMap || id == kEmissionColor || props_.Has(id);
}

void Material::SetColor(int id, const Color& c) { props_.SetColor(id, c); }
// Unset emission reads as black, so it adds nothing.
Color Material::GetColor(int id) const {
    return props_.FindColor(id).value_or(id == kEmissionColor ? Color::Black() : Color::White());
}
void Material::SetFloat(int id, float v) { props_.SetFloat(id, v); }
float Material::GetFloat(int id) const { return props_.FindFloat(id).value_or(0.f); }

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) { props_.SetTexture(id, std::move(texture)); }
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const auto* s = props_.FindTexture(id);
    return s ? s->texture : nullptr;
}
void Material::SetTextureOffset(int id, const Vector2& offset) { props_.SetTextureOffset(id, offset); }
// A texture entry can exist without an offset, hence both checks.
Vector2 Material::GetTextureOffset(int id) const {
    const auto* s = props_.FindTexture(id);
    return s && s->offset ? *s->offset : Vector2(0, 0);
}
void Material::SetTextureScale(int id, const Vector2& scale) { props_.SetTextureScale(id, scale); }
Vector2 Material::GetTextureScale(int id) const {
    const auto* s = props_.FindTexture(id);
    return s && s->scale ? *s->scale : Vector2(1, 1);
}

}  // namespace engine
