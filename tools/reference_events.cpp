// Calls every callback of every observer once, with blank arguments, so that each event passes
// through its own emission to the listener.
#include "impl/gen/ITavinH265Transcoder_wrapper_gen.h"
#include "observer/IAudioEncodedFrameObserver_Wrapper.h"
#include "observer/IAudioFrameObserver_Wrapper.h"
#include "observer/IAudioPcmFrameSink_Wrapper.h"
#include "observer/IAudioSpectrumObserver_Wrapper.h"
#include "observer/IDirectCdnStreamingEventHandler_Wrapper.h"
#include "observer/IFaceInfoObserver_Wrapper.h"
#include "observer/IMediaPlayerCustomDataProvider_Wrapper.h"
#include "observer/IMediaPlayerSourceObserver_Wrapper.h"
#include "observer/IMediaRecorderObserver_Wrapper.h"
#include "observer/IMetadataObserver_Wrapper.h"
#include "observer/IMusicContentCenterEventHandler_Wrapper.h"
#include "observer/IRtcEngineEventHandler_wrapper.h"
#include "observer/IVideoEncodedFrameObserver_Wrapper.h"
#include "observer/IVideoFrameObserver_Wrapper.h"
#include "observer/MediaBaseIVideoFrameObserver_Wrapper.h"
#include "reference.h"

