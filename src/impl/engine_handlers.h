// What the hand-written handlers of "RtcEngine" and "RtcEngineEx" have in common.
#pragma once

#include <memory>
#include <stdexcept>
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

// As many ids of "uidList" as the key `count_key` says. With a count of 0 the list is not needed.
struct UidList {
  static constexpr const char* kList = "uidList";

  std::vector<uid_t> Read(Json& params) const;
  void Describe(reference::Keys& keys) const {
    reference::Taken<uid_t[]>(keys, kList);
    keys.back().kind += ", counted by `" + std::string(count_key) + "`";
    reference::Taken<int>(keys, count_key);
  }

  const char* count_key;
};

inline std::vector<uid_t> UidList::Read(Json& params) const {
  const int count = ReadMember<int>(params, count_key);
  std::vector<uid_t> uids;
  uids.reserve(1);  // An empty list is still an array, not a null pointer.
  if (count == 0) return uids;
  auto& list = RequiredMember(params, kList).get_ref<Json::array_t&>();
  if (count < 0 || std::cmp_greater(count, list.size())) {
    throw std::out_of_range(
        fmt::format("{} is {} but {} holds {}", count_key, count, kList, list.size()));
  }
  for (Json& uid : Elements(list.data(), count)) uids.push_back(kalo::Read<uid_t>(uid));
  return uids;
}

}  // namespace tavin::kalo::rtc
