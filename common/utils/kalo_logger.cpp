#include "kalo_logger.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include <mutex>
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
// Of the processes of one program that write into one folder at once, each writes a file of its
// own: tavin-kalo.log, tavin-kalo-2.log, and so on, the first that no other holds.
constexpr int kFileNames = 99;
// While another process holds the file, rotation is tried again this often; so is a folder that
// went and cannot be made again.
constexpr std::chrono::seconds kRetry(1);
// How often the file is asked whether it was deleted: asking at each line would double what a line
// costs. The lines between go into the deleted file, and the line that says so covers them.
constexpr std::chrono::milliseconds kGoneCheck(100);
// The longest that standard output may hold a call. Then lines are left out of it until it takes
// them again.
constexpr std::chrono::milliseconds kOutputLimit(100);
// Between tries of saying how many lines were left out, while memory is too short for it.
constexpr std::chrono::milliseconds kMemoryRetry(50);

// Whether `period` has passed since `last`. A clock set back does not put it off.
bool Due(spdlog::log_clock::time_point last, spdlog::log_clock::duration period,
         spdlog::log_clock::time_point now) {
  return now - last >= period || now < last;
}

// Lines that the logging library lost before they reached the sinks, out of memory. The file says
// how many.
std::atomic<std::uint64_t> lost_to_errors = 0;

// A text that does not come from a caller, as a line of the log.
std::string AsLine(spdlog::formatter& formatter, std::string_view text) {
  const spdlog::details::log_msg message(spdlog::source_loc{__FILE__, __LINE__, ""}, {},
                                         spdlog::level::warn, text);
  spdlog::memory_buf_t line;
  formatter.format(message, line);
  return fmt::to_string(line);
}

// The lines that missed a destination, and whether the last one went out in part. Before the next
// line that gets there, the cut one is ended and one line says how many were missed, and why.
class Gap {
 public:
  bool empty() const { return lines_ == 0; }

  void Miss(const char* why, std::uint64_t lines = 1) {
    lines_ += lines;
    why_ = why;
  }
  // Of a text of `size` bytes, `written` went out.
  void Note(std::size_t written, std::size_t size, const char* why) {
    if (written == size) return;
    Miss(why);
    torn_ = torn_ || written > 0;
  }
  // For a text that is not a line of its own.
  void Tear(std::size_t written) { torn_ = torn_ || written > 0; }
  // A new file has no line to end.
  void Untear() { torn_ = false; }

  std::string Notice(spdlog::formatter& formatter) const {
    return (torn_ ? "\r\n" : "") + AsLine(formatter, fmt::format("{} lines were {}", lines_, why_));
  }
  void Clear() { *this = {}; }

 private:
  std::uint64_t lines_ = 0;
  const char* why_ = "";
  bool torn_ = false;
};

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

