/*
 * Imitates local notifications by recording channels and scheduled entries in vectors. Init stores
 * the callback and requests permission; depending on the scripted permission, the request goes
 * straight to DoInit, is answered through Answer, or stays open. DoInit registers the channels and
 * reports the grant.
 */
#include "platform/notifications_desktop.h"

#include <memory>
#include <utility>

namespace platform {

// A value outside the declared ones yields its number as text, so 7 gives "7".
std::string ChannelName(NOTIFICATION_CHANNEL channel) {
  switch (channel) {
    case NOTIFICATION_CHANNEL::General:
      return "General";
    case NOTIFICATION_CHANNEL::ShopNRewards:
      return "ShopNRewards";
    case NOTIFICATION_CHANNEL::Challenges:
      return "Challenges";
  }
  return std::to_string(static_cast<int>(channel));
}

DesktopNotifications::DesktopNotifications(Permission permission, PostToMainThread post, Clock clock)
    : permission_(permission), post_(std::move(post)), clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

void DesktopNotifications::Init(PermissionCallback permissionCallback) {
  permissionCallback_ = std::move(permissionCallback);
  RequestAuthorization();
}

void DesktopNotifications::RequestAuthorization() {
  if (permission_ == Permission::Granted) {
    DoInit();
    return;
  }
  // Counts just the requests that would have prompted the user; an existing grant has already
  // returned above.
  ++permissionRequests_;
  if (permission_ == Permission::NeverAnswer) return;
  const bool granted = permission_ == Permission::AskGrant;
  // Stored before the answer is delivered, so another request made in the meantime goes straight
  // to DoInit.
  if (granted) permission_ = Permission::Granted;
  if (!post_) {
    Answer(granted);
    return;
  }
  // Made with make_shared; the answer may arrive after the service is gone.
  post_([weak = weak_from_this(), granted] {
    if (auto self = weak.lock()) self->Answer(granted);
  });
}

void DesktopNotifications::Answer(bool granted) {
  if (granted) {
    DoInit();
  } else if (permissionCallback_) {
    permissionCallback_(false);
  }
}

// Channels are added the first time only, but the callback is told true on each call, so a
// repeated request is answered too.
void DesktopNotifications::DoInit() {
  // Registering a channel again changes nothing on the platform.
  if (!isInitialized_)
    for (NOTIFICATION_CHANNEL channel : {NOTIFICATION_CHANNEL::General, NOTIFICATION_CHANNEL::ShopNRewards,
                                         NOTIFICATION_CHANNEL::Challenges}) {
      const std::string name = ChannelName(channel);
      channels_.push_back({name, name, name + " notifications", 3, 0});
    }
  isInitialized_ = true;
  if (permissionCallback_) permissionCallback_(true);
}

void DesktopNotifications::ScheduleNotification(const std::string& title, const std::string& text,
                                                NOTIFICATION_CHANNEL channel, int fireTimeInSeconds) {
  // The fire time is fixed now from the clock: a delay of 60 gives the current time plus one
  // minute.
  scheduled_.push_back({title, text, "icon_0", "icon_1", ChannelName(channel),
                        clock_() + std::chrono::seconds(fireTimeInSeconds)});
}

}  // namespace platform
