/*
 * Serves the engine calls that name a connection, on an engine that it borrows and does not
 * release. The rendering is held weakly, so this module does not keep it alive.
 */
#pragma once

#include <memory>

#include "impl/gen/ITavinRtcEngineEx_wrapper_gen.h"
#include "kalo_sdk_object.h"

namespace tavin::kalo::rtc {

class KaloRtcRenderingImpl;

// The "RtcEngineEx" module: the calls that name their channel by a connection.
class IRtcEngineExWrapper final : public tavin_rtc_IRtcEngineExWrapperGen {
 public:
  // The cast is unchecked, so `engine` must really be an IRtcEngineEx. Null stays null.
  explicit IRtcEngineExWrapper(IRtcEngine* engine)
      : rtc_engine_(static_cast<IRtcEngineEx*>(engine)) {
    RegisterCustomApis();
  }

  void SetRendering(const std::weak_ptr<KaloRtcRenderingImpl>& rendering) {
    rendering_ = rendering;
  }

  IRtcEngineEx* GetSdkObject(int*, int* return_code) override {
    return RequireEngine(rtc_engine_, return_code);
  }

 private:
  void RegisterCustomApis();
  int LeftChannel(int code, const char* channel_id);

  IRtcEngineEx* const rtc_engine_;
  std::weak_ptr<KaloRtcRenderingImpl> rendering_;
};

}  // namespace tavin::kalo::rtc
