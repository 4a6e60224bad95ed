#include "kalo_logger.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kalo_base.h"
#include "kalo_platform.h"
#include "kalo_redaction.h"

namespace tavin::kalo {
namespace {

constexpr char kFileStem[] = "tavin-kalo";
constexpr char kFileExtension[] = ".log";
constexpr char kLinePattern[] = "[%Y-%m-%d %H:%M:%S.%e][%t][%L][%s:%#] %v";
constexpr std::size_t kRotatedFiles = 3;
constexpr std::chrono::seconds kFlushPeriod(2);
// While another process holds the file, rotation is tried again this often.
constexpr std::chrono::seconds kRotationRetry(1);
// Of text waiting for standard output; what would not fit is dropped.
constexpr std::size_t kOutputQueueLimit = 256 * 1024;
// Rounds of a millisecond that the copy on standard output waits for more before it sleeps.
constexpr int kOutputLinger = 2;
// For a run in progress when the library is unloaded, to finish the copy on standard output.
constexpr std::chrono::milliseconds kOutputGrace(500);

// A text with a dot after its first character names a file; any other is a folder already.
std::string_view GetDirectoryOfPath(std::string_view path) {
  const auto dot = path.rfind('.');
  if (dot == path.npos || dot == 0) return path;
  const auto slash = path.rfind('/');
  return path.substr(0, slash != path.npos ? slash : path.rfind('\\'));
}

// Empty when there is no folder to write into.
std::string LogFilePath(std::string_view host_path) {
  std::string path = host_path.empty() ? platform::GetDefaultLogDirectory()
                                       : std::string(GetDirectoryOfPath(host_path));
  if (host_path.empty() && path.empty()) return {};
  if (!path.ends_with('/') && !path.ends_with('\\')) path += platform::kPathSeparator;
  return path + kFileStem + kFileExtension;
}

// tavin-kalo.log with `suffix` before its extension.
std::string WithSuffix(std::string_view path, std::string_view suffix) {
  path.remove_suffix(std::size(kFileExtension) - 1);
  return fmt::format("{}{}{}", path, suffix, kFileExtension);
}

// A rotating file that is exchanged under the lock that writers take, so that no line is lost and
// no two sinks ever rotate the same file. Its process alone writes to it: while another holds the
// file of the path, this process writes to one of its own beside it, its id in the name. A rotation
// that another process prevents, by holding the file without letting it move, waits for the next
// try, and the lines go on into the file.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Throws when the file cannot be opened; lines are then dropped until the next call. Gives the
  // path of the file opened.
  std::string Reopen(const std::string& path, std::uint32_t max_size) {
    const std::lock_guard lock(mutex_);
    // Closed first, since this process's own handle would keep it out as well.
    file_.reset();
    retry_at_ = {};
    max_size_ = max_size;
    return Open(path);
  }

  void Close() {
    const std::lock_guard lock(mutex_);
    file_.reset();
  }

 private:
  // The file of `path` if no other process holds it, else this process's own. Gives its path.
  std::string Open(const std::string& path) {
    std::string opened = path;
    auto file = platform::LogFile::Open(platform::ToNativePath(opened));
    if (!file) {
      opened = WithSuffix(path, fmt::format("-{}", spdlog::details::os::pid()));
      file = platform::LogFile::Open(platform::ToNativePath(opened));
      if (!file) throw std::runtime_error("another process holds " + opened);
    }
    file_ = std::move(file);
    path_ = path;
    names_.assign({platform::ToNativePath(opened)});
    for (std::size_t index = 1; index <= kRotatedFiles; ++index) {
      names_.push_back(platform::ToNativePath(WithSuffix(opened, fmt::format(".{}", index))));
    }
    return opened;
  }

  void sink_it_(const spdlog::details::log_msg& message) override {
    if (!file_) return;
    formatter_->format(message, line_);
    // A clock set back does not put the next try off.
    if (file_->size() > 0 && file_->size() + line_.size() > max_size_ &&
        (message.time >= retry_at_ || retry_at_ - message.time > kRotationRetry)) {
      Rotate(message.time);
    }
    file_->Write({line_.data(), line_.size()});
    line_.clear();
  }

  void flush_() override {}