// A rotating file of this process's own, exchanged under the lock that writers take, so that no
// line is lost and no two sinks ever rotate the same file. The process keeps its file, and rotates
// it under its own name, until another folder is set: so later runs take the same names, and
// the history of one process is never pushed out by another's. A rotation that another process
// prevents, by holding the file without letting it move, waits for the next try, and the lines go
// on into the file.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Keeps the file that is open for `path`, or opens the first of its names that no other process
  // holds. Throws when none can be opened; lines are then dropped until the next call. Gives the
  // path of the file.
  std::string Reopen(const std::string& path, std::uint32_t max_size) {
    const std::lock_guard lock(mutex_);
    max_size_ = max_size;
    if (file_ && path == path_) return opened_;
    // Closed first, since this process's own handle would keep it out as well.
    file_.reset();
    path_ = path;
    reopen_ = false;
    failed_at_ = {};
    checked_at_ = {};
    OpenFirstFree();
    return opened_;
  }

  void Close() {
    const std::lock_guard lock(mutex_);
    file_.reset();
    reopen_ = false;
  }

 private:
  // False when another process holds it.
  bool Open(const std::string& name) {
    auto file = platform::LogFile::Open(platform::ToNativePath(name));
    if (!file) return false;
    file_ = std::move(file);
    opened_ = name;
    names_.assign({platform::ToNativePath(name)});
    for (std::size_t index = 1; index <= kRotatedFiles; ++index) {
      names_.push_back(platform::ToNativePath(WithSuffix(name, fmt::format(".{}", index))));
    }
    gap_.Untear();
    return true;
  }

  void OpenFirstFree() {
    if (Open(path_)) return;
    for (int number = 2; number <= kFileNames; ++number) {
      if (Open(WithSuffix(path_, fmt::format("-{}", number)))) return;
    }
    throw std::runtime_error(fmt::format("other processes hold each of its {} names", kFileNames));
  }

  // The name that it had, else any. Gives false when there is no file still.
  bool OpenAgain() {
    try {
      if (!Open(opened_)) OpenFirstFree();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  void sink_it_(const spdlog::details::log_msg& message) override {
    if (lost_to_errors.load(std::memory_order_relaxed) > 0) {
      gap_.Miss("lost here: memory ran short", lost_to_errors.exchange(0));
    }
    if (file_ && Due(checked_at_, kGoneCheck, message.time)) {
      checked_at_ = message.time;
      if (file_->Gone()) {
        file_.reset();
        reopen_ = true;
      }
    }
    // Once a second at most, since each try asks the disk.
    if (!file_ && reopen_ && Due(failed_at_, kRetry, message.time)) {
      if (OpenAgain()) {
        Say(AsLine(*formatter_,
                   "the log file was deleted, and made again here: what it held is lost"));
        reopen_ = false;
      } else {
        failed_at_ = message.time;
      }
    }
    if (!file_) {
      if (reopen_) gap_.Miss("lost here: the log file was deleted, and its folder cannot be made");
      return;
    }
    formatter_->format(message, line_);
    if (file_->size() > 0 && file_->size() + line_.size() > max_size_ &&
        Due(failed_at_, kRetry, message.time)) {
      Rotate(message.time);
    }
    if (!gap_.empty() && Say(gap_.Notice(*formatter_))) gap_.Clear();
    if (gap_.empty()) {
      gap_.Note(file_->Write({line_.data(), line_.size()}), line_.size(),
                "lost here: the file took no more");
    } else {
      gap_.Miss("lost here: the file took no more");
    }
    line_.clear();
  }

  // A text of the library's own, before the line. Gives whether it went out whole.
  bool Say(const std::string& text) {
    const std::size_t written = file_->Write(text);
    gap_.Tear(written < text.size() ? written : 0);
    return written == text.size();
  }

  void flush_() override {}

  void Rotate(spdlog::log_clock::time_point now) {
    if (!platform::RotateFiles(names_)) {
      failed_at_ = now;
      return;
    }
    // The file moved on with its handle; should the new one fail to open, the lines follow it.
    auto rotated = std::move(file_);
    if (!OpenAgain()) file_ = std::move(rotated);
  }

  std::unique_ptr<platform::LogFile> file_;
  // The path that the settings give, and the name of the file opened for it.
  std::string path_;
  std::string opened_;
  // The file being written, then its rotated ones.
  std::vector<platform::NativePath> names_;
  std::uint32_t max_size_ = 0;
  // When a rotation or a reopening last failed, and when the file was last seen in place.
  spdlog::log_clock::time_point failed_at_;
  spdlog::log_clock::time_point checked_at_;
  // The file was deleted, and is to be made again.
  bool reopen_ = false;
  Gap gap_;
  spdlog::memory_buf_t line_;
};

// A copy of each line on standard output, written in the call that logs it, so that a reader gets
// every line in order and a host's own lines stay whole. An output that holds a write past the
// limit has it cut short; then lines are left out of it, and counted, until it takes text again.
class OutputSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // At the end of the process, whose threads are gone or going. A lock that a killed thread held
  // stays taken, and the count with it.
  void WriteAtExit() noexcept {
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock || gap_.empty()) return;
    try {
      platform::StandardOutput::WriteWithoutWaiting(gap_.Notice(*formatter_));
    } catch (const std::exception&) {
      // Out of memory at the end: the count goes unsaid.
    }
  }

 private:
  static constexpr char kLeftOut[] = "left out here: nothing read standard output";

  void sink_it_(const spdlog::details::log_msg& message) override {
    if (!gap_.empty()) {
      gap_.Miss(kLeftOut);
      return;
    }
    formatter_->format(message, line_);
    const auto written = output_.Write({line_.data(), line_.size()});
    if (written.cut) {
      gap_.Note(written.bytes, line_.size(), kLeftOut);
      output_.Wake();
    }
    line_.clear();
  }

  void flush_() override {}

  // On the output's own thread, once it may take text again: gives true when it took the count,
  // and so the lines after it. That thread enters the library here alone, so it is readied here,
  // and memory too short for the count leaves it to the next try: nothing may leave a pool's
  // callback, nor can it log, since it holds the sink.
  bool Resume() {
    if (!platform::PrepareThread()) return Later();
    try {
      const std::lock_guard lock(mutex_);
      if (gap_.empty()) return true;
      const std::string notice = gap_.Notice(*formatter_);
      const auto written = output_.Write(notice);
      if (written.cut) {
        gap_.Tear(written.bytes);
        return false;
      }
      gap_.Clear();
      return true;
    } catch (const std::exception&) {
      return Later();
    }
  }

  // An output that has room asks again at once, so a try that memory refused waits a little.
  static bool Later() {
    std::this_thread::sleep_for(kMemoryRetry);
    return false;
  }

  spdlog::memory_buf_t line_;
  Gap gap_;
  // Last, since its thread uses the rest.
  platform::StandardOutput output_{kOutputLimit, [this] { return Resume(); }};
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
  // instance stays: the copy on standard output then says how many lines it left out, if it has
  // yet to.
  static struct AtExit {
    ~AtExit() {
      if (platform::ProcessIsExiting()) instance->output_->WriteAtExit();
    }
  } at_exit;

  Impl() {
    logger_.set_formatter(std::make_unique<spdlog::pattern_formatter>(
        kLinePattern, spdlog::pattern_time_type::local, "\r\n"));
    logger_.set_level(spdlog::level::debug);
    // Nothing of the library writes to the host's standard error; a line lost there is counted.
    logger_.set_error_handler(
        [](const std::string&) { lost_to_errors.fetch_add(1, std::memory_order_relaxed); });
    SetPath({});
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
};

platform::UntilUnload<KaloLogger::Impl> KaloLogger::Impl::instance;
KaloLogger::Impl::AtExit KaloLogger::Impl::at_exit;

void KaloLogger::SetPath(std::string_view path) { Impl::instance->SetPath(path); }

void KaloLogger::SetLevel(int level) {
  const bool known = level >= KALO_LOG_LEVEL_DEBUG && level <= KALO_LOG_LEVEL_CRITICAL;
  Impl::instance->Set<int>(&Impl::Settings::level, known ? level : KALO_LOG_LEVEL_INFO);
}

void KaloLogger::SetMaxFileSize(std::uint32_t bytes) {
  // 0 would rotate the file at every line.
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

void LogException(SourceLocation where, const char* what) noexcept {
  // A message may quote what the host or the SDK sent, of any length.
  KALO_LOG_AT(where, KALO_LOG_LEVEL_ERROR, "exception: {}", Excerpt(what));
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
