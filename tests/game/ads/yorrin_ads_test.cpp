/*
 * These tests drive the cross-promotion panel inside an ads world where loading an ad is made to
 * fail, so a request for an interstitial brings up a copy of the template panel instead. The
 * fixture's constructor does all of that, and each test starts with the copy on screen and its
 * clip running. Clip time moves with the frames a test steps, while link presses start a real
 * launcher process whose output file is polled in wall-clock time.
 */
#include "game/ads/yorrin_ads.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ads_world.h"
#include "platform/config.h"

namespace Vellgard {
namespace {

// The cross-promotion panel shown in place of a missing interstitial, its link pages opened
// by a launcher that appends each address it gets to a file.
class CrossPromotionTest : public ::testing::Test {
 protected:
  CrossPromotionTest() {
    // The script takes the output file as its first argument and appends the rest, one per line,
    // so the opener's command below carries that path ahead of the address.
    const auto launcher =
        w.dir.Write("launcher", "#!/bin/sh\nout=\"$1\"; shift\nprintf '%s\\n' \"$@\" >> \"$out\"\n");
    ::chmod(launcher.c_str(), 0755);
    templateAds = w.root.GetComponentInChildren<YorrinAds>(true);
    // Set on the template before the panel is shown, because the copy made from it carries the
    // same opener.
    templateAds->urlOpener = platform::UrlOpener({launcher.string(), opened.string()});
    w.service->SetLoadSucceeds(false);
    w.Begin();
    // The menu music has to be playing before the ad, so that a test can see it muted and then
    // restored.
    w.audio->PlayMainMenuAudio();
    w.ads->ShowInterstitialAd(true);
    w.Frame();
    w.TakeErrors();
  }

  // The copy under the ads manager's object, or null.
  YorrinAds* Copy() const { return w.ads->GetComponentInChildren<YorrinAds>(true); }
  bool ContinueVisible() const { return Copy()->continueButton->gameObject().activeSelf(); }

  // The addresses the launcher got once `count` have arrived, or what came within the time.
  std::vector<std::string> Opened(std::size_t count) const {
    std::vector<std::string> lines;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
      // The launcher appends, so each round rereads the whole file. Without the clear, earlier
      // lines would be counted twice.
      lines.clear();
      std::ifstream file(opened);
      for (std::string line; std::getline(file, line);) lines.push_back(line);
      if (lines.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return lines;
  }

  test::AdsWorld w;
  // Declared after the world because its path is built from the world's directory.
  std::filesystem::path opened = w.dir / "opened";
  YorrinAds* templateAds = nullptr;
};

TEST_F(CrossPromotionTest, ContinueAppearsOnlyAtTheClipsEndAndRestoresTheMenuMusic) {
  ASSERT_NE(Copy(), nullptr);
  ASSERT_NE(Copy(), templateAds);
  EXPECT_FALSE(templateAds->gameObject().activeSelf());
  EXPECT_TRUE(YorrinAds::IsPlaying());
  EXPECT_FLOAT_EQ(w.audio->musicAudioSource().volume(), 0.0f);
  EXPECT_FALSE(ContinueVisible());

  // The clip runs 15 s of game time.
  for (int i = 0; i < 58; ++i) w.Frame(0.25);
  // 58 frames of 0.25 s make 14.5 s, just short of the end. The four frames further down bring it
  // to 15.5 s.
  EXPECT_FALSE(ContinueVisible());
  EXPECT_TRUE(YorrinAds::IsPlaying());
  EXPECT_TRUE(w.TakeErrors().empty());
  for (int i = 0; i < 4; ++i) w.Frame(0.25);
  EXPECT_TRUE(ContinueVisible());
  EXPECT_FALSE(YorrinAds::IsPlaying());
  // The end of the clip is reported once as an error line, although frames go on past it.
  EXPECT_EQ(w.TakeErrors(), std::vector<std::string>{"Loop point reached"});

  Copy()->continueButton->Press();
  EXPECT_FLOAT_EQ(w.audio->musicAudioSource().volume(), AudioManager::MusicUserVolume());
  EXPECT_EQ(w.audio->musicAudioSource().clip(), AudioClips::Default().mainMenuMusic);
  EXPECT_TRUE(w.audio->musicAudioSource().isPlaying());
  // The pressed copy is gone by the next frame.
  w.Frame();
  EXPECT_EQ(Copy(), nullptr);
  EXPECT_NE(w.root.GetComponentInChildren<YorrinAds>(true), nullptr) << "the template stays";
}

TEST_F(CrossPromotionTest, LinksOpenTheConfiguredPagesAndLogTheClicks) {
  Copy()->spotifyLinkButton->Press();
  EXPECT_EQ(Opened(1), std::vector<std::string>{YorrinAds::SPOTIFY_LINK_URL()});
  // Pressed after the first address has arrived, since two launchers running at once could append
  // in either order.
  Copy()->youtubeLinkButton->Press();
  EXPECT_EQ(Opened(2),
            (std::vector<std::string>{YorrinAds::SPOTIFY_LINK_URL(), YorrinAds::YOUTUBE_LINK_URL()}));
  EXPECT_EQ(YorrinAds::SPOTIFY_LINK_URL(), platform::Config::Default().Get("crossPromotionMusicUrl", "?"));
  EXPECT_EQ(YorrinAds::YOUTUBE_LINK_URL(), platform::Config::Default().Get("crossPromotionVideoUrl", "?"));
  EXPECT_EQ(w.AnalyticsNames(),
            (std::vector<std::string>{"clicked_on_YorrinAdSpotify", "clicked_on_YorrinAdYoutube"}));
  EXPECT_TRUE(YorrinAds::IsPlaying()) << "the links leave the video running";
}

}  // namespace
}  // namespace Vellgard
