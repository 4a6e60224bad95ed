/*
 * Registers the two media recorder calls straight from the constructor, so they exist before a
 * derived class's constructor body runs.
 */
#pragma once

#include "kalo_binding.h"
#include "kalo_observer.h"
#include "tavin/media_recorder.h"

namespace tavin::kalo::rtc {

class tavin_rtc_IMediaRecorderWrapperGen : public SdkWrapper<IMediaRecorder> {
 protected:
  tavin_rtc_IMediaRecorderWrapperGen() {
    Bind("MediaRecorder_startRecording_94480b3", &IMediaRecorder::startRecording, "config");
    Bind("MediaRecorder_stopRecording", &IMediaRecorder::stopRecording);
  }
};

}  // namespace tavin::kalo::rtc
