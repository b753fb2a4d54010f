#pragma once

#include <functional>
#include <string>

#include "platform/notification_channel.h"

namespace platform {

// The platform's local notifications. The permission answer is expected on the main thread.
class INotifications {
 public:
  using PermissionCallback = std::function<void(bool granted)>;

  virtual ~INotifications() = default;
  virtual bool IsInitialized() const = 0;
  // Remembers the callback and asks for the permission.
  virtual void Init(PermissionCallback permissionCallback) = 0;
  virtual void RequestAuthorization() = 0;
  // Fires fireTimeInSeconds after the current UTC time.
  virtual void ScheduleNotification(const std::string& title, const std::string& text, NOTIFICATION_CHANNEL channel,
                                    int fireTimeInSeconds) = 0;
  virtual void CancelAllNotifications() = 0;
};

}  // namespace platform
