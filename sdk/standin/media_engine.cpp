/*
 * Feeds synthetic frames to video observers from worker threads, and fills audio buffers with a
 * known pattern. The setters store their state under mutex_ and call Update, which derives whether
 * the camera and remote streams should run. Show then starts or ends a run, whose loop delivers
 * frames until its stream's run number moves on.
 */
#include "media_engine.h"

#include <chrono>
#include <thread>
#include <vector>

namespace tavin::standin {
namespace {

constexpr std::chrono::milliseconds kFrameInterval(33);

// Eight upright bars in I420. Rows are wider than the picture, as a real camera's often are.
class ColourBars {
 public:
  // Valid only while this object lives, since the frame points into its planes.
  RawVideoFrame Frame(int64_t time_ms) {
    return {.type = PixelFormat::kThreePlanes,
            .width = kWidth,
            .height = kHeight,
            .yStride = kStride,
            .uStride = kStride / 2,
            .vStride = kStride / 2,
            .yBuffer = y_.data(),
            .uBuffer = u_.data(),
            .vBuffer = v_.data(),
            .renderTimeMs = time_ms};
  }

 private:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;
  static constexpr int kStride = 352;
  static constexpr int kBars = 8;

  // Bar edges line up across planes: bar 1 starts at x = 40 of 320 in luma and at x = 20 of 160 in
  // chroma. Padding stays zero.
  static std::vector<uint8_t> Plane(const uint8_t (&bars)[kBars], int shrink) {
    const int width = kWidth / shrink, height = kHeight / shrink, stride = kStride / shrink;
    std::vector<uint8_t> plane(stride * height);
    for (int row = 0; row < height; ++row) {
      for (int x = 0; x < width; ++x) plane[row * stride + x] = bars[x * kBars / width];
    }
    return plane;
  }

  // White, yellow, cyan, green, magenta, red, blue and black, in BT.601's limited range.
  std::vector<uint8_t> y_ = Plane({235, 210, 170, 145, 106, 81, 41, 16}, 1);
  std::vector<uint8_t> u_ = Plane({128, 16, 166, 54, 202, 90, 240, 128}, 2);
  std::vector<uint8_t> v_ = Plane({128, 146, 16, 34, 222, 240, 110, 128}, 2);
};

}  // namespace

void MediaEngine::Preview(bool on) {
  const std::lock_guard lock(mutex_);
  preview_ = on;
  Update();
}

void MediaEngine::EnableVideo(bool on) {
  const std::lock_guard lock(mutex_);
  video_ = on;
  Update();
}

void MediaEngine::EnterChannel(std::string channel, uid_t remote_user) {
  const std::lock_guard lock(mutex_);
  // The remote user's frames name the channel that they came from.
  Show(remote_, false, nullptr);
  // With video on, Update now finds the remote stream stopped and restarts it under the new name;
  // otherwise Show would return early and the loop would keep its old copy.
  channel_ = std::move(channel);
  remote_user_ = remote_user;
  Update();
}

void MediaEngine::Update() {
  const bool in_channel = video_ && !channel_.empty();
  Show(camera_, preview_ || in_channel, [](Observer& observer, RawVideoFrame& frame) {
    observer.onCaptureVideoFrame(VideoSourceType::kCamera, frame);
  });
  Show(remote_, in_channel,
       [channel = channel_, uid = remote_user_](Observer& observer, RawVideoFrame& frame) {
         observer.onRenderVideoFrame(channel.c_str(), uid, frame);
       });
}

void MediaEngine::Show(Stream& stream, bool on,
                       std::function<void(Observer&, RawVideoFrame&)> deliver) {
  if (stream.shown == on) return;
  stream.shown = on;
  // Stops and starts both move the number, so after a quick stop and start (1, 2, 3) the loop
  // holding 1 still ends. Nothing here waits for it to do so.
  const int run = ++stream.run;
  if (!on) return;
  stream.worker.Post([this, &stream, run, deliver = std::move(deliver)] {
    ColourBars picture;
    for (int64_t time_ms = 0; run == stream.run; time_ms += kFrameInterval.count()) {
      const auto each = [&](Observer& observer) {
        RawVideoFrame frame = picture.Frame(time_ms);
        deliver(observer, frame);
      };
      Notify<Observer>(each);
      renderers_.Notify<Observer>(each);
      std::this_thread::sleep_for(kFrameInterval);
    }
  });
}

int MediaEngine::pullAudioFrame(RawAudioFrame& frame) {
  const Reply reply = NOTE(frame);
  if (KeepsNotes() && frame.buffer) {
    // 480 samples of 2 bytes in 2 channels make 1920 bytes. The caller's own fields count here, as
    // scripted outs are written only afterwards.
    const int size =
        frame.samplesPerChannel * static_cast<int>(frame.bytesPerSample) * frame.channels;
    for (int n = 0; n < size; ++n) static_cast<uint8_t*>(frame.buffer)[n] = n % 251;
  }
  return reply.Fill(frame);
}

}  // namespace tavin::standin