  void Rotate(spdlog::log_clock::time_point now) {
    if (!platform::RotateFiles(names_)) {
      retry_at_ = now + kRotationRetry;
      return;
    }
    // The file moved on with its handle; should the new one fail to open, the lines follow it.
    auto rotated = std::move(file_);
    try {
      Open(path_);
    } catch (const std::exception&) {
      file_ = std::move(rotated);
    }
  }

  std::unique_ptr<platform::LogFile> file_;
  std::string path_;
  // The file being written, then its rotated ones.
  std::vector<platform::NativePath> names_;
  std::uint32_t max_size_ = 0;
  spdlog::log_clock::time_point retry_at_;
  spdlog::memory_buf_t line_;
};

// A copy of each line for standard output, which a background thread writes from a bounded queue,
// so that an output that nobody reads holds no call: what does not fit is dropped, and counted.
class OutputSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  ~OutputSink() override {
    const auto deadline = std::chrono::steady_clock::now() + kOutputGrace;
    while (Busy() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // At the end of the process, whose threads are gone or going. A lock that a killed thread held
  // stays taken, and the lines with it.
  void WriteAtExit() {
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock) return;
    platform::OutputThread::WriteWithoutWaiting(queued_);
    queued_.clear();
  }

 private:
  void sink_it_(const spdlog::details::log_msg& message) override {
    formatter_->format(message, line_);
    if (queued_.size() + line_.size() > kOutputQueueLimit) {
      ++dropped_;
    } else {
      if (dropped_ > 0) {
        fmt::format_to(std::back_inserter(queued_),
                       "[kalo] {} lines were left out here: nothing read standard output\r\n",
                       std::exchange(dropped_, 0));
      }
      queued_.append(line_.data(), line_.data() + line_.size());
      if (!std::exchange(scheduled_, true)) writer_.Wake();
    }
    line_.clear();
  }

  void flush_() override {}

  bool Busy() {
    const std::lock_guard lock(mutex_);
    return scheduled_;
  }

  // Lingers a little once the queue is empty, so that a burst of lines costs a wake-up in all
  // rather than one each.
  void Drain() {
    for (int idle = 0;;) {
      {
        const std::lock_guard lock(mutex_);
        writing_.swap(queued_);
        queued_.clear();
        if (writing_.empty() && ++idle > kOutputLinger) {
          scheduled_ = false;
          return;
        }
      }
      if (writing_.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      } else {
        idle = 0;
        writer_.Write(writing_);
      }
    }
  }

  spdlog::memory_buf_t line_;
  std::string queued_;
  // Drain's alone; the two exchange their buffers.
  std::string writing_;
  std::uint64_t dropped_ = 0;
  // A run of Drain is to come.
  bool scheduled_ = false;
  // Last, since its thread uses the rest.
  platform::OutputThread writer_{[this] { Drain(); }};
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
  // Built after the instance, so destroyed before it, also at the end of the process, when the
  // instance stays: the copy on standard output then writes what its thread had yet to.
  static struct AtExit {
    ~AtExit() {
      if (platform::ProcessIsExiting()) instance->output_->WriteAtExit();
    }
  } at_exit;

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
    // Here alone, so that it is said once for each time that the folder is looked for.
    if (settings_.path.empty())
      KALO_LOG_ERROR("no log file: the default log folder cannot be made");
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
    if (settings_.path.empty()) {
      file_->Close();
      return;
    }
    std::string opened;
    try {
      opened = file_->Reopen(settings_.path, settings_.max_file_size);
    } catch (const std::exception& error) {
      KALO_LOG_ERROR("reset logger exception with path {} {}", Excerpt(settings_.path),
                     Excerpt(error.what()));
      return;
    }
    KALO_LOG_INFO("reset logger to {}", Excerpt(opened));
    KALO_LOG_INFO("kalo version: {} commit: {} build: {}", KALO_VERSION, KALO_COMMIT, kBuildNumber);
  }

  std::mutex settings_mutex_;
  Settings settings_;
  const std::shared_ptr<OutputSink> output_ = std::make_shared<OutputSink>();
  const std::shared_ptr<LogFileSink> file_ = std::make_shared<LogFileSink>();
  spdlog::logger logger_{std::to_string(spdlog::details::os::pid()), {output_, file_}};
  std::optional<platform::PeriodicTimer> flusher_;
};

platform::UntilUnload<KaloLogger::Impl> KaloLogger::Impl::instance;
KaloLogger::Impl::AtExit KaloLogger::Impl::at_exit;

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
