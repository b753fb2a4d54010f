#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

namespace support {

// The client program started as a user starts it, with its own environment, its output
// (stdout and stderr together) read as it comes.
class ClientProcess {
 public:
  ClientProcess(const std::string& program, const std::vector<std::string>& env,
                const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp, envp;
    for (auto& a : argv) argp.push_back(const_cast<char*>(a.c_str()));
    argp.push_back(nullptr);
    for (auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argp.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    out_ = out[0];
  }
  ~ClientProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  bool started() const { return pid_ > 0; }
  // Reads output until it holds `text`, the output ends or the seconds are up.
  bool WaitFor(const std::string& text, double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (output.find(text) == std::string::npos && std::chrono::steady_clock::now() < until) {
      if (ReadSome(100) == Read::End) break;
    }
    return output.find(text) != std::string::npos;
  }
  void Signal(int signal) const { kill(pid_, signal); }
  // The exit status, after reading the rest of the output; -1 when it did not exit normally.
  int Wait(double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until && ReadSome(100) != Read::End) {
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string output;

 private:
  enum class Read { Some, None, End };
  Read ReadSome(int milliseconds) {
    pollfd fd{out_, POLLIN, 0};
    const int ready = poll(&fd, 1, milliseconds);
    if (ready == 0) return Read::None;
    if (ready < 0) return errno == EINTR ? Read::None : Read::End;
    char buffer[4096];
    const ssize_t n = read(out_, buffer, sizeof buffer);
    if (n <= 0) return Read::End;
    output.append(buffer, static_cast<std::size_t>(n));
    return Read::Some;
  }

  pid_t pid_ = -1;
  int out_ = -1;
};

}  // namespace support
