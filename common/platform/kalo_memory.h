// What lets the library answer a call when the host's address space runs out: a reserve of memory
// that goes back to the heap for the unwinding of a failed allocation and the log line that says
// so, or for a thread's first entry, and that the next call takes again once memory is back.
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
