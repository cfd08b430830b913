/*
 * Plays the phone's notification service from one process-wide object. Send checks the channel and
 * puts an entry in the scheduled list; each Tick first answers waiting permission requests and
 * then moves due entries to the displayed list, if permission was granted. A ticker in the
 * engine's frame loop calls Tick, and Get is what attaches it. The scenario decides the permission
 * answer, which sends fail and what opened the app.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

#include "platform/AndroidIntents.h"
#include "platform/Journal.h"
#include "platform/Scenario.h"

namespace platform {
namespace {

nlohmann::ordered_json Detail(const LocalNotifications::Entry& e) {
    const Notification& n = e.notification;
    nlohmann::ordered_json d = {{"id", e.id},
                                {"channel", e.channelId},
                                {"title", n.title},
                                {"text", n.text},
                                {"fire_time", Clock::FormatLocal(Clock::ToLocal(n.fireTime))}};
    // Optional fields are left out when unset, so a missing key means the caller gave no value.
    if (n.repeatInterval) d["repeat_seconds"] = n.repeatInterval->count();
    if (n.smallIcon) d["small_icon"] = *n.smallIcon;
    if (n.largeIcon) d["large_icon"] = *n.largeIcon;
    if (n.intentData) d["intent_data"] = *n.intentData;
    return d;
}

PermissionStatus Answer(PermissionAnswer a) {
    switch (a) {
        case PermissionAnswer::Allowed: return PermissionStatus::Allowed;
        case PermissionAnswer::Denied: return PermissionStatus::Denied;
        case PermissionAnswer::DeniedForGood: return PermissionStatus::DeniedAndDontAskAgain;
    }
    return PermissionStatus::Denied;
}

}  // namespace

const char* PermissionStatusName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotRequested: return "NotRequested";
        case PermissionStatus::RequestPending: return "RequestPending";
        case PermissionStatus::Allowed: return "Allowed";
        case PermissionStatus::Denied: return "Denied";
        case PermissionStatus::DeniedAndDontAskAgain: return "DeniedAndDontAskAgain";
    }
    return "Denied";
}

namespace {

// Ticks the phone's notification service from the running engine's frame loop.
class NotificationTicker : public engine::EngineSystem {
public:
    int order() const override { return -900; }
    void OnInput() override { LocalNotifications::Get().Tick(); }
};

// Kept apart from Get so that Reset can work without a running engine, and static so that it
// outlives one.
LocalNotifications& Phone() {
    static LocalNotifications phone;
    return phone;
}

}  // namespace

LocalNotifications& LocalNotifications::Get() {
    if (auto* engine = engine::Engine::TryGet()) engine->Service<NotificationTicker>();
    return Phone();
}

// Assigns over the object in place, so references from Get stay valid. Ids and the send count
// start again, and a request still waiting is dropped: its holder goes on seeing RequestPending.
void LocalNotifications::Reset() { Phone() = LocalNotifications(); }

void LocalNotifications::Tick() {
    for (auto it = pending_.begin(); it != pending_.end();) {
        PermissionRequest& request = **it;
        // With framesLeft_ at 3, the third Tick gives the answer.
        if (--request.framesLeft_ > 0) {
            ++it;
            continue;
        }
        // A player who refused for good is not asked again.
        request.status_ = answered_ == PermissionStatus::DeniedAndDontAskAgain
                              ? answered_
                              : Answer(Scenario::Current().notifications.permission);
        answered_ = request.status_;
        Journal::Record("notifications", "PermissionAnswered", {{"status", PermissionStatusName(request.status_)}});
        // Only the list's share is released; the caller's pointer keeps the request alive to read
        // its status.
        it = pending_.erase(it);
    }
    // Runs after the answers, so a permission granted in this Tick already counts for what is due
    // in it.
    DeliverDue();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Journal::Record("notifications", "RegisterNotificationChannel",
                    {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", channel.importance}});
    // Registering a known id again replaces the old channel, so ids stay unique in the list.
    std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
    channels_.push_back(channel);
}

void LocalNotifications::CancelAllScheduled() {
    Journal::Record("notifications", "CancelAllScheduledNotifications", {{"count", scheduled_.size()}});
    scheduled_.clear();
}

void LocalNotifications::CancelAllDisplayed() {
    Journal::Record("notifications", "CancelAllDisplayedNotifications", {{"count", displayed_.size()}});
    // A repeating notification has its next turn in the scheduled list, so clearing the displayed
    // ones does not stop it.
    displayed_.clear();
}

std::shared_ptr<PermissionRequest> LocalNotifications::RequestPermission() {
    auto request = std::make_shared<PermissionRequest>();
    // At least one Tick has to pass, so the caller first sees RequestPending.
    request->framesLeft_ = std::max(1, Scenario::Current().notifications.pendingFrames);
    pending_.push_back(request);
    Journal::Record("notifications", "RequestPermission");
    return request;
}

int LocalNotifications::Send(const std::string& channelId, const Notification& notification) {
    // Counted from 1 and before any check, so failed sends use up a number too: a scenario listing
    // 2 fails the second call whatever became of the first.
    const int call = ++sends_;
    const auto& failing = Scenario::Current().notifications.failingSends;
    if (std::find(failing.begin(), failing.end(), call) != failing.end()) {
        Journal::Record("notifications", "SendNotificationFailed", {{"call", call}, {"title", notification.title}});
        throw AndroidException("NotificationManager: the notification could not be scheduled");
    }
    // The channel must be registered before the send. Both failures throw before an id is taken,
    // so ids have no gaps.
    if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; })) {
        Journal::Record("notifications", "SendNotificationFailed", {{"call", call}, {"channel", channelId}});
        throw AndroidException("No channel found for " + channelId);
    }
    Entry entry{nextId_++, channelId, notification};
    Journal::Record("notifications", "SendNotification", Detail(entry));
    scheduled_.push_back(std::move(entry));
    return scheduled_.back().id;
}

std::optional<std::string> LocalNotifications::LastRespondedIntentData() const {
    return Scenario::Current().notifications.openedWith;
}

// Delivers due entries one by one, earliest fire time first; on a tie the one nearer the front of
// the list wins. Searching afresh each round is needed because the list changes with every
// delivery.
void LocalNotifications::DeliverDue() {
    const Clock::TimePoint now = Clock::Now();
    for (;;) {
        auto due = scheduled_.end();
        for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it)
            if (it->notification.fireTime <= now &&
                (due == scheduled_.end() || it->notification.fireTime < due->notification.fireTime))
                due = it;
        if (due == scheduled_.end()) return;
        // Copied first, because the erase makes the iterator invalid and the entry is still needed
        // below.
        Entry entry = *due;
        scheduled_.erase(due);
        // Without permission the entry is used up all the same; granting it later does not bring
        // it back.
        const bool shown = answered_ == PermissionStatus::Allowed;
        Journal::Record("notifications", shown ? "Delivered" : "NotShownWithoutPermission", Detail(entry));
        if (shown) displayed_.push_back(entry);
        if (entry.notification.repeatInterval && entry.notification.repeatInterval->count() > 0) {
            // A repeating one shows once however long the clock jumped, then waits for its next turn.
            const auto interval = std::chrono::duration_cast<Clock::TimePoint::duration>(*entry.notification.repeatInterval);
            // Moves to the first turn after now. Fired at 100 s with a 60 s interval and now at
            // 250 s, 150 / 60 gives 2, plus 1 is 3 intervals, so the next is at 280 s. The plus 1
            // keeps it past now, without which the loop would deliver it again. The id stays the
            // same.
            entry.notification.fireTime += ((now - entry.notification.fireTime) / interval + 1) * interval;
            scheduled_.push_back(std::move(entry));
        }
    }
}

}  // namespace platform
