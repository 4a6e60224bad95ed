// CDN streaming, video mixing and screen capture.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/enums.h"
#include "tavin/types/video.h"

namespace tavin {

// One user's place in a mix.
struct MixedUserLayout {
  uid_t uid = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t zOrder = 0;
  double alpha = 1;
  int32_t audioChannel = 0;
};

// A watermark or background image.
struct OverlayImage {
  const char* url = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t zOrder = 0;
  double alpha = 1;
};

struct StreamFeatureToggle {
  const char* featureName = nullptr;
  bool opened = false;
};

// CDN streaming with mixing.
struct CdnMixSettings {
  int32_t width = 360;
  int32_t height = 640;
  int32_t videoBitrate = 400;
  int32_t videoFramerate = 15;
  bool lowLatency = false;
  int32_t videoGop = 30;
  VideoCodecProfile videoCodecProfile{100};
  uint32_t backgroundColor = 0;
  MixVideoCodec videoCodecType{1};
  uint32_t userCount = 0;
  MixedUserLayout* transcodingUsers = nullptr;
  const char* transcodingExtraInfo = nullptr;
  const char* metadata = nullptr;
  OverlayImage* watermark = nullptr;
  uint32_t watermarkCount = 0;
  OverlayImage* backgroundImage = nullptr;
  uint32_t backgroundImageCount = 0;
  AudioSampleRate audioSampleRate{48000};
  int32_t audioBitrate = 48;
  int32_t audioChannels = 1;
  AudioCodecProfile audioCodecProfile{};
  StreamFeatureToggle* advancedFeatures = nullptr;
  uint32_t advancedFeatureCount = 0;
};

// What direct CDN streaming publishes.
struct CdnPushPublishSettings {
  Optional<bool> publishCameraTrack{};
  Optional<bool> publishMicrophoneTrack{};
  Optional<bool> publishCustomAudioTrack{};
  Optional<bool> publishCustomVideoTrack{};
  Optional<bool> publishMediaPlayerAudioTrack{};
  Optional<int32_t> publishMediaPlayerId{};
  Optional<uint32_t> customVideoTrackId{};
};

struct CdnPushStats {
  int32_t videoWidth = 0;
  int32_t videoHeight = 0;
  int32_t fps = 0;
  int32_t videoBitrate = 0;
  int32_t audioBitrate = 0;
};

struct LocalMixInput {
  VideoSourceType sourceType = VideoSourceType::kCamera;
  uid_t remoteUserUid = 0;
  const char* imageUrl = nullptr;
  int32_t mediaPlayerId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t zOrder = 0;
  double alpha = 1;
  bool mirror = false;
};

// The local video mixer.
struct LocalMixSettings {
  uint32_t streamCount = 0;
  LocalMixInput* videoInputStreams = nullptr;
  EncoderSettings videoOutputConfiguration{};
  bool syncWithPrimaryCamera = true;
};

struct LayoutRegion {
  uid_t uid = 0;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  int32_t zOrder = 0;
  double alpha = 1;
  RenderMode renderMode{1};
};

struct CompositeLayout {
  int32_t canvasWidth = 0;
  int32_t canvasHeight = 0;
  const char* backgroundColor = nullptr;
  LayoutRegion* regions = nullptr;
  int32_t regionCount = 0;
  const char* appData = nullptr;
  int32_t appDataLength = 0;
};

// One user's region in a mixed stream that is being received.
struct UserVideoRegion {
  const char* channelId = nullptr;
  uid_t uid = 0;
  const char* strUid = nullptr;
  uint32_t x = 0;
  uint32_t y = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t videoState = 0;
};

struct ScreenGrabParams {
  FrameSize dimensions{1920, 1080};
  int32_t frameRate = 5;
  int32_t bitrate = 0;
  bool captureMouseCursor = true;
  bool windowFocus = false;
  void** excludeWindowList = nullptr;
  int32_t excludeWindowCount = 0;
  int32_t highLightWidth = 0;
  uint32_t highLightColor = 0;
  bool enableHighLight = false;
};

struct ScreenGrabSettings {
  bool isCaptureWindow = false;
  uint32_t displayId = 0;
  RectArea screenRect{};
  void* windowId = nullptr;
  ScreenGrabParams params{};
  RectArea regionRect{};
};

// The size at which a capture source's thumbnail or icon is wanted.
struct PreviewImageSize {
  int32_t width = 0;
  int32_t height = 0;
};

// A thumbnail or icon. Its memory lives as long as the source list that it came from.
struct PreviewImageBuffer {
  const uint8_t* buffer = nullptr;
  uint32_t length = 0;
  uint32_t width = 0;
  uint32_t height = 0;
};

// A screen or window that can be captured.
struct ShareableSourceInfo {
  ShareableSourceType type{};
  void* sourceId = nullptr;
  const char* sourceName = nullptr;
  PreviewImageBuffer thumbImage{};
  PreviewImageBuffer iconImage{};
  const char* processPath = nullptr;
  const char* sourceTitle = nullptr;
  bool primaryMonitor = false;
  bool isOccluded = false;
  RectArea position{};
  bool minimizeWindow = false;
  void* sourceDisplayId = nullptr;
};

struct PulledStreamSettings {
  int32_t width = 0;
  int32_t height = 0;
  int32_t videoGop = 0;
  int32_t videoFramerate = 0;
  int32_t videoBitrate = 0;
  AudioSampleRate audioSampleRate{};
  int32_t audioBitrate = 0;
  int32_t audioChannels = 0;
};

struct PublisherSettings {
  int32_t width = 0;
  int32_t height = 0;
  int32_t framerate = 0;
  int32_t bitrate = 0;
  int32_t defaultLayout = 0;
  int32_t lifecycle = 0;
  bool owner = false;
  int32_t injectStreamWidth = 0;
  int32_t injectStreamHeight = 0;
  const char* injectStreamUrl = nullptr;
  const char* publishUrl = nullptr;
  const char* rawStreamUrl = nullptr;
  const char* extraInfo = nullptr;
};

struct ContentSourceExtent {
  void* contentSource = nullptr;
  int32_t contentWidth = 0;
  int32_t contentHeight = 0;
};

}  // namespace tavin
