#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "kalo_common.h"
#include "rendering/kalo_rtc_rendering_renderer.h"
#include "tavin/media_engine.h"
#include "tavin/rtc_engine.h"

namespace tavin::kalo::rtc {

// Takes the SDK's video frames and passes them to one renderer for each key that the host uses.
class KaloRtcRenderingImpl final : public KaloRtcRendering,
                                   public VideoFrameRendererObserver,
                                   public media::IVideoFrameObserver {
 public:
  explicit KaloRtcRenderingImpl(IRtcEngine* engine) : engine_(engine) {}

  // Attaches to the SDK's media engine. Not to overlap with itself or Detach.
  void Initialize() override;
  // Gives the media engine back, which must happen before the SDK engine or this object goes. No
  // frame arrives afterwards; the host's operations go on working. False when a media engine
  // refused to let go of this object, now or before, or threw: the SDK may still call it. Throws
  // nothing, since the api engine's destructor calls it.
  bool Detach();
  // For an object that the SDK may still call once its engine has gone: drops every renderer and
  // the first-frame observer, so that frames reach no one.
  void CutOff();

  // Null clears it. Waits for a report that is running.
  void RegisterVideoFrameRendererObserver(VideoFrameRendererObserver* observer);
  void ResetRemoteFirstFrameFlags();

  int AddVideoFrameObserverDelegate(const KaloRtcVideoFrameConfig& key,
                                    VideoFrameObserverDelegate* delegate) override;
  void RemoveVideoFrameObserverDelegate(const int& delegate_id) override;
  void AddVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) override;
  void RemoveVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) override;
  int GetVideoFrameCache(const KaloRtcVideoFrameConfig& key, CachedVideoFrame* frame,
                         bool* is_new) override;

 private:
  using Renderer = BaseVideoFrameRenderer;

  void OnFirstVideoFrame(const KaloRtcVideoFrameConfig* key, int width, int height) override;

  bool onCaptureVideoFrame(VideoSourceType source, RawVideoFrame& frame) override {
    return TellAll(&Renderer::onCaptureVideoFrame, source, frame);
  }
  bool onPreEncodeVideoFrame(VideoSourceType source, RawVideoFrame& frame) override {
    return TellAll(&Renderer::onPreEncodeVideoFrame, source, frame);
  }
  bool onMediaPlayerVideoFrame(RawVideoFrame& frame, int player_id) override {
    return TellAll(&Renderer::onMediaPlayerVideoFrame, frame, player_id);
  }
  bool onRenderVideoFrame(const char* channel, uid_t uid, RawVideoFrame& frame) override {
    return TellAll(&Renderer::onRenderVideoFrame, channel, uid, frame);
  }
  bool onTranscodedVideoFrame(RawVideoFrame& frame) override {
    return TellAll(&Renderer::onTranscodedVideoFrame, frame);
  }

  int getFrameProcessMode() override { return 0; }
  PixelFormat getVideoFormatPreference() override {
    return AskOldest(&Renderer::getVideoFormatPreference, PixelFormat::kUnspecified);
  }
  bool getRotationFlag() override { return AskOldest(&Renderer::getRotationFlag, false); }
  bool getMirrorFlag() override { return false; }
  uint32_t getObservedPositionMask() override {
    return AskOldest(&Renderer::getObservedPositionMask, EmptyKaloRtcVideoFrameConfig.position);
  }
  bool isExternal() override { return true; }

  template <class Callback, class... Args>
  bool TellAll(Callback callback, Args&... arguments) {
    const std::lock_guard lock(renderer_mutex_);
    for (const auto& renderer : renderers_) (*renderer.*callback)(arguments...);
    return true;
  }

  // The SDK takes one answer for all streams.
  template <class T>
  T AskOldest(T (Renderer::*query)(), T fallback) {
    const std::lock_guard lock(renderer_mutex_);
    return renderers_.empty() ? fallback : (*renderers_.front().*query)();
  }

  // These three need renderer_mutex_ held. A renderer of another kind than `Kind` gives null.
  template <class Kind>
  Kind* Find(const KaloRtcVideoFrameConfig& key) const;
  template <class Kind>
  Kind* FindOrCreate(const KaloRtcVideoFrameConfig& key);
  void Erase(Renderer* renderer);

  IRtcEngine* const engine_;
  ReleasePtr<media::IMediaEngine> media_engine_;
  bool held_by_sdk_ = false;

  // Taken inside renderer_mutex_, never around it.
  std::mutex observer_mutex_;
  VideoFrameRendererObserver* observer_ = nullptr;

  std::mutex renderer_mutex_;
  std::vector<std::unique_ptr<Renderer>> renderers_;  // Oldest first.
  std::unordered_map<KaloRtcVideoFrameConfig, Renderer*, KaloRtcVideoFrameConfigHash, SameStream>
      renderer_of_;
};

}  // namespace tavin::kalo::rtc
