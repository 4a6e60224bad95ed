#include "impl/IMediaRecorder_Wrapper.h"

namespace tavin::kalo::rtc {

IMediaRecorderWrapper::IMediaRecorderWrapper(const SdkRefPtr<IMediaRecorder>& recorder,
                                             IRtcEngine* engine, const std::string& handle)
    : engine_(engine), observer_(handle), recorder_(recorder) {
  RegisterCustomApis();
}

IMediaRecorderWrapper::~IMediaRecorderWrapper() {
  // A recorder that the SDK refuses to destroy, or throws for, may go on calling its observer.
  if (recorder_) GuardedExport([this] { DestroyMediaRecorder(); });
  if (!recorder_) return;
  observer_.AbandonIfHeld();
}

int IMediaRecorderWrapper::DestroyMediaRecorder() {
  const int code = engine_->destroyMediaRecorder(recorder_);
  if (code == 0) recorder_.reset();
  return code;
}

void IMediaRecorderWrapper::RegisterCustomApis() {
  Bind(
      "MediaRecorder_setMediaRecorderObserver_e1f7340",
      [this](IMediaRecorder& recorder, KaloEventHandler* handler) {
        return observer_->Register(
            handler, [&] { return recorder.setMediaRecorderObserver(observer_.get()); });
      },
      "event");
  // The SDK keeps the observer for as long as the recorder lives.
  RegisterApi(
      "MediaRecorder_unsetMediaRecorderObserver",
      [this](Json& params, Json& output) {
        observer_->RemoveEventHandler(EventParam(params));
        return Answer(output, 0);
      },
      kEventKey, Gives<int>{"result"});
}

}  // namespace tavin::kalo::rtc
