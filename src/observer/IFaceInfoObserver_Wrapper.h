#pragma once

#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

class IFaceInfoObserverWrapper final : public media::IFaceInfoObserver, public KaloObserverBase {
 public:
  bool onFaceInfo(const char* outFaceInfo) override {
    return AskToKeep("FaceInfoObserver_onFaceInfo_3a2037f", KALO_ARGS(outFaceInfo));
  }
};

}  // namespace tavin::kalo::rtc
