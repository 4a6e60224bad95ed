// The tables of the media observers: neutral answers, and the events that need no code of their
// own.
#pragma once

#include "kalo_binding.h"
#include "kalo_observer.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

class tavin_media_IVideoFrameObserverWrapperGen : public media::IVideoFrameObserver,
                                                  public KaloObserverBase {
 public:
  bool getRotationFlag() override { return true; }
  bool isExternal() override { return true; }
};

class tavin_media_IMediaRecorderObserverWrapperGen : public media::IMediaRecorderObserver,
                                                     public KaloObserverBase {
 public:
  void onRecorderStateChanged(const char* channelId, uid_t uid, int state, int reason) override {
    Emit("MediaRecorderObserver_onRecorderStateChanged_c38849f",
         KALO_ARGS(channelId, uid, state, reason));
  }
  void onRecorderInfoUpdated(const char* channelId, uid_t uid,
                             const RecordingProgress& info) override {
    Emit("MediaRecorderObserver_onRecorderInfoUpdated_64fa74a", KALO_ARGS(channelId, uid, info));
  }
};

class tavin_media_base_IVideoFrameObserverWrapperGen : public media::base::IVideoFrameObserver,
                                                       public KaloObserverBase {
 public:
  bool isExternal() override {
    Emit("VideoFrameObserver_isExternal");
    return true;
  }
  PixelFormat getVideoFormatPreference() override {
    Emit("VideoFrameObserver_getVideoFormatPreference");
    return PixelFormat::kUnspecified;
  }
};

// The meta-info object's one api name, kept beside its method. No module is made of it, since a
// frame lends the object only for the length of a callback, so the name answers -4.
class tavin_media_base_IVideoFrameMetaInfoWrapperGen
    : public SdkWrapper<media::base::IVideoFrameMetaInfo> {
 protected:
  tavin_media_base_IVideoFrameMetaInfoWrapperGen() {
    Bind("VideoFrameMetaInfo_getMetaInfoStr_c81192f",
         &media::base::IVideoFrameMetaInfo::getMetaInfoStr, "key");
  }
};

}  // namespace tavin::kalo::rtc
