// Video frames and their receivers, for the tests of the rendering.
#pragma once

#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "host.h"
#include "kalo/kalo_rendering.h"
#include "tavin/media_observers.h"

namespace tavin::test {

using Bytes = std::vector<std::uint8_t>;
using Key = KaloRtcVideoFrameConfig;
using Renderer = media::IVideoFrameObserver;

// `channel` is copied without a length check, so it must fit the key's array with its terminator.
inline Key KeyOf(VideoSourceType source, uid_t uid = 0, const char* channel = "") {
  Key key = EmptyKaloRtcVideoFrameConfig;
  key.type = static_cast<int>(source);
  key.uid = uid;
  std::strcpy(key.channel, channel);
  return key;
}

// Values wrap after 255: Counting(4, 254) gives 254, 255, 0, 1.
inline Bytes Counting(std::size_t size, std::uint8_t first) {
  Bytes bytes(size);
  std::iota(bytes.begin(), bytes.end(), first);
  return bytes;
}

// A three-plane frame of the SDK, in buffers of exactly the documented sizes.
struct Picture {
  // The strides exceed the visible width, so code that confuses the two shows. By default y has (4
  // + 2) * 2 = 12 bytes from 1, u 3 from 101 and v 5 from 201, so swapped planes differ too.
  explicit Picture(int width = 4, int height = 2, std::uint8_t first = 1)
      : y(Counting((width + 2) * height, first)),
        u(Counting(3 * height / 2, first + 100)),
        v(Counting(5 * height / 2, first + 200)),
        frame{PixelFormat::kThreePlanes,
              width,
              height,
              width + 2,
              3,
              5,
              y.data(),
              u.data(),
              v.data()} {}

  // Declared before `frame`, whose initializer takes their addresses. A copied Picture's frame
  // would still point into the original's buffers.
  Bytes y, u, v;
  RawVideoFrame frame;
};

// A host's record, with buffers that fit `picture`.
struct Canvas {
  explicit Canvas(const Picture& picture)
      : y(picture.y.size()), u(picture.u.size()), v(picture.v.size()) {
    frame.width = picture.frame.width;
    frame.height = picture.frame.height;
    frame.yStride = picture.frame.yStride;
    frame.uStride = picture.frame.uStride;
    frame.vStride = picture.frame.vStride;
    frame.yBuffer = y.data();
    frame.uBuffer = u.data();
    frame.vBuffer = v.data();
  }
  // Whole buffers are compared, the padding between width and stride included.
  bool Shows(const Picture& picture) const {
    return y == picture.y && u == picture.u && v == picture.v;
  }

  Bytes y, u, v;
  CachedVideoFrame frame{};
};

struct Delegate : kalo::VideoFrameObserverDelegate {
  // The frame is kept as a pointer, good for comparing identity, while the key is copied.
  void OnVideoFrameReceived(const RawVideoFrame* frame, const Key* key, bool was_resized) override {
    last_frame = frame;
    last_key = *key;
    resized.push_back(was_resized);
  }
  // Empties the record, so the next call counts from here.
  int TakeCount() { return std::exchange(resized, {}).size(); }

  const RawVideoFrame* last_frame = nullptr;
  Key last_key{};
  std::vector<bool> resized;
};

// An initialized engine and a handle to its rendering.
class FramesTest : public HostTest {
 protected:
  enum Fetched { kNew, kNothingNew, kResized, kEmpty };

  FramesTest() { Initialize(); }

  // Hands `frame` to the rendering as one of the stream `key`, on this thread.
  static void Deliver(const Key& key, auto&& frame) {
    standin::FireHere<Renderer>("renderers", [&](Renderer& renderer) {
      const auto source = static_cast<VideoSourceType>(key.type);
      // A remote frame is identified by channel and uid, any other by its source alone.
      EXPECT_TRUE(source == VideoSourceType::kRemote
                      ? renderer.onRenderVideoFrame(key.channel, key.uid, frame)
                      : renderer.onCaptureVideoFrame(source, frame));
    });
  }

  Fetched Fetch(const Key& key, CachedVideoFrame& frame) {
    bool is_new = false;
    const int code = GetVideoFrameCache(rendering_.get(), &key, &frame, &is_new);
    // A fetch that fails must not claim a new frame. Below, code 1 means that the size no longer
    // fits, and other nonzero codes count as empty.
    EXPECT_TRUE(code == 0 || !is_new);
    return code == 0 ? (is_new ? kNew : kNothingNew) : code == 1 ? kResized : kEmpty;
  }

  const Key camera_ = EmptyKaloRtcVideoFrameConfig;
  // Built before the constructor's body calls Initialize, and freed before the members of HostTest
  // are destroyed.
  const std::unique_ptr<kalo::KaloRtcRendering, void (*)(KaloRenderingHandle)> rendering_{
      CreateKaloRtcRendering(engine_), FreeKaloRtcRendering};
};

}  // namespace tavin::test
