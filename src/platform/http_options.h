#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>

namespace platform {

// Limits and trust of an HTTP GET.
struct HttpOptions {
  // A PEM bundle trusted besides the system's certificates.
  std::optional<std::filesystem::path> caFile;
  std::chrono::milliseconds timeout{15000};
  std::chrono::milliseconds connectTimeout{10000};
  std::size_t maxBodyBytes = 1 << 20;
  long maxRedirects = 5;
};

}  // namespace platform
