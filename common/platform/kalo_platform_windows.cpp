#include <cxxabi.h>
#include <malloc.h>
#include <pthread.h>
#include <shlobj.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "kalo_memory.h"
#include "kalo_platform.h"

// The module's entry of its import table for the C heap's malloc, through which the runtime linked
// into it allocates too.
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

// With its parents. Each step may fail, on a drive or a server's name for instance: what counts is
// the folder at the end, which a file of that name is not.
bool MakeDirectories(const std::wstring& path) {
  for (auto end = path.find_first_of(L"\\/", 1); end != path.npos;
       end = path.find_first_of(L"\\/", end + 1)) {
    CreateDirectoryW(path.substr(0, end).c_str(), nullptr);
  }
  CreateDirectoryW(path.c_str(), nullptr);
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Appending alone, each write lands at the end. Sharing no writing keeps other processes out, and
// sharing deletion lets the file be rotated while it is open.
HANDLE OpenToAppend(const std::wstring& path) {
  return CreateFileW(path.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                     FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// What a pipe takes without waiting, by a function that only the native interface offers. Wine
// reports 0.
std::size_t PipeRoom(HANDLE pipe) {
  struct PipeInformation {
    ULONG type, configuration, instances, current_instances, inbound_quota, readable,
        outbound_quota, writable, state, end;
  } information{};
  struct {
    LONG status;
    ULONG_PTR count;
  } outcome{};
  using Query = LONG(WINAPI*)(HANDLE, void*, void*, ULONG, int);
  constexpr int kPipeLocalInformation = 24;
  const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  if (!query ||
      query(pipe, &outcome, &information, sizeof information, kPipeLocalInformation) < 0) {
    return 0;
  }
  return information.writable;
}

// The runtime's emergency pool for exceptions, which serves when the heap cannot, takes a lock that
// the threading library makes with malloc at its first use. Made only when memory has run out, it
// cannot be made, and each failure throws again until the stack overflows. So the pool is used once
// at load: one exception is thrown while the module's import entry for malloc refuses one
// allocation, and the entry is put back at once. The import table lies in a writable section, and
// no thread that the module starts runs before its entry point returns, since a new thread first
// waits for the loader's lock.
void* (*malloc_of_heap)(std::size_t) = nullptr;

void* RefuseOnce(std::size_t) {
  imported_malloc = malloc_of_heap;
  return nullptr;
}

void PrepareEmergencyPool() {
  malloc_of_heap = imported_malloc;
  imported_malloc = RefuseOnce;
  try {
    throw 0;
  } catch (int) {
  }
  imported_malloc = malloc_of_heap;
}

// Set for each thread whose runtime state is ready.
const DWORD prepared_threads = TlsAlloc();

// The threading library's record of a thread that it did not start, the host's or the SDK's, and
// the runtime's exception state of each thread, are made at their first use. Neither survives a
// failed allocation: the one writes through a null record, the other aborts. So both are made at a
// thread's first entry, and only when memory allows. The record is asked for first, since asking
// for it gives null rather than a fault when memory is short; the exception state takes what the
// probe held, under the C heap's lock, so that no other thread can take that room in between. The
// probe is shrunk rather than freed: a heap gives the system back a part of itself that falls
// wholly free, and another thread's allocation may take it there.
[[gnu::noinline]] bool PrepareNewThread() {
  if (!pthread_self()) return false;
  // Beyond the sizes that a heap serves from its pools of small blocks, where the room that the
  // probe leaves would serve none of the runtime's sizes; and the size of a block of the reserve.
  constexpr std::size_t kEnough = 64 * 1024;
  void* probe = std::malloc(kEnough);
  if (!probe && memory::GiveBackReserve()) probe = std::malloc(kEnough);
  if (!probe) return false;
  const auto heap = reinterpret_cast<HANDLE>(_get_heap_handle());
  HeapLock(heap);
  // In place, as a smaller size always is.
  if (void* const rest = std::realloc(probe, 1)) probe = rest;
  // Declared const, so kept where the compiler cannot drop the call.
  abi::__cxa_eh_globals* volatile made = abi::__cxa_get_globals();
  static_cast<void>(made);
  HeapUnlock(heap);
  std::free(probe);
  TlsSetValue(prepared_threads, reinterpret_cast<void*>(1));
  return true;
}

// The static runtime's start-up code registers the module's unwind tables with the compiler's
// shared runtime whenever the process holds that DLL, as MinGW-built hosts do, and the module's own
// unwinder then finds none of its frames: its first throw ends the process. So the module's import
// entry for GetModuleHandleA, which that code alone calls with this name, answers that the DLL is
// absent, and the tables go to the unwinder that the module's own throw uses.
constexpr char kSharedGccRuntime[] = "libgcc_s_dw2-1.dll";

HMODULE WINAPI ModuleHandleA(const char* name) {
  if (name && _stricmp(name, kSharedGccRuntime) == 0) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // Looked up each time: it is rarely asked, and a static would take the threading runtime's lock
  // before the runtime has started.
  const auto real = reinterpret_cast<decltype(GetModuleHandleA)*>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetModuleHandleA")));
  return real(name);
}

// The module stays until the process ends: an unload would leave behind what the static runtime
// keeps of each thread that it met, and end the code that the SDK and the host's other threads may
// still call. A later LoadLibrary finds it in place.
void PinModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&PinModule), &module);
}

}  // namespace

