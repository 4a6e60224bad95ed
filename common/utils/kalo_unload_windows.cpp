// Gives back, when a DLL is unloaded, what the static C++ runtime inside it takes from the process
// and never returns: the threading runtime's TLS slot, the records that it keeps of the thread
// that unloads, and the exception runtime's emergency pool. Without it each load costs a slot, of
// which a process has 1,088, and some 20 KB. Linked into the DLL alone; at process exit it does
// nothing, since other threads may still be in the runtime then.
#include <windows.h>

#include <atomic>

#include "kalo_platform.h"

extern "C" const BYTE __ImageBase[];  // the linker's name for the start of the module's image

namespace __gnu_cxx {
// The C++ runtime's own: frees the emergency pool for exceptions, which it otherwise keeps.
void __freeres();
}  // namespace __gnu_cxx

namespace tavin::kalo::platform {
namespace {

// The threading runtime allocates its slot once, keeps its index to itself and never frees it.
// So the module's import of TlsAlloc is replaced by one that remembers what it hands out; each
// entry holds a slot plus one, 0 when empty. Slots beyond these few stay as they were.
constexpr int kRememberedSlots = 8;
constinit std::atomic<DWORD> remembered[kRememberedSlots] = {};

// Looked up at the first call, which comes from the thread that loads the module, so that a later
// one never waits for the loader's lock. No static local: its guard would take a lock of the
// threading runtime, which would allocate its slot through this.
template <class Function>
Function* Kernel32(std::atomic<Function*>& cache, const char* name) {
  Function* function = cache.load(std::memory_order_acquire);
  if (function) return function;
  const FARPROC address = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name);
  function = reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
  cache.store(function, std::memory_order_release);
  return function;
}

constinit std::atomic<decltype(TlsAlloc)*> tls_alloc = nullptr;
constinit std::atomic<decltype(TlsFree)*> tls_free = nullptr;

DWORD WINAPI RememberingTlsAlloc() {
  const DWORD slot = Kernel32(tls_alloc, "TlsAlloc")();
  if (slot == TLS_OUT_OF_INDEXES) return slot;
  for (std::atomic<DWORD>& entry : remembered) {
    DWORD empty = 0;
    if (entry.compare_exchange_strong(empty, slot + 1)) break;
  }
  return slot;
}

BOOL WINAPI RememberingTlsFree(DWORD slot) {
  for (std::atomic<DWORD>& entry : remembered) {
    DWORD held = slot + 1;
    if (entry.compare_exchange_strong(held, 0)) break;
  }
  return Kernel32(tls_free, "TlsFree")(slot);
}

// Runs the module's TLS callbacks as if the unloading thread ended, so that the threading runtime
// closes and drops what it keeps for that thread.
void EndThisThreadInTheRuntime() {
  const BYTE* const base = __ImageBase;
  const LONG headers_at = reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew;
  const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + headers_at);
  const IMAGE_DATA_DIRECTORY& entry =
      headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
  if (entry.VirtualAddress == 0) return;
  const auto* const tls = reinterpret_cast<const IMAGE_TLS_DIRECTORY*>(base + entry.VirtualAddress);
  auto* callback = reinterpret_cast<PIMAGE_TLS_CALLBACK*>(tls->AddressOfCallBacks);
  for (; callback && *callback; ++callback) {
    (*callback)(const_cast<BYTE*>(base), DLL_THREAD_DETACH, nullptr);
  }
}

// Built before every other static object of the module, so destroyed after all of them: nothing
// of the runtime runs in the module after it.
struct RuntimeRelease {
  ~RuntimeRelease() {
    if (ProcessIsExiting()) return;
    EndThisThreadInTheRuntime();
    for (std::atomic<DWORD>& entry : remembered) {
      if (const DWORD held = entry.exchange(0)) Kernel32(tls_free, "TlsFree")(held - 1);
    }
    __gnu_cxx::__freeres();
  }
};

__attribute__((init_priority(101))) RuntimeRelease release;

}  // namespace
}  // namespace tavin::kalo::platform

extern "C" {
// The import table's entries, which the linker would otherwise take from kernel32's import library,
// under their 32-bit decorated names.
extern void* const kalo_tls_alloc asm("__imp__TlsAlloc@0");
extern void* const kalo_tls_free asm("__imp__TlsFree@4");
void* const kalo_tls_alloc = reinterpret_cast<void*>(&tavin::kalo::platform::RememberingTlsAlloc);
void* const kalo_tls_free = reinterpret_cast<void*>(&tavin::kalo::platform::RememberingTlsFree);
}
