#include <cxxabi.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdlib>

#include "kalo_memory.h"
#include "kalo_platform.h"

// The library's entry in its own import table for the C heap's malloc, through which the runtime
// linked into it allocates too.
extern "C" void* (*imported_malloc)(std::size_t) __asm__("__imp__malloc");

namespace tavin::kalo::platform {
namespace {

bool process_is_exiting = false;

std::wstring Utf8ToWide(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), text.size(), wide.data(), wide.size()));
  return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
  std::string text(wide.size() * 3, '\0');
  text.resize(WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide.size(), text.data(), text.size(),
                                  nullptr, nullptr));
  return text;
}

bool EnsureDirectory(const std::wstring& path) {
  return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

// The runtime's emergency pool for exceptions, which serves when the heap cannot, takes a lock that
// the threading library makes with malloc at its first use. Made only when memory has run out, it
// cannot be made, and each failure throws again until the stack overflows. So the pool is used once
// now: one exception is thrown with its allocation refused, and the import table is mended at once.
// This runs from DllMain, after the runtime's constructors have made the pool.
void* (*malloc_of_heap)(std::size_t) = nullptr;

void* RefuseOnce(std::size_t) {
  imported_malloc = malloc_of_heap;
  return nullptr;
}

void PrepareEmergencyPool() {
  DWORD protection = 0;
  if (!VirtualProtect(&imported_malloc, sizeof(imported_malloc), PAGE_READWRITE, &protection)) {
    return;
  }
  malloc_of_heap = imported_malloc;
  imported_malloc = RefuseOnce;
  try {
    throw 0;
  } catch (int) {
  }
  imported_malloc = malloc_of_heap;
  VirtualProtect(&imported_malloc, sizeof(imported_malloc), protection, &protection);
}

// Set for each thread whose runtime state is ready.
const DWORD prepared_threads = TlsAlloc();

// The runtime makes a thread's exception state at its first throw, and the threading library its
// record of a thread that it did not start, the host's or the SDK's, at its first use. Neither
// survives a failed allocation: one aborts, the other writes through a null record. So both are
// made at a thread's first entry, and only when memory allows. The exception state asks for the
// record first.
[[gnu::noinline]] bool PrepareNewThread() {
  constexpr std::size_t kEnough = 16 * 1024;
  void* probe = std::malloc(kEnough);
  if (!probe && memory::GiveBackReserve()) probe = std::malloc(kEnough);
  if (!probe) return false;
  std::free(probe);
  if (!abi::__cxa_get_globals()) return false;
  TlsSetValue(prepared_threads, reinterpret_cast<void*>(1));
  return true;
}

}  // namespace

bool PrepareThread() { return TlsGetValue(prepared_threads) || PrepareNewThread(); }

NativePath ToNativePath(std::string_view utf8) { return Utf8ToWide(utf8); }

std::string GetDefaultLogDirectory() {
  wchar_t buffer[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, 0, buffer))) return {};
  std::wstring folder = std::wstring(buffer) + L"\\Tavin";
  if (!EnsureDirectory(folder)) return {};

  const std::wstring_view program(buffer, GetModuleFileNameW(nullptr, buffer, MAX_PATH));
  const auto separator = program.rfind(L'\\');
  const auto dot = program.rfind(L'.');
  if (separator == program.npos || dot == program.npos) return {};
  // A dot before the separator belongs to a folder: the whole file name is the base name then.
  const auto name = program.substr(separator + 1, dot - separator - 1);
  if (!name.empty()) folder.append(L"\\").append(name);
  return EnsureDirectory(folder) ? WideToUtf8(folder) : std::string();
}

bool ProcessIsExiting() { return process_is_exiting; }

// A thread of our own could not be joined under the loader lock; a pool timer can be waited for.
struct PeriodicTimer::State {
  void (*tick)();
  PTP_TIMER timer = nullptr;

  static void CALLBACK Fire(PTP_CALLBACK_INSTANCE, void* state, PTP_TIMER) {
    static_cast<State*>(state)->tick();
  }
};

PeriodicTimer::PeriodicTimer(std::chrono::milliseconds period, void (*tick)())
    : state_(new State{tick}) {
  state_->timer = CreateThreadpoolTimer(State::Fire, state_.get(), nullptr);
  if (!state_->timer) return;
  // A negative due time is relative, in units of 100 ns.
  const auto due = static_cast<ULONGLONG>(-period.count() * 10'000);
  FILETIME due_time{static_cast<DWORD>(due), static_cast<DWORD>(due >> 32)};
  SetThreadpoolTimer(state_->timer, &due_time, period.count(), 0);
}

PeriodicTimer::~PeriodicTimer() {
  if (!state_->timer) return;
  SetThreadpoolTimer(state_->timer, nullptr, 0, 0);
  WaitForThreadpoolTimerCallbacks(state_->timer, TRUE);
  CloseThreadpoolTimer(state_->timer);
}

// The runtime calls this before the static destructors, and nothing else tells the two ends apart.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
  if (reason == DLL_PROCESS_ATTACH) PrepareEmergencyPool();
  if (reason == DLL_PROCESS_DETACH) process_is_exiting = reserved != nullptr;
  if (reason == DLL_PROCESS_DETACH && !reserved) TlsFree(prepared_threads);
  return TRUE;
}

}  // namespace tavin::kalo::platform
