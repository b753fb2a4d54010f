// Frames, packets and the WebSocket transport on loopback.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>

#include "engine/engine.h"
#include "tessel/networking/client_socket_ws.h"
#include "tessel/networking/iincomming_message.h"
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
std::atomic<std::size_t> allocations{0};
}
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace Tessel::Networking {
namespace {

void CountAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}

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
    DictionaryPacket read;
    SerializablePacket::FromBytes(packet.ToBytes(), read);
    benchmark::DoNotOptimize(read);
  }
  CountAllocations(state, before);
}

// A headless engine with a server that echoes op 100 and a client connected to it.
struct Loopback {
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
    Until([] { return false; }, 0.3);  // past both holds
  }
  ~Loopback() {
    server->Stop();
    client->Disconnect();
  }
  void Until(const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      engine.Step(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  static inline std::vector<IPeer*> peers;
  engine::Engine engine;
  std::shared_ptr<ServerSocketWs> server = std::make_shared<ServerSocketWs>();
  std::shared_ptr<ClientSocketWs> client = std::make_shared<ClientSocketWs>();
};

void BM_RoundTrips(benchmark::State& state) {
  Loopback::peers.clear();
  Loopback net;
  const int inFlight = static_cast<int>(state.range(0));
  int64_t answered = 0;
  int outstanding = 0;
  auto send = [&] {
    ++outstanding;
    net.client->SendMessage(int16_t{100}, [&](ResponseStatus, const auto&) {
      ++answered;
      --outstanding;
    });
  };
  for (auto _ : state) {
    int64_t target = answered + 1;
    while (outstanding < inFlight) send();
    while (answered < target) net.engine.Step(0);
  }
  while (outstanding > 0) net.engine.Step(0);
  state.counters["round trips/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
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
      Loopback::peers[0]->SendMessage(m, DeliveryMethod::Reliable);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(30));  // all of them in the receive queue
    state.ResumeTiming();
    net.client->Update();  // the socket's share of one frame
    state.PauseTiming();
    if (handled != 1000) state.SkipWithError("not all 1000 messages had arrived");
    state.ResumeTiming();
  }
}

}  // namespace
}  // namespace Tessel::Networking

BENCHMARK(Tessel::Networking::BM_FrameWriteParse64);
BENCHMARK(Tessel::Networking::BM_PacketDictionary10);
BENCHMARK(Tessel::Networking::BM_RoundTrips)->Arg(1)->Arg(64)->MinTime(2)->UseRealTime();
BENCHMARK(Tessel::Networking::BM_MainThreadDrain1000)->Iterations(50)->Unit(benchmark::kMicrosecond);
