#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/navigation/NavMeshSurface.h"
#include "game/minigames/game15_mingle/Room.h"
#include "game/minigames/game15_mingle/RoomRotation.h"

namespace Game15 {

// The ring of rooms: turns it, opens and closes every door, picks the rooms the bots are sent to and
// how many go to each, and has every room judge its occupants.
class RoomManager : public engine::Behaviour {
public:
    static constexpr float kRoomStep = 11.25f;

    std::vector<engine::Ref<Room>> rooms;
    engine::Ref<RoomRotation> roomRotation;
    int specialRoomCount = 8;
    std::vector<engine::Ref<Room>> specialRooms;
    std::vector<int> botCountInSpecialRooms;
    // The mesh the rooms stand on; the ring's tiles are rebuilt each time it stops.
    engine::Ref<engine::NavMeshSurface> navMeshSurface;
    // Half the size of the box each room's tiles are rebuilt under.
    engine::Vector3 roomExtent{5.f, 3.f, 5.f};

    const std::vector<engine::Ref<Room>>& SpecialRooms() const { return specialRooms; }
    const std::vector<int>& BotCountInSpecialRooms() const { return botCountInSpecialRooms; }

    void Awake() override;

    void Init();
    void StartRoom(float turn, float speed);
    void Play(int n);
    void OpenDoor();
    void CloseDoor();
    void EndGame();

    void GetSpecialRoom();
    void GetBotCountInSpecialRooms(int n);
    std::vector<int> GetRooms(int start, int length, bool rightWay) const;
    int GetNextRoomIndex(int index) const;
    int GetPreRoomIndex(int index) const;
    // The first room s of the special rooms for a carrier yaw in degrees.
    static int StartIndexForYaw(float yaw, int roomCount);

    // The ring's part of the navigation mesh where the rooms now stand: the tiles built during the turn
    // go in, or, when the ring stopped elsewhere, they are built now.
    void RebuildNavMesh();
    // Starts building, off the main thread, the ring's tiles for the carrier standing at end.
    void PrebuildNavMesh(const engine::Quaternion& end);
    int NavMeshRebuilds() const { return _rebuilds; }

private:
    int RoomCount() const { return static_cast<int>(rooms.size()); }
    std::vector<engine::NavMeshBounds> RoomPieces() const;
    int _rebuilds = 0;
};

// Empty when the ring and the group sizes make a playable scene, else what is wrong.
std::string CheckMingleScene(const std::vector<int>& mingles, int roomCount, int smallestSpotCount,
                             int specialRoomCount);

}  // namespace Game15
