#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "object.h"

namespace tavin::standin {

// The thread on which a lively object acts, started by its first task.
class Worker {
 public:
  ~Worker() { Stop(); }

  // Does nothing unless the stand-in is lively.
  void Post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    if (!IsLively() || stopped_) return;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    tasks_.push_back(std::move(task));
    changed_.notify_one();
  }

  // Waits for the running task and drops the rest, for good.
  void Stop() {
    std::unique_lock lock(mutex_);
    stopped_ = true;
    changed_.notify_one();
    lock.unlock();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    while (true) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stopped_ || !tasks_.empty(); });
      if (stopped_) return;
      const auto task = std::move(tasks_.front());
      tasks_.pop_front();
      lock.unlock();
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> tasks_;
  bool stopped_ = false;
  std::thread thread_;
};

}  // namespace tavin::standin
