// What the frame cache asks of the heap. This program's operator new also serves the library.
#include <cstdlib>
#include <new>

#include "video_frames.h"

namespace {

// Per thread, so that what other threads allocate meanwhile neither counts nor meets the limit.
thread_local int allocations = 0;
thread_local std::size_t largest_allowed = SIZE_MAX;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return size <= largest_allowed ? std::malloc(size) : nullptr;
}
// Goes through the nothrow form, so that it is counted and limited as well.
void* operator new(std::size_t size) {
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace tavin::test {
namespace {

using CacheMemoryTest = FramesTest;

TEST_F(CacheMemoryTest, NothingIsAllocatedWhileSizesStayTheSame) {
  Picture picture(640, 360);
  Canvas canvas(picture);
  rendering_->AddVideoFrameCacheKey(camera_);
  standin::FireHere<Renderer>("renderers", [&](Renderer& renderer) {
    const auto allocations_of_a_frame = [&] {
      allocations = 0;
      renderer.onCaptureVideoFrame(VideoSourceType::kCamera, picture.frame);
      EXPECT_EQ(Fetch(camera_, canvas.frame), kNew);
      return allocations;
    };
    EXPECT_GT(allocations_of_a_frame(), 0);
    // The first fetch marked the frame as shown, and this second one reports it. From the third
    // frame on, nothing is left to allocate for.
    allocations_of_a_frame();  // Posts the first-frame event.
    EXPECT_EQ(allocations_of_a_frame(), 0);
  });
  EXPECT_TRUE(canvas.Shows(picture));
}

TEST_F(CacheMemoryTest, AFrameThatFindsNoMemoryLeavesThePreviousOne) {
  Picture small, large(640, 360);
  Canvas canvas(small);
  rendering_->AddVideoFrameCacheKey(camera_);
  Deliver(camera_, small.frame);
  // The cache allocates all planes in one block, at least as big as the Y plane, so this limit
  // refuses it while smaller requests still succeed.
  largest_allowed = large.y.size() - 1;
  Deliver(camera_, large.frame);
  largest_allowed = SIZE_MAX;
  EXPECT_THAT(TakeLog(), HasSubstr("exception: "));
  EXPECT_EQ(Fetch(camera_, canvas.frame), kNew);
  EXPECT_TRUE(canvas.Shows(small));

  // With memory back, the same frame replaces the small one, and the host's canvas no longer fits.
  Deliver(camera_, large.frame);
  EXPECT_EQ(Fetch(camera_, canvas.frame), kResized);
}

}  // namespace
}  // namespace tavin::test
