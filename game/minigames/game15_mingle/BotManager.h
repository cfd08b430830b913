#pragma once

#include <vector>

#include "engine/core/Core.h"
#include "game/minigames/game15_mingle/Bot.h"
#include "game/minigames/game15_mingle/RoomManager.h"

namespace Game15 {

// The crowd: places the living bots in the hall each mingle, sends some to the special rooms and
// lets the rest wander, and kills the wanderers when the mingle ends.
class BotManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<Bot>> bots;
    engine::Ref<RoomManager> roomManager;
    engine::Ref<engine::Transform> hall;
    std::vector<engine::Ref<Bot>> aliveBots;
    std::vector<engine::Ref<Bot>> botInRooms;
    std::vector<engine::Ref<Bot>> botOutRooms;
    std::vector<engine::Ref<Room>> roomsForBot;
    int totalBotInRooms = 0;
    float innerRadiusPos = 8.f;
    float outerRadiusPos = 30.f;
    std::vector<engine::Vector3> freeSlotBots;
    std::vector<engine::Vector3> busySlotBots;

    static constexpr float kStandHeight = 0.61f;

    void Init();
    void Run();
    void EndGame();
    engine::Vector3 GetFreeSlotBot();
    static engine::Vector3 GetRandomPositionInAnnulus(const engine::Vector3& centre, float innerRadius,
                                                      float outerRadius);
    int GetTotalBotInRooms();
    void GetBotForRooms();
    void GetRoomsForBot();
    void SetDestinationBotForRoom();
    void GetFreeSlotBots();
};

}  // namespace Game15
