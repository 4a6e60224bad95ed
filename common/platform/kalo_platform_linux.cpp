#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "kalo_platform.h"

namespace tavin::kalo::platform {
namespace {

bool unloading = false;

// dlclose runs this before the static destructors; exit runs it after them.
[[gnu::destructor]] void NoteUnloading() { unloading = true; }

// As the DLL does, the library stays until the process ends, and a later dlopen finds it in place.
[[gnu::constructor]] void StayLoaded() {
  Dl_info place{};
  if (dladdr(reinterpret_cast<void*>(&StayLoaded), &place) && place.dli_fname) {
    dlopen(place.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace

NativePath ToNativePath(std::string_view utf8) { return NativePath(utf8); }

std::string GetDefaultLogDirectory() {
  namespace fs = std::filesystem;
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (!data && !home) return {};
  std::error_code error;
  const fs::path folder = (data ? fs::path(data) : fs::path(home) / ".local/share") / "Tavin" /
                          fs::read_symlink("/proc/self/exe", error).stem();
  fs::create_directories(folder, error);
  return error ? std::string() : folder.string();
}

std::unique_ptr<LogFile> LogFile::Open(const NativePath& path) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC;
  int file = open(path.c_str(), kFlags, 0644);
  if (file < 0 && errno == ENOENT) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    file = open(path.c_str(), kFlags, 0644);
  }
  if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot open the file");
  // The lock stands in for the sharing of Windows: the process that writes a file holds it.
  if (flock(file, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) return nullptr;
    throw std::system_error(error, std::generic_category(), "cannot lock the file");
  }
  struct stat status {};
  fstat(file, &status);
  return std::unique_ptr<LogFile>(new LogFile(file, status.st_size));
}

LogFile::~LogFile() { close(static_cast<int>(handle_)); }

std::size_t LogFile::Write(std::string_view text) {
  const ssize_t written = write(static_cast<int>(handle_), text.data(), text.size());
  if (written <= 0) return 0;
  size_ += written;
  return written;
}

bool LogFile::Gone() const {
  struct stat status {};
  return fstat(static_cast<int>(handle_), &status) == 0 && status.st_nlink == 0;
}

bool RotateFiles(std::span<const NativePath> names) {
  bool moved = true;
  for (auto next = names.size() - 1; moved && next > 0; --next) {
    if (next > 1 && access(names[next - 1].c_str(), F_OK) != 0) continue;
    moved = rename(names[next - 1].c_str(), names[next].c_str()) == 0;
  }
  return moved;
}

namespace {

// The output's state; `wait` at most, in milliseconds.
enum class Room { kSome, kNone, kNoOutput };
Room WaitForOutput(int wait) {
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  const int ready = poll(&output, 1, wait);
  if (ready == 0 || (ready < 0 && errno == EINTR)) return Room::kNone;
  if (ready < 0 || output.revents != POLLOUT) return Room::kNoOutput;
  return Room::kSome;
}

// How often the watchdog looks at a write in progress, and how long it goes on looking once writes
// stop.
constexpr auto kWatchPeriod = std::chrono::milliseconds(20);
constexpr auto kWatchIdle = std::chrono::seconds(1);
// Interrupts a write, as cancelling does on Windows; ignored by default, so a stray one harms none.
constexpr int kCutSignal = SIGURG;

void Interrupt(int) {}

}  // namespace

// As on Windows, a write blocks, and a watchdog cuts it short once it has taken too long: here by a
// signal, under the lock that the writer takes to end its write, so that only that write is cut.
struct StandardOutput::State {
  using Clock = std::chrono::steady_clock;

  State(std::chrono::milliseconds limit, std::function<bool()> resume)
      : limit(limit), resume(std::move(resume)) {}

  const std::chrono::milliseconds limit;
  std::function<bool()> resume;
  std::atomic<bool> stopping = false;
  // Put back when the library is unloaded, since the handler goes with it.
  struct sigaction replaced {};

  // Under `watch`: the write in progress, and when it began or the last ended.
  std::mutex watch;
  std::condition_variable watched;
  pthread_t writer{};
  bool writing = false;
  bool cut = false;
  bool idle = true;
  Clock::time_point began, ended;
  std::thread watchdog;

  // The wait for room after a cut.
  std::mutex mutex;
  std::condition_variable woken;
  bool awake = false;
  std::thread waiter;

  void Watch() {
    std::unique_lock lock(watch);
    while (!stopping) {
      if (writing && Clock::now() - began > limit) {
        cut = true;
        pthread_kill(writer, kCutSignal);
      }
      idle = !writing && Clock::now() - ended > kWatchIdle;
      if (idle) {
        watched.wait(lock, [&] { return writing || stopping; });
        idle = false;
      } else {
        watched.wait_for(lock, kWatchPeriod);
      }
    }
  }

  void Resume() {
    while (!stopping) {
      if (WaitForOutput(50) != Room::kNone && resume()) return;
    }
  }
};

StandardOutput::StandardOutput(std::chrono::milliseconds limit, std::function<bool()> resume)
    : state_(new State(limit, std::move(resume))) {
  struct sigaction action {};
  action.sa_handler = Interrupt;
  sigaction(kCutSignal, &action, &state_->replaced);
  state_->watchdog = std::thread([&state = *state_] { state.Watch(); });
  state_->waiter = std::thread([&state = *state_] {
    std::unique_lock lock(state.mutex);
    while (true) {
      state.woken.wait(lock, [&] { return state.awake || state.stopping; });
      if (state.stopping) return;
      state.awake = false;
      lock.unlock();
      state.Resume();
      lock.lock();
    }
  });
}

StandardOutput::~StandardOutput() {
  {
    const std::scoped_lock lock(state_->mutex, state_->watch);
    state_->stopping = true;
  }
  state_->woken.notify_one();
  state_->watched.notify_one();
  state_->waiter.join();
  state_->watchdog.join();
  sigaction(kCutSignal, &state_->replaced, nullptr);
}

StandardOutput::Written StandardOutput::Write(std::string_view text) {
  auto& state = *state_;
  {
    const std::lock_guard lock(state.watch);
    state.writer = pthread_self();
    state.writing = true;
    state.cut = false;
    state.began = State::Clock::now();
    if (state.idle) state.watched.notify_one();
  }
  std::size_t written = 0;
  bool cut = false;
  while (written < text.size()) {
    const ssize_t part = write(STDOUT_FILENO, text.data() + written, text.size() - written);
    if (part > 0) written += part;
    if (part > 0 && written < text.size()) continue;
    if (part < 0 && errno == EINTR) {
      const std::lock_guard lock(state.watch);
      if (!state.cut) continue;
      cut = true;
    }
    break;
  }
  {
    const std::lock_guard lock(state.watch);
    cut = cut || (state.cut && written < text.size());
    state.writing = false;
    state.ended = State::Clock::now();
  }
  return {cut ? written : text.size(), cut};
}

void StandardOutput::Wake() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->awake = true;
  }
  state_->woken.notify_one();
}

void StandardOutput::WriteWithoutWaiting(std::string_view text) {
  // Nothing is written unless the whole fits, which is as much as a pipe promises.
  if (text.size() > PIPE_BUF || WaitForOutput(0) != Room::kSome) return;
  static_cast<void>(write(STDOUT_FILENO, text.data(), text.size()));
}

bool ProcessIsExiting() { return !unloading; }

}  // namespace tavin::kalo::platform
