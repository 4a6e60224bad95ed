// What the hand-written handlers of "RtcEngine" and "RtcEngineEx" have in common.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

// As many ids of "uidList" as `count_key` says. With a count of 0 the list is not needed.
inline std::vector<uid_t> ReadUidList(Json& params, const char* count_key) {
  const int count = ReadMember<int>(params, count_key);
  std::vector<uid_t> uids;
  uids.reserve(1);  // An empty list is still an array, not a null pointer.
  if (count == 0) return uids;
  const std::span<Json> list = RequiredArray(params, "uidList");
  if (count < 0 || std::cmp_greater(count, list.size())) {
    throw ParamsError(count_key, fmt::format("0 to {} (the length of uidList)", list.size()),
                      std::to_string(count));
  }
  ForEachElement("uidList", list.first(count),
                 [&](Json& uid, std::size_t) { uids.push_back(Read<uid_t>(uid)); });
  return uids;
}

}  // namespace tavin::kalo::rtc
