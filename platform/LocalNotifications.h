#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/Clock.h"

namespace platform {

enum class PermissionStatus { NotRequested, RequestPending, Allowed, Denied, DeniedAndDontAskAgain };
const char* PermissionStatusName(PermissionStatus status);

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's default
};

struct Notification {
    std::string title;
    std::string text;
    Clock::TimePoint fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
    std::optional<std::string> smallIcon;
    std::optional<std::string> largeIcon;
    std::optional<std::string> intentData;
};

// A permission request: pending for a few frames, then answered as the scenario says.
class PermissionRequest {
public:
    PermissionStatus Status() const { return status_; }

private:
    friend class LocalNotifications;
    PermissionStatus status_ = PermissionStatus::RequestPending;
    int framesLeft_ = 0;
};

// Android local notifications: channels, permission, scheduling and cancelling, and delivery of the
// notifications that fall due on the device clock (checked once a frame). Like the phone's own
// service it outlives a run of the app: what one run schedules, the next one finds. Journalled as
// "notifications".
class LocalNotifications {
public:
    // Also makes sure the running engine delivers what falls due.
    static LocalNotifications& Get();
    // Forgets everything (a fresh phone).
    static void Reset();

    // Once a frame: answers permission requests whose wait is over, then delivers what is due.
    void Tick();

    void RegisterChannel(const NotificationChannel& channel);
    void CancelAllScheduled();
    void CancelAllDisplayed();
    std::shared_ptr<PermissionRequest> RequestPermission();
    // Returns the notification's id. Throws AndroidException when the scenario fails this call.
    int Send(const std::string& channelId, const Notification& notification);
    // The intent data of the notification that opened the app, or none.
    std::optional<std::string> LastRespondedIntentData() const;

    struct Entry {
        int id = 0;
        std::string channelId;
        Notification notification;
    };
    const std::vector<Entry>& scheduled() const { return scheduled_; }
    const std::vector<Entry>& displayed() const { return displayed_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }
    // Delivers what is due now; OnInput calls it every frame.
    void DeliverDue();

private:
    std::vector<NotificationChannel> channels_;
    std::vector<Entry> scheduled_;
    std::vector<Entry> displayed_;
    std::vector<std::shared_ptr<PermissionRequest>> pending_;
    PermissionStatus answered_ = PermissionStatus::NotRequested;
    int nextId_ = 1;
    int sends_ = 0;
};

}  // namespace platform
