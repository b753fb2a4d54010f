#include <dirent.h>
#include <unistd.h>

#include <fstream>

#include "game/ui/loading_manager.h"
#include "match_road_fixture.h"

namespace Vellgard::e2e {
namespace {

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Entries(const char* folder) {
  int n = 0;
  if (DIR* dir = opendir(folder)) {
    while (readdir(dir) != nullptr) ++n;
    closedir(dir);
  }
  return n;
}

// One client plays 100 matches against the bots in a row: each ends in the menu with no
// overlay left, and memory, descriptors and threads stop growing once it has warmed up.
TEST_F(MatchRoad, HundredMatchesInARow) {
  ASSERT_NO_FATAL_FAILURE(PassGateAndLogIn());
  long rss = 0;
  int files = 0;
  int threads = 0;
  for (int match = 1; match <= 100; ++match) {
    SCOPED_TRACE("match " + std::to_string(match));
    ASSERT_NO_FATAL_FAILURE(Fight());
    Frames(10);
    ASSERT_NO_FATAL_FAILURE(DieToABot());
    ASSERT_NO_FATAL_FAILURE(BackToTheMenu());
    Frames(3);
    ASSERT_FALSE(LoadingManager::Instance()->IsShown()) << "an overlay stayed";
    if (match == 10) {
      rss = ResidentKiB();
      files = Entries("/proc/self/fd");
      threads = Entries("/proc/self/task");
    }
  }
#if !defined(__SANITIZE_ADDRESS__)
  // Under AddressSanitizer freed memory waits in its quarantine, so resident memory says
  // nothing there; its leak check does that work instead.
  EXPECT_LE(ResidentKiB(), rss + rss / 20) << "resident memory grew more than 5 %";
#endif
  EXPECT_LE(Entries("/proc/self/fd"), files) << "open descriptors grew";
  EXPECT_LE(Entries("/proc/self/task"), threads) << "threads grew";
  RecordProperty("rss_kib_after_10", std::to_string(rss));
  RecordProperty("rss_kib_after_100", std::to_string(ResidentKiB()));
}

}  // namespace
}  // namespace Vellgard::e2e
