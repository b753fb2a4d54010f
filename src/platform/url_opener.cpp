/*
 * Checks an address, finds the launcher on PATH and starts it through two forks, so that Open
 * waits only for the short-lived middle process and for word of the exec. Everything that
 * allocates, such as the program search and the argument list, is done before the first fork.
 * Failures are logged and returned as false.
 */
#include "platform/url_opener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/diagnostics.h"

namespace platform {
namespace {

// The prefix must be given in lower case, as only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// The address as it can go into one log line.
std::string Printable(std::string_view url) {
  // Cut to 200 bytes, with control characters replaced: a line break shows as "?" and cannot start
  // a new log line.
  std::string text(url.substr(0, 200));
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text;
}

// A name with a slash is used as it is; otherwise the first executable match wins, and an empty
// result means none was found.
std::string FindProgram(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    size_t end = dirs.find(':');
    std::string_view dir = dirs.substr(0, end);
    dirs = end == std::string_view::npos ? std::string_view() : dirs.substr(end + 1);
    // An empty PATH entry means the current directory, as in a shell.
    std::string candidate = std::string(dir.empty() ? "." : dir) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

UrlOpener::UrlOpener(std::vector<std::string> launcher) : launcher_(std::move(launcher)) {}

bool UrlOpener::IsWebAddress(std::string_view url) {
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  size_t hostEnd = url.find_first_of("/?#", rest);
  return (hostEnd == std::string_view::npos ? url.size() : hostEnd) > rest;
}

bool UrlOpener::Open(const std::string& url) const {
  if (!IsWebAddress(url)) {
    Diagnostics::Error("UrlOpener: refused to open \"" + Printable(url) +
                       "\": only http and https addresses are opened");
    return false;
  }
  const std::string program = launcher_.empty() ? std::string() : FindProgram(launcher_[0]);
  if (program.empty()) {
    Diagnostics::Error("UrlOpener: cannot find the launcher \"" + (launcher_.empty() ? "" : launcher_[0]) +
                       "\"");
    return false;
  }
  std::vector<std::string> args = launcher_;
  args.push_back(url);
  std::vector<char*> argv;
  // These pointers refer into args, so args must not grow or go away before the exec.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The launcher runs as a grandchild, so it is reparented and reaped by init; the pipe closes
  // on a successful exec and carries errno back otherwise. Only async-signal-safe calls after fork.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    Diagnostics::Error(std::string("UrlOpener: cannot start the launcher: ") + std::strerror(errno));
    return false;
  }
  pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execv(program.c_str(), argv.data());
      // Saved first, since write may change errno.
      int error = errno;
      (void)!::write(report[1], &error, sizeof error);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  int error = 0;
  if (child < 0) {
    error = errno;
  } else {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ssize_t n;
    // Blocks until the write ends are closed, which is why the parent closes its own copy first.
    // End of file means the exec succeeded.
    while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (n <= 0) error = 0;
    // When the second fork fails, the child exits with 1 and sends no errno, so EAGAIN stands in
    // for it.
    if (error == 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) error = EAGAIN;
  }
  ::close(report[0]);
  if (error != 0) {
    Diagnostics::Error("UrlOpener: cannot run " + program + ": " + std::strerror(error));
    return false;
  }
  return true;
}

}  // namespace platform
