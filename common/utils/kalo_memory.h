// What lets the library answer a call when the host's address space runs out: a reserve of memory
// that is given back at the first failed allocation, so that unwinding and the log line that says
// so can still allocate, and that is taken again once memory is back.
#pragma once

namespace tavin::kalo::memory {

// Frees the reserve. False when it was not held.
bool GiveBackReserve() noexcept;

// Takes the reserve again, if it was given back and memory allows.
void RefillReserve() noexcept;

}  // namespace tavin::kalo::memory
