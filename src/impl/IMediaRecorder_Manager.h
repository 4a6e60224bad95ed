#pragma once

#include <string>

#include "impl/IMediaRecorder_Wrapper.h"
#include "kalo_manager.h"

namespace tavin::kalo::rtc {

// The "MediaRecorder" module: recorders by their handle, the decimal text of their address.
class IMediaRecorderManager final : public KaloManager<std::string, IMediaRecorderWrapper> {
 public:
  explicit IMediaRecorderManager(IRtcEngine* engine);

 private:
  int CreateMediaRecorder(Json& params, Json& output);

  IRtcEngine* const engine_;
};

}  // namespace tavin::kalo::rtc
