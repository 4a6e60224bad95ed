// Records one stream of a channel to a file.
#pragma once

#include "tavin/base.h"
#include "tavin/media_observers.h"
#include "tavin/types.h"

namespace tavin::rtc {

// Made and destroyed by the engine.
class IMediaRecorder : public IRefCounted {
 public:
  // The observer stays the caller's, and is called until the recorder is destroyed.
  virtual int setMediaRecorderObserver(media::IMediaRecorderObserver* observer) = 0;  // slot 4
  virtual int startRecording(const RecorderSettings& config) = 0;                     // slot 5
  virtual int stopRecording() = 0;                                                    // slot 6

 protected:
  ~IMediaRecorder() = default;
};

}  // namespace tavin::rtc
