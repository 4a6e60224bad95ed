// A renderer picks the frames of one stream out of all that the SDK delivers. It has no lock of its
// own: the rendering holds its renderer mutex for every call.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "kalo/kalo_rendering.h"
#include "tavin/media_observers.h"

namespace tavin::kalo::rtc {

// A host may have filled the field without leaving room for a NUL.
inline std::string_view ChannelOf(const KaloRtcVideoFrameConfig& key) {
  return {key.channel, std::find(key.channel, std::end(key.channel), '\0')};
}

// 32-bit FNV-1a, fed one field after another: each byte moves the hash on from all that came
// before it, so no two fields can cancel, as they do when the hashes of fields are combined by XOR
// (a uid equal to its position gave every such key one hash).
class Fnv1a {
 public:
  Fnv1a& operator<<(std::string_view bytes) {
    for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * 16777619;
    return *this;
  }
  Fnv1a& operator<<(std::uint32_t value) {
    return *this << std::string_view(reinterpret_cast<const char*>(&value), sizeof value);
  }

  std::uint32_t hash() const { return hash_; }

 private:
  std::uint32_t hash_ = 0x811c9dc5;
};

// Both leave out the mode, which is no part of a stream's name. The channel comes last, since its
// length varies and the other fields' does not.
struct KaloRtcVideoFrameConfigHash {
  std::size_t operator()(const KaloRtcVideoFrameConfig& key) const {
    return (Fnv1a() << key.type << key.format << key.uid << key.position << ChannelOf(key)).hash();
  }
};
struct SameStream {
  bool operator()(const KaloRtcVideoFrameConfig& a, const KaloRtcVideoFrameConfig& b) const {
    return a.type == b.type && a.format == b.format && a.uid == b.uid && a.position == b.position &&
           ChannelOf(a) == ChannelOf(b);
  }
};

inline VideoSourceType SourceOf(const KaloRtcVideoFrameConfig& key) {
  return static_cast<VideoSourceType>(key.type);
}

class VideoFrameRendererObserver {
 public:
  virtual ~VideoFrameRendererObserver() = default;
  // Runs under the rendering's locks, so it must not call the rendering.
  virtual void OnFirstVideoFrame(const KaloRtcVideoFrameConfig* key, int width, int height) = 0;
};

class BaseVideoFrameRenderer : public media::IVideoFrameObserver {
 public:
  // The SDK's interface has none: its destructor's slot holds a placeholder.
  virtual ~BaseVideoFrameRenderer() = default;
  const KaloRtcVideoFrameConfig& key() const { return key_; }
  void ResetFirstFrameFlag() { had_first_frame_ = false; }

  bool onCaptureVideoFrame(VideoSourceType source, RawVideoFrame& frame) override {
    return Offer(frame, source);
  }
  bool onPreEncodeVideoFrame(VideoSourceType source, RawVideoFrame& frame) override {
    return Offer(frame, source);
  }
  bool onMediaPlayerVideoFrame(RawVideoFrame& frame, int player_id) override {
    return Offer(frame, VideoSourceType::kMediaPlayer, player_id);
  }
  bool onRenderVideoFrame(const char* channel, uid_t uid, RawVideoFrame& frame) override {
    return Offer(frame, VideoSourceType::kRemote, uid, channel);
  }
  bool onTranscodedVideoFrame(RawVideoFrame& frame) override {
    return Offer(frame, VideoSourceType::kTranscoded);
  }

  int getFrameProcessMode() override { return 0; }
  PixelFormat getVideoFormatPreference() override { return static_cast<PixelFormat>(key_.format); }
  bool getRotationFlag() override { return true; }
  bool getMirrorFlag() override { return false; }
  uint32_t getObservedPositionMask() override { return key_.position; }
  bool isExternal() override { return true; }

 protected:
  BaseVideoFrameRenderer(const KaloRtcVideoFrameConfig& key, VideoFrameRendererObserver& observer)
      : key_(key), observer_(observer) {}

  // Receives the frames of this renderer's stream.
  virtual void OnVideoFrame(const RawVideoFrame& frame) = 0;

  void NotifyFirstFrame(int width, int height) {
    observer_.OnFirstVideoFrame(&key_, width, height);
  }

  bool had_first_frame_ = false;

 private:
  bool Offer(const RawVideoFrame& frame, VideoSourceType source, uid_t uid = 0,
             const char* channel = nullptr);
  bool MatchesConfig(PixelFormat format, VideoSourceType source, uid_t uid, const char* channel);

  const KaloRtcVideoFrameConfig key_;
  VideoFrameRendererObserver& observer_;
  int format_warnings_ = 0;
};

// Hands each frame, uncopied, to the host's delegates.
class NormalVideoFrameRenderer final : public BaseVideoFrameRenderer {
 public:
  NormalVideoFrameRenderer(const KaloRtcVideoFrameConfig& key,
                           VideoFrameRendererObserver& observer);
  ~NormalVideoFrameRenderer() override;

  // `mode` is that of the caller's key. Gives the delegate's id.
  int AddVideoFrameObserverDelegate(int mode, VideoFrameObserverDelegate* delegate);
  bool HasDelegate(int delegate_id) const { return delegates_.contains(delegate_id); }
  // Gives the number of delegates left.
  int RemoveVideoFrameObserverDelegate(int delegate_id);

 private:
  void OnVideoFrame(const RawVideoFrame& frame) override;

  std::map<int, VideoFrameObserverDelegate*> delegates_;
  FrameSize last_size_{0, 0};
};

// Keeps a copy of the newest frame for the host to fetch.
class CacheableVideoFrameRenderer final : public BaseVideoFrameRenderer {
 public:
  CacheableVideoFrameRenderer(const KaloRtcVideoFrameConfig& key,
                              VideoFrameRendererObserver& observer);
  ~CacheableVideoFrameRenderer() override;

  KaloCacheCode GetVideoFrameCache(CachedVideoFrame& frame, bool& is_new);

 private:
  void OnVideoFrame(const RawVideoFrame& frame) override;

  // Its planes lie in storage_, which only grows; one that the frame lacked is null.
  std::optional<CachedVideoFrame> cached_;
  std::vector<std::uint8_t> storage_;
  bool is_new_ = false;
  bool reported_ = false;
};

}  // namespace tavin::kalo::rtc