namespace tavin::kalo::rtc {
namespace {

// Zero numbers, null texts and buffers, and default structures, each counting no elements.
template <class T>
T Blank() {
  using Value = std::remove_cvref_t<T>;
  using Pointee = std::remove_cv_t<std::remove_pointer_t<Value>>;
  if constexpr (std::is_lvalue_reference_v<T>) {
    static Value value{};
    return value;
  } else if constexpr (std::is_pointer_v<Value> && std::is_class_v<Pointee>) {
    static Pointee value{};
    return &value;
  } else {
    return Value{};
  }
}

template <class Observer>
void Fire(KaloEventHandler& listener, auto callbacks, const auto&... arguments) {
  Observer observer(arguments...);
  observer.AddEventHandler(&listener);
  callbacks(observer);
}

}  // namespace

void FireEveryEvent(KaloEventHandler& listener) {
  Fire<IAudioEncodedFrameObserverWrapper>(listener, [](auto& o) {
    o.onRecordAudioEncodedFrame(Blank<const uint8_t*>(), Blank<int>(),
                                Blank<const EncodedAudioFrameMeta&>());
    o.onPlaybackAudioEncodedFrame(Blank<const uint8_t*>(), Blank<int>(),
                                  Blank<const EncodedAudioFrameMeta&>());
    o.onMixedAudioEncodedFrame(Blank<const uint8_t*>(), Blank<int>(),
                               Blank<const EncodedAudioFrameMeta&>());
  });
  Fire<IAudioFrameObserverWrapper>(listener, [](auto& o) {
    o.onRecordAudioFrame(Blank<const char*>(), Blank<RawAudioFrame&>());
    o.onPlaybackAudioFrame(Blank<const char*>(), Blank<RawAudioFrame&>());
    o.onMixedAudioFrame(Blank<const char*>(), Blank<RawAudioFrame&>());
    o.onEarMonitoringAudioFrame(Blank<RawAudioFrame&>());
    o.onPlaybackAudioFrameBeforeMixing(Blank<const char*>(), Blank<const char*>(),
                                       Blank<RawAudioFrame&>());
    o.onPlaybackAudioFrameBeforeMixing(Blank<const char*>(), Blank<uid_t>(),
                                       Blank<RawAudioFrame&>());
  });
  Fire<IAudioPcmFrameSinkWrapper>(
      listener, [](auto& o) { o.onFrame(Blank<PcmFrameData*>()); }, 1);
  Fire<IDirectCdnStreamingEventHandlerWrapper>(listener, [](auto& o) {
    o.onDirectCdnStreamingStateChanged(Blank<int>(), Blank<int>(), Blank<const char*>());
    o.onDirectCdnStreamingStats(Blank<const CdnPushStats&>());
  });
  Fire<IFaceInfoObserverWrapper>(listener, [](auto& o) { o.onFaceInfo(Blank<const char*>()); });
  Fire<IMediaPlayerCustomDataProviderWrapper>(
      listener,
      [](auto& o) {
        o.onReadData(Blank<uint8_t*>(), Blank<int>());
        o.onSeek(Blank<int64_t>(), Blank<int>());
      },
      1);
  Fire<IMediaPlayerSourceObserverWrapper>(
      listener,
      [](auto& o) {
        o.onMetaData(Blank<const void*>(), Blank<int>());
        o.onPlayerSourceStateChanged(Blank<int>(), Blank<int>());
        o.onPositionChanged(Blank<int64_t>(), Blank<int64_t>());
        o.onPlayerEvent(Blank<int>(), Blank<int64_t>(), Blank<const char*>());
        o.onPlayBufferUpdated(Blank<int64_t>());
        o.onPreloadEvent(Blank<const char*>(), Blank<int>());
        o.onCompleted();
        o.onTavinCDNTokenWillExpire();
        o.onPlayerSrcInfoChanged(Blank<const SourceBitrateEntry&>(),
                                 Blank<const SourceBitrateEntry&>());
        o.onPlayerInfoUpdated(Blank<const PlayerStateUpdate&>());
        o.onPlayerCacheStats(Blank<const PlayerCacheCounters&>());
        o.onPlayerPlaybackStats(Blank<const PlaybackRates&>());
        o.onAudioVolumeIndication(Blank<int>());
      },
      1);
  Fire<IRtcEngineEventHandlerWrapper>(listener, [](auto& o) {
    o.onAudioMetadataReceived(Blank<uid_t>(), Blank<const void*>(), Blank<uint32_t>());
    o.onAudioMetadataReceived(Blank<const ChannelConnection&>(), Blank<uid_t>(),
                              Blank<const void*>(), Blank<uint32_t>());
    o.onAudioVolumeIndication(Blank<const SpeakerVolumeEntry*>(), Blank<uint32_t>(), Blank<int>());
    o.onAudioVolumeIndication(Blank<const ChannelConnection&>(), Blank<const SpeakerVolumeEntry*>(),
                              Blank<uint32_t>(), Blank<int>());
    o.onStreamMessage(Blank<uid_t>(), Blank<int>(), Blank<const void*>(), Blank<uint32_t>(),
                      Blank<uint64_t>());
    o.onStreamMessage(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                      Blank<const void*>(), Blank<uint32_t>(), Blank<uint64_t>());
    o.onTranscodedStreamLayoutInfo(Blank<uid_t>(), Blank<int>(), Blank<int>(), Blank<int>(),
                                   Blank<const UserVideoRegion*>());
    o.onTranscodedStreamLayoutInfo(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                                   Blank<int>(), Blank<int>(), Blank<const UserVideoRegion*>());
    o.onActiveSpeaker(Blank<uid_t>());
    o.onActiveSpeaker(Blank<const ChannelConnection&>(), Blank<uid_t>());
    o.onAudioDeviceStateChanged(Blank<const char*>(), Blank<int>(), Blank<int>());
    o.onAudioDeviceVolumeChanged(Blank<int>(), Blank<int>(), Blank<bool>());
    o.onAudioEffectFinished(Blank<int>());
    o.onAudioMixingFinished();
    o.onAudioMixingPositionChanged(Blank<int64_t>());
    o.onAudioMixingStateChanged(Blank<int>(), Blank<int>());
    o.onAudioPublishStateChanged(Blank<const char*>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onAudioQuality(Blank<uid_t>(), Blank<int>(), Blank<uint16_t>(), Blank<uint16_t>());
    o.onAudioQuality(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                     Blank<uint16_t>(), Blank<uint16_t>());
    o.onAudioRoutingChanged(Blank<int>());
    o.onAudioSubscribeStateChanged(Blank<const char*>(), Blank<uid_t>(), Blank<int>(), Blank<int>(),
                                   Blank<int>());
    o.onCameraExposureAreaChanged(Blank<int>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onCameraFocusAreaChanged(Blank<int>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onCameraReady();
    o.onChannelMediaRelayStateChanged(Blank<int>(), Blank<int>());
    o.onClientRoleChangeFailed(Blank<int>(), Blank<int>());
    o.onClientRoleChangeFailed(Blank<const ChannelConnection&>(), Blank<int>(), Blank<int>());
    o.onClientRoleChanged(Blank<int>(), Blank<int>(), Blank<const AudienceRoleSettings&>());
    o.onClientRoleChanged(Blank<const ChannelConnection&>(), Blank<int>(), Blank<int>(),
                          Blank<const AudienceRoleSettings&>());
    o.onConnectionBanned();
    o.onConnectionBanned(Blank<const ChannelConnection&>());
    o.onConnectionInterrupted();
    o.onConnectionInterrupted(Blank<const ChannelConnection&>());
    o.onConnectionLost();
    o.onConnectionLost(Blank<const ChannelConnection&>());
    o.onConnectionStateChanged(Blank<int>(), Blank<int>());
    o.onConnectionStateChanged(Blank<const ChannelConnection&>(), Blank<int>(), Blank<int>());
    o.onContentInspectResult(Blank<int>());
    o.onDownlinkNetworkInfoUpdated(Blank<const DownlinkQualityReport&>());
    o.onEncryptionError(Blank<int>());
    o.onEncryptionError(Blank<const ChannelConnection&>(), Blank<int>());
    o.onError(Blank<int>(), Blank<const char*>());
    o.onExtensionError(Blank<const char*>(), Blank<const char*>(), Blank<int>(),
                       Blank<const char*>());
    o.onExtensionEvent(Blank<const char*>(), Blank<const char*>(), Blank<const char*>(),
                       Blank<const char*>());
    o.onExtensionStarted(Blank<const char*>(), Blank<const char*>());
    o.onExtensionStopped(Blank<const char*>(), Blank<const char*>());
    o.onFirstLocalAudioFramePublished(Blank<int>());
    o.onFirstLocalAudioFramePublished(Blank<const ChannelConnection&>(), Blank<int>());
    o.onFirstLocalVideoFrame(Blank<VideoSourceType>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onFirstLocalVideoFramePublished(Blank<VideoSourceType>(), Blank<int>());
    o.onFirstLocalVideoFramePublished(Blank<const ChannelConnection&>(), Blank<int>());
    o.onFirstRemoteAudioDecoded(Blank<uid_t>(), Blank<int>());
    o.onFirstRemoteAudioDecoded(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>());
    o.onFirstRemoteAudioFrame(Blank<uid_t>(), Blank<int>());
    o.onFirstRemoteAudioFrame(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>());
    o.onFirstRemoteVideoDecoded(Blank<uid_t>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onFirstRemoteVideoDecoded(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                                Blank<int>(), Blank<int>());
    o.onFirstRemoteVideoFrame(Blank<uid_t>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onFirstRemoteVideoFrame(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                              Blank<int>(), Blank<int>());
    o.onIntraRequestReceived();
    o.onIntraRequestReceived(Blank<const ChannelConnection&>());
    o.onJoinChannelSuccess(Blank<const char*>(), Blank<uid_t>(), Blank<int>());
    o.onJoinChannelSuccess(Blank<const ChannelConnection&>(), Blank<int>());
    o.onLastmileProbeResult(Blank<const NetworkProbeResult&>());
    o.onLastmileQuality(Blank<int>());
    o.onLeaveChannel(Blank<const ChannelStats&>());
    o.onLeaveChannel(Blank<const ChannelConnection&>(), Blank<const ChannelStats&>());
    o.onLocalAudioStateChanged(Blank<int>(), Blank<int>());
    o.onLocalAudioStateChanged(Blank<const ChannelConnection&>(), Blank<int>(), Blank<int>());
    o.onLocalAudioStats(Blank<const OutgoingAudioStats&>());
    o.onLocalAudioStats(Blank<const ChannelConnection&>(), Blank<const OutgoingAudioStats&>());
    o.onLocalPublishFallbackToAudioOnly(Blank<bool>());
    o.onLocalUserRegistered(Blank<uid_t>(), Blank<const char*>());
    o.onLocalVideoStateChanged(Blank<VideoSourceType>(), Blank<int>(), Blank<int>());
    o.onLocalVideoStateChanged(Blank<const ChannelConnection&>(), Blank<int>(), Blank<int>());
    o.onLocalVideoStats(Blank<VideoSourceType>(), Blank<const OutgoingVideoStats&>());
    o.onLocalVideoStats(Blank<const ChannelConnection&>(), Blank<const OutgoingVideoStats&>());
    o.onLocalVideoTranscoderError(Blank<const LocalMixInput&>(), Blank<int>());
    o.onNetworkQuality(Blank<uid_t>(), Blank<int>(), Blank<int>());
    o.onNetworkQuality(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                       Blank<int>());
    o.onNetworkTypeChanged(Blank<int>());
    o.onNetworkTypeChanged(Blank<const ChannelConnection&>(), Blank<int>());
    o.onPermissionError(Blank<int>());
    o.onProxyConnected(Blank<const char*>(), Blank<uid_t>(), Blank<int>(), Blank<const char*>(),
                       Blank<int>());
    o.onRejoinChannelSuccess(Blank<const char*>(), Blank<uid_t>(), Blank<int>());
    o.onRejoinChannelSuccess(Blank<const ChannelConnection&>(), Blank<int>());
    o.onRemoteAudioStateChanged(Blank<uid_t>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onRemoteAudioStateChanged(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                                Blank<int>(), Blank<int>());
    o.onRemoteAudioStats(Blank<const IncomingAudioStats&>());
    o.onRemoteAudioStats(Blank<const ChannelConnection&>(), Blank<const IncomingAudioStats&>());
    o.onRemoteAudioTransportStats(Blank<uid_t>(), Blank<uint16_t>(), Blank<uint16_t>(),
                                  Blank<uint16_t>());
    o.onRemoteAudioTransportStats(Blank<const ChannelConnection&>(), Blank<uid_t>(),
                                  Blank<uint16_t>(), Blank<uint16_t>(), Blank<uint16_t>());
    o.onRemoteSubscribeFallbackToAudioOnly(Blank<uid_t>(), Blank<bool>());
    o.onRemoteVideoStateChanged(Blank<uid_t>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onRemoteVideoStateChanged(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                                Blank<int>(), Blank<int>());
    o.onRemoteVideoStats(Blank<const IncomingVideoStats&>());
    o.onRemoteVideoStats(Blank<const ChannelConnection&>(), Blank<const IncomingVideoStats&>());
    o.onRemoteVideoTransportStats(Blank<uid_t>(), Blank<uint16_t>(), Blank<uint16_t>(),
                                  Blank<uint16_t>());
    o.onRemoteVideoTransportStats(Blank<const ChannelConnection&>(), Blank<uid_t>(),
                                  Blank<uint16_t>(), Blank<uint16_t>(), Blank<uint16_t>());
    o.onRequestToken();
    o.onRequestToken(Blank<const ChannelConnection&>());
    o.onRhythmPlayerStateChanged(Blank<int>(), Blank<int>());
    o.onRtcStats(Blank<const ChannelStats&>());
    o.onRtcStats(Blank<const ChannelConnection&>(), Blank<const ChannelStats&>());
    o.onRtmpStreamingEvent(Blank<const char*>(), Blank<int>());
    o.onRtmpStreamingStateChanged(Blank<const char*>(), Blank<int>(), Blank<int>());
    o.onSetRtmFlagResult(Blank<int>());
    o.onSetRtmFlagResult(Blank<const ChannelConnection&>(), Blank<int>());
    o.onSnapshotTaken(Blank<uid_t>(), Blank<const char*>(), Blank<int>(), Blank<int>(),
                      Blank<int>());
    o.onSnapshotTaken(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<const char*>(),
                      Blank<int>(), Blank<int>(), Blank<int>());
    o.onStreamMessageError(Blank<uid_t>(), Blank<int>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onStreamMessageError(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                           Blank<int>(), Blank<int>(), Blank<int>());
    o.onTokenPrivilegeWillExpire(Blank<const char*>());
    o.onTokenPrivilegeWillExpire(Blank<const ChannelConnection&>(), Blank<const char*>());
    o.onTranscodingUpdated();
    o.onUplinkNetworkInfoUpdated(Blank<const UplinkEstimate&>());
    o.onUploadLogResult(Blank<const char*>(), Blank<bool>(), Blank<int>());
    o.onUploadLogResult(Blank<const ChannelConnection&>(), Blank<const char*>(), Blank<bool>(),
                        Blank<int>());
    o.onUserAccountUpdated(Blank<uid_t>(), Blank<const char*>());
    o.onUserAccountUpdated(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<const char*>());
    o.onUserEnableLocalVideo(Blank<uid_t>(), Blank<bool>());
    o.onUserEnableLocalVideo(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<bool>());
    o.onUserEnableVideo(Blank<uid_t>(), Blank<bool>());
    o.onUserEnableVideo(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<bool>());
    o.onUserInfoUpdated(Blank<uid_t>(), Blank<const AccountBinding&>());
    o.onUserJoined(Blank<uid_t>(), Blank<int>());
    o.onUserJoined(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>());
    o.onUserMuteAudio(Blank<uid_t>(), Blank<bool>());
    o.onUserMuteAudio(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<bool>());
    o.onUserMuteVideo(Blank<uid_t>(), Blank<bool>());
    o.onUserMuteVideo(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<bool>());
    o.onUserOffline(Blank<uid_t>(), Blank<int>());
    o.onUserOffline(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>());
    o.onUserStateChanged(Blank<uid_t>(), Blank<int>());
    o.onUserStateChanged(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<uint32_t>());
    o.onVideoDeviceStateChanged(Blank<const char*>(), Blank<int>(), Blank<int>());
    o.onVideoPublishStateChanged(Blank<VideoSourceType>(), Blank<const char*>(), Blank<int>(),
                                 Blank<int>(), Blank<int>());
    o.onVideoRenderingTracingResult(Blank<uid_t>(), Blank<int>(), Blank<FirstFrameTimeline>());
    o.onVideoRenderingTracingResult(Blank<const ChannelConnection&>(), Blank<uid_t>(), Blank<int>(),
                                    Blank<FirstFrameTimeline>());
    o.onVideoSizeChanged(Blank<VideoSourceType>(), Blank<uid_t>(), Blank<int>(), Blank<int>(),
                         Blank<int>());
    o.onVideoSizeChanged(Blank<const ChannelConnection&>(), Blank<VideoSourceType>(),
                         Blank<uid_t>(), Blank<int>(), Blank<int>(), Blank<int>());
    o.onVideoStopped();
    o.onVideoSubscribeStateChanged(Blank<const char*>(), Blank<uid_t>(), Blank<int>(), Blank<int>(),
                                   Blank<int>());
    o.onWlAccMessage(Blank<int>(), Blank<int>(), Blank<const char*>());
    o.onWlAccMessage(Blank<const ChannelConnection&>(), Blank<int>(), Blank<int>(),
                     Blank<const char*>());
    o.onWlAccStats(Blank<const AcceleratorGain&>(), Blank<const AcceleratorGain&>());
    o.onWlAccStats(Blank<const ChannelConnection&>(), Blank<AcceleratorGain>(),
                   Blank<AcceleratorGain>());
  });
  Fire<IVideoEncodedFrameObserver_Wrapper>(listener, [](auto& o) {
    o.onEncodedVideoFrameReceived(Blank<uid_t>(), Blank<const uint8_t*>(), Blank<uint32_t>(),
                                  Blank<const EncodedVideoFrameMeta&>());
  });
  Fire<IVideoFrameObserverWrapper>(listener, [](auto& o) {
    o.onCaptureVideoFrame(Blank<VideoSourceType>(), Blank<RawVideoFrame&>());
    o.onPreEncodeVideoFrame(Blank<VideoSourceType>(), Blank<RawVideoFrame&>());
    o.onMediaPlayerVideoFrame(Blank<RawVideoFrame&>(), Blank<int>());
    o.onRenderVideoFrame(Blank<const char*>(), Blank<uid_t>(), Blank<RawVideoFrame&>());
    o.onTranscodedVideoFrame(Blank<RawVideoFrame&>());
  });
  Fire<MediaBaseIVideoFrameObserverWrapper>(
      listener,
      [](auto& o) {
        o.isExternal();
        o.getVideoFormatPreference();
        o.onFrame(Blank<const RawVideoFrame*>());
      },
      1);
  Fire<tavin_rtc_IH265TranscoderObserverWrapperGen>(listener, [](auto& o) {
    o.onEnableTranscode(Blank<int>());
    o.onQueryChannel(Blank<int>(), Blank<const char*>(), Blank<const char*>());
    o.onTriggerTranscode(Blank<int>());
  });
  Fire<IMusicContentCenterEventHandlerWrapper>(listener, [](auto& o) {
    o.onMusicChartsResult(Blank<const char*>(), Blank<HandedRef<MusicChartCollection>>(),
                          Blank<int>());
    o.onMusicCollectionResult(Blank<const char*>(), Blank<HandedRef<MusicCollection>>(),
                              Blank<int>());
    o.onLyricResult(Blank<const char*>(), Blank<int64_t>(), Blank<const char*>(), Blank<int>());
    o.onSongSimpleInfoResult(Blank<const char*>(), Blank<int64_t>(), Blank<const char*>(),
                             Blank<int>());
    o.onPreLoadEvent(Blank<const char*>(), Blank<int64_t>(), Blank<int>(), Blank<const char*>(),
                     Blank<int>(), Blank<int>());
  });
  Fire<tavin_rtc_IPacketObserverWrapperGen>(listener, [](auto& o) {
    o.onSendAudioPacket(Blank<RawPacket&>());
    o.onSendVideoPacket(Blank<RawPacket&>());
    o.onReceiveAudioPacket(Blank<RawPacket&>());
    o.onReceiveVideoPacket(Blank<RawPacket&>());
  });
  Fire<IMediaRecorderObserverWrapper>(
      listener,
      [](auto& o) {
        o.onRecorderStateChanged(Blank<const char*>(), Blank<uid_t>(), Blank<int>(), Blank<int>());
        o.onRecorderInfoUpdated(Blank<const char*>(), Blank<uid_t>(),
                                Blank<const RecordingProgress&>());
      },
      "recorder");
  Fire<IAudioSpectrumObserverWrapper>(
      listener,
      [](auto& o) {
        o.onLocalAudioSpectrum(Blank<const SpectrumData&>());
        // Twice, since it has one buffer for each user.
        o.onRemoteAudioSpectrum(Blank<const UserSpectrumInfo*>(), Blank<uint32_t>());
        o.onRemoteAudioSpectrum(Blank<const UserSpectrumInfo*>(), 1);
      },
      0);
  Fire<IMetadataObserverWrapper>(listener, [](auto& o) {
    o.getMaxMetadataSize();
    o.onReadyToSendMetadata(Blank<SideMetadataPacket&>(), Blank<VideoSourceType>());
    o.onMetadataReceived(Blank<const SideMetadataPacket&>());
  });
}

}  // namespace tavin::kalo::rtc
