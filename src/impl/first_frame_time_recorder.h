#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "tavin/base.h"
#include "tavin/enums.h"

namespace tavin::kalo::rtc {

// When channels were joined and previews started, for the first-frame events. One recorder serves
// every engine of the process; it is thread-safe.
class FirstFrameTimeRecorder {
 public:
  struct Timing {
    std::int64_t elapsed_ms = 0;
    uid_t local_uid = 0;
  };

  static FirstFrameTimeRecorder& Instance();

  // A channel keeps its first join. A null channel id records and removes nothing.
  void RecordJoin(const char* channel_id, uid_t uid);
  void RemoveChannel(const char* channel_id);
  void ClearChannels();

  void RecordPreviewStart(VideoSourceType source);
  void RemovePreview(VideoSourceType source);

  void Clear();

  // Counts from the join, or for a local source outside a channel from the start of its preview.
  Timing TimingOf(std::string_view channel_id, VideoSourceType source);

 private:
  struct Join {
    std::int64_t time_ms;
    uid_t uid;
  };

  std::mutex mutex_;
  std::map<std::string, Join, std::less<>> channels_;
  std::map<VideoSourceType, std::int64_t> previews_;
};

}  // namespace tavin::kalo::rtc
