/*
 * Counts who stands in one room, hands out standing spots and judges the occupants. Init empties
 * the room, Play opens it and starts counting, the trigger callbacks keep numberOfPeople and
 * characters up to date, and EndGame reads both. Counting goes on after CloseDoor, because the
 * trigger stays enabled until the next Init.
 */
#include "game/minigames/game15_mingle/Room.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "game/core/Tag.h"
#include "game/minigames/game15_mingle/Game15Control.h"

namespace Game15 {

void Room::Init() {
    if (engine::TextMesh* text = amountText.get()) text->text.clear();
    if (engine::Collider* c = coll.get()) c->SetEnabled(false);
    numberOfPeople = 0;
    // Spots taken in the last mingle go back to the free list, so their total, which SpotCount
    // reports, stays the same.
    freeSlotBots.insert(freeSlotBots.end(), busySlotBots.begin(), busySlotBots.end());
    busySlotBots.clear();
    characters.clear();
}

void Room::Play() {
    OpenDoor();
    UpdateAmountText();
    if (engine::Collider* c = coll.get()) c->SetEnabled(true);
}

void Room::OpenDoor() {
    if (Door* d = door.get()) d->OpenDoor();
    if (engine::GameObject* blocker = doorCollider.get()) blocker->SetActive(false);
}

void Room::CloseDoor() {
    if (Door* d = door.get()) d->CloseDoor();
    if (engine::GameObject* blocker = doorCollider.get()) blocker->SetActive(true);
}

void Room::EndGame() {
    // The match must be exact: with a target of 3, both 2 and 4 occupants die. An empty room has
    // nobody to loop over.
    if (numberOfPeople == Game15Control::targetMingle) return;
    // A copy: a death may leave the room's trigger.
    const std::vector<CharacterRef> inside = characters;
    for (const CharacterRef& ref : inside)
        if (ITakeDamage* c = AsCharacter(ref)) {
            c->TakeDamage();
            // Hangs the body on the room, so it travels along when the ring turns again.
            c->SourceAttack(transform());
        }
}

// Picks a random free spot and returns it in world space; the spot stays taken until Init. The
// point holds for the carrier's present angle, so ask once the ring is at rest. With no spot left,
// the room's origin is returned.
engine::Vector3 Room::GetFreeSlotBot() {
    engine::Transform* t = transform();
    if (freeSlotBots.empty()) return t->position();
    const int i = engine::Random::Range(0, static_cast<int>(freeSlotBots.size()));
    const engine::Vector3 offset = freeSlotBots[static_cast<std::size_t>(i)];
    freeSlotBots.erase(freeSlotBots.begin() + i);
    busySlotBots.push_back(offset);
    return t->rotation() * offset + t->position();
}

void Room::UpdateAmountText() {
    if (engine::TextMesh* text = amountText.get())
        text->text = std::to_string(numberOfPeople) + "/" + std::to_string(Game15Control::targetMingle);
}

bool Room::Holds(const ITakeDamage* character) const {
    return std::any_of(characters.begin(), characters.end(),
                       [character](const CharacterRef& c) { return AsCharacter(c) == character; });
}

// Finds the first component that is both a Behaviour and an ITakeDamage, or returns null.
CharacterRef Room::CharacterOf(engine::Collider& other) {
    for (const auto& c : other.gameObject()->components())
        if (auto* behaviour = dynamic_cast<engine::Behaviour*>(c.get());
            behaviour && dynamic_cast<ITakeDamage*>(c.get()))
            return behaviour;
    return nullptr;
}

void Room::OnTriggerEnter(engine::Collider& other) {
    const bool player = other.gameObject()->CompareTag(Tag::Player);
    if (!player && !other.gameObject()->CompareTag(Tag::Bot)) return;
    if (player) OnPlayerInRoomEvent.Raise(true);
    // The count follows the tag, while the list also needs a component that can take damage.
    ++numberOfPeople;
    UpdateAmountText();
    if (CharacterRef c = CharacterOf(other)) characters.push_back(c);
}

void Room::OnTriggerExit(engine::Collider& other) {
    const bool player = other.gameObject()->CompareTag(Tag::Player);
    if (!player && !other.gameObject()->CompareTag(Tag::Bot)) return;
    if (player) OnPlayerInRoomEvent.Raise(false);
    --numberOfPeople;
    UpdateAmountText();
    if (CharacterRef c = CharacterOf(other))
        std::erase_if(characters, [&c](const CharacterRef& r) { return r == c; });
}

}  // namespace Game15
