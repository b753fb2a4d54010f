#pragma once

#include <string>

#include "engine/event.h"
#include "engine/ref.h"
#include "game/ads/video_player.h"
#include "game/ads/yorrin_ads_state.h"
#include "platform/url_opener.h"
#include "ui/button.h"

namespace Vellgard {

// The cross-promotion panel shown instead of an interstitial: a video, a music link, a
// video-channel link and a continue button that appears once the video has ended. Each
// showing is a fresh copy of the template, destroyed by continue.
class YorrinAds final : public engine::Behaviour {
 public:
  engine::Ref<VideoPlayer> videoPlayer;
  engine::Ref<ui::Button> continueButton;
  engine::Ref<ui::Button> spotifyLinkButton;
  engine::Ref<ui::Button> youtubeLinkButton;
  // Opens the link pages (the desktop's browser unless the template says otherwise).
  platform::UrlOpener urlOpener;

  // Set while a copy's video plays; the menu music waits for it.
  static bool IsPlaying() { return YorrinAdsState::IsPlaying; }
  // The configured pages: "crossPromotionMusicUrl" and "crossPromotionVideoUrl".
  static std::string SPOTIFY_LINK_URL();
  static std::string YOUTUBE_LINK_URL();

  void OnSpotifyClickLink();
  void OnYoutubeClickLink();
  void OnClickContinue();
  void LoopPointReached(VideoPlayer& source);

 protected:
  void Start() override;
  void RemapReferences(const engine::ObjectMap& map) override;

 private:
  engine::Subscription loopToken_;
};

}  // namespace Vellgard