bool PrepareThread() { return TlsGetValue(prepared_threads) || PrepareNewThread(); }

KeptLastError::KeptLastError() : error_(GetLastError()) {}
KeptLastError::~KeptLastError() { SetLastError(error_); }

// Under Wine, the first thread of a process to end loads the system's unwinder, and the process
// ends if there is no room for it then: when an engine goes, the SDK's threads and the library's
// end, and memory may be short. The loader runs the module's TLS callbacks on this thread too, for
// its start and its end; it is not waited for, since the host may hold the loader lock.
void EndThreadEarly() {
  static const bool started = [] {
    const HANDLE thread = CreateThread(
        nullptr, 0,
        reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void (*)()>(&ExitThread)),
        nullptr, 0, nullptr);
    if (thread) CloseHandle(thread);
    return true;
  }();
  static_cast<void>(started);
}

NativePath ToNativePath(std::string_view utf8) { return Utf8ToWide(utf8); }

std::string GetDefaultLogDirectory() {
  wchar_t buffer[MAX_PATH] = {};
  constexpr int kFolder = CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE;
  if (FAILED(SHGetFolderPathW(nullptr, kFolder, nullptr, 0, buffer))) return {};
  std::wstring folder = std::wstring(buffer) + L"\\Tavin";

  const std::wstring_view program(buffer, GetModuleFileNameW(nullptr, buffer, MAX_PATH));
  const auto separator = program.rfind(L'\\');
  const auto dot = program.rfind(L'.');
  if (separator == program.npos || dot == program.npos) return {};
  // A dot before the separator belongs to a folder: the whole file name is the base name then.
  const auto name = program.substr(separator + 1, dot - separator - 1);
  if (!name.empty()) folder.append(L"\\").append(name);
  return MakeDirectories(folder) ? WideToUtf8(folder) : std::string();
}

std::unique_ptr<LogFile> LogFile::Open(const NativePath& path) {
  HANDLE file = OpenToAppend(path);
  // Only then, which spares each reopening the steps of making it.
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_PATH_NOT_FOUND) {
    const auto folder_end = path.find_last_of(L"\\/");
    if (folder_end != path.npos && folder_end > 0) MakeDirectories(path.substr(0, folder_end));
    file = OpenToAppend(path);
  }
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION) return nullptr;
    throw std::system_error(static_cast<int>(error), std::system_category(),
                            "cannot open the file");
  }
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  return std::unique_ptr<LogFile>(new LogFile(reinterpret_cast<std::intptr_t>(file),
                                              static_cast<std::uint64_t>(size.QuadPart)));
}

LogFile::~LogFile() { CloseHandle(reinterpret_cast<HANDLE>(handle_)); }

std::size_t LogFile::Write(std::string_view text) {
  DWORD written = 0;
  WriteFile(reinterpret_cast<HANDLE>(handle_), text.data(), text.size(), &written, nullptr);
  size_ += written;
  return written;
}

// A file deleted while open stays until its last handle goes, and takes what it was given with it.
bool LogFile::Gone() const {
  FILE_STANDARD_INFO information{};
  return GetFileInformationByHandleEx(reinterpret_cast<HANDLE>(handle_), FileStandardInfo,
                                      &information, sizeof information) &&
         (information.DeletePending || information.NumberOfLinks == 0);
}

