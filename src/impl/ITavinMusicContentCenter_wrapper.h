#pragma once

#include "impl/gen/ITavinMusicContentCenter_wrapper_gen.h"
#include "kalo_sdk_object.h"
#include "observer/IMusicContentCenterEventHandler_Wrapper.h"

namespace tavin::kalo::rtc {

// The "MusicContentCenter" module: the music catalog. Its players belong to "MediaPlayer".
class IMusicContentCenterWrapper final : public tavin_rtc_IMusicContentCenterWrapperGen {
 public:
  explicit IMusicContentCenterWrapper(IRtcEngine* engine) : center_(engine) {
    RegisterCustomApis();
  }
  ~IMusicContentCenterWrapper() override;

  IMusicContentCenter* GetSdkObject(int* result_code, int* return_code) override {
    return center_.Get(result_code, return_code);
  }

 private:
  void RegisterCustomApis();

  OwnedObserver<IMusicContentCenterEventHandlerWrapper> event_handler_;
  QueriedObject<IMusicContentCenter, InterfaceId::kMusicContentCenter> center_;
};

}  // namespace tavin::kalo::rtc
