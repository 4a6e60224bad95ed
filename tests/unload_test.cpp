// Loads, uses and unloads the library as often as a long-lived plug-in host may, in each of the
// ways that a host does, and counts what the process has lost: its handles, its TLS slots, of which
// it has a fixed number, its address space and its heaps. No FreeLibrary may keep the host waiting.
#include <windows.h>
// The rest after windows.h, which tlhelp32.h needs.
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "kalo/kalo.h"
#include "standin.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

constexpr int kRounds = 1500;
constexpr int kRoundsBetweenSlotChecks = 100;
constexpr double kBytesPerRound = 64;
constexpr std::chrono::milliseconds kLongestUnload(20);

// The slots that TlsAlloc can still give.
int FreeTlsSlots() {
  std::vector<DWORD> taken;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(slot);
  for (const DWORD slot : taken) TlsFree(slot);
  return taken.size();
}

DWORD Handles() {
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return count;
}

// Reserved or committed, heaps and thread stacks among it.
std::size_t AddressSpaceInUse() {
  std::size_t bytes = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State != MEM_FREE) bytes += region.RegionSize;
  }
  return bytes;
}

// The bytes in use in every heap of the process: what a forgotten allocation adds to.
std::size_t HeapBytesInUse() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  heaps.resize(GetProcessHeaps(heaps.size(), heaps.data()));
  std::size_t bytes = 0;
  for (const HANDLE heap : heaps) {
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

int ThreadCount() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  CloseHandle(snapshot);
  return count;
}

// The engines' threads and the system's pool threads end a moment after their work: a figure
// taken while one is still ending would hide a loss or invent one.
bool ThreadsSettleTo(int count) {
  for (int wait = 0; wait < 1000; ++wait) {
    if (ThreadCount() <= count) return true;
    Sleep(10);
  }
  return false;
}

struct Measures {
  int slots = FreeTlsSlots();
  DWORD handles = Handles();
  std::size_t address_space = AddressSpaceInUse();
  std::size_t heap = HeapBytesInUse();
};

enum class Way {
  kPlain,
  // FreeLibrary on a thread of its own.
  kFromAnotherThread,
  // A host thread that called in lives on past FreeLibrary.
  kWithAHostThread,
  // The host's own SDK engine, with video, goes on delivering frames to an engine that each round
  // leaves alive past FreeLibrary; the next round destroys it.
  kWithTheHostsEngine,
};

class Round {
 public:
  Round() : module_(LoadLibraryA(KALO_LIBRARY)) {}
  Round(const Round&) = delete;

  KaloEngineHandle Create(void* sdk_engine) const {
    return Find<decltype(CreateKaloApiEngine)>("CreateKaloApiEngine")(sdk_engine);
  }
  int Call(KaloEngineHandle engine, const char* name, std::string_view params) const {
    ApiCallRecord record{name, params.data(), params.size(), nullptr, nullptr, nullptr, 0};
    return Find<decltype(CallKaloApi)>("CallKaloApi")(engine, &record);
  }
  void Destroy(KaloEngineHandle engine) const {
    Find<decltype(DestroyKaloApiEngine)>("DestroyKaloApiEngine")(engine);
  }

  // How long FreeLibrary took, on this thread or another.
  std::chrono::duration<double, std::milli> Unload(bool from_another_thread) const {
    std::chrono::steady_clock::duration took{};
    const auto unload = [&] {
      const auto start = std::chrono::steady_clock::now();
      FreeLibrary(module_);
      took = std::chrono::steady_clock::now() - start;
    };
    if (from_another_thread) {
      std::thread(unload).join();
    } else {
      unload();
    }
    return took;
  }

 private:
  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
  }

  const HMODULE module_;
};

class UnloadTest : public testing::TestWithParam<Way> {
 protected:
  void SetUp() override {
    // The stand-in, which this program keeps loaded, would otherwise keep a note of every call.
    standin::KeepNotes(false);
    if (GetParam() == Way::kWithTheHostsEngine) shared_ = rtc::createTavinRtcEngine();
  }
  void TearDown() override {
    if (alive_) {
      const Round round;
      round.Destroy(alive_);
      round.Unload(false);
    }
    if (shared_) rtc::IRtcEngine::release(/*sync=*/true);
    standin::KeepNotes(true);
  }

