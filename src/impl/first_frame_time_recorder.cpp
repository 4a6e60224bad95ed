/*
 * Keeps wall-clock start times for joined channels and previews, and turns them into elapsed
 * milliseconds on request. The Record methods store a time, TimingOf only reads it, and an entry
 * lasts until a Remove or Clear method drops it. One mutex guards both maps.
 */
#include "impl/first_frame_time_recorder.h"

#include <chrono>

#include "kalo_platform.h"

namespace tavin::kalo::rtc {
namespace {

platform::UntilUnload<FirstFrameTimeRecorder> recorder;

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

FirstFrameTimeRecorder& FirstFrameTimeRecorder::Instance() { return *recorder; }

void FirstFrameTimeRecorder::RecordJoin(const char* channel_id, uid_t uid) {
  const std::lock_guard lock(mutex_);
  // try_emplace leaves an existing entry alone: joins at 1000 and 5000 keep 1000 and the first
  // uid.
  if (channel_id) channels_.try_emplace(channel_id, Join{NowMs(), uid});
}

void FirstFrameTimeRecorder::RemoveChannel(const char* channel_id) {
  const std::lock_guard lock(mutex_);
  if (channel_id) channels_.erase(channel_id);
}

void FirstFrameTimeRecorder::ClearChannels() {
  const std::lock_guard lock(mutex_);
  channels_.clear();
}

void FirstFrameTimeRecorder::RecordPreviewStart(VideoSourceType source) {
  const std::lock_guard lock(mutex_);
  // Unlike a join, a repeated start overwrites the earlier time.
  previews_[source] = NowMs();
}

void FirstFrameTimeRecorder::RemovePreview(VideoSourceType source) {
  const std::lock_guard lock(mutex_);
  previews_.erase(source);
}

void FirstFrameTimeRecorder::Clear() {
  const std::lock_guard lock(mutex_);
  channels_.clear();
  previews_.clear();
}

FirstFrameTimeRecorder::Timing FirstFrameTimeRecorder::TimingOf(std::string_view channel_id,
                                                                VideoSourceType source) {
  const std::lock_guard lock(mutex_);
  Timing timing;
  if (const auto join = channels_.find(channel_id); join != channels_.end()) {
    timing = {NowMs() - join->second.time_ms, join->second.uid};
  }
  // A preview started at 1000 and asked about at 1250 without a join gives 250, with local_uid
  // still 0.
  if (source != VideoSourceType::kRemote && timing.elapsed_ms == 0) {
    if (const auto start = previews_.find(source); start != previews_.end()) {
      timing.elapsed_ms = NowMs() - start->second;
    }
  }
  return timing;
}

}  // namespace tavin::kalo::rtc
