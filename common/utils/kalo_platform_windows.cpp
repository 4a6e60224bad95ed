#include <shlobj.h>
#include <windows.h>

#include "kalo_platform.h"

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

}  // namespace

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
  if (reason == DLL_PROCESS_DETACH) process_is_exiting = reserved != nullptr;
  return TRUE;
}

}  // namespace tavin::kalo::platform
