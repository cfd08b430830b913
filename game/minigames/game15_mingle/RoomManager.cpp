/*
 * Runs the ring through a mingle: StartRoom turns it, Play settles it, opens the rooms and chooses
 * where bots go, and EndGame lets each room judge its occupants. The navigation mesh follows the
 * same path, with tiles begun for the end pose before the turn and put in by RebuildNavMesh when
 * RoomRotation reports a stop. The lists specialRooms and botCountInSpecialRooms run in parallel,
 * so entry i of one belongs to entry i of the other.
 */
#include "game/minigames/game15_mingle/RoomManager.h"

#include <algorithm>
#include <cmath>

#include "game/core/Log.h"

namespace Game15 {

void RoomManager::Awake() {
    // The carrier must be assigned before this runs, or no stop will refresh the mesh. The
    // callback holds this manager's address, so the manager must exist for as long as turns can
    // end.
    if (RoomRotation* rotation = roomRotation.get()) rotation->onStopped = [this] { RebuildNavMesh(); };
}

void RoomManager::Init() {
    for (const auto& room : rooms)
        if (Room* r = room.get()) r->Init();
}

void RoomManager::StartRoom(float turn, float speed) {
    RoomRotation* rotation = roomRotation.get();
    if (!rotation) {
        Log::Error("RoomManager: no ring carrier is set");
        return;
    }
    // The mesh under the rooms is built while they turn, where they will stop.
    PrebuildNavMesh(rotation->EndRotation(turn));
    // speed is seconds per full turn: turn 2 at speed 3 lasts 6 seconds.
    rotation->Rotate(turn, turn * speed);
}

void RoomManager::Play(int n) {
    // The ring must be at rest, and its mesh rebuilt, before any door opens.
    if (RoomRotation* rotation = roomRotation.get()) rotation->Settle();
    for (const auto& room : rooms)
        if (Room* r = room.get()) r->Play();
    // The choice depends on the settled yaw, and the bot counts are sized from the chosen rooms,
    // so this order matters.
    GetSpecialRoom();
    GetBotCountInSpecialRooms(n);
}

void RoomManager::OpenDoor() {
    for (const auto& room : rooms)
        if (Room* r = room.get()) r->OpenDoor();
}

void RoomManager::CloseDoor() {
    for (const auto& room : rooms)
        if (Room* r = room.get()) r->CloseDoor();
}

void RoomManager::EndGame() {
    for (const auto& room : rooms)
        if (Room* r = room.get()) r->EndGame();
}

// Undoes the layout of RingBuilder::RoomHeading: yaw 90 divided by 11.25 gives room 8. The clamp
// keeps the index valid, so with 32 rooms a yaw above 348.75 gives 31 and a negative one gives 0.
int RoomManager::StartIndexForYaw(float yaw, int roomCount) {
    const float a = std::clamp(yaw / kRoomStep, 0.f, static_cast<float>(roomCount - 1));
    return static_cast<int>(std::nearbyint(a));
}

void RoomManager::GetSpecialRoom() {
    specialRooms.clear();
    if (rooms.empty()) return;
    const float yaw = roomRotation ? roomRotation->transform()->eulerAngles().y : 0.f;
    for (int i : GetRooms(StartIndexForYaw(yaw, RoomCount()), specialRoomCount, false))
        specialRooms.push_back(rooms[static_cast<std::size_t>(i)]);
}

void RoomManager::GetBotCountInSpecialRooms(int n) {
    if (specialRooms.empty()) return;
    const int count = static_cast<int>(specialRooms.size());
    const int k = static_cast<int>(std::nearbyint(static_cast<float>(count) * 0.4f));
    botCountInSpecialRooms.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        const int bots = i < k ? n - 1 : (i < 2 * k ? n : n - 2);
        // For n = 1 the last group would come to -1, so it is raised to 0.
        botCountInSpecialRooms[static_cast<std::size_t>(i)] = std::max(bots, 0);
    }
}

// Lists start, then length / 2 rooms on one side, then the remainder on the other. Start 0, length
// 8 and rightWay false among 32 rooms give 0, 31, 30, 29, 28, 1, 2, 3. A length above the room
// count would repeat rooms.
std::vector<int> RoomManager::GetRooms(int start, int length, bool rightWay) const {
    std::vector<int> out;
    const int count = RoomCount();
    if (count == 0 || length <= 0) return out;
    const int first = rightWay ? 1 : -1;
    // The remainder of a negative number is negative in C++, so the count is added: -1 becomes 31
    // in a ring of 32.
    auto wrap = [count](int i) { return ((i % count) + count) % count; };
    out.push_back(wrap(start));
    for (int i = 1; i <= length / 2; ++i) out.push_back(wrap(start + first * i));
    for (int i = 1; i <= length - 1 - length / 2; ++i) out.push_back(wrap(start - first * i));
    return out;
}

int RoomManager::GetNextRoomIndex(int index) const {
    return RoomCount() == 0 ? 0 : (index + 1) % RoomCount();
}

int RoomManager::GetPreRoomIndex(int index) const {
    // Adding the count first keeps index 0 from going negative; it leads to the last room.
    return RoomCount() == 0 ? 0 : (index - 1 + RoomCount()) % RoomCount();
}

std::vector<engine::NavMeshBounds> RoomManager::RoomPieces() const {
    std::vector<engine::NavMeshBounds> pieces;
    for (const auto& room : rooms)
        if (const Room* r = room.get()) {
            const engine::Vector3 at = r->transform()->position();
            pieces.push_back({at - roomExtent, at + roomExtent});
        }
    return pieces;
}

void RoomManager::PrebuildNavMesh(const engine::Quaternion& end) {
    engine::NavMeshSurface* surface = navMeshSurface.get();
    RoomRotation* rotation = roomRotation.get();
    if (!surface || !rotation) return;
    // The carrier is put where it will stop for as long as it takes to copy the geometry.
    engine::Transform* carrier = rotation->transform();
    const engine::Quaternion now = carrier->rotation();
    carrier->SetRotation(end);
    // RoomPieces reads world positions, so it too must run while the carrier is in its end pose.
    surface->BeginUpdateNavMesh(RoomPieces());
    carrier->SetRotation(now);
}

void RoomManager::RebuildNavMesh() {
    engine::NavMeshSurface* surface = navMeshSurface.get();
    if (!surface) return;
    // A failed commit means no prepared tiles fit, so they are built here before anyone walks on
    // the mesh.
    if (!surface->CommitNavMesh()) surface->UpdateNavMesh(RoomPieces());
    ++_rebuilds;
}

// Reports the first problem found. The room count is checked first, so the fixed 32 in the next
// message holds. With 6 spots, a mingle of 7 is refused, as a room could not give each of its
// members a spot.
std::string CheckMingleScene(const std::vector<int>& mingles, int roomCount, int smallestSpotCount,
                             int specialRoomCount) {
    if (roomCount != 32) return "the ring has " + std::to_string(roomCount) + " rooms, not 32";
    if (specialRoomCount < 0 || specialRoomCount > roomCount)
        return "specialRoomCount " + std::to_string(specialRoomCount) + " is not between 0 and 32";
    if (mingles.empty()) return "no mingles";
    for (std::size_t i = 0; i < mingles.size(); ++i)
        if (mingles[i] < 1 || mingles[i] > smallestSpotCount)
            return "mingle " + std::to_string(i) + " asks for groups of " + std::to_string(mingles[i]) +
                   ", not between 1 and a room's " + std::to_string(smallestSpotCount) + " spots";
    return {};
}

}  // namespace Game15
