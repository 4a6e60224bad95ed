#pragma once

#include "impl/gen/TavinMediaBase_wrapper_gen.h"

namespace tavin::kalo::rtc {

class IFaceInfoObserverWrapper final : public tavin_media_IFaceInfoObserverWrapperGen {
 public:
  bool onFaceInfo(const char* outFaceInfo) override {
    return AskToKeep("FaceInfoObserver_onFaceInfo_3a2037f", KALO_ARGS(outFaceInfo));
  }
};

}  // namespace tavin::kalo::rtc
