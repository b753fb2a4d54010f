/*
 * Runs one showing of a promotional video panel, from silencing the game's audio to giving it
 * back. Start raises the shared playing flag, listens for the video's end, wires the buttons and
 * mutes the audio manager. The loop point clears the flag and reveals the continue button. Its
 * click restarts the menu audio and destroys the panel.
 */
#include "game/ads/yorrin_ads.h"

#include "engine/object_map.h"
#include "engine/objects.h"
#include "game/audio/audio_manager.h"
#include "game/client/analytics_manager.h"
#include "base/slog/log.h"
#include "game/ui/on_click.h"
#include "platform/config.h"

namespace Vellgard {
namespace {

void LogLink(const std::string& name) {
  if (engine::Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
    analytics->LogClickedOnLink(name);
}

}  // namespace

std::string YorrinAds::SPOTIFY_LINK_URL() {
  return platform::Config::Default().Get<std::string>("crossPromotionMusicUrl", "");
}

std::string YorrinAds::YOUTUBE_LINK_URL() {
  return platform::Config::Default().Get<std::string>("crossPromotionVideoUrl", "");
}

void YorrinAds::Start() {
  // Raised before the audio is muted, because PlayMainMenuAudio returns early while it is set and
  // so cannot undo the mute.
  YorrinAdsState::IsPlaying = true;
  engine::Ref<YorrinAds> self(this);
  if (VideoPlayer* player = videoPlayer.Get()) {
    loopToken_ = player->loopPointReached.Add([self](VideoPlayer& source) {
      if (YorrinAds* panel = self.Get()) panel->LoopPointReached(source);
    });
  }
  OnClick(continueButton, this, &YorrinAds::OnClickContinue);
  OnClick(spotifyLinkButton, this, &YorrinAds::OnSpotifyClickLink);
  OnClick(youtubeLinkButton, this, &YorrinAds::OnYoutubeClickLink);
  if (engine::Ref<AudioManager> audio = AudioManager::Instance()) audio->StopForAds();
}

void YorrinAds::LoopPointReached(VideoPlayer&) {
  Log::Error("Loop point reached");
  YorrinAdsState::IsPlaying = false;
  if (ui::Button* button = continueButton.Get()) button->gameObject().SetActive(true);
}

void YorrinAds::OnSpotifyClickLink() {
  urlOpener.Open(SPOTIFY_LINK_URL());
  LogLink("YorrinAdSpotify");
}

void YorrinAds::OnYoutubeClickLink() {
  urlOpener.Open(YOUTUBE_LINK_URL());
  LogLink("YorrinAdYoutube");
}

// The menu audio starts only because LoopPointReached cleared the playing flag before showing this
// button.
void YorrinAds::OnClickContinue() {
  if (engine::Ref<AudioManager> audio = AudioManager::Instance()) audio->PlayMainMenuAudio();
  engine::Destroy(&gameObject());
}

// Points a copy's references at its own objects; a new object reference in the class needs a line
// here too.
void YorrinAds::RemapReferences(const engine::ObjectMap& map) {
  map.Remap(videoPlayer);
  map.Remap(continueButton);
  map.Remap(spotifyLinkButton);
  map.Remap(youtubeLinkButton);
}

}  // namespace Vellgard
