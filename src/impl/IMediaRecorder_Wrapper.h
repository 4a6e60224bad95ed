#pragma once

#include <string>

#include "impl/gen/ITavinMediaRecorder_wrapper_gen.h"
#include "observer/IMediaRecorderObserver_Wrapper.h"
#include "tavin/rtc_engine.h"

namespace tavin::kalo::rtc {

// The calls and the observer of one recorder.
class IMediaRecorderWrapper final : public tavin_rtc_IMediaRecorderWrapperGen {
 public:
  IMediaRecorderWrapper(const SdkRefPtr<IMediaRecorder>& recorder, IRtcEngine* engine,
                        const std::string& handle);
  // Has the engine destroy a recorder that is still held.
  ~IMediaRecorderWrapper() override;

  IMediaRecorder* GetSdkObject(int*, int*) override { return recorder_.get(); }

  // Gives the SDK's code, and lets go of the recorder if that is 0.
  int DestroyMediaRecorder();

 private:
  void RegisterCustomApis();

  IRtcEngine* const engine_;
  OwnedObserver<IMediaRecorderObserverWrapper> observer_;
  SdkRefPtr<IMediaRecorder> recorder_;
};

}  // namespace tavin::kalo::rtc
