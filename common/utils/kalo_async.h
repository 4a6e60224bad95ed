#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tavin::kalo::common {

// Runs tasks in order on one thread, which the first task starts. Tasks catch their own errors.
class KaloAsync {
 public:
  using Task = std::function<void()>;

  // Waits for the tasks that the worker has taken and drops the rest. Not to be run by a task.
  ~KaloAsync();

  void Post(Task task);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_up_;
  std::deque<Task> queue_;
  bool running_ = true;
  std::thread worker_;
};

}  // namespace tavin::kalo::common
