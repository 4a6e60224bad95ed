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
  BindRegister("MediaRecorder_setMediaRecorderObserver_e1f7340", *observer_,
               [this](IMediaRecorder& recorder) {
                 return recorder.setMediaRecorderObserver(observer_.get());
               });
  // The SDK keeps the observer for as long as the recorder lives.
  BindUnlisting("MediaRecorder_unsetMediaRecorderObserver", *observer_);
}

}  // namespace tavin::kalo::rtc
