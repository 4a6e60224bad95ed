// Loads, uses and unloads the library as often as a long-lived plug-in host may, and counts what
// the process has lost: its TLS slots, of which it has a fixed number, and its memory.
#include <windows.h>
// The rest after windows.h, which tlhelp32.h needs.
#include <gtest/gtest.h>
#include <tlhelp32.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "library.h"
#include "standin.h"

namespace tavin::test {
namespace {

constexpr int kRounds = 1500;
constexpr int kRoundsBetweenSlotChecks = 100;
constexpr std::size_t kBytesPerRound = 512;

// The slots that TlsAlloc can still give.
int FreeTlsSlots() {
  std::vector<DWORD> taken;
  for (DWORD slot; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;) taken.push_back(slot);
  for (const DWORD slot : taken) TlsFree(slot);
  return taken.size();
}

// The process's own memory that is backed by storage, heaps and thread stacks among it.
std::size_t CommittedPrivateBytes() {
  std::size_t bytes = 0;
  MEMORY_BASIC_INFORMATION region;
  for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region) == sizeof region;
       at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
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

// The system's timer threads end a moment after the library's timer is closed, and each holds some
// 3 MB: a figure taken while one is still ending would hide any loss or invent one.
bool ThreadsSettleTo(int count) {
  for (int wait = 0; wait < 1000; ++wait) {
    if (ThreadCount() <= count) return true;
    Sleep(10);
  }
  return false;
}

void LoadUseAndUnload() {
  const Library library;
  const KaloEngineHandle engine = library.KALO_EXPORT(CreateKaloApiEngine)(nullptr);
  constexpr std::string_view params = R"({"context":{}})";
  ApiCallRecord record{
      "RtcEngine_initialize_0320339", params.data(), params.size(), nullptr, nullptr, nullptr, 0};
  EXPECT_EQ(library.KALO_EXPORT(CallKaloApi)(engine, &record), 0);
  library.KALO_EXPORT(DestroyKaloApiEngine)(engine);
}

TEST(UnloadTest, RoundsOfLoadingLoseNoTlsSlotAndAlmostNoMemory) {
  // The stand-in, which this program keeps loaded, would otherwise keep a note of every call.
  standin::KeepNotes(false);
  const int threads = ThreadCount();
  // This program's runtime and Wine take what they need once, in the first rounds.
  for (int round = 0; round < 10; ++round) LoadUseAndUnload();
  ASSERT_TRUE(ThreadsSettleTo(threads));
  const int slots = FreeTlsSlots();
  const std::size_t committed = CommittedPrivateBytes();
  const std::size_t heap = HeapBytesInUse();

  for (int round = 1; round <= kRounds; ++round) {
    LoadUseAndUnload();
    ASSERT_FALSE(Library::IsLoaded());
    // Before the slots run out, which would end the process.
    if (round % kRoundsBetweenSlotChecks == 0) {
      ASSERT_EQ(FreeTlsSlots(), slots) << "round " << round;
    }
  }
  EXPECT_TRUE(ThreadsSettleTo(threads)) << ThreadCount() << " threads outlive the library";
  const auto per_round = [](std::size_t before, std::size_t after) {
    return (static_cast<double>(after) - before) / kRounds;
  };
  EXPECT_LT(per_round(committed, CommittedPrivateBytes()), kBytesPerRound);
  EXPECT_LT(per_round(heap, HeapBytesInUse()), kBytesPerRound);
  standin::KeepNotes(true);
}

}  // namespace
}  // namespace tavin::test
