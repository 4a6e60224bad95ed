// The statistics and network reports that the engine hands to its event handler.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"
#include "tavin/types/video.h"

namespace tavin {

struct ChannelStats {
  uint32_t duration = 0;
  uint32_t txBytes = 0;
  uint32_t rxBytes = 0;
  uint32_t txAudioBytes = 0;
  uint32_t txVideoBytes = 0;
  uint32_t rxAudioBytes = 0;
  uint32_t rxVideoBytes = 0;
  uint16_t txKBitRate = 0;
  uint16_t rxKBitRate = 0;
  uint16_t rxAudioKBitRate = 0;
  uint16_t txAudioKBitRate = 0;
  uint16_t rxVideoKBitRate = 0;
  uint16_t txVideoKBitRate = 0;
  uint16_t lastmileDelay = 0;
  uint32_t userCount = 0;
  double cpuAppUsage = 0;
  double cpuTotalUsage = 0;
  int32_t gatewayRtt = 0;
  double memoryAppUsageRatio = 0;
  double memoryTotalUsageRatio = 0;
  int32_t memoryAppUsageInKbytes = 0;
  int32_t connectTimeMs = 0;
  int32_t firstAudioPacketDuration = 0;
  int32_t firstVideoPacketDuration = 0;
  int32_t firstVideoKeyFramePacketDuration = 0;
  int32_t packetsBeforeFirstKeyFramePacket = 0;
  int32_t firstAudioPacketDurationAfterUnmute = 0;
  int32_t firstVideoPacketDurationAfterUnmute = 0;
  int32_t firstVideoKeyFramePacketDurationAfterUnmute = 0;
  int32_t firstVideoKeyFrameDecodedDurationAfterUnmute = 0;
  int32_t firstVideoKeyFrameRenderedDurationAfterUnmute = 0;
  int32_t txPacketLossRate = 0;
  int32_t rxPacketLossRate = 0;
};

struct OutgoingAudioStats {
  int32_t numChannels = 0;
  int32_t sentSampleRate = 0;
  int32_t sentBitrate = 0;
  int32_t internalCodec = 0;
  uint16_t txPacketLossRate = 0;
  int32_t audioDeviceDelay = 0;
  int32_t audioPlayoutDelay = 0;
  int32_t earMonitorDelay = 0;
  int32_t aecEstimatedDelay = 0;
};

struct OutgoingVideoStats {
  uid_t uid = 0;
  int32_t sentBitrate = 0;
  int32_t sentFrameRate = 0;
  int32_t captureFrameRate = 0;
  int32_t captureFrameWidth = 0;
  int32_t captureFrameHeight = 0;
  int32_t regulatedCaptureFrameRate = 0;
  int32_t regulatedCaptureFrameWidth = 0;
  int32_t regulatedCaptureFrameHeight = 0;
  int32_t encoderOutputFrameRate = 0;
  int32_t encodedFrameWidth = 0;
  int32_t encodedFrameHeight = 0;
  int32_t rendererOutputFrameRate = 0;
  int32_t targetBitrate = 0;
  int32_t targetFrameRate = 0;
  QualityAdaptation qualityAdaptIndication{};
  int32_t encodedBitrate = 0;
  int32_t encodedFrameCount = 0;
  VideoCodec codecType{};
  uint16_t txPacketLossRate = 0;
  BrightnessLevel captureBrightnessLevel{};
  bool dualStreamEnabled = false;
  int32_t hwEncoderAccelerating = 0;
  FrameSize simulcastDimensions[kSimulcastLayerCount]{};
};

struct IncomingAudioStats {
  uid_t uid = 0;
  int32_t quality = 0;
  int32_t networkTransportDelay = 0;
  int32_t jitterBufferDelay = 0;
  int32_t audioLossRate = 0;
  int32_t numChannels = 0;
  int32_t receivedSampleRate = 0;
  int32_t receivedBitrate = 0;
  int32_t totalFrozenTime = 0;
  int32_t frozenRate = 0;
  int32_t mosValue = 0;
  uint32_t frozenRateByCustomPlcCount = 0;
  uint32_t plcCount = 0;
  uint32_t frozenCntByCustom = 0;
  uint32_t frozenTimeByCustom = 0;
  int32_t totalActiveTime = 0;
  int32_t publishDuration = 0;
  int32_t qoeQuality = 0;
  int32_t qualityChangedReason = 0;
  uint32_t rxAudioBytes = 0;
  int32_t e2eDelay = 0;
};

struct IncomingVideoStats {
  uid_t uid = 0;
  int32_t delay = 0;
  int32_t e2eDelay = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t receivedBitrate = 0;
  int32_t decoderInputFrameRate = 0;
  int32_t decoderOutputFrameRate = 0;
  int32_t rendererOutputFrameRate = 0;
  int32_t frameLossRate = 0;
  int32_t packetLossRate = 0;
  VideoStreamType rxStreamType{};
  int32_t totalFrozenTime = 0;
  int32_t frozenRate = 0;
  int32_t avSyncTimeMs = 0;
  int32_t totalActiveTime = 0;
  int32_t publishDuration = 0;
  int32_t mosValue = 0;
  uint32_t rxVideoBytes = 0;
};

struct PeerDownlinkEntry {
  const char* userId = nullptr;
  VideoStreamType stream_type{};
  DownscaleLevel current_downscale_level{};
  int32_t expected_bitrate_bps = 0;
};

struct DownlinkQualityReport {
  int32_t lastmile_buffer_delay_time_ms = 0;
  int32_t bandwidth_estimation_bps = 0;
  int32_t total_downscale_level_count = 0;
  PeerDownlinkEntry* peer_downlink_info = nullptr;
  int32_t total_received_video_count = 0;
};

struct UplinkEstimate {
  int32_t video_encoder_target_bitrate_bps = 0;
};

struct ProbeDirectionResult {
  uint32_t packetLossRate = 0;
  uint32_t jitter = 0;
  uint32_t availableBandwidth = 0;
};

struct NetworkProbeResult {
  ProbeState state{};
  ProbeDirectionResult uplinkReport{};
  ProbeDirectionResult downlinkReport{};
  uint32_t rtt = 0;
};

struct AcceleratorGain {
  uint16_t e2eDelayPercent = 0;
  uint16_t frozenRatioPercent = 0;
  uint16_t lossRatePercent = 0;
};

// How long each stage took on the way to a remote video's first frame.
struct FirstFrameTimeline {
  int32_t elapsedTime = 0;
  int32_t start2JoinChannel = 0;
  int32_t join2JoinSuccess = 0;
  int32_t joinSuccess2RemoteJoined = 0;
  int32_t remoteJoined2SetView = 0;
  int32_t remoteJoined2UnmuteVideo = 0;
  int32_t remoteJoined2PacketReceived = 0;
};

}  // namespace tavin
