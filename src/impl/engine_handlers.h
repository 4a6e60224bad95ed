// What the hand-written handlers of "RtcEngine" and "RtcEngineEx" have in common.
#pragma once

#include <memory>

#include "impl/first_frame_time_recorder.h"
#include "kalo_common.h"
#include "rendering/kalo_rtc_rendering_impl.h"

namespace tavin::kalo::rtc {

// Passes on the SDK's answer to a join, and records the join if it succeeded.
inline int Joined(int code, const char* channel_id, uid_t uid) {
  if (code == 0) FirstFrameTimeRecorder::Instance().RecordJoin(channel_id, uid);
  return code;
}

// After a leave, the next frame of each remote stream counts as its first again.
inline void ResetRemoteFirstFrames(const std::weak_ptr<KaloRtcRenderingImpl>& link) {
  if (const auto rendering = link.lock()) rendering->ResetRemoteFirstFrameFlags();
}

}  // namespace tavin::kalo::rtc
