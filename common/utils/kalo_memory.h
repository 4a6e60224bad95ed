// What lets the library answer a call when the host's address space runs out: a reserve of memory
// that is given back at the first failed allocation, so that unwinding and the log line that says
// so can still allocate, and that is taken again once memory is back.
#pragma once

#include <atomic>

namespace tavin::kalo::memory {

// Frees the reserve. False when none of it was held.
bool GiveBackReserve() noexcept;

// Whether the whole reserve is held.
inline std::atomic<bool> reserve_held = false;

// Takes what memory allows of the reserve.
void TakeReserve() noexcept;

// Takes the reserve again if it was given back. Each call asks, hence inline.
inline void RefillReserve() noexcept {
  if (!reserve_held.load(std::memory_order_relaxed)) TakeReserve();
}

}  // namespace tavin::kalo::memory
