#include "impl/ITavinH265Transcoder_wrapper.h"

namespace tavin::kalo::rtc {

IH265TranscoderWrapper::~IH265TranscoderWrapper() {
  // Others may hold the transcoder too, so one that refuses can go on calling the observer.
  observer_.Retire(
      [this] { return observer_->DetachFromSdk([this] { return TakeBackObserver(); }); });
}

int IH265TranscoderWrapper::TakeBackObserver() {
  return transcoder_.held()->unregisterTranscoderObserver(observer_.get());
}

void IH265TranscoderWrapper::RegisterCustomApis() {
  BindRegister("H265Transcoder_registerTranscoderObserver_e1ee996", *observer_,
               [this](IH265Transcoder& transcoder) {
                 return transcoder.registerTranscoderObserver(observer_.get());
               });
  // Takes the observer back from the SDK before it looks at "event".
  BindUnregister(
      "H265Transcoder_unregisterTranscoderObserver_e1ee996", *observer_,
      [this](IH265Transcoder&) { return TakeBackObserver(); }, OnRefusal::kKeep);
}

}  // namespace tavin::kalo::rtc
