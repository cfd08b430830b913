/*
 * Runs the crowd through a mingle in three calls. Init collects the living bots and gives each a
 * standing spot, Run splits them between rooms and wandering, and EndGame kills the wanderers and
 * frees the spots. Run's steps must keep their order, since each reads what the one before it
 * stored: the total, then the two groups, then one room entry per place. Spots move between the
 * free and busy lists, so no spot is handed out twice in a mingle.
 */
#include "game/minigames/game15_mingle/BotManager.h"

#include <cmath>
#include <numbers>

#include "engine/math/Random.h"
#include "game/core/utils/Extension.h"

namespace Game15 {

void BotManager::Init() {
    aliveBots.clear();
    for (const auto& ref : bots) {
        Bot* bot = ref.get();
        if (!bot || bot->IsDied()) continue;
        aliveBots.push_back(ref);
        bot->Init(GetFreeSlotBot());
    }
}

engine::Vector3 BotManager::GetFreeSlotBot() {
    // With no spots left, or none ever recorded, a random point in the ring is used instead and is
    // not tracked as busy.
    if (freeSlotBots.empty()) return GetRandomPositionInAnnulus({0, 0, 0}, innerRadiusPos, outerRadiusPos);
    const int i = engine::Random::Range(0, static_cast<int>(freeSlotBots.size()));
    const engine::Vector3 spot = freeSlotBots[static_cast<std::size_t>(i)];
    freeSlotBots.erase(freeSlotBots.begin() + i);
    busySlotBots.push_back(spot);
    return spot;
}

engine::Vector3 BotManager::GetRandomPositionInAnnulus(const engine::Vector3& centre, float innerRadius,
                                                       float outerRadius) {
    const float angle = engine::Random::Range(0.f, 2.f * std::numbers::pi_v<float>);
    // Drawing the squared radius spreads points evenly by area. For radii 8 and 30 the draw runs
    // from 64 to 900, and its middle, 482, gives about 22 rather than 19.
    const float distance =
        std::sqrt(engine::Random::Range(innerRadius * innerRadius, outerRadius * outerRadius));
    return {centre.x + std::cos(angle) * distance, kStandHeight, centre.z + std::sin(angle) * distance};
}

int BotManager::GetTotalBotInRooms() {
    totalBotInRooms = 0;
    if (RoomManager* rooms = roomManager.get())
        for (int n : rooms->BotCountInSpecialRooms()) totalBotInRooms += n;
    return totalBotInRooms;
}

void BotManager::GetBotForRooms() {
    botInRooms.clear();
    botOutRooms.clear();
    // With 10 alive and 6 places, the first 6 get rooms and the last 4 wander; the shuffle changes
    // only who goes to which room. With as many places as bots or more, nobody wanders.
    if (totalBotInRooms < static_cast<int>(aliveBots.size())) {
        botInRooms.assign(aliveBots.begin(), aliveBots.begin() + totalBotInRooms);
        botOutRooms.assign(aliveBots.begin() + totalBotInRooms, aliveBots.end());
        Extension::Shuffle(botInRooms);
    } else {
        botInRooms = aliveBots;
    }
}

void BotManager::GetRoomsForBot() {
    roomsForBot.clear();
    RoomManager* rooms = roomManager.get();
    if (!rooms) return;
    const auto& special = rooms->SpecialRooms();
    const auto& counts = rooms->BotCountInSpecialRooms();
    // One entry per place: counts of 2 and 1 give the first room twice, then the second once.
    for (std::size_t i = 0; i < special.size() && i < counts.size(); ++i)
        for (int k = 0; k < counts[i]; ++k) roomsForBot.push_back(special[i]);
}

void BotManager::SetDestinationBotForRoom() {
    // Bots and places are paired by index up to the shorter list, and an empty reference on either
    // side skips that pair.
    for (std::size_t i = 0; i < botInRooms.size() && i < roomsForBot.size(); ++i) {
        Bot* bot = botInRooms[i].get();
        Room* room = roomsForBot[i].get();
        if (!bot || !room) continue;
        // The agent has to be on before it is given a destination.
        bot->Play();
        bot->MoveToDestination(room->GetFreeSlotBot());
    }
    for (const auto& ref : botOutRooms)
        if (Bot* bot = ref.get()) {
            bot->Play();
            if (BotRandomMove* wander = bot->botRandomMove.get()) wander->MoveToRandomPosition();
        }
}

void BotManager::Run() {
    GetTotalBotInRooms();
    GetBotForRooms();
    GetRoomsForBot();
    SetDestinationBotForRoom();
}

void BotManager::EndGame() {
    RoomManager* rooms = roomManager.get();
    for (const auto& ref : botOutRooms) {
        Bot* bot = ref.get();
        if (!bot) continue;
        bot->TakeDamage();
        // A wanderer inside a room stays with that room as the ring turns.
        Room* inside = nullptr;
        if (rooms)
            for (const auto& room : rooms->rooms)
                if (Room* r = room.get(); r && r->Holds(bot)) inside = r;
        if (inside) {
            bot->SourceAttack(inside->transform());
        } else {
            const engine::Vector3 at = bot->transform()->position();
            // Outside every room, only bots farther from the origin than outerRadiusPos are
            // attached to the hall; nearer ones keep their parent.
            if (glm::length(at) > outerRadiusPos) bot->SourceAttack(hall.get());
        }
    }
    // Returning the used spots lets the next Init hand them out again.
    freeSlotBots.insert(freeSlotBots.end(), busySlotBots.begin(), busySlotBots.end());
    busySlotBots.clear();
}

void BotManager::GetFreeSlotBots() {
    freeSlotBots.clear();
    busySlotBots.clear();
    // Records where the bots stand now, dead ones included, so it must run while they stand in the
    // wanted layout.
    for (const auto& ref : bots)
        if (Bot* bot = ref.get()) freeSlotBots.push_back(bot->transform()->position());
}

}  // namespace Game15
