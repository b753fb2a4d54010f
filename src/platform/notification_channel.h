#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The app's notification channels; the declared name is also the platform channel's id and name.
enum class NOTIFICATION_CHANNEL : std::int32_t { General = 0, ShopNRewards = 1, Challenges = 2 };

std::string ChannelName(NOTIFICATION_CHANNEL channel);

}  // namespace platform
