#pragma once

#include <string>

#include "object.h"
#include "tavin/media_recorder.h"

namespace tavin::standin {

class Recorder final : public Counted<rtc::IMediaRecorder> {
 public:
  explicit Recorder(int number) : Counted("recorder" + std::to_string(number)) {}

  void Retire() { DropObservers(); }

  int setMediaRecorderObserver(media::IMediaRecorderObserver* observer) override {
    return Replace(NOTE(), observer);
  }
  int startRecording(const RecorderSettings& config) override { return NOTE(config); }
  int stopRecording() override { return NOTE(); }
};

}  // namespace tavin::standin
