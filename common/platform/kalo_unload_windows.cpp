// Gives back, when a DLL is unloaded, what the static C++ runtime inside it takes from the process
// and never returns: the threading runtime's TLS slot, the handles and records that it keeps of the
// thread that unloads, and every block of the C heap that it keeps, its emergency pool for
// exceptions and its records of each lock and thread among them. Without it each load costs a
// slot, of which a process has 1,088, and some 20 KB. Linked into the DLL alone; at process exit it
// does nothing, since other threads may still be in the runtime then.
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>

#include "kalo_platform.h"

extern "C" const BYTE __ImageBase[];  // the linker's name for the start of the module's image

namespace tavin::kalo::platform {
namespace {

// The runtime frees neither the records of the locks that it makes at their first use nor those of
// the threads that it meets, and keeps them where nothing outside it can reach. So the module's C
// heap is a heap of its own, whose destruction at unload gives them all back at once: the module's
// imports of the C heap's functions are replaced by these. No pointer crosses to the process's C
// heap, since the module frees nothing that the C library allocated but what _strdup gives, which
// is replaced as well.
constinit std::atomic<HANDLE> module_heap = nullptr;
// Set once the heap is destroyed, for a loader that runs the module's TLS callbacks after its entry
// point: what they free went with the heap, and what they allocate comes from the process heap.
constinit std::atomic<bool> heap_destroyed = false;

// Made at the first allocation, which the loading thread makes before any static constructor.
HANDLE ModuleHeap() {
  if (const HANDLE heap = module_heap.load(std::memory_order_acquire)) return heap;
  if (heap_destroyed.load(std::memory_order_acquire)) return GetProcessHeap();
  const HANDLE made = HeapCreate(0, 0, 0);
  if (!made) return nullptr;
  HANDLE expected = nullptr;
  if (module_heap.compare_exchange_strong(expected, made, std::memory_order_acq_rel)) return made;
  HeapDestroy(made);
  return expected;
}

void* Allocated(void* block) {
  if (!block) errno = ENOMEM;
  return block;
}

void* Malloc(std::size_t size) {
  const HANDLE heap = ModuleHeap();
  return Allocated(heap ? HeapAlloc(heap, 0, size) : nullptr);
}

void* Calloc(std::size_t count, std::size_t size) {
  const HANDLE heap = ModuleHeap();
  if (!heap || (size != 0 && count > SIZE_MAX / size)) return Allocated(nullptr);
  return Allocated(HeapAlloc(heap, HEAP_ZERO_MEMORY, count * size));
}

void Free(void* block) {
  if (!block || heap_destroyed.load(std::memory_order_acquire)) return;
  HeapFree(module_heap.load(std::memory_order_acquire), 0, block);
}

// As the C library's: null or no size acts as malloc or free.
void* Realloc(void* block, std::size_t size) {
  if (!block) return Malloc(size);
  if (size == 0) {
    Free(block);
    return nullptr;
  }
  if (heap_destroyed.load(std::memory_order_acquire)) return Allocated(nullptr);
  return Allocated(HeapReAlloc(module_heap.load(std::memory_order_acquire), 0, block, size));
}

char* Strdup(const char* text) {
  if (!text) return nullptr;
  const std::size_t size = std::strlen(text) + 1;
  void* const copy = Malloc(size);
  return copy ? static_cast<char*>(std::memcpy(copy, text, size)) : nullptr;
}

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
  }
};

__attribute__((init_priority(101))) RuntimeRelease release;

}  // namespace

// The module's entry point, which the build names. The C runtime's own runs the static destructors
// and then still reads its list of them, which is in the heap: so the heap goes only after it, when
// the module is unloaded or fails to load, and nothing of the module runs any more.
extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, void* reserved);
extern "C" BOOL WINAPI KaloDllEntry(HANDLE module, DWORD reason, void* reserved) {
  const BOOL result = DllMainCRTStartup(module, reason, reserved);
  const bool unloaded = reason == DLL_PROCESS_DETACH && !reserved;
  if (unloaded || (reason == DLL_PROCESS_ATTACH && !result)) {
    heap_destroyed.store(true, std::memory_order_release);
    if (const HANDLE heap = module_heap.exchange(nullptr)) HeapDestroy(heap);
  }
  return result;
}

}  // namespace tavin::kalo::platform

extern "C" {
// The import table's entries, which the linker would otherwise take from kernel32's import library,
// under their 32-bit decorated names.
extern void* const kalo_tls_alloc asm("__imp__TlsAlloc@0");
extern void* const kalo_tls_free asm("__imp__TlsFree@4");
void* const kalo_tls_alloc = reinterpret_cast<void*>(&tavin::kalo::platform::RememberingTlsAlloc);
void* const kalo_tls_free = reinterpret_cast<void*>(&tavin::kalo::platform::RememberingTlsFree);

// Those of the C library's heap. Malloc's may be written, for a moment, at load.
extern void* (*kalo_malloc)(std::size_t) asm("__imp__malloc");
extern void* (*const kalo_calloc)(std::size_t, std::size_t) asm("__imp__calloc");
extern void* (*const kalo_realloc)(void*, std::size_t) asm("__imp__realloc");
extern void (*const kalo_free)(void*) asm("__imp__free");
extern char* (*const kalo_strdup)(const char*)asm("__imp___strdup");
// The name without the underscore, which the C library's import library gives to the same.
extern char* (*const kalo_strdup_alias)(const char*)asm("__imp__strdup");
void* (*kalo_malloc)(std::size_t) = &tavin::kalo::platform::Malloc;
void* (*const kalo_calloc)(std::size_t, std::size_t) = &tavin::kalo::platform::Calloc;
void* (*const kalo_realloc)(void*, std::size_t) = &tavin::kalo::platform::Realloc;
void (*const kalo_free)(void*) = &tavin::kalo::platform::Free;
char* (*const kalo_strdup)(const char*) = &tavin::kalo::platform::Strdup;
char* (*const kalo_strdup_alias)(const char*) = &tavin::kalo::platform::Strdup;

// The functions under their own names, which the runtime calls without the table too, and which the
// linker would otherwise take from the C library with their entries. Each goes through its entry,
// as the library's own would, so that a change to malloc's reaches both kinds of call.
void* kalo_call_malloc(std::size_t size) asm("_malloc");
void* kalo_call_calloc(std::size_t count, std::size_t size) asm("_calloc");
void* kalo_call_realloc(void* block, std::size_t size) asm("_realloc");
void kalo_call_free(void* block) asm("_free");
char* kalo_call_strdup(const char* text) asm("__strdup");
char* kalo_call_strdup_alias(const char* text) asm("_strdup");
void* kalo_call_malloc(std::size_t size) { return kalo_malloc(size); }
void* kalo_call_calloc(std::size_t count, std::size_t size) { return kalo_calloc(count, size); }
void* kalo_call_realloc(void* block, std::size_t size) { return kalo_realloc(block, size); }
void kalo_call_free(void* block) { kalo_free(block); }
char* kalo_call_strdup(const char* text) { return kalo_strdup(text); }
char* kalo_call_strdup_alias(const char* text) { return kalo_strdup_alias(text); }
}
