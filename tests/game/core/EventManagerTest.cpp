/*
 * Checks that events reach listeners only while they are enabled, for both the static EventManager
 * events and the SOVoidEvent channel asset. CoinListener subscribes on enable and unsubscribes on
 * disable, so switching it between raises shows up in its count.
 */
#include <gtest/gtest.h>

#include "game/core/SOVoidEvent.h"
#include "game/core/VoidEventListener.h"
#include "tests/game/core/CoreFixture.h"

namespace {

using fifteen::testing::CoreFixture;

class EventManagerTest : public CoreFixture {};

// Listens to the coin event while enabled, as the hub's listeners do.
class CoinListener : public engine::Behaviour {
public:
    int heard = 0;
    void OnEnable() override { EventManager::OnChangeCoin.Add(this, &CoinListener::Heard); }
    void OnDisable() override { EventManager::OnChangeCoin.Remove(this, &CoinListener::Heard); }
    void Heard() { ++heard; }
};

TEST_F(EventManagerTest, RaisesReachOnlyEnabledListeners) {
    EventManager::ChangeCoin();  // nobody listens: nothing happens
    CoinListener* listener = nullptr;
    LoadScene([&](engine::Scene& s) { listener = engine::GameObject::Create("L", s)->AddComponent<CoinListener>(); });
    EventManager::ChangeCoin();
    listener->SetEnabled(false);
    EventManager::ChangeCoin();
    // Three raises were made: before the listener existed, while it was enabled, and after it was
    // disabled. Only the middle one counts.
    EXPECT_EQ(listener->heard, 1);

    // -1 matches neither boolean, so ending at 0 proves the handler ran and received false.
    int sound = -1;
    EventManager::OnChangeSound.Add([&](bool on) { sound = on; });
    EventManager::ChangeSound(false);
    EXPECT_EQ(sound, 0);
}

TEST_F(EventManagerTest, VoidEventListenerForwardsItsChannelWhileEnabled) {
    auto& channel = engine::DataAssets::Get<SOVoidEvent>("Channel");
    VoidEventListener* listener = nullptr;
    VoidEventListener* unbound = nullptr;
    LoadScene([&](engine::Scene& s) {
        listener = engine::GameObject::Create("L", s)->AddComponent<VoidEventListener>();
        listener->_channel = &channel;
        unbound = engine::GameObject::Create("U", s)->AddComponent<VoidEventListener>();
    });
    int responses = 0;
    listener->OnEventRaised.Add([&] { ++responses; });
    channel.RaiseEvent();
    listener->gameObject()->SetActive(false);
    channel.RaiseEvent();
    EXPECT_EQ(responses, 1);
    // Deactivating the object must remove the subscription itself, not merely ignore the raise on
    // arrival.
    EXPECT_EQ(channel.OnEventRaised.Count(), 0u);
    unbound->SetEnabled(false);  // no channel: neither subscribes nor fails
    unbound->Respond();
}

}  // namespace