  // Load, create, one call, destroy unless the SDK engine is the host's, unload: gives how long the
  // unload took.
  std::chrono::duration<double, std::milli> LoadUseAndUnload() {
    const Round round;
    if (alive_) round.Destroy(std::exchange(alive_, nullptr));
    const KaloEngineHandle engine = round.Create(shared_);
    EXPECT_EQ(round.Call(engine, "RtcEngine_initialize_0320339", R"({"context":{}})"), 0);
    if (shared_ && !video_) {
      round.Call(engine, "RtcEngine_enableVideo", "");
      round.Call(engine, "RtcEngine_startPreview", "");
      EXPECT_EQ(round.Call(engine, "RtcEngine_joinChannel_f097389", R"({"channelId":"c","uid":7})"),
                0);
      video_ = true;
    }
    std::promise<void> called, unloaded;
    std::thread host_thread;
    if (GetParam() == Way::kWithAHostThread) {
      host_thread = std::thread([&] {
        EXPECT_EQ(round.Call(engine, "RtcEngine_getVersion_915cb25", "{}"), 0);
        called.set_value();
        unloaded.get_future().wait();
      });
      called.get_future().wait();
    }
    if (shared_) {
      alive_ = engine;
    } else {
      round.Destroy(engine);
    }
    const auto took = round.Unload(GetParam() == Way::kFromAnotherThread);
    if (host_thread.joinable()) {
      unloaded.set_value();
      host_thread.join();
    }
    return took;
  }

  rtc::IRtcEngine* shared_ = nullptr;
  KaloEngineHandle alive_ = nullptr;
  bool video_ = false;
};

TEST_P(UnloadTest, RoundsOfLoadingLoseNothingAndNoUnloadWaits) {
  // This program's runtime and Wine take what they need once, in the first rounds.
  for (int round = 0; round < 10; ++round) LoadUseAndUnload();
  Sleep(500);
  const int threads = ThreadCount();
  const Measures before;

  std::chrono::duration<double, std::milli> longest{};
  for (int round = 1; round <= kRounds; ++round) {
    longest = std::max(longest, LoadUseAndUnload());
    // Before the slots run out, which would end the process.
    if (round % kRoundsBetweenSlotChecks == 0) {
      ASSERT_EQ(FreeTlsSlots(), before.slots) << "round " << round;
    }
  }
  EXPECT_TRUE(ThreadsSettleTo(threads)) << ThreadCount() << " threads outlive their rounds";
  const Measures after;
  EXPECT_LE(after.handles, before.handles);
  const auto per_round = [](std::size_t before, std::size_t after) {
    return (static_cast<double>(after) - before) / kRounds;
  };
  EXPECT_LT(per_round(before.address_space, after.address_space), kBytesPerRound);
  EXPECT_LT(per_round(before.heap, after.heap), kBytesPerRound);
  EXPECT_LT(longest, kLongestUnload);
  std::printf(
      "per round: %+.1f handles, %+.1f bytes of address space, %+.1f heap bytes; longest "
      "unload %.2f ms\n",
      per_round(before.handles, after.handles),
      per_round(before.address_space, after.address_space), per_round(before.heap, after.heap),
      longest.count());
}

std::string NameOf(const testing::TestParamInfo<Way>& way) {
  constexpr const char* kNames[] = {"Plain", "FromAnotherThread", "WithAHostThread",
                                    "WithTheHostsEngine"};
  return kNames[static_cast<int>(way.param)];
}

INSTANTIATE_TEST_SUITE_P(Ways, UnloadTest,
                         testing::Values(Way::kPlain, Way::kFromAnotherThread,
                                         Way::kWithAHostThread, Way::kWithTheHostsEngine),
                         NameOf);

}  // namespace
}  // namespace tavin::test
