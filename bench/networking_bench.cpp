// Frames, packets and the WebSocket transport on loopback.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <thread>

#include "engine/engine.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/networking/iincomming_message.h"
#include "allocation_counter.h"
#include "tessel/networking/message.h"
#include "tessel/networking/message_helper.h"
#include "tessel/networking/serialization_extensions.h"
#include "tessel/networking/server_socket_ws.h"

// Counts heap allocations, to report them per operation. GCC takes the malloc behind
// this operator new for a mismatch with the free behind operator delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {
// Raised by every thread of the program. Relaxed order is enough, because the counter is only a
// total and guards no other data.
std::atomic<std::size_t> allocations{0};
}
// Replaces the global operator for the whole program; the default new[] calls it too, so arrays
// are counted. A request for 0 bytes asks for 1, because malloc(0) may return null while operator
// new must not.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so the plain and the sized form both have to
// hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
std::size_t bench::AllocationCount() { return allocations.load(); }

namespace Tessel::Networking {
namespace {

// `before` has to be read right before the loop, so that building the test data is not counted.
// kAvgIterations divides the difference by the number of iterations: 3000 allocations in 1000
// iterations show as 3.
void CountAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/op"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                   benchmark::Counter::kAvgIterations);
}

// The message is built once. Each iteration turns it into bytes and parses these back, so the
// count covers both directions.
void BM_FrameWriteParse64(benchmark::State& state) {
  Message request(int16_t{32001}, std::vector<uint8_t>(64, 0xAB));
  request.SetAckRequestId(12345);
  std::size_t before = allocations.load();
  for (auto _ : state) {
    auto parsed = MessageHelper::FromBytes(request.ToBytes(), nullptr);
    benchmark::DoNotOptimize(parsed);
  }
  CountAllocations(state, before);
}

// The fields carry no names in the bytes, so reading has to follow the order of writing: first Id,
// then the dictionary.
struct DictionaryPacket : SerializablePacket {
  int32_t Id = 0;
  StringDictionary Properties;
  void ToBinaryWriter(EndianBinaryWriter& w) const override {
    w.Write(Id);
    SerializationExtensions::WriteDictionary(w, Properties);
  }
  void FromBinaryReader(EndianBinaryReader& r) override {
    Id = r.ReadInt32();
    Properties = SerializationExtensions::ReadDictionary(r);
  }
};

void BM_PacketDictionary10(benchmark::State& state) {
  DictionaryPacket packet;
  packet.Id = 7;
  for (int i = 0; i < 10; ++i) packet.Properties.Set("key" + std::to_string(i), "value" + std::to_string(i));
  std::size_t before = allocations.load();
  for (auto _ : state) {
    // A fresh packet each time, so that filling an empty dictionary is part of every iteration.
    DictionaryPacket read;
    SerializablePacket::FromBytes(packet.ToBytes(), read);
    benchmark::DoNotOptimize(read);
  }
  CountAllocations(state, before);
}

// A headless engine with a server that echoes op 100 and a client connected to it.
struct Loopback {
  // Listen comes before LocalPort, because port 0 leaves the choice to the system. The wait needs
  // both ends: the client reports a connection and the server has stored its peer.
  Loopback() {
    server->Connected().AddPermanent([](IPeer& peer) {
      peer.MessageReceived().AddPermanent([](const std::shared_ptr<IIncommingMessage>& m) {
        if (m->OpCode() == 100) m->Respond(ResponseStatus::Success);
      });
      peers.push_back(&peer);
    });
    server->Listen(0);
    client->Connect("127.0.0.1", server->LocalPort());
    Until([&] { return client->IsConnected() && !peers.empty(); });
    // The condition never holds, so this simply steps the engine for 0.3 seconds.
    Until([] { return false; }, 0.3);  // past both holds
  }
  ~Loopback() {
    server->Stop();
    client->Disconnect();
  }
  // Steps the engine on the calling thread until `done` holds or the time is up. It returns the
  // same way in both cases, so a caller that needs to know has to test the condition itself.
  void Until(const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      engine.Step(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Static, so it outlives each Loopback. The benchmarks clear it before they make a new one;
  // otherwise an old entry would satisfy the constructor's wait and peers[0] would belong to a
  // server that is gone.
  static inline std::vector<IPeer*> peers;
  // Declared before the sockets and therefore destroyed after them.
  engine::Engine engine;
  std::shared_ptr<ServerSocketWs> server = std::make_shared<ServerSocketWs>();
  std::shared_ptr<ClientSocketWs> client = std::make_shared<ClientSocketWs>();
};

// CPU time of the whole process (every thread), in microseconds.
double ProcessCpuMicros() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto micros = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
  };
  return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// The bytes of one request frame as the client sends it.
std::size_t RequestBytes() {
  // Same op code, empty body and a request id, as in BM_RoundTrips. The Node and TCP benchmarks
  // take their frame size from here, so that all three move equally long requests.
  Message request(int16_t{100}, std::vector<uint8_t>{});
  request.SetAckRequestId(1);
  return request.ToBytes().size();
}

// Shared by the three round-trip benchmarks, so that their figures appear under the same names.
void ReportRoundTrips(benchmark::State& state, double perSecond, double cpuMicrosPerTrip) {
  state.counters["round trips/s"] = perSecond;
  state.counters["CPU us/trip"] = cpuMicrosPerTrip;
}

// Our client and server: the main thread keeps `inFlight` requests outstanding.
void BM_RoundTrips(benchmark::State& state) {
  Loopback::peers.clear();
  Loopback net;
  const int inFlight = static_cast<int>(state.range(0));
  int64_t answered = 0;
  int outstanding = 0;
  // The reply changes both counters while the engine is being stepped. Any reply counts, whatever
  // its status.
  auto send = [&] {
    ++outstanding;
    net.client->SendMessage(int16_t{100}, [&](ResponseStatus, const auto&) {
      ++answered;
      --outstanding;
    });
  };
  const double cpuBefore = ProcessCpuMicros();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // An iteration tops the requests up to `inFlight` and steps until at least one more reply is
    // in. A single step may bring several, so the rate is computed from `answered` and not from
    // the iterations.
    int64_t target = answered + 1;
    while (outstanding < inFlight) send();
    while (answered < target) net.engine.Step(0);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double trips = static_cast<double>(answered);
  // Reported before the remaining requests are drained, which keeps the drain out of the figures.
  // The drain itself is needed because the callbacks hold references to these local variables.
  ReportRoundTrips(state, trips / seconds, (ProcessCpuMicros() - cpuBefore) / trips);
  while (outstanding > 0) net.engine.Step(0);
}

// Two Node processes with the `ws` package doing the same framing (bench/node_ws).
void BM_NodeWsRoundTrips(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::path(VELLGARD_SOURCE_DIR) / "bench" / "node_ws";
  if (std::system("node --version > /dev/null 2>&1") != 0) {
    state.SkipWithError("Node is not installed: no comparison with the Node ws pair");
    return;
  }
  const std::string cd = "cd '" + folder.string() + "' && ";
  // The install runs only when the package folder is absent, so later runs skip it.
  if (!std::filesystem::exists(folder / "node_modules" / "ws") &&
      std::system((cd + "npm install --no-audit --no-fund > /dev/null 2>&1").c_str()) != 0) {
    state.SkipWithError("npm could not install ws in bench/node_ws");
    return;
  }
  const std::string command =
      cd + "node pair.js client " + std::to_string(state.range(0)) + " 2 " + std::to_string(RequestBytes());
  double perSecond = 0;
  double cpu = 0;
  for (auto _ : state) {
    // The command has to print two numbers, the trips per second and the CPU time per trip. With
    // fewer the benchmark is skipped, and the pipe is closed on either path.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe || std::fscanf(pipe, "%lf %lf", &perSecond, &cpu) != 2) {
      if (pipe) pclose(pipe);
      state.SkipWithError("the Node pair printed no figures");
      return;
    }
    pclose(pipe);
  }
  ReportRoundTrips(state, perSecond, cpu);
}

// The limit: a TCP echo over loopback that reads and writes whatever has arrived at once.
void BM_TcpEchoRoundTrips(benchmark::State& state) {
  const std::size_t size = RequestBytes();
  const int inFlight = static_cast<int>(state.range(0));
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // Once the socket listens, the system can complete a connection, so the connect below does not
  // depend on the thread having reached accept.
  listen(listener, 1);
  // The address was bound with port 0; this call writes the port the system chose into it, and the
  // client connects to that.
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::thread echo([listener] {
    int peer = accept(listener, nullptr, nullptr);
    int one = 1;
    // Turns off the delay that gathers small writes, here and on the client's side, so that a lone
    // short frame leaves at once.
    setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::vector<uint8_t> buffer(1 << 16);
    // Ends when recv returns 0, after the client has shut the connection down, or on an error.
    for (ssize_t got; (got = recv(peer, buffer.data(), buffer.size(), 0)) > 0;) {
      send(peer, buffer.data(), static_cast<std::size_t>(got), MSG_NOSIGNAL);
    }
    close(peer);
  });
  int client = socket(AF_INET, SOCK_STREAM, 0);
  connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
  int one = 1;
  setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // Holds a full window of requests. A refill sends only the first `done` frames of it, and no
  // more can complete than are outstanding.
  std::vector<uint8_t> out(size * static_cast<std::size_t>(inFlight), 0xab);
  std::vector<uint8_t> in(1 << 16);
  double trips = 0;
  double seconds = 0;
  double cpu = 0;
  for (auto _ : state) {
    send(client, out.data(), out.size(), MSG_NOSIGNAL);
    std::size_t pending = 0;
    int64_t answered = 0;
    const double cpuBefore = ProcessCpuMicros();
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(2);
    int outstanding = inFlight;
    while (outstanding > 0) {
      ssize_t got = recv(client, in.data(), in.size(), 0);
      if (got <= 0) break;
      pending += static_cast<std::size_t>(got);
      // TCP keeps no frame borders, so replies are counted by length and the rest is carried over.
      // With a size of 10, 25 bytes received make 2 replies and leave 5 pending.
      const auto done = static_cast<int>(pending / size);
      pending %= size;
      answered += done;
      outstanding -= done;
      // Completed requests are replaced only during the first two seconds. After that
      // `outstanding` falls to 0 and the loop ends with every reply collected.
      if (done > 0 && std::chrono::steady_clock::now() < end) {
        send(client, out.data(), static_cast<std::size_t>(done) * size, MSG_NOSIGNAL);
        outstanding += done;
      }
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = ProcessCpuMicros() - cpuBefore;
    trips = static_cast<double>(answered);
  }
  // This makes the echo thread's recv return 0 and so ends its loop; without it the join would
  // wait on a connection that stays open.
  shutdown(client, SHUT_RDWR);
  close(client);
  echo.join();
  close(listener);
  ReportRoundTrips(state, trips / seconds, cpu / trips);
}

void BM_MainThreadDrain1000(benchmark::State& state) {
  Loopback::peers.clear();
  Loopback net;
  int handled = 0;
  net.client->SetHandler(7, [&](const auto&) { ++handled; });
  for (auto _ : state) {
    state.PauseTiming();
    handled = 0;
    for (int i = 0; i < 1000; ++i) {
      Message m(7, std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8});
      // Sent from the server's end, so that the messages pile up at the client, whose engine is
      // not stepped meanwhile.
      Loopback::peers[0]->SendMessage(m, DeliveryMethod::Reliable);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // all of them in the receive queue
    state.ResumeTiming();
    net.client->Update();  // the socket's share of one frame
    state.PauseTiming();
    // A single Update has to deliver the whole batch; otherwise the time would stand for fewer
    // messages than the name says.
    if (handled != 1000) state.SkipWithError("not all 1000 messages had arrived");
    state.ResumeTiming();
  }
}

}  // namespace
}  // namespace Tessel::Networking

BENCHMARK(Tessel::Networking::BM_FrameWriteParse64);
BENCHMARK(Tessel::Networking::BM_PacketDictionary10);
// One invocation measures all three side by side; medians of five rounds.
BENCHMARK(Tessel::Networking::BM_RoundTrips)
    ->Arg(1)
    ->Arg(64)
    ->MinTime(2)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(Tessel::Networking::BM_NodeWsRoundTrips)
    ->Arg(1)
    ->Arg(64)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
// One iteration already runs for two seconds, and the variables keep only the last iteration's
// figures.
BENCHMARK(Tessel::Networking::BM_TcpEchoRoundTrips)
    ->Arg(1)
    ->Arg(64)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
// The fixed count also bounds the waiting: 50 sleeps of 30 ms make 1.5 seconds.
BENCHMARK(Tessel::Networking::BM_MainThreadDrain1000)->Iterations(50)->Unit(benchmark::kMicrosecond);
