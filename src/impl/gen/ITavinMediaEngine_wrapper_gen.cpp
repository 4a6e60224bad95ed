/*
 * Registers the media engine calls that push external audio and video or set up custom tracks.
 * Default marks a key the host may leave out and gives the value used instead.
 */
#include "impl/gen/ITavinMediaEngine_wrapper_gen.h"

namespace tavin::kalo::rtc {

void tavin_media_IMediaEngineWrapperGen::InitHandlers() {
  Bind("MediaEngine_pushAudioFrame_c71f4ab", &IMediaEngine::pushAudioFrame, "frame",
       Default("trackId", 0));
  // With only enabled and useTexture sent, sourceType becomes 0 and encodedVideoOption a
  // value-initialized SenderTuning.
  Bind("MediaEngine_setExternalVideoSource_fff99b6", &IMediaEngine::setExternalVideoSource,
       "enabled", "useTexture", Default("sourceType", 0),
       Default("encodedVideoOption", SenderTuning{}));
  // The two fallbacks differ: leaving both out means no local playback but publishing.
  Bind("MediaEngine_setExternalAudioSource_e6538be", &IMediaEngine::setExternalAudioSource,
       "enabled", "sampleRate", "channels", Default("localPlayback", false),
       Default("publish", true));
  Bind("MediaEngine_createCustomAudioTrack_5a0bf1a", &IMediaEngine::createCustomAudioTrack,
       "trackType", "config");
  Bind("MediaEngine_destroyCustomAudioTrack_6178b5d", &IMediaEngine::destroyCustomAudioTrack,
       "trackId");
  Bind("MediaEngine_setExternalAudioSink_d275ce0", &IMediaEngine::setExternalAudioSink, "enabled",
       "sampleRate", "channels");
  Bind("MediaEngine_enableCustomAudioLocalPlayback_5f38e8a",
       &IMediaEngine::enableCustomAudioLocalPlayback, "trackId", "enabled");
  Bind("MediaEngine_pushVideoFrame_4e544e2", &IMediaEngine::pushVideoFrame, "frame",
       Default("videoTrackId", 0));
}

}  // namespace tavin::kalo::rtc
