#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "platform/LocalNotifications.h"

// The app's side of Android local notifications: the channel, the permission and scheduling.
class NotificationHelper : public engine::Behaviour {
public:
    static constexpr const char* kChannelId = "channel_id";

    // Nothing reads it; the channel id is kChannelId.
    std::string channelID;

    // Null once its object is gone.
    static NotificationHelper* Instance() { return instance_.get(); }

    void Awake() override;
    void OnDestroy() override;

    void Initialize(bool cancelPending);
    void RequestPermision(std::function<void(platform::PermissionStatus)> completion);
    // Throws what the platform throws when it cannot schedule.
    void SendNotification(const std::string& title, const std::string& text, std::chrono::system_clock::duration delay,
                          const std::optional<std::string>& smallIcon = std::nullopt,
                          const std::optional<std::string>& largeIcon = std::nullopt,
                          const std::optional<std::string>& customData = std::nullopt,
                          std::optional<std::chrono::seconds> repeatInterval = std::nullopt);
    std::optional<std::string> AppWasOpenFromNotification() const;
    bool IsPermissionGranted() const;

private:
    engine::Routine PermissionRoutine(std::function<void(platform::PermissionStatus)> completion);

    bool initialized = false;
    std::shared_ptr<platform::PermissionRequest> request;
    static inline engine::Ref<NotificationHelper> instance_;
};
