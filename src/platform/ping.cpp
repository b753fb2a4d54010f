/*
 * Runs PingProbe::Measure on a worker thread and posts its result back to the stored callback. A
 * probe that was stopped yields no result, so nothing is posted for it.
 */
#include "platform/ping.h"

#include "platform/diagnostics.h"
#include "platform/ping_probe.h"

namespace platform {

Ping::Ping(PostToMainThread post, std::chrono::milliseconds timeout, std::vector<PingMethod> methods)
    : post_(std::move(post)), timeout_(timeout), methods_(std::move(methods)) {}

Ping::~Ping() = default;

void Ping::Send(const std::string& host, std::uint16_t port, Callback callback) {
  // This wrapper runs at delivery, not on the worker, so the flag needs no lock. It shares
  // ownership of the flag instead of capturing this.
  auto deliver =
      callbacks_.Add([announced = fallbackAnnounced_, callback = std::move(callback)](const PingResult& r) {
        if (r.method == PingMethod::TcpConnect && !*announced) {
          *announced = true;
          Diagnostics::Info(
              "Ping: ICMP echo is not permitted here; timing a TCP connect to the service's port instead");
        }
        callback(r);
      });
  workers_.Start([host, port, timeout = timeout_, methods = methods_, post = post_,
                  deliver = std::move(deliver)](std::stop_token stop) {
    if (std::optional<PingResult> result = PingProbe::Measure(host, port, timeout, methods, stop))
      post(deliver(std::move(*result)));
  });
}

}  // namespace platform
