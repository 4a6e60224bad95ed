// The worker has no export of its own, so it is linked in directly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <vector>

#include "kalo_async.h"

namespace tavin::kalo::common {
namespace {

TEST(AsyncTest, TasksRunInOrderOnAnotherThreadAndMayPost) {
  std::vector<int> order;
  std::promise<std::thread::id> done;
  KaloAsync async;
  async.Post([&] { order.push_back(1); });
  async.Post(nullptr);
  async.Post([&] {
    async.Post([&] {
      order.push_back(3);
      done.set_value(std::this_thread::get_id());
    });
    order.push_back(2);
  });
  EXPECT_NE(done.get_future().get(), std::this_thread::get_id());
  EXPECT_THAT(order, testing::ElementsAre(1, 2, 3));
}

TEST(AsyncTest, DestructionFinishesTheRunningTaskAndDropsTheRest) {
  bool finished = false;
  bool queued_ran = false;
  std::promise<void> started;
  {
    KaloAsync async;
    async.Post([&] {
      async.Post([&] { queued_ran = true; });
      started.set_value();
      // Nothing tells a task that destruction has begun, so it gives it ample time.
      std::this_thread::sleep_for(std::chrono::seconds(1));
      finished = true;
    });
    started.get_future().wait();
  }
  EXPECT_TRUE(finished);
  EXPECT_FALSE(queued_ran);
}

}  // namespace
}  // namespace tavin::kalo::common
