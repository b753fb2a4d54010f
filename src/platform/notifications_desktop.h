#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/notifications.h"
#include "platform/post_to_main_thread.h"

namespace platform {

// The desktop stand-in of the local notifications: channels and notifications are recorded,
// never shown. The permission is granted up front, or asked and answered one post to the main
// thread later as scripted (at once without a post function).
class DesktopNotifications final : public INotifications,
                                   public std::enable_shared_from_this<DesktopNotifications> {
 public:
  enum class Permission { Granted, AskGrant, AskDeny, AskDenyDontAskAgain, NeverAnswer };
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance;            // the platform's default, 3
    int lockScreenVisibility;  // private, 0
  };
  struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    std::chrono::system_clock::time_point fireTime;
  };

  explicit DesktopNotifications(Permission permission = Permission::Granted, PostToMainThread post = {},
                                Clock clock = {});

  bool IsInitialized() const override { return isInitialized_; }
  void Init(PermissionCallback permissionCallback) override;
  void RequestAuthorization() override;
  void ScheduleNotification(const std::string& title, const std::string& text, NOTIFICATION_CHANNEL channel,
                            int fireTimeInSeconds) override;
  void CancelAllNotifications() override { scheduled_.clear(); }

  int PermissionRequests() const { return permissionRequests_; }
  const std::vector<Channel>& Channels() const { return channels_; }
  const std::vector<Notification>& Scheduled() const { return scheduled_; }

 private:
  void DoInit();
  void Answer(bool granted);

  Permission permission_;
  PostToMainThread post_;
  Clock clock_;
  bool isInitialized_ = false;
  PermissionCallback permissionCallback_;
  int permissionRequests_ = 0;
  std::vector<Channel> channels_;
  std::vector<Notification> scheduled_;
};

}  // namespace platform
