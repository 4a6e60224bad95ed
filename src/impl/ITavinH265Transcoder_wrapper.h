#pragma once

#include "impl/gen/ITavinH265Transcoder_wrapper_gen.h"
#include "kalo_sdk_object.h"

namespace tavin::kalo::rtc {

// The "H265Transcoder" module: requests to transcode a channel's video, and their outcomes.
class IH265TranscoderWrapper final : public tavin_rtc_IH265TranscoderWrapperGen {
 public:
  explicit IH265TranscoderWrapper(IRtcEngine* engine) : transcoder_(engine) {
    RegisterCustomApis();
  }
  ~IH265TranscoderWrapper() override;

  IH265Transcoder* GetSdkObject(int* result_code, int* return_code) override {
    return transcoder_.Get(result_code, return_code);
  }

 private:
  void RegisterCustomApis();
  // The SDK's call that gives the observer back.
  int TakeBackObserver();

  OwnedObserver<tavin_rtc_IH265TranscoderObserverWrapperGen> observer_;
  QueriedObject<IH265Transcoder, InterfaceId::kH265Transcoder> transcoder_;
};

}  // namespace tavin::kalo::rtc
