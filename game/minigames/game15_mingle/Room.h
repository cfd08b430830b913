#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "engine/mesh/TextMesh.h"
#include "engine/physics/Collider.h"
#include "game/minigames/game15_mingle/Door.h"
#include "game/minigames/game15_mingle/ITakeDamage.h"

namespace Game15 {

// One room of the ring: its door, its head count over the doorway, the standing spots it hands out
// to bots, and the judgement of whoever is inside when the mingle ends.
class Room : public engine::Behaviour {
public:
    engine::Ref<engine::Collider> coll;
    engine::Ref<Door> door;
    engine::Ref<engine::GameObject> doorCollider;
    engine::Ref<engine::TextMesh> amountText;
    std::vector<engine::Vector3> freeSlotBots;
    std::vector<engine::Vector3> busySlotBots;
    std::vector<CharacterRef> characters;
    int numberOfPeople = 0;

    // True when the player enters a room, false when it leaves one.
    static inline engine::Event<bool> OnPlayerInRoomEvent;

    void Init();
    void Play();
    void OpenDoor();
    void CloseDoor();
    void EndGame();
    engine::Vector3 GetFreeSlotBot();
    void UpdateAmountText();

    int SpotCount() const { return static_cast<int>(freeSlotBots.size() + busySlotBots.size()); }
    bool Holds(const ITakeDamage* character) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static CharacterRef CharacterOf(engine::Collider& other);
};

}  // namespace Game15
