// What the codec builds while allocations fail. Each failure must leave as an exception, and never
// through the JSON library's own destructor, which allocates and would then end the process.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "codec/values.h"

namespace {

// How many more allocations succeed, or -1 for all of them.
std::atomic<long> allowed = -1;

}  // namespace

void* operator new(std::size_t size) {
  for (long left = allowed; left >= 0;) {
    if (left == 0) throw std::bad_alloc();
    if (allowed.compare_exchange_weak(left, left - 1)) break;
  }
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace tavin::kalo {
namespace {

TEST(AllocationTest, ACopiedDocumentFailsCleanlyAtEachAllocation) {
  Json nested = Json::array();
  for (int i = 0; i < 4; ++i) {
    nested.push_back({{"values", {1, 2.5, "three"}}, {"name", std::string(40, 'n')}});
  }
  for (long succeeding = 0;; ++succeeding) {
    allowed = succeeding;
    try {
      const Json copy = Write(nested);
      allowed = -1;
      EXPECT_EQ(copy, nested);
      break;
    } catch (const std::bad_alloc&) {
      allowed = -1;
    }
  }
}

}  // namespace
}  // namespace tavin::kalo
