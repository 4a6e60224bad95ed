#include <cstdlib>
#include <filesystem>
#include <future>
#include <thread>

#include "kalo_platform.h"

namespace tavin::kalo::platform {
namespace {

bool unloading = false;

// dlclose runs this before the static destructors; exit runs it after them.
[[gnu::destructor]] void NoteUnloading() { unloading = true; }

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
  state_->stop.set_value();
  state_->thread.join();
}

}  // namespace tavin::kalo::platform
