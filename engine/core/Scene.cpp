/*
 * Owns a scene's root objects and holds its behaviours in two parallel arrays, a pointer and a
 * byte of active phases per slot. Each behaviour remembers its slot, so removing or refreshing a
 * slotted one needs no search. While iterating_ is above zero the arrays neither grow nor shift:
 * newcomers wait in added_, leavers leave null holes, and Compact settles both afterwards.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_)
        if (!r->pendingDestroy()) out.push_back(r.get());
    return out;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root, int index) {
    // An index out of range, such as the default -1, appends.
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(root));
    else
        roots_.insert(roots_.begin() + index, std::move(root));
}

// Hands ownership to the caller; null when root is not a root of this scene.
std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [root](const auto& p) { return p.get() == root; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

int Scene::RootIndex(const GameObject* root) const {
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i].get() == root) return static_cast<int>(i);
    return -1;
}

void Scene::RegisterBehaviour(Behaviour* b) {
    b->updateScene_ = this;
    if (iterating_ > 0) {
        b->updateSlot_ = -1;
        added_.push_back(b);
        return;
    }
    b->updateSlot_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    phases_.push_back(b->activePhases());
}

void Scene::UnregisterBehaviour(Behaviour* b) {
    if (b->updateScene_ != this) return;
    // If the slot does not hold b, b is a newcomer still in added_. Nulling instead of erasing
    // keeps the other slots' indices valid.
    if (b->updateSlot_ >= 0 && b->updateSlot_ < static_cast<int>(behaviours_.size()) &&
        behaviours_[static_cast<std::size_t>(b->updateSlot_)] == b) {
        behaviours_[static_cast<std::size_t>(b->updateSlot_)] = nullptr;
        phases_[static_cast<std::size_t>(b->updateSlot_)] = 0;
        ++holes_;
    } else {
        std::erase(added_, b);
    }
    b->updateScene_ = nullptr;
    b->updateSlot_ = -1;
}

void Scene::Refresh(const Behaviour& b) {
    if (b.updateScene_ != this || b.updateSlot_ < 0) return;  // newcomers are read when they join
    phases_[static_cast<std::size_t>(b.updateSlot_)] = b.activePhases();
}

void Scene::Compact() {
    if (iterating_ > 0) return;
    // Closes the gaps, keeping order, only once a quarter of the slots are holes: of 8 slots, 1
    // hole waits (4 < 8) and 2 trigger it (8 >= 8).
    if (holes_ > 0 && holes_ * 4 >= behaviours_.size()) {
        std::size_t out = 0;
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            if (!behaviours_[i]) continue;
            behaviours_[out] = behaviours_[i];
            phases_[out] = phases_[i];
            behaviours_[out]->updateSlot_ = static_cast<int>(out);
            ++out;
        }
        behaviours_.resize(out);
        phases_.resize(out);
        holes_ = 0;
    }
    // Phases are read now, not at registration, because Refresh skips behaviours without a slot.
    if (!added_.empty()) {
        for (Behaviour* b : added_) {
            b->updateSlot_ = static_cast<int>(behaviours_.size());
            behaviours_.push_back(b);
            phases_.push_back(b->activePhases());
        }
        added_.clear();
    }
}

}  // namespace engine
