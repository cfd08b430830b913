/*
 * Plays whole rounds of the level through simulated touches and checks who lives, who dies and
 * what follows. A test boots the scene, waits until the player may move, then steers into a chosen
 * special room or stands still, and steps frames until the win count or the revive offer shows the
 * judgement. The later tests also follow the bots: their bodies have to turn with the ring, and
 * walkers may change sides only through open doorways. Object references go stale with the scene,
 * so the tests look controls up again through the fixture's accessors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/core/Static.h"
#include "game/minigames/game15_mingle/BoosterSpeed.h"
#include "game/minigames/game15_mingle/MingleTuning.h"
#include "tests/game/game15_mingle/MingleFixture.h"

namespace {

using fifteen::testing::MingleFixture;

class MinglePlayTest : public MingleFixture {};

// Special(0) holds one bot fewer than the group size, so the player completes it: with groups of
// 4, three bots and the player make 4.
TEST_F(MinglePlayTest, JoiningARoomOneShortInEveryMingleWins) {
    BootAndStart();
    const int total = static_cast<int>(Control().mingles.size());
    for (int m = 0; m < total; ++m) {
        ASSERT_TRUE(WaitForRun()) << "mingle " << m;
        EXPECT_EQ(Game15::Game15Control::targetMingle, Control().mingles[static_cast<std::size_t>(m)]);
        ASSERT_TRUE(RunInto(Special(0))) << "mingle " << m;
        // The wait also ends when play stops, so a lost mingle is reported by the next assertion
        // at once instead of after 20 seconds.
        RunUntil([m] { return Control().winCount > m || !Playing(); }, 20);
        ASSERT_FALSE(Player().IsDied())
            << "mingle " << m << ": " << Special(0).numberOfPeople << " in the room";
        EXPECT_EQ(Control().winCount, m + 1);
    }
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

// No touch is made after the start, so the player is still in the hall when the mingle is judged.
TEST_F(MinglePlayTest, StandingInTheHallDiesThereAndTheOfferHoldsThePlayUntilDeclined) {
    BootAndStart();
    ASSERT_TRUE(WaitForRun());
    RunUntil([this] { return revive->shows > 0; }, 20);
    ASSERT_EQ(revive->shows, 1);
    EXPECT_TRUE(Player().IsDied());
    EXPECT_EQ(Player().transform()->parent(), Player().hall.get()) << "the body lies with the hall";
    // Five seconds pass with the offer unanswered; play has to stay open, with no win counted and
    // no new turn of the ring.
    StepSeconds(5);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Control().winCount, 0);
    EXPECT_FALSE(Control().roomManager->roomRotation->IsTurning())
        << "nothing goes on while the offer is open";
    Master()->GameOver();
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 300));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Lose);
}

// Special(3) already gets a full group, so with groups of 4 the player is the fifth in the room.
TEST_F(MinglePlayTest, AFullRoomKillsThePlayerWhoMakesItOneTooMany) {
    BootAndStart();
    ASSERT_TRUE(WaitForRun());
    Game15::Room& full = Special(3);
    ASSERT_TRUE(RunInto(full));
    // Watching the win count as well ends the wait early if the player is wrongly spared.
    RunUntil([this] { return revive->shows > 0 || Control().winCount > 0; }, 20);
    EXPECT_EQ(full.numberOfPeople, Game15::Game15Control::targetMingle + 1);
    EXPECT_TRUE(Player().IsDied());
    EXPECT_EQ(Player().transform()->parent(), full.transform());
    EXPECT_EQ(revive->shows, 1);
}

TEST_F(MinglePlayTest, AReviveCountsTheMingleAsWonAndTheNextOneStartsFasterWithThePlayerBack) {
    BootAndStart();
    // Read before the revive, as the base that the faster speed is measured against.
    const float speed = Player().characterMovement->agent->speed();
    ASSERT_TRUE(WaitForRun());
    RunUntil([this] { return revive->shows > 0; }, 20);
    ASSERT_EQ(revive->shows, 1);
    revive->Accept();
    Step();
    EXPECT_EQ(Control().winCount, 1);
    // The level has four mingles, so the text reads 1/4 after the paid revive.
    EXPECT_EQ(Control().winsInARowView->winText->text, "1/" + std::to_string(Control().mingles.size()));
    ASSERT_TRUE(WaitForRun());
    EXPECT_EQ(Game15::Game15Control::targetMingle, Control().mingles[1]);
    EXPECT_FALSE(Player().IsDied());
    // Death hung the body under the hall; a revived player has to be free of that parent, or a
    // moving parent would carry it along.
    EXPECT_EQ(Player().transform()->parent(), nullptr);
    EXPECT_NEAR(Player().characterMovement->agent->speed(), speed * 1.15f, 1e-3f);
    ASSERT_TRUE(RunInto(Special(0)));
    RunUntil([] { return Control().winCount > 1 || !Playing(); }, 20);
    EXPECT_FALSE(Player().IsDied());
}

TEST_F(MinglePlayTest, AReviveOnTheLastMingleWinsWithThePlayerStanding) {
    Boot();
    // The list is replaced before the start button is tapped, so the first mingle is also the last
    // and the revive has to end the level.
    Control().mingles = {4};
    TapButton("BtnStart");
    ASSERT_TRUE(WaitForRun());
    RunUntil([this] { return revive->shows > 0; }, 20);
    ASSERT_TRUE(Player().IsDied());
    revive->Accept();
    Step();
    EXPECT_EQ(Master()->TypeStateGame(), TypeStateGame::GameWin);
    EXPECT_FALSE(Player().IsDied());
    EXPECT_EQ(Player().transform()->parent(), nullptr);
    EXPECT_TRUE(Player().characterMovement->coll->enabled()) << "standing, alive";
    // The dot product of two unit vectors is 1 only when they point the same way, so the body no
    // longer lies tilted.
    EXPECT_NEAR(glm::dot(Player().transform()->up(), engine::Vector3(0, 1, 0)), 1.f, 1e-3f);
    EXPECT_TRUE(StepUntil([] { return InResultScene(); }, 400));
    EXPECT_EQ(Static::TypeGameResult, TypeGameResult::Win);
}

TEST_F(MinglePlayTest, ACharacterDiesOnce) {
    BootAndStart();
    // A death may play either of two sounds, so both are counted together. Two victims hit twice
    // each have to add 2, not 4.
    auto deaths = [this] { return Plays("fire1") + Plays("fire2"); };
    const int before = deaths();
    Player().TakeDamage();
    Player().TakeDamage();
    Game15::Bot& bot = *Control().botManager->bots[0];
    bot.TakeDamage();
    bot.TakeDamage();
    StepSeconds(0.5);
    EXPECT_EQ(deaths() - before, 2);
    EXPECT_TRUE(Player().IsDied());
    EXPECT_TRUE(bot.IsDied());
}

TEST_F(MinglePlayTest, DeadBotsStayDeadAndBodiesInRoomsTurnWithTheRing) {
    BootAndStart();
    ASSERT_TRUE(WaitForRun());
    // A wanderer that ends up in a room: it counts there and its body stays with that room.
    Game15::BotManager& bots = *Control().botManager;
    ASSERT_FALSE(bots.botOutRooms.empty());
    Game15::Bot& stray = *bots.botOutRooms.front();
    // Special(6) is sent two bots fewer than the group size. With groups of 4 the stray makes it
    // three, still a wrong number, so it dies inside the room.
    Game15::Room& strayRoom = Special(6);
    // Wandering stops first, so that it does not compete with the destination set on the next
    // line.
    stray.botRandomMove->Stop();
    stray.characterMovement->SetDestination(Inside(strayRoom));
    ASSERT_TRUE(RunInto(Special(0)));
    RunUntil([] { return Control().winCount > 0 || !Playing(); }, 20);
    ASSERT_EQ(Control().winCount, 1);
    EXPECT_TRUE(stray.IsDied());
    EXPECT_EQ(stray.transform()->parent(), strayRoom.transform()) << "the wanderer's body stays in the room";

    // Where a body lay just after the judgement: its parent, its place in that parent's frame and
    // its place in the world. The parent may be null or something other than a room.
    struct Body {
        engine::Transform* room;
        engine::Vector3 local, world;
    };
    std::map<Game15::Bot*, Body> dead;
    int inRooms = 0;
    for (const auto& ref : bots.bots) {
        if (!ref->IsDied()) continue;
        engine::Transform* parent = ref->transform()->parent();
        const engine::Vector3 world = ref->transform()->position();
        // Without a parent there is no frame to convert to, so the world position fills both
        // places.
        dead[ref.get()] = {parent, parent ? parent->InverseTransformPoint(world) : world, world};
        if (parent && parent->GetComponent<Game15::Room>()) ++inRooms;
    }
    // Guards the loop below, which checks turning only for bodies in rooms and would pass without
    // proof if there were none.
    ASSERT_GT(inRooms, 3);
    const engine::Transform& carrier = *Control().roomManager->roomRotation->transform();
    // Kept as a copy, because the carrier's own rotation changes during the next turn.
    const engine::Quaternion before = carrier.rotation();
    ASSERT_TRUE(WaitForRun());
    // However far the ring turned (any angle a turn may end at, even nearly none), a body in a room
    // turned with it about the ring's middle.
    const engine::Quaternion turned = carrier.rotation() * glm::inverse(before);
    for (const auto& [bot, body] : dead) {
        EXPECT_TRUE(bot->IsDied());
        // A dead bot must not come back through the list of living ones when the next mingle is
        // set up.
        EXPECT_EQ(std::count_if(bots.aliveBots.begin(), bots.aliveBots.end(),
                                [bot](const auto& r) { return r.get() == bot; }),
                  0);
        // Bodies in the hall, or without a parent, have no room to turn with; for them only death
        // is checked.
        if (!body.room || !body.room->GetComponent<Game15::Room>()) continue;
        const engine::Vector3 world = bot->transform()->position();
        EXPECT_NEAR(glm::distance(body.room->InverseTransformPoint(world), body.local), 0.f, 1e-3f);
        const engine::Vector3 middle = carrier.position();
        // The offset from the middle is rotated and added back. After a quarter turn about the
        // vertical axis, a body 10 units along +z would lie 10 units along +x.
        EXPECT_NEAR(glm::distance(world, middle + turned * (body.world - middle)), 0.f, 1e-2f)
            << "turned with the ring";
    }
}

TEST_F(MinglePlayTest, ThePreGameBoosterWaitsForStartAndCompoundsWithARevive) {
    Boot();
    const float speed = Player().characterMovement->agent->speed();
    // Used in the lobby, the booster is only noted: play does not begin and its in-game object
    // stays hidden until the tap below.
    engine::Object::FindObjectOfType<Game15::BoosterSpeed>()->Active();
    StepSeconds(1);
    EXPECT_FALSE(Playing()) << "the start panel still starts the play";
    EXPECT_TRUE(GamePlayControl::IsStartWithBooster);
    EXPECT_FALSE(Player().boosterSpeedInGame->activeSelf());
    TapButton("BtnStart");
    ASSERT_TRUE(WaitForRun());
    RunUntil([this] { return revive->shows > 0; }, 20);
    revive->Accept();
    Step();
    // Booster and revive each multiply the speed by 1.15, and 1.15 times 1.15 is 1.3225.
    EXPECT_NEAR(Player().characterMovement->agent->speed(), speed * 1.3225f, 1e-3f);
}

// Seen from above in a room's own frame: +z runs from the doorway to the back wall.
struct RingCheck {
    // Counts each change of side, faulty or not, so that the test can tell that enough movement
    // was seen.
    int crossings = 0;
    // Collected as text rather than asserted here, so one bad step does not hide later ones; the
    // test reports them at the end.
    std::vector<std::string> faults;

    // Compares each walker's place with the one kept in side, where -1 means the hall and other
    // values are room indices. A walker not yet in the map is only recorded, so the caller clears
    // the map to begin afresh.
    void Frame(const Game15::RoomManager& rooms, const std::vector<engine::Transform*>& walkers,
               std::map<engine::Transform*, int>& side) {
        using T = Game15::MingleTuning;
        for (engine::Transform* w : walkers) {
            const engine::Vector3 p = w->position();
            const float r = std::sqrt(p.x * p.x + p.z * p.z);
            // Stays -1 within the hall radius, and also beyond it when the point falls in no
            // room's square.
            int now = -1;
            if (r > T::kHallRadius) {
                // In a room: which one, by heading.
                for (std::size_t i = 0; i < rooms.rooms.size(); ++i) {
                    const engine::Vector3 local = rooms.rooms[i]->transform()->InverseTransformPoint(p);
                    // A square reaching 3.3 units each way from the room's origin, measured in the
                    // room's own turned frame.
                    if (std::abs(local.x) < 3.3f && std::abs(local.z) < 3.3f) now = static_cast<int>(i);
                }
                if (r > T::kHallRadius + T::kRoomDepth)
                    faults.push_back(w->gameObject()->name() + " beyond the ring");
            }
            auto it = side.find(w);
            // The room tested is the one entered, or the one left when the walker returns to the
            // hall. Going from -1 to 7 or from 7 to -1 both look at room 7, while 7 to 8 can only
            // mean a side wall.
            if (it != side.end() && it->second != now) {
                // Into a room or out of one: through its doorway, while its door is open.
                const Game15::Room& room =
                    *rooms.rooms[static_cast<std::size_t>(now >= 0 ? now : it->second)];
                const engine::Vector3 local = room.transform()->InverseTransformPoint(p);
                // The checks form one chain, so a crossing records at most one of these three
                // faults, and the door matters only when the walker is within the doorway's width.
                if (it->second >= 0 && now >= 0)
                    faults.push_back(w->gameObject()->name() + " went through a side wall");
                else if (std::abs(local.x) > T::kDoorWidth * 0.5f)
                    faults.push_back(w->gameObject()->name() + " crossed a front wall");
                else if (room.doorCollider->activeSelf())
                    faults.push_back(w->gameObject()->name() + " passed a closed door");
                ++crossings;
            }
            side[w] = now;
        }
    }
};

TEST_F(MinglePlayTest, AfterManyTurnsRunnersReachTheirSpotsThroughTheDoorwaysAndNobodyCrossesAWall) {
    BootAndStart();
    RingCheck check;
    std::map<engine::Transform*, int> side;
    std::vector<float> yaws;
    for (int m = 0; m < static_cast<int>(Control().mingles.size()); ++m) {
        ASSERT_TRUE(WaitForRun()) << "mingle " << m;
        yaws.push_back(Rooms().roomRotation->transform()->eulerAngles().y);
        // The ring turns and the walkers move between mingles, so sides kept from the last one
        // would look like crossings.
        side.clear();
        std::vector<engine::Transform*> walkers{Player().transform()};
        std::vector<Game15::Bot*> runners;
        for (const auto& b : Control().botManager->aliveBots) walkers.push_back(b->transform());
        // Copied now, so that the same runners are checked later even if the manager's list
        // changes.
        for (const auto& b : Control().botManager->botInRooms) runners.push_back(b.get());
        EXPECT_FALSE(runners.empty()) << "mingle " << m << " has runners";
        // The player heads for the room one short, checked each frame on the way.
        SteerTo(Doorstep(Special(0)), 0.8f, 8);
        SteerTo(Inside(Special(0)), 0.4f, 4);
        // Room 0's door serves as the sign that the running time is over; the other conditions end
        // the loop if the player is stopped or play ends.
        while (Player().isActive && Control().isPlaying && !Rooms().rooms[0]->doorCollider->activeSelf()) {
            check.Frame(Rooms(), walkers, side);
            Step();
        }
        // Fifty more frames are checked, so that a walker slipping through after the doors shut is
        // caught too.
        for (int f = 0; f < 50; ++f) {
            check.Frame(Rooms(), walkers, side);
            Step();
        }
        // At the judgement every runner stands in a room.
        for (Game15::Bot* bot : runners) {
            bool inside = false;
            for (const auto& room : Rooms().rooms) inside = inside || room->Holds(bot);
            // A runner already dead at this point is accepted, since it no longer has to hold its
            // place.
            EXPECT_TRUE(inside || bot->IsDied())
                << bot->gameObject()->name() << " short of its room in mingle " << m;
        }
        RunUntil([m] { return Control().winCount > m || !Playing(); }, 20);
        ASSERT_FALSE(Player().IsDied()) << "mingle " << m;
    }
    // Without enough crossings an empty fault list would prove nothing.
    EXPECT_GT(check.crossings, 20);
    for (const std::string& fault : check.faults) ADD_FAILURE() << fault;
    // Checked fatally before the indexing below.
    ASSERT_EQ(yaws.size(), 4u);
    EXPECT_NE(yaws[0], yaws[1]);
}

}  // namespace