bool RotateFiles(std::span<const NativePath> names) {
  // Opened for deletion, the first tells whether every handle on it lets it move, and keeps any
  // handle that would not from being opened until it has.
  const HANDLE first = CreateFileW(names.front().c_str(), DELETE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  if (first == INVALID_HANDLE_VALUE) return false;
  bool moved = true;
  for (auto next = names.size() - 1; moved && next > 0; --next) {
    if (next > 1 && !Exists(names[next - 1])) continue;
    moved = MoveFileExW(names[next - 1].c_str(), names[next].c_str(), MOVEFILE_REPLACE_EXISTING);
  }
  CloseHandle(first);
  return moved;
}

namespace {

// How often the watchdog looks at a write in progress, and how long it goes on looking once writes
// stop, so that a host that logs often sets its timer once.
constexpr DWORD kWatchPeriodMs = 20;
constexpr ULONGLONG kWatchIdleMs = 1000;
// Between tries of an output that cannot tell when it has room again.
constexpr DWORD kRetryMs = 1000;

HANDLE StandardOutputHandle() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  return output == INVALID_HANDLE_VALUE ? nullptr : output;
}

}  // namespace

// Only cancelling ends a write that a full pipe holds. The watchdog cancels under the lock that the
// writer takes to end its write, so that it can only ever cancel that write, never the host's own
// input or output on the same thread. Both run on pools, which can be waited for under the loader
// lock, as threads of our own could not.
struct StandardOutput::State {
  std::chrono::milliseconds limit;
  std::function<bool()> resume;

  SRWLOCK lock = SRWLOCK_INIT;
  // Under the lock: the thread of the write in progress, or 0, and when it began or the last ended.
  DWORD writer = 0;
  ULONGLONG began = 0;
  ULONGLONG ended = 0;
  bool watching = false;
  PTP_TIMER watchdog = nullptr;

  // The wait for room, on a pool of one thread, so that a wait that it cancels can only be its own.
  PTP_POOL pool = nullptr;
  PTP_WORK work = nullptr;
  std::atomic<DWORD> waiter = 0;
  std::atomic<bool> stopping = false;
  HANDLE stopped = CreateEventW(nullptr, TRUE, FALSE, nullptr);

  static void CALLBACK Watch(PTP_CALLBACK_INSTANCE, void* context, PTP_TIMER timer) {
    auto& state = *static_cast<State*>(context);
    AcquireSRWLockExclusive(&state.lock);
    const ULONGLONG now = GetTickCount64();
    if (state.writer && now - state.began > static_cast<ULONGLONG>(state.limit.count())) {
      if (const HANDLE thread = OpenThread(THREAD_TERMINATE, FALSE, state.writer)) {
        CancelSynchronousIo(thread);
        CloseHandle(thread);
      }
    } else if (!state.writer && now - state.ended > kWatchIdleMs) {
      SetThreadpoolTimer(timer, nullptr, 0, 0);
      state.watching = false;
    }
    ReleaseSRWLockExclusive(&state.lock);
  }

