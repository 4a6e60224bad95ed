#include "impl/IMediaRecorder_Manager.h"

#include <cstdint>

#include "kalo_sdk_object.h"

namespace tavin::kalo::rtc {
namespace {

constexpr Takes<RecordedStreamRef> kRecordedStream{"info"};

}  // namespace

IMediaRecorderManager::IMediaRecorderManager(IRtcEngine* engine)
    : KaloManager("nativeHandle"), engine_(engine) {
  RegisterApi(
      "RtcEngine_createMediaRecorder_f779617",
      [this](Json& params, Json& output) { return CreateMediaRecorder(params, output); },
      kRecordedStream, Gives<std::string>{"result"});
  RegisterDestroy("RtcEngine_destroyMediaRecorder_95cdef5",
                  &IMediaRecorderWrapper::DestroyMediaRecorder);
}

int IMediaRecorderManager::CreateMediaRecorder(Json& params, Json& output) {
  if (!RequireEngine(engine_, nullptr)) return KALO_ERROR_NOT_INITIALIZED;
  const auto recorder = engine_->createMediaRecorder(kRecordedStream.Read(params));
  const std::string handle = std::to_string(reinterpret_cast<std::uintptr_t>(recorder.get()));
  if (recorder) Adopt(handle, recorder, engine_, handle);
  return Answer(output, handle);
}

}  // namespace tavin::kalo::rtc
