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
  Bind(
      "H265Transcoder_registerTranscoderObserver_e1ee996",
      [this](IH265Transcoder& transcoder, KaloEventHandler* handler) {
        return observer_->Register(
            handler, [&] { return transcoder.registerTranscoderObserver(observer_.get()); });
      },
      "event");
  // Takes the observer back from the SDK before it looks at "event".
  Handle(
      "H265Transcoder_unregisterTranscoderObserver_e1ee996",
      [this](IH265Transcoder&, Json& params, Json& output) {
        return Answer(
            output, observer_->Unregister([&] { return EventParam(params); },
                                          [this] { return TakeBackObserver(); }, OnRefusal::kKeep));
      },
      kEventKey);
}

}  // namespace tavin::kalo::rtc
