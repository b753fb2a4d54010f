#pragma once

#include <string_view>

namespace Tessel::MasterServer {

// Names of the events through which the package's windows talk to their widgets.
struct ZullEventNames {
  static constexpr std::string_view ShowLoading = "zull.loading";
  static constexpr std::string_view ShowDialogBox = "zull.showDialog";
  static constexpr std::string_view RestoreLoginForm = "zull.restoreLoginForm";
};

}  // namespace Tessel::MasterServer
