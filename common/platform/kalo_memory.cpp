#include "kalo_memory.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <new>

#include "kalo_platform.h"

namespace tavin::kalo::memory {
namespace {

// Blocks small enough for the heap to keep among its own free space, where the next small
// allocations find them, unless a part of the heap falls wholly free: that goes back to the system.
constexpr std::size_t kBlockSize = 64 * 1024;
constexpr std::size_t kBlocks = 8;

std::array<std::atomic<void*>, kBlocks> reserve{};

// Only unwinding and the handler that it reaches get the reserve: it would be spent in vain on the
// allocation that failed first, and a destructor that fails to allocate ends the process.
void GiveBackOrFail() {
  const bool handling = std::uncaught_exceptions() > 0 || std::current_exception();
  if (!handling || !GiveBackReserve()) throw std::bad_alloc();
}

// Before any other object of the library, so that its own allocations find the handler.
[[gnu::constructor(102)]] void InstallHandler() {
  TakeReserve();
  // A host that shares the runtime may have a handler of its own.
  if (!std::get_new_handler()) std::set_new_handler(GiveBackOrFail);
}

// Should the library be unloaded, which it is only if it could not stay loaded, no handler may be
// left in code that is gone. At the end of the process it stays, since static objects destroyed
// after this may still allocate.
[[gnu::destructor(102)]] void DropReserve() {
  if (platform::ProcessIsExiting()) return;
  if (std::get_new_handler() == GiveBackOrFail) std::set_new_handler(nullptr);
  GiveBackReserve();
}

}  // namespace

// Also the blocks of a refill that memory cut short.
bool GiveBackReserve() noexcept {
  reserve_held = false;
  bool gave = false;
  for (std::atomic<void*>& block : reserve) {
    if (void* const taken = block.exchange(nullptr)) {
      std::free(taken);
      gave = true;
    }
  }
  return gave;
}

void TakeReserve() noexcept {
  for (std::atomic<void*>& block : reserve) {
    if (block.load()) continue;
    void* const taken = std::malloc(kBlockSize);
    if (!taken) return;
    void* expected = nullptr;
    if (!block.compare_exchange_strong(expected, taken)) std::free(taken);
  }
  reserve_held = true;
}

}  // namespace tavin::kalo::memory
