#include "kalo_async.h"

#include <utility>

#include "kalo_logger.h"

namespace tavin::kalo::common {
namespace {

std::size_t IdHash(const std::thread& thread) {
  return std::hash<std::thread::id>()(thread.get_id());
}

}  // namespace

KaloAsync::~KaloAsync() {
  {
    const std::lock_guard lock(mutex_);
    running_ = false;
  }
  if (!worker_.joinable()) return;
  const std::size_t id = IdHash(worker_);
  wake_up_.notify_one();
  worker_.join();
  KALO_LOG_INFO("async thread({}) exited...", id);
}

void KaloAsync::Post(Task task) {
  const std::lock_guard lock(mutex_);
  if (running_ && !worker_.joinable()) {
    worker_ = std::thread(&KaloAsync::Run, this);
    KALO_LOG_INFO("async thread({}) started...", IdHash(worker_));
  }
  queue_.push_back(std::move(task));
  wake_up_.notify_one();
}

void KaloAsync::Run() {
  while (true) {
    std::unique_lock lock(mutex_);
    wake_up_.wait(lock, [this] { return !running_ || !queue_.empty(); });
    if (!running_) return;
    const std::deque<Task> batch = std::exchange(queue_, {});
    lock.unlock();
    for (const Task& task : batch) {
      if (task) task();
    }
  }
}

}  // namespace tavin::kalo::common
