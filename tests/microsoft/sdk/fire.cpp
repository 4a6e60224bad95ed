// The SDK's calls into the library's observers, each as Microsoft's compiler makes it.
#include "microsoft_sdk.h"
#include "objects.h"

namespace microsoft_sdk {
namespace {

// The audio frame observer as the SDK declares it: the format comes back by value.
class SdkAudioFrameObserver {
 public:
  // These six hold slots 0 to 5, so that the queries below land on the slots in their comments.
  // Fire calls none of them, but removing one would move each query up a slot and make it call
  // another method of the observer.
  virtual void unused0() = 0;
  virtual void unused1() = 0;
  virtual void unused2() = 0;
  virtual void unused3() = 0;
  virtual void unused4() = 0;
  virtual void unused5() = 0;
  virtual int GetFramePositionMask() = 0;                             // slot 6
  // For a structure returned by value from a method, the caller passes a hidden pointer to the
  // place for the result, and the observer has to fill it.
  virtual AudioCallbackFormat GetPlaybackFrameParameters() = 0;       // slot 7
  virtual AudioCallbackFormat GetRecordingFrameParameters() = 0;      // slot 8
  virtual AudioCallbackFormat GetMixedFrameParameters() = 0;          // slot 9
  virtual AudioCallbackFormat GetEarMonitoringFrameParameters() = 0;  // slot 10
};

// The music content center's handler as the SDK declares it: the list comes as a counted
// reference by value, which the callee ends.
class SdkMusicHandler {
 public:
  virtual void onMusicChartsResult(const char* requestId, SdkRefPtr<MusicChartCollection> result,
                                   int reason) = 0;  // slot 0
};

// Stands in for strcmp, as there is no library. The loop stops at the first difference or at the
// end of a, so the last comparison is true only when both strings end together: "onSeek" against
// "onSeekX" compares '\0' with 'X' and gives false.
bool Same(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

void NoteFormat(const char* query, AudioCallbackFormat format) {
  notes.Add(query, format.sample_rate, format.channels, format.mode, format.samples_per_call);
}

// Four samples are two for each of two channels, as onRecordAudioFrame announces, and the six
// bytes match the length of 6 given with the encoded frames. Static storage keeps the pointers
// good after a callback returns.
int16_t samples[4] = {1, -2, 3, -4};
uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
uint8_t planes[3][64];

// An I420 picture of 8 by 4 whose every byte is its offset in its plane.
RawVideoFrame Frame() {
  // The planes are shared by all frames and filled afresh for each, so what an observer wrote into
  // one picture does not show in the next.
  for (auto& plane : planes) {
    for (int i = 0; i < 64; ++i) plane[i] = static_cast<uint8_t>(i);
  }
  RawVideoFrame frame;
  frame.type = PixelFormat::kThreePlanes;
  frame.width = 8;
  frame.height = 4;
  frame.yStride = 8;
  // The colour planes have half the width and height: 4 by 2, or 8 bytes each, against 8 by 4, or
  // 32 bytes, for the first. All fit in 64.
  frame.uStride = frame.vStride = 4;
  frame.yBuffer = planes[0];
  frame.uBuffer = planes[1];
  frame.vBuffer = planes[2];
  frame.renderTimeMs = 0x100000003;
  return frame;
}

// Calls `callback`, and says whether it knew of it. Each call passes arguments that the test
// recognises in the event, and notes the answer.
bool Fire(const char* callback) {
  const Observers& o = observers;
  // Each branch also needs its slot to be filled. A known name with an empty slot matches no other
  // branch and ends in the final else, like an unknown name.
  if (Same(callback, "onJoinChannelSuccess") && o.engine) {
    o.engine->onJoinChannelSuccess("lobby", 7, 250);
  } else if (Same(callback, "onUserJoined") && o.engine) {
    // This overload belongs to the extended handler. static_cast checks nothing at run time, so
    // the stored handler must really be of that type. The user id is 4294967294, which would read
    // as -2 if it were taken as signed.
    static_cast<IRtcEngineEventHandlerEx*>(o.engine)->onUserJoined(ChannelConnection{"lobby", 7},
                                                                   0xFFFFFFFE, 30);
  } else if (Same(callback, "getMaxMetadataSize") && o.metadata) {
    notes.Add(callback, o.metadata->getMaxMetadataSize());
  } else if (Same(callback, "onLocalAudioSpectrum") && o.spectrum) {
    static const float spectrum[3] = {0.5f, -1.25f, 2};
    notes.Add(callback, o.spectrum->onLocalAudioSpectrum(SpectrumData{spectrum, 3}));
  } else if (Same(callback, "onRecordAudioFrame") && o.audio_frame) {
    RawAudioFrame frame;
    frame.samplesPerChannel = 2;
    frame.channels = 2;
    frame.samplesPerSec = 16000;
    frame.buffer = samples;
    frame.renderTimeMs = 0x100000001;
    notes.Add(callback, o.audio_frame->onRecordAudioFrame("lobby", frame));
  } else if (Same(callback, "FrameParameters") && o.audio_frame) {
    // Calls the same object through the SDK's declaration. Nothing is converted, so only the slot
    // numbers tie the two classes together.
    auto* observer = reinterpret_cast<SdkAudioFrameObserver*>(o.audio_frame);
    notes.Add("GetFramePositionMask", observer->GetFramePositionMask());
    NoteFormat("GetPlaybackFrameParameters", observer->GetPlaybackFrameParameters());
    NoteFormat("GetRecordingFrameParameters", observer->GetRecordingFrameParameters());
    NoteFormat("GetMixedFrameParameters", observer->GetMixedFrameParameters());
    NoteFormat("GetEarMonitoringFrameParameters", observer->GetEarMonitoringFrameParameters());
  } else if (Same(callback, "onCaptureVideoFrame") && o.video_frame) {
    RawVideoFrame frame = Frame();
    notes.Add(callback, o.video_frame->onCaptureVideoFrame(VideoSourceType::kCamera, frame));
  } else if (Same(callback, "onRenderedFrame") && o.renderer) {
    RawVideoFrame frame = Frame();
    notes.Add(callback, o.renderer->onCaptureVideoFrame(VideoSourceType::kCamera, frame));
  } else if (Same(callback, "getVideoFormatPreference") && o.video_frame) {
    // The three calls are arguments of one call, so C++ leaves their order open; only the order of
    // the answers in the note is fixed.
    notes.Add(callback, o.video_frame->getVideoFormatPreference(),
              o.video_frame->getObservedPositionMask(), o.video_frame->isExternal());
  } else if (Same(callback, "onEncodedVideoFrameReceived") && o.encoded_video) {
    EncodedVideoFrameMeta meta;
    meta.width = 640;
    meta.captureTimeMs = 0x100000004;
    notes.Add(callback, o.encoded_video->onEncodedVideoFrameReceived(9, bytes, 6, meta));
  } else if (Same(callback, "onFaceInfo") && o.face_info) {
    notes.Add(callback, o.face_info->onFaceInfo("{\"faces\":[]}"));
  } else if (Same(callback, "onRecordAudioEncodedFrame") && o.encoded_audio) {
    EncodedAudioFrameMeta meta;
    meta.sampleRateHz = 48000;
    o.encoded_audio->onRecordAudioEncodedFrame(bytes, 6, meta);
  } else if (Same(callback, "onDirectCdnStreamingStateChanged") && o.cdn) {
    o.cdn->onDirectCdnStreamingStateChanged(2, 5, "busy");
  } else if (Same(callback, "onPositionChanged") && o.player_source) {
    o.player_source->onPositionChanged(0x100000005, -2);
  } else if (Same(callback, "onFrame") && o.pcm) {
    // Static, so the frame takes no room on the stack and outlasts the call. The fields below are
    // set again each time.
    static PcmFrameData frame;
    frame.capture_timestamp = 0x100000006;
    frame.samples_per_channel_ = 2;
    frame.num_channels_ = 1;
    frame.samples[0] = 7;
    o.pcm->onFrame(&frame);
  } else if (Same(callback, "onPlayerFrame") && o.player_video) {
    const RawVideoFrame frame = Frame();
    o.player_video->onFrame(&frame);
  } else if (Same(callback, "onReadData") && o.provider) {
    uint8_t buffer[8] = {};
    // Only the provider's answer is noted, not the bytes that it put in the buffer.
    notes.Add(callback, o.provider->onReadData(buffer, sizeof buffer));
  } else if (Same(callback, "onSeek") && o.provider) {
    notes.Add(callback, o.provider->onSeek(0x100000007, 1));
  } else if (Same(callback, "onRecorderStateChanged") && o.recorder) {
    o.recorder->onRecorderStateChanged("lobby", 7, 1, 2);
  } else if (Same(callback, "onQueryChannel") && o.transcoder) {
    o.transcoder->onQueryChannel(3, "origin", "transcoded");
  } else if (Same(callback, "onMusicChartsResult") && o.music) {
    auto* handler = reinterpret_cast<SdkMusicHandler*>(o.music);
    // The collection goes by value, so the handler ends that reference, and Fire must not release
    // it again.
    handler->onMusicChartsResult("request", SdkRefPtr<MusicChartCollection>(TheCharts()), 0);
  } else {
    return false;
  }
  return true;
}

}  // namespace
}  // namespace microsoft_sdk

void MicrosoftSdkFire(const char* callback) {
  if (!microsoft_sdk::Fire(callback)) microsoft_sdk::notes.Add("no", callback);
}
