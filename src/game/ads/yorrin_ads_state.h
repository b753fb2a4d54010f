#pragma once

namespace Vellgard {

// YorrinAds.IsPlaying: set while a cross-promotion video plays, shared by every copy of the
// panel; the menu music does not start while it is set.
struct YorrinAdsState {
  static inline bool IsPlaying = false;
};

}  // namespace Vellgard
