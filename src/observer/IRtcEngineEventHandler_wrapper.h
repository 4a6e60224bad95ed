#pragma once

#include "impl/gen/ITavinRtcEngine_wrapper_gen.h"

namespace tavin::kalo::rtc {

// The engine's event handler: adds the callbacks that carry an array or raw bytes.
class IRtcEngineEventHandlerWrapper final : public tavin_rtc_IRtcEngineEventHandlerWrapperGen {
 public:
  void onAudioMetadataReceived(uid_t uid, const void* metadata, uint32_t length) override {
    Emit("RtcEngineEventHandler_onAudioMetadataReceived_77edd82", KALO_ARGS(uid, metadata, length),
         RawBuffer(metadata, length));
  }
  void onAudioMetadataReceived(const ChannelConnection& connection, uid_t uid, const void* metadata,
                               uint32_t length) override {
    Emit("RtcEngineEventHandler_onAudioMetadataReceived_0d4eb96",
         KALO_ARGS(connection, uid, metadata, length), RawBuffer(metadata, length));
  }

  void onAudioVolumeIndication(const SpeakerVolumeEntry* entries, uint32_t speakerNumber,
                               int totalVolume) override {
    const auto speakers = Elements(entries, speakerNumber);
    Emit("RtcEngineEventHandler_onAudioVolumeIndication_e9637c8",
         KALO_ARGS(speakers, speakerNumber, totalVolume));
  }
  void onAudioVolumeIndication(const ChannelConnection& connection,
                               const SpeakerVolumeEntry* entries, uint32_t speakerNumber,
                               int totalVolume) override {
    const auto speakers = Elements(entries, speakerNumber);
    Emit("RtcEngineEventHandler_onAudioVolumeIndication_781482a",
         KALO_ARGS(connection, speakers, speakerNumber, totalVolume));
  }

  void onStreamMessage(uid_t uid, int streamId, const void* data, uint32_t length,
                       uint64_t sentTs) override {
    Emit("RtcEngineEventHandler_onStreamMessage_6f90bce",
         KALO_ARGS(uid, streamId, data, length, sentTs), RawBuffer(data, length));
  }
  void onStreamMessage(const ChannelConnection& connection, uid_t remoteUid, int streamId,
                       const void* data, uint32_t length, uint64_t sentTs) override {
    Emit("RtcEngineEventHandler_onStreamMessage_99898cb",
         KALO_ARGS(connection, remoteUid, streamId, data, length, sentTs), RawBuffer(data, length));
  }

  void onTranscodedStreamLayoutInfo(uid_t uid, int width, int height, int layoutCount,
                                    const UserVideoRegion* regions) override {
    const auto layoutlist = Elements(regions, layoutCount);
    Emit("RtcEngineEventHandler_onTranscodedStreamLayoutInfo_3bfb91b",
         KALO_ARGS(uid, width, height, layoutCount, layoutlist));
  }
  void onTranscodedStreamLayoutInfo(const ChannelConnection& connection, uid_t uid, int width,
                                    int height, int layoutCount,
                                    const UserVideoRegion* regions) override {
    const auto layoutlist = Elements(regions, layoutCount);
    Emit("RtcEngineEventHandler_onTranscodedStreamLayoutInfo_48f6419",
         KALO_ARGS(connection, uid, width, height, layoutCount, layoutlist));
  }
};

}  // namespace tavin::kalo::rtc
