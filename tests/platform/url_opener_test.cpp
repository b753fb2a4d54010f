/*
 * These tests check that opening a web address starts a launcher program with that address as one
 * unchanged argument, and that other addresses and broken launchers give false and one error line.
 * The fixture writes a small shell script as the launcher, and the script records its arguments in
 * a file. The script runs as its own process, so Received polls for that file. The launcher
 * command has the output path as its first argument, and the opener adds the address after it.
 */
#include "platform/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/diagnostics_capture.h"
#include "support/temp_dir.h"

namespace {

// A launcher that writes each argument it gets, NUL-terminated, to the file named first.
class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script writes to a .part file and renames it when done, so Received can't find a
    // half-written list.
    launcher_ = dir_.Write(
        "launcher",
        "#!/bin/sh\n"
        "out=\"$1\"; shift\n"
        "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
    ::chmod(launcher_.c_str(), 0755);
  }

  // The arguments the launcher got, or none when it did not write within the time.
  std::optional<std::vector<std::string>> Received(std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    auto deadline = std::chrono::steady_clock::now() + wait;
    while (!std::filesystem::exists(output_)) {
      // No list at all differs from an empty list, which would mean that the launcher ran without
      // further arguments.
      if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string all = (std::ostringstream() << std::ifstream(output_, std::ios::binary).rdbuf()).str();
    std::vector<std::string> args;
    // Every argument ends with a NUL, so the last one is found like the others and empty ones are
    // kept. For "a\0b\0" the ends are found at 1 and 3, and the search from 4 finds nothing and
    // stops.
    for (size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos; start = end + 1)
      args.push_back(all.substr(start, end - start));
    return args;
  }

  support::TempDir dir_;
  std::filesystem::path launcher_;
  std::filesystem::path output_ = dir_ / "args";
  support::DiagnosticsCapture capture_;
};

TEST_F(UrlOpenerTest, PassesTheAddressAsOneArgumentWithoutAShell) {
  // A shell would expand, split or redirect on these characters. The capital E shows that the host
  // is passed on as written.
  const std::string url = "https://Example.com/a?b=1&c=$(id>pwned);d|e`id`'\"#frag";
  platform::UrlOpener opener({launcher_.string(), output_.string()});
  ASSERT_TRUE(opener.Open(url)) << (capture_.Errors().empty() ? "" : capture_.Errors()[0]);
  EXPECT_EQ(Received(), (std::vector<std::string>{url}));
  // Checked after Received, when the launcher has run: a shell that expanded $(id>pwned) would
  // have left this file in the working folder.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_TRUE(capture_.Errors().empty());
}

TEST_F(UrlOpenerTest, RefusesAnythingButWebAddresses) {
  platform::UrlOpener opener({launcher_.string(), output_.string()});
  const char* refused[] = {"",
                           "ftp://example.com/",
                           "file:///etc/passwd",
                           "javascript:alert(1)",
                           "mailto:someone@example.com",
                           "http://",
                           "https:///path",
                           "http:/example.com",
                           " https://example.com",
                           "-https://example.com",
                           "https://example.com/a b",
                           "https://example.com/\n--new-window"};
  for (const char* url : refused) {
    SCOPED_TRACE(url);
    support::DiagnosticsCapture capture;
    EXPECT_FALSE(opener.Open(url));
    ASSERT_EQ(capture.Errors().size(), 1u);
    // The last address contains a line break, which must not split its error over two lines.
    EXPECT_EQ(capture.Errors()[0].find('\n'), std::string::npos);
  }
  // The launcher itself works, so a missing file after the wait means that none of the refused
  // addresses started it.
  EXPECT_FALSE(Received(std::chrono::milliseconds(200)).has_value());
  // The scheme may be in capitals, and a port or a query may follow the host without a path. This
  // asks IsWebAddress alone, so nothing is launched.
  for (const char* url : {"http://127.0.0.1:8080", "HTTPS://example.com", "https://example.com?q"})
    EXPECT_TRUE(platform::UrlOpener::IsWebAddress(url)) << url;
}

TEST_F(UrlOpenerTest, LauncherThatCannotRunIsReported) {
  // A missing path, a bare name to look up, a file without the execute bit and an empty command.
  // Open has to know of the failure before it returns.
  const std::vector<std::string> launchers[] = {{(dir_ / "missing").string()},
                                                {"vellgard-no-such-launcher"},
                                                {dir_.Write("not-executable", "#!/bin/sh\n").string()},
                                                {}};
  for (const std::vector<std::string>& launcher : launchers) {
    SCOPED_TRACE(launcher.empty() ? "(none)" : launcher[0]);
    support::DiagnosticsCapture capture;
    EXPECT_FALSE(platform::UrlOpener(launcher).Open("https://example.com/"));
    EXPECT_EQ(capture.Errors().size(), 1u);
  }
}

}  // namespace
