// The process-wide log: standard output and a rotating file. Everything here is thread-safe.
#pragma once

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <string_view>

#include "kalo/kalo.h"
#include "kalo_platform.h"
#include "kalo_redaction.h"

namespace tavin::kalo {

// As a default argument, Here() is the place of the call.
struct SourceLocation {
  static constexpr SourceLocation Here(const char* file = __builtin_FILE(),
                                       int line = __builtin_LINE()) {
    return {file, line};
  }

  const char* file;
  int line;
};

class KaloLogger {
 public:
  // Always reopens the log file. `path` is UTF-8; see InitKaloLogger for its meaning.
  static void SetPath(std::string_view path);
  // These reopen it only when they change something.
  static void SetLevel(int level);
  // 0 leaves the size as it is.
  static void SetMaxFileSize(std::uint32_t bytes);
  static void SetDebugMode(bool enabled);

  static int EffectiveLevel() { return effective_level_.load(std::memory_order_relaxed); }
  static bool IsEnabled(int level) { return level >= EffectiveLevel(); }

  template <class... Args>
  static void Write(SourceLocation where, int level, fmt::format_string<const Args&...> format,
                    const Args&... args) noexcept {
    WriteFormatted(where, level, format, fmt::make_format_args(args...));
  }

 private:
  class Impl;

  static void WriteFormatted(SourceLocation where, int level, fmt::string_view format,
                             fmt::format_args args) noexcept;

  static inline std::atomic<int> effective_level_ = KALO_LOG_LEVEL_INFO;
};

// Below the effective level the arguments are not even evaluated.
#define KALO_LOG_AT(where, level, ...)                             \
  do {                                                             \
    if (::tavin::kalo::KaloLogger::IsEnabled(level)) {             \
      ::tavin::kalo::KaloLogger::Write(where, level, __VA_ARGS__); \
    }                                                              \
  } while (false)
#define KALO_LOG(level, ...) KALO_LOG_AT(::tavin::kalo::SourceLocation::Here(), level, __VA_ARGS__)
#define KALO_LOG_DEBUG(...) KALO_LOG(KALO_LOG_LEVEL_DEBUG, __VA_ARGS__)
#define KALO_LOG_INFO(...) KALO_LOG(KALO_LOG_LEVEL_INFO, __VA_ARGS__)
#define KALO_LOG_ERROR(...) KALO_LOG(KALO_LOG_LEVEL_ERROR, __VA_ARGS__)

// The line of an exception that a guard caught. Out of line, so that the room of its excerpt is no
// part of each guarded call's frame.
[[gnu::cold, gnu::noinline]] void LogException(SourceLocation where, const char* what) noexcept;

// Runs `work`. A standard exception is logged as coming from `where` and makes the answer false,
// as does a thread that memory is too short to ready, whose work is not run. The thread's last
// error stays as the caller left it.
template <class Work>
bool Guarded(Work&& work, SourceLocation where = SourceLocation::Here()) {
  const platform::KeptLastError kept;
  if (!platform::PrepareThread()) return false;
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogException(where, error.what());
    return false;
  }
}

// The same for the body of an export, and for each call that a destructor makes into the SDK, which
// no exception of any kind may leave: the teardown goes on.
template <class Work>
void GuardedExport(Work&& work, SourceLocation where = SourceLocation::Here()) noexcept {
  const platform::KeptLastError kept;
  try {
    Guarded(work, where);
  } catch (...) {
    LogException(where, "unknown");
  }
}

}  // namespace tavin::kalo
