/*
 * Puts the app's notifications on one channel, asks for the permission and hands each notification
 * to the platform. Initialize registers the channel and can clear old notifications, so it comes
 * before any sending. The permission answer is awaited in a coroutine that checks once per frame,
 * and the latest request is kept for IsPermissionGranted.
 */
#include "game/services/notifications/NotificationHelper.h"

#include "platform/Clock.h"

void NotificationHelper::Awake() { instance_ = this; }

void NotificationHelper::OnDestroy() {
    // Only the object that is still registered clears the reference, so a newer helper's
    // registration survives the destruction of an older one.
    if (instance_.id() == id()) instance_.Reset();
}

void NotificationHelper::Initialize(bool cancelPending) {
    auto& notifications = platform::LocalNotifications::Get();
    if (!initialized) {
        notifications.RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 4});
        initialized = true;
    }
    // Cancels everything scheduled, so new reminders must be sent after this call, not before it.
    if (cancelPending) {
        notifications.CancelAllScheduled();
        notifications.CancelAllDisplayed();
    }
    StartCoroutine(PermissionRoutine(nullptr));
}

void NotificationHelper::RequestPermision(std::function<void(platform::PermissionStatus)> completion) {
    StartCoroutine(PermissionRoutine(std::move(completion)));
}

// The completion is taken by value because the coroutine outlives the call that starts it.
engine::Routine NotificationHelper::PermissionRoutine(std::function<void(platform::PermissionStatus)> completion) {
    request = platform::LocalNotifications::Get().RequestPermission();
    // A later call replaces the shared request; this copy keeps the loop and the completion on the
    // request this run made.
    const std::shared_ptr<platform::PermissionRequest> mine = request;
    while (mine->Status() == platform::PermissionStatus::RequestPending) co_await engine::Wait::NextFrame();
    if (completion) completion(mine->Status());
}

void NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                          std::chrono::system_clock::duration delay, const std::optional<std::string>& smallIcon,
                                          const std::optional<std::string>& largeIcon,
                                          const std::optional<std::string>& customData,
                                          std::optional<std::chrono::seconds> repeatInterval) {
    platform::Notification n;
    n.title = title;
    n.text = text;
    n.fireTime = platform::Clock::Now() + delay;
    n.repeatInterval = repeatInterval;
    // A large icon is passed on only along with a small one; given alone, it is left out.
    if (smallIcon) {
        n.smallIcon = smallIcon;
        n.largeIcon = largeIcon;
    }
    n.intentData = customData;
    platform::LocalNotifications::Get().Send(kChannelId, n);
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    return platform::LocalNotifications::Get().LastRespondedIntentData();
}

bool NotificationHelper::IsPermissionGranted() const {
    // False before the first request and while the answer is pending.
    return request && request->Status() == platform::PermissionStatus::Allowed;
}
