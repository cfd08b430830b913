#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/mesh/Bounds.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/MaterialPropertyBlock.h"

namespace engine {

enum class RendererKind { Mesh, SkinnedMesh, Line, Trail, Text, Sprite };

// Base of everything drawn in the world: its materials, per-renderer overrides, shadow switches
// and whether any camera sees it. Materials are shared by reference; a write through material()
// or materials() goes to this renderer's own copy, never to the shared asset.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);
    ~Renderer() override = default;

    virtual RendererKind kind() const = 0;
    // World-space box used for culling and visibility.
    virtual Bounds bounds() const = 0;

    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    // Replaces the first material (or sets the only one).
    void SetSharedMaterial(MaterialPtr m);
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) { materials_ = std::move(materials); }

    // This renderer's own instance of its first material, made on first use.
    MaterialPtr material();
    // Own instances of every material, made on first use.
    const std::vector<MaterialPtr>& materials();
    void SetMaterial(MaterialPtr m) { SetSharedMaterial(std::move(m)); }
    void SetMaterials(std::vector<MaterialPtr> m) { SetSharedMaterials(std::move(m)); }
    // True when m is an instance this renderer made for itself.
    bool OwnsInstance(const Material* m) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    bool castShadows = true;
    bool receiveShadows = true;
    // Within the transparent pass, a higher order draws later (on top).
    int sortingOrder = 0;

    // Seen by at least one camera in the last frame's visibility pass. The pass tests only the
    // renderers whose objects hear the visibility messages and those asked about once (the first
    // answer is worked out on the spot).
    bool isVisible() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererSystem;
    // Sends "became visible" or "became invisible" to the object's behaviours on a change.
    void SetVisible(bool visible);
    MaterialPtr OwnInstance(std::size_t slot);

    std::vector<MaterialPtr> materials_;
    std::vector<ObjectId> ownInstances_;
    MaterialPropertyBlock block_;
    mutable bool visible_ = false;
    mutable bool visibilityAsked_ = false;
};

}  // namespace engine
