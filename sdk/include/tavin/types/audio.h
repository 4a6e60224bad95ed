// Audio frames, formats, recording, volume and spectrum reports.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"

namespace tavin {

// PCM audio whose samples stay in the buffer of whoever made the frame.
struct RawAudioFrame {
  AudioFrameType type{};
  int32_t samplesPerChannel = 0;
  BytesPerSample bytesPerSample{2};
  int32_t channels = 0;
  int32_t samplesPerSec = 0;
  void* buffer = nullptr;
  int64_t renderTimeMs = 0;
  int32_t avsync_type = 0;
  int64_t presentationMs = 0;
  int32_t audioTrackNumber = 0;
  uint32_t rtpTimestamp = 0;
};

// The rhythm player's beat.
struct MetronomeSettings {
  int32_t beatsPerMeasure = 4;
  int32_t beatsPerMinute = 60;
};

// Where and how the encoded-audio observer taps audio.
struct EncodedAudioTapSettings {
  AudioTapPosition postionType{2};  // Hosts send the key in this spelling.
  AudioEncoding encodingType{0x20302};
};

struct AudioCaptureToFileSettings {
  const char* filePath = nullptr;
  bool encode = false;
  int32_t sampleRate = 32000;
  AudioRecordingSource fileRecordingType{3};
  AudioRecordingQuality quality{};
  int32_t recordingChannel = 1;
};

struct CustomAudioTrackSettings {
  bool enableLocalPlayback = true;
  bool enableAudioProcessing = false;
  bool enableDirectPublish = false;
};

struct AudioProcessingChoice {
  Optional<int32_t> audioProcessingChannels{};
};

struct SpeakerVolumeEntry {
  uid_t uid = 0;
  uint32_t volume = 0;
  uint32_t vad = 0;
  double voicePitch = 0;
};

struct EncodedAudioExtras {
  bool speech = true;
  bool sendEvenIfEmpty = true;
};

struct EncodedAudioFrameMeta {
  AudioCodec codec{};
  int32_t sampleRateHz = 0;
  int32_t samplesPerChannel = 0;
  int32_t numberOfChannels = 0;
  EncodedAudioExtras advancedSettings{};
  int64_t captureTimeMs = 0;
};

// The form in which an audio-frame observer wants its frames.
struct AudioCallbackFormat {
  int32_t sample_rate = 0;
  int32_t channels = 0;
  RawAudioMode mode{};
  int32_t samples_per_call = 0;
};

struct AudioPacketMeta {
  uint64_t sendTs = 0;
  uint8_t codec = 0;
};

struct AudioLevelStamp {
  uint32_t timestamp = 0;
  uint8_t audioLevelIndication = 0;
};

struct AudioBufferFormat {
  int32_t sample_rate = 0;
  uint32_t channels = 0;
  uint32_t frames_per_buffer = 0;
};

struct PcmPullResult {
  uint32_t samplesPerChannel = 0;
  int16_t channelNum = 0;
  uint32_t samplesOut = 0;
  int64_t elapsedTimeMs = 0;
  int64_t ntpTimeMs = 0;
};

struct AudioDeviceCapability {
  bool isLowLatencyAudioSupported = false;
};

struct SpectrumData {
  const float* audioSpectrumData = nullptr;
  int32_t dataLength = 0;  // In floats, not bytes.
};

struct UserSpectrumInfo {
  uid_t uid = 0;
  SpectrumData spectrumData{};
};

}  // namespace tavin
