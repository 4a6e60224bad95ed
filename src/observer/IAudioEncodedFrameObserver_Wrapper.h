#pragma once

#include "kalo_observer.h"
#include "tavin/engine_observers.h"

namespace tavin::kalo::rtc {

class IAudioEncodedFrameObserverWrapper final : public IAudioEncodedFrameObserver,
                                                public KaloObserverBase {
 public:
  void onRecordAudioEncodedFrame(const uint8_t* frame, int length,
                                 const EncodedAudioFrameMeta& info) override {
    EmitFrame("AudioEncodedFrameObserver_onRecordAudioEncodedFrame_d930ddc", frame, length, info);
  }
  void onPlaybackAudioEncodedFrame(const uint8_t* frame, int length,
                                   const EncodedAudioFrameMeta& info) override {
    EmitFrame("AudioEncodedFrameObserver_onPlaybackAudioEncodedFrame_d930ddc", frame, length, info);
  }
  void onMixedAudioEncodedFrame(const uint8_t* frame, int length,
                                const EncodedAudioFrameMeta& info) override {
    EmitFrame("AudioEncodedFrameObserver_onMixedAudioEncodedFrame_d930ddc", frame, length, info);
  }

 private:
  void EmitFrame(RowName name, const uint8_t* frameBuffer, int length,
                 const EncodedAudioFrameMeta& audioEncodedFrameInfo) {
    Emit(name, KALO_ARGS(frameBuffer, length, audioEncodedFrameInfo),
         RawBuffer(frameBuffer, length));
  }
};

}  // namespace tavin::kalo::rtc
