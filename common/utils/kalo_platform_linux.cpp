/*
 * Does for Linux, with POSIX calls and standard threads, what the library asks of the system: it
 * places, opens and rotates log files, writes to standard output and runs background work. An
 * OutputThread sleeps until Wake sets a flag, then runs its drain without the lock; a
 * PeriodicTimer ticks until its promise is fulfilled. The destructors of both signal their thread
 * and then join it, so neither may be destroyed from its own thread.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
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
    // RTLD_NOLOAD finds the copy already in memory instead of loading another, and RTLD_NODELETE
    // is added to that copy's flags.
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
  // With only HOME=/home/a set, the program /usr/bin/player gets
  // /home/a/.local/share/Tavin/player.
  const fs::path folder = (data ? fs::path(data) : fs::path(home) / ".local/share") / "Tavin" /
                          fs::read_symlink("/proc/self/exe", error).stem();
  fs::create_directories(folder, error);
  return error ? std::string() : folder.string();
}

// Null means that the file is already locked through another open, even one in this process; any
// other failure throws.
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
    // Kept before close, which may change errno.
    const int error = errno;
    close(file);
    if (error == EWOULDBLOCK) return nullptr;
    throw std::system_error(error, std::generic_category(), "cannot lock the file");
  }
  struct stat status {};
  fstat(file, &status);
  // The size starts at what the file already holds, since writes are appended to it.
  return std::unique_ptr<LogFile>(new LogFile(file, status.st_size));
}

LogFile::~LogFile() { close(static_cast<int>(handle_)); }

void LogFile::Write(std::string_view text) {
  const ssize_t written = write(static_cast<int>(handle_), text.data(), text.size());
  if (written > 0) size_ += written;
}

// Goes from the last name back, so that each target has already been moved on: of a, b, c, first b
// replaces c, then a becomes b. A missing b is skipped, but a missing a counts as failure. The
// first failed rename ends the loop, before a newer file can overwrite one that did not move.
// Needs at least one name, as size() - 1 would wrap.
bool RotateFiles(std::span<const NativePath> names) {
  bool moved = true;
  for (auto next = names.size() - 1; moved && next > 0; --next) {
    if (next > 1 && access(names[next - 1].c_str(), F_OK) != 0) continue;
    moved = rename(names[next - 1].c_str(), names[next].c_str()) == 0;
  }
  return moved;
}

struct OutputThread::State {
  explicit State(std::function<void()> drain) : drain(std::move(drain)) {}

  std::function<void()> drain;
  std::mutex mutex;
  std::condition_variable woken;
  bool awake = false;
  // Atomic because Write reads it without the mutex.
  std::atomic<bool> stopping = false;
  std::thread thread;
};

OutputThread::OutputThread(std::function<void()> drain) : state_(new State(std::move(drain))) {
  state_->thread = std::thread([&state = *state_] {
    std::unique_lock lock(state.mutex);
    while (true) {
      state.woken.wait(lock, [&] { return state.awake || state.stopping; });
      if (state.stopping) return;
      // Cleared before the drain, so a Wake that comes during it causes another round; several
      // before it cause just one.
      state.awake = false;
      lock.unlock();
      state.drain();
      lock.lock();
    }
  });
}

OutputThread::~OutputThread() {
  {
    const std::lock_guard lock(state_->mutex);
    // Set under the mutex, or the thread could miss the notification between testing the condition
    // and falling asleep.
    state_->stopping = true;
  }
  state_->woken.notify_one();
  state_->thread.join();
}

void OutputThread::Wake() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->awake = true;
  }
  state_->woken.notify_one();
}

// A write waits for room in short rounds, so that the destructor need not wait for a reader.
void OutputThread::Write(std::string_view text) {
  while (!text.empty() && !state_->stopping) {
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    // Bounds how long a stalled reader delays the notice of stopping to about 50 ms; what is
    // unwritten then is dropped.
    const int ready = poll(&output, 1, 50);
    if (ready < 0 && errno != EINTR) return;
    if (ready <= 0) continue;
    if (output.revents & (POLLERR | POLLHUP | POLLNVAL)) return;
    const ssize_t written =
        write(STDOUT_FILENO, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
    if (written < 0 && errno != EINTR && errno != EAGAIN) return;
    if (written > 0) text.remove_prefix(written);
  }
}

void OutputThread::WriteWithoutWaiting(std::string_view text) {
  while (!text.empty()) {
    pollfd output{STDOUT_FILENO, POLLOUT, 0};
    // Zero timeout: whatever finds no room at once is dropped, and any error flag beside POLLOUT
    // also ends it.
    if (poll(&output, 1, 0) != 1 || output.revents != POLLOUT) return;
    const ssize_t written =
        write(STDOUT_FILENO, text.data(), std::min<std::size_t>(text.size(), PIPE_BUF));
    if (written <= 0) return;
    text.remove_prefix(written);
  }
}

// Tells the two ends apart only within static destructors; while the library is in normal use it
// is true as well.
bool ProcessIsExiting() { return !unloading; }

struct PeriodicTimer::State {
  std::promise<void> stop;
  std::thread thread;
};

PeriodicTimer::PeriodicTimer(std::chrono::milliseconds period, void (*tick)()) : state_(new State) {
  state_->thread = std::thread([period, tick, stopped = state_->stop.get_future()] {
    while (stopped.wait_for(period) == std::future_status::timeout) tick();
  });
}

PeriodicTimer::~PeriodicTimer() {
  // Ends the wait at once rather than after the period; a tick already running is still finished
  // before the join returns.
  state_->stop.set_value();
  state_->thread.join();
}

}  // namespace tavin::kalo::platform
