#include "kalo_logger.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <optional>
#include <string>

#include "kalo_base.h"
#include "kalo_platform.h"

namespace tavin::kalo {
namespace {

constexpr char kFileName[] = "tavin-kalo.log";
constexpr char kLinePattern[] = "[%Y-%m-%d %H:%M:%S.%e][%t][%L][%s:%#] %v";
constexpr std::size_t kRotatedFiles = 3;
constexpr std::chrono::seconds kFlushPeriod(2);

// A text with a dot after its first character names a file; any other is a folder already.
std::string_view GetDirectoryOfPath(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == path.npos || dot == 0) return path;
  const auto slash = path.rfind('/');
  return path.substr(0, slash != path.npos ? slash : path.rfind('\\'));
}

std::string LogFilePath(std::string_view host_path) {
  std::string path = host_path.empty() ? platform::GetDefaultLogDirectory()
                                       : std::string(GetDirectoryOfPath(host_path));
  if (!path.ends_with('/') && !path.ends_with('\\')) path += platform::kPathSeparator;
  return path + kFileName;
}

// A rotating file that is exchanged under the lock that writers take, so that no line is lost and
// no two sinks ever rotate the same file.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Throws when the file cannot be opened; lines are then dropped until the next call.
  void Reopen(const std::string& path, std::uint32_t max_size) {
    const std::lock_guard lock(mutex_);
    file_.emplace(platform::ToNativePath(path), max_size, kRotatedFiles);
    file_->set_formatter(formatter_->clone());
  }

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    if (file_) file_->log(message);
  }
  void flush_() override {
    if (file_) file_->flush();
  }

  std::optional<spdlog::sinks::rotating_file_sink_st> file_;
};

}  // namespace

// The spdlog logger is never replaced, since other threads are using it, and stays out of spdlog's
// registry, which the host may be using too.
class KaloLogger::Impl {
 public:
  struct Settings {
    std::string path;
    bool debug_mode = false;
    int level = KALO_LOG_LEVEL_INFO;
    std::uint32_t max_file_size = 5 * 1024 * 1024;
  };

  static platform::UntilUnload<Impl> instance;

  Impl() {
    logger_.set_formatter(std::make_unique<spdlog::pattern_formatter>(
        kLinePattern, spdlog::pattern_time_type::local, "\r\n"));
    logger_.set_level(spdlog::level::debug);
    logger_.flush_on(spdlog::level::debug);
    SetPath({});
    flusher_.emplace(kFlushPeriod, [] { instance->logger_.flush(); });
  }

  void SetPath(std::string_view host_path) {
    const std::lock_guard lock(settings_mutex_);
    settings_.path = LogFilePath(host_path);
    Reset();
  }

  // True when `value` is a change.
  template <class T>
  bool Set(T Settings::*setting, T value) {
    const std::lock_guard lock(settings_mutex_);
    if (std::exchange(settings_.*setting, value) == value) return false;
    Reset();
    return true;
  }

  void Write(SourceLocation where, int level, fmt::string_view text) {
    logger_.log({where.file, where.line, ""}, static_cast<spdlog::level::level_enum>(level), text);
  }

 private:
  void Reset() {
    effective_level_ = settings_.debug_mode ? KALO_LOG_LEVEL_DEBUG : settings_.level;
    try {
      file_->Reopen(settings_.path, settings_.max_file_size);
    } catch (const std::exception& error) {
      KALO_LOG_ERROR("reset logger exception with path {} {}", settings_.path, error.what());
      return;
    }
    KALO_LOG_INFO("reset logger to {}", settings_.path);
    KALO_LOG_INFO("kalo version: {} commit: {} build: {}", KALO_VERSION, KALO_COMMIT, kBuildNumber);
  }

  std::mutex settings_mutex_;
  Settings settings_;
  const std::shared_ptr<LogFileSink> file_ = std::make_shared<LogFileSink>();
  spdlog::logger logger_{std::to_string(spdlog::details::os::pid()),
                         {std::make_shared<spdlog::sinks::stdout_sink_mt>(), file_}};
  std::optional<platform::PeriodicTimer> flusher_;
};

platform::UntilUnload<KaloLogger::Impl> KaloLogger::Impl::instance;

void KaloLogger::SetPath(std::string_view path) { Impl::instance->SetPath(path); }

void KaloLogger::SetLevel(int level) {
  const bool known = level >= KALO_LOG_LEVEL_DEBUG && level <= KALO_LOG_LEVEL_CRITICAL;
  Impl::instance->Set<int>(&Impl::Settings::level, known ? level : KALO_LOG_LEVEL_INFO);
}

void KaloLogger::SetMaxFileSize(std::uint32_t bytes) {
  // The rotating file refuses 0, which would leave the log on the console alone.
  if (bytes == 0) return;
  Impl::instance->Set(&Impl::Settings::max_file_size, bytes);
}

void KaloLogger::SetDebugMode(bool enabled) {
  if (!Impl::instance->Set(&Impl::Settings::debug_mode, enabled)) return;
  if (enabled) {
    KALO_LOG_DEBUG("set logger debug mode enabled");
  } else {
    KALO_LOG_INFO("set logger debug mode disabled");
  }
}

void KaloLogger::WriteFormatted(SourceLocation where, int level, fmt::string_view format,
                                fmt::format_args args) noexcept {
  try {
    fmt::memory_buffer text;
    fmt::vformat_to(fmt::appender(text), format, args);
    Impl::instance->Write(where, level, {text.data(), text.size()});
  } catch (const std::exception&) {
    // Out of memory, and the log is the only place where that could be said.
  }
}

}  // namespace tavin::kalo