  void BeginWrite() {
    AcquireSRWLockExclusive(&lock);
    writer = GetCurrentThreadId();
    began = GetTickCount64();
    if (!watching && watchdog) {
      // A negative due time is relative, in units of 100 ns.
      const auto due = static_cast<ULONGLONG>(-static_cast<LONGLONG>(kWatchPeriodMs) * 10'000);
      FILETIME due_time{static_cast<DWORD>(due), static_cast<DWORD>(due >> 32)};
      SetThreadpoolTimer(watchdog, &due_time, kWatchPeriodMs, 0);
      watching = true;
    }
    ReleaseSRWLockExclusive(&lock);
  }

  void EndWrite() {
    AcquireSRWLockExclusive(&lock);
    writer = 0;
    ended = GetTickCount64();
    ReleaseSRWLockExclusive(&lock);
  }

  // A pipe's flush returns once its reader has read all that it holds; other outputs tell nothing,
  // and are tried again a little later. False once stopping.
  bool WaitForRoom() {
    const HANDLE output = StandardOutputHandle();
    if (output && GetFileType(output) == FILE_TYPE_PIPE && FlushFileBuffers(output)) {
      return !stopping;
    }
    return WaitForSingleObject(stopped, kRetryMs) == WAIT_TIMEOUT;
  }

  static void CALLBACK Run(PTP_CALLBACK_INSTANCE, void* context, PTP_WORK) {
    auto& state = *static_cast<State*>(context);
    state.waiter = GetCurrentThreadId();
    while (!state.stopping && state.WaitForRoom() && !state.resume()) {
    }
    state.waiter = 0;
  }
};

StandardOutput::StandardOutput(std::chrono::milliseconds limit, std::function<bool()> resume)
    : state_(new State{limit, std::move(resume)}) {
  state_->watchdog = CreateThreadpoolTimer(State::Watch, state_.get(), nullptr);
  state_->pool = CreateThreadpool(nullptr);
  if (!state_->pool) return;
  SetThreadpoolThreadMaximum(state_->pool, 1);
  TP_CALLBACK_ENVIRON environment;
  InitializeThreadpoolEnvironment(&environment);
  SetThreadpoolCallbackPool(&environment, state_->pool);
  state_->work = CreateThreadpoolWork(State::Run, state_.get(), &environment);
  DestroyThreadpoolEnvironment(&environment);
}

StandardOutput::~StandardOutput() {
  if (state_->work) {
    state_->stopping = true;
    if (state_->stopped) SetEvent(state_->stopped);
    // A wait that began just after is cancelled on the next round.
    while (const DWORD thread = state_->waiter) {
      if (const HANDLE handle = OpenThread(THREAD_TERMINATE, FALSE, thread)) {
        CancelSynchronousIo(handle);
        CloseHandle(handle);
      }
      Sleep(1);
    }
    WaitForThreadpoolWorkCallbacks(state_->work, TRUE);
    CloseThreadpoolWork(state_->work);
  }
  if (state_->pool) CloseThreadpool(state_->pool);
  if (state_->watchdog) {
    SetThreadpoolTimer(state_->watchdog, nullptr, 0, 0);
    WaitForThreadpoolTimerCallbacks(state_->watchdog, TRUE);
    CloseThreadpoolTimer(state_->watchdog);
  }
  if (state_->stopped) CloseHandle(state_->stopped);
}

// Asked each time, so that a host that redirects its standard output redirects the log's copy too.
StandardOutput::Written StandardOutput::Write(std::string_view text) {
  const HANDLE output = StandardOutputHandle();
  if (!output) return {text.size(), false};
  state_->BeginWrite();
  std::size_t written = 0;
  bool cut = false;
  while (written < text.size()) {
    DWORD part = 0;
    const BOOL wrote =
        WriteFile(output, text.data() + written, text.size() - written, &part, nullptr);
    written += part;
    if (!wrote) cut = GetLastError() == ERROR_OPERATION_ABORTED;
    if (!wrote || part == 0) break;
  }
  state_->EndWrite();
  return {cut ? written : text.size(), cut};
}

void StandardOutput::Wake() {
  if (state_->work) SubmitThreadpoolWork(state_->work);
}

void StandardOutput::WriteWithoutWaiting(std::string_view text) {
  const HANDLE output = StandardOutputHandle();
  if (!output || (GetFileType(output) == FILE_TYPE_PIPE && PipeRoom(output) < text.size())) return;
  DWORD written = 0;
  WriteFile(output, text.data(), text.size(), &written, nullptr);
}

bool ProcessIsExiting() { return process_is_exiting; }

// The runtime calls this after the static constructors and before the static destructors, and
// nothing else tells the two ends apart. Pinned, the module is unloaded only if pinning failed.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    PinModule();
    PrepareEmergencyPool();
  }
  if (reason == DLL_PROCESS_DETACH) process_is_exiting = reserved != nullptr;
  if (reason == DLL_PROCESS_DETACH && !reserved) TlsFree(prepared_threads);
  return TRUE;
}

}  // namespace tavin::kalo::platform

extern "C" {
// The entry under its 32-bit decorated name, which the linker would otherwise take from kernel32's
// import library. Constant, so that it is in place before the first code of the module runs.
extern decltype(GetModuleHandleA)* const kalo_module_handle_a asm("__imp__GetModuleHandleA@4");
constinit decltype(GetModuleHandleA)* const kalo_module_handle_a =
    &tavin::kalo::platform::ModuleHandleA;
}
