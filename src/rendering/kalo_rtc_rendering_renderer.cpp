/*
 * Filters raw SDK frames down to the one stream that a key names, then either hands them to
 * delegates or keeps a copy that a host polls. A frame passes from Offer through MatchesConfig to
 * OnVideoFrame. The caching renderer lays the planes out in its own storage, and
 * GetVideoFrameCache later copies them into the host's buffers, once the host's record has the
 * right dimensions. SizesOf and CopyVideoFrame serve both copies, so the two agree on how long
 * each plane is. Both renderers use had_first_frame_ to decide when to report a first frame.
 */
#include "rendering/kalo_rtc_rendering_renderer.h"

#include <array>
#include <atomic>
#include <cstring>
#include <numeric>
#include <tuple>
#include <utility>

#include "kalo_logger.h"

namespace tavin::kalo::rtc {
namespace {

// Counted per renderer. A stream that keeps arriving in another format would otherwise log a line
// with each frame.
constexpr int kMaxFormatWarnings = 10;

// One counter serves all renderers, so an id names one delegate across the whole process. The
// first id is 1.
int NextVideoFrameDelegateId() {
  static std::atomic<int> last_id = 0;
  return ++last_id;
}

enum Plane { kY, kU, kV, kAlpha, kMetadata, kPlaneCount };
constexpr std::uint8_t* CachedVideoFrame::*kBuffers[kPlaneCount] = {
    &CachedVideoFrame::yBuffer, &CachedVideoFrame::uBuffer, &CachedVideoFrame::vBuffer,
    &CachedVideoFrame::alphaBuffer, &CachedVideoFrame::metadata_buffer};
using PlaneSizes = std::array<std::uint64_t, kPlaneCount>;

// Hosts size their buffers by these formulas, truncated halves included, and in 32 bits. So there
// are no sizes for a frame of which a size that its format copies is negative or would overflow. A
// stride or length beside a plane that the frame lacks copies nothing, so it does not count.
std::optional<PlaneSizes> SizesOf(const CachedVideoFrame& frame) {
  const auto negative = [](auto... sizes) { return std::min({sizes...}) < 0; };
  const auto beside = [&frame](Plane plane, auto size) -> decltype(size) {
    return frame.*kBuffers[plane] ? size : 0;
  };
  const std::int32_t y_stride = beside(kY, frame.yStride), u_stride = beside(kU, frame.uStride),
                     v_stride = beside(kV, frame.vStride);
  const std::int32_t metadata_size = beside(kMetadata, frame.metadata_size);
  PlaneSizes sizes{};
  if (frame.type == static_cast<int>(PixelFormat::kThreePlanes)) {
    // Signs are checked first, because a negative stride would turn into a huge unsigned product.
    // With strides 640, 320, 320 and 640x360 pixels, Y and alpha take 230,400 bytes, and U and V
    // 115,200 before the halving below.
    if (negative(frame.width, frame.height, y_stride, u_stride, v_stride)) return std::nullopt;
    const std::uint64_t rows = frame.height;
    sizes = {y_stride * rows, u_stride * rows, v_stride * rows, frame.width * rows};
  } else if (frame.type == static_cast<int>(PixelFormat::kFourBytesPerPixel)) {
    if (negative(frame.width, frame.height)) return std::nullopt;
    const std::uint64_t pixels = frame.width * static_cast<std::uint64_t>(frame.height);
    sizes = {beside(kY, pixels * 4), 0, 0, pixels};
  }
  // The limit holds for U and V before they are halved, since the host's own product overflows
  // there: a stride of 65,536 with 32,768 rows is refused. Alpha counts even for a frame without
  // it, as a host's alpha buffer is filled all the same.
  if (metadata_size < 0 || *std::max_element(sizes.begin(), sizes.end()) > INT32_MAX) {
    return std::nullopt;
  }
  sizes[kU] /= 2;
  sizes[kV] /= 2;
  sizes[kMetadata] = metadata_size;
  return sizes;
}

// Copies a frame of `sizes` into the buffers of `target`, whose metadata_size is its capacity.
void CopyVideoFrame(CachedVideoFrame source, const PlaneSizes& sizes, CachedVideoFrame& target) {
  // Metadata is copied whole or not at all. When 100 bytes meet room for 64, the target keeps its
  // buffer but gets a metadata_size of 0.
  if (!source.metadata_buffer || !target.metadata_buffer ||
      source.metadata_size > target.metadata_size) {
    source.metadata_buffer = nullptr;
    source.metadata_size = 0;
  }
  for (int plane = 0; plane < kPlaneCount; ++plane) {
    std::uint8_t*& from = source.*kBuffers[plane];
    std::uint8_t* const to = target.*kBuffers[plane];
    if (to && from) {
      std::memcpy(to, from, sizes[plane]);
    } else if (to && plane == kAlpha) {
      std::memset(to, 0xFF, sizes[plane]);
    }
    // Puts the target's own pointers into the by-value source, so that the assignment after the
    // loop brings over the other fields without making the target point at memory it does not own.
    from = to;
  }
  target = source;
}

// The SDK's frame as the host's record, still pointing at the SDK's memory.
CachedVideoFrame ViewOf(const RawVideoFrame& frame) {
  CachedVideoFrame view{.type = static_cast<int>(frame.type),
                        .width = frame.width,
                        .height = frame.height,
                        .yStride = frame.yStride,
                        .uStride = frame.uStride,
                        .vStride = frame.vStride,
                        .yBuffer = frame.yBuffer,
                        .uBuffer = frame.uBuffer,
                        .vBuffer = frame.vBuffer,
                        .rotation = frame.rotation,
                        .renderTimeMs = frame.renderTimeMs,
                        .avsync_type = frame.avsync_type,
                        .metadata_buffer = frame.metadata_buffer,
                        .metadata_size = frame.metadata_size,
                        .matrix = {},
                        .alphaBuffer = frame.alphaBuffer};
  if (frame.textureId != 0) std::memcpy(view.matrix, frame.matrix, sizeof view.matrix);
  return view;
}

// The fields that a host sizes its buffers by.
auto Geometry(CachedVideoFrame& frame) {
  return std::tie(frame.width, frame.height, frame.yStride, frame.uStride, frame.vStride);
}

}  // namespace

bool BaseVideoFrameRenderer::Offer(const RawVideoFrame& frame, VideoSourceType source, uid_t uid,
                                   const char* channel) {
  if (MatchesConfig(frame.type, source, uid, channel)) Guarded([&] { OnVideoFrame(frame); });
  return true;
}

bool BaseVideoFrameRenderer::MatchesConfig(PixelFormat format, VideoSourceType source, uid_t uid,
                                           const char* channel) {
  // The format is checked before the rest, so a frame of another stream can also use up a warning.
  // Sources without a uid arrive as uid 0, and a null channel matches any key.
  if (static_cast<int>(format) == key_.format) {
    return source == SourceOf(key_) && uid == key_.uid && (!channel || channel == ChannelOf(key_));
  }
  if (format_warnings_ < kMaxFormatWarnings) {
    ++format_warnings_;
    KALO_LOG_ERROR("{} process pixel format {} is not the same as in config(uid: {}, format: {})",
                   fmt::ptr(this), static_cast<int>(format), key_.uid, key_.format);
  }
  return false;
}

NormalVideoFrameRenderer::NormalVideoFrameRenderer(const KaloRtcVideoFrameConfig& key,
                                                   VideoFrameRendererObserver& observer)
    : BaseVideoFrameRenderer(key, observer) {
  KALO_LOG_INFO("create normal video frame renderer {}", fmt::ptr(this));
}

NormalVideoFrameRenderer::~NormalVideoFrameRenderer() {
  KALO_LOG_INFO("destroy normal video frame renderer, {}", fmt::ptr(this));
}

int NormalVideoFrameRenderer::AddVideoFrameObserverDelegate(int mode,
                                                            VideoFrameObserverDelegate* delegate) {
  KALO_LOG_INFO("renderer({}) add video frame observer delegate({}))", fmt::ptr(this),
                fmt::ptr(delegate));
  if (mode == KALO_DELEGATE_REPLACE) delegates_.clear();
  return delegates_.emplace(NextVideoFrameDelegateId(), delegate).first->first;
}

int NormalVideoFrameRenderer::RemoveVideoFrameObserverDelegate(int delegate_id) {
  KALO_LOG_INFO("renderer({}) remove video frame observer with delegate id {})", fmt::ptr(this),
                delegate_id);
  delegates_.erase(delegate_id);
  return delegates_.size();
}

void NormalVideoFrameRenderer::OnVideoFrame(const RawVideoFrame& frame) {
  // last_size_ starts at 0x0, so the first frame with a size counts as resized. Frames of 640x360,
  // 640x360 and 360x640 give true, false, true.
  const bool resized = frame.width != last_size_.width || frame.height != last_size_.height;
  for (const auto& [id, delegate] : delegates_) {
    delegate->OnVideoFrameReceived(&frame, &key(), resized);
  }
  if (!had_first_frame_) NotifyFirstFrame(frame.width, frame.height);
  had_first_frame_ = true;
  last_size_ = {frame.width, frame.height};
}

CacheableVideoFrameRenderer::CacheableVideoFrameRenderer(const KaloRtcVideoFrameConfig& key,
                                                         VideoFrameRendererObserver& observer)
    : BaseVideoFrameRenderer(key, observer) {
  KALO_LOG_INFO("create cacheable video frame renderer {}", fmt::ptr(this));
}

CacheableVideoFrameRenderer::~CacheableVideoFrameRenderer() {
  KALO_LOG_INFO("destroy cacheable video frame renderer, {}", fmt::ptr(this));
}

// A frame that cannot be kept whole leaves the previous one in place.
void CacheableVideoFrameRenderer::OnVideoFrame(const RawVideoFrame& frame) {
  const CachedVideoFrame source = ViewOf(frame);
  std::optional<PlaneSizes> sizes = SizesOf(source);
  if (!sizes) return;
  for (int plane = 0; plane < kPlaneCount; ++plane) {
    // SizesOf gives alpha a size even when the frame has none; here an absent plane takes no room.
    if (!(source.*kBuffers[plane])) (*sizes)[plane] = 0;
  }
  const std::uint64_t total = std::accumulate(sizes->begin(), sizes->end(), std::uint64_t{0});
  if (total > INT32_MAX) return;
  // Allocates before anything of the old frame is touched, so that a failure here keeps it. A
  // fresh vector replaces the old one instead of resizing it, which would copy stale bytes.
  if (storage_.size() < total) storage_ = std::vector<std::uint8_t>(total);

  cached_ = source;
  std::uint8_t* next = storage_.data();
  // Planes lie back to back. A 4x2 three-plane frame without alpha and with strides 4, 2, 2 has Y
  // at 0, U at 8, V at 10 and metadata at 12.
  for (int plane = 0; plane < kPlaneCount; ++plane) {
    (*cached_).*kBuffers[plane] = (*sizes)[plane] > 0 ? next : nullptr;
    next += (*sizes)[plane];
  }
  CopyVideoFrame(source, *sizes, *cached_);
  is_new_ = true;
}

KaloCacheCode CacheableVideoFrameRenderer::GetVideoFrameCache(CachedVideoFrame& frame,
                                                              bool& is_new) {
  if (!cached_) return KALO_CACHE_EMPTY;
  // A host that comes back after its first copy has shown that frame. This is reported only once,
  // whatever leaves follow.
  if (had_first_frame_ && !reported_) {
    reported_ = true;
    NotifyFirstFrame(cached_->width, cached_->height);
  }
  if (is_new_) {
    // On a mismatch the host gets only the new dimensions, and is_new_ stays set, so it can size
    // its buffers and ask again for the same frame.
    if (Geometry(frame) != Geometry(*cached_)) {
      Geometry(frame) = Geometry(*cached_);
      return KALO_CACHE_RESIZED;
    }
    CopyVideoFrame(*cached_, *SizesOf(*cached_), frame);
    had_first_frame_ = true;
  }
  is_new = std::exchange(is_new_, false);
  return KALO_CACHE_OK;
}

}  // namespace tavin::kalo::rtc
