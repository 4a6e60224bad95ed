// The exports through which a host reaches an engine's rendering.
#include <cstddef>
#include <new>

#include "kalo/kalo_rendering.h"
#include "kalo_rtc_api_engine.h"
#include "rendering/kalo_rtc_rendering_impl.h"

// Hosts in other languages lay these two records out by hand.
#define KALO_OFFSET(Record, field, offset) \
  static_assert(sizeof(void*) != 4 || offsetof(Record, field) == offset)

static_assert(sizeof(KaloRtcVideoFrameConfig) == 532);
KALO_OFFSET(KaloRtcVideoFrameConfig, type, 0);
KALO_OFFSET(KaloRtcVideoFrameConfig, format, 4);
KALO_OFFSET(KaloRtcVideoFrameConfig, uid, 8);
KALO_OFFSET(KaloRtcVideoFrameConfig, channel, 12);
KALO_OFFSET(KaloRtcVideoFrameConfig, mode, 524);
KALO_OFFSET(KaloRtcVideoFrameConfig, position, 528);

static_assert(sizeof(void*) != 4 || sizeof(CachedVideoFrame) == 128);
KALO_OFFSET(CachedVideoFrame, type, 0);
KALO_OFFSET(CachedVideoFrame, width, 4);
KALO_OFFSET(CachedVideoFrame, height, 8);
KALO_OFFSET(CachedVideoFrame, yStride, 12);
KALO_OFFSET(CachedVideoFrame, uStride, 16);
KALO_OFFSET(CachedVideoFrame, vStride, 20);
KALO_OFFSET(CachedVideoFrame, yBuffer, 24);
KALO_OFFSET(CachedVideoFrame, uBuffer, 28);
KALO_OFFSET(CachedVideoFrame, vBuffer, 32);
KALO_OFFSET(CachedVideoFrame, rotation, 36);
KALO_OFFSET(CachedVideoFrame, renderTimeMs, 40);
KALO_OFFSET(CachedVideoFrame, avsync_type, 48);
KALO_OFFSET(CachedVideoFrame, metadata_buffer, 52);
KALO_OFFSET(CachedVideoFrame, metadata_size, 56);
KALO_OFFSET(CachedVideoFrame, matrix, 60);
KALO_OFFSET(CachedVideoFrame, alphaBuffer, 124);

namespace tavin::kalo {
namespace rtc {
namespace {

// The host calls these operations directly, so each is an export that no exception may leave.
class KaloRtcRenderingProxy final : public KaloRtcRendering {
 public:
  explicit KaloRtcRenderingProxy(KaloRtcRenderingImpl* rendering) : rendering_(rendering) {}

  int AddVideoFrameObserverDelegate(const KaloRtcVideoFrameConfig& key,
                                    VideoFrameObserverDelegate* delegate) override {
    int id = rendering_ ? KALO_ERROR_FAILED : KALO_ERROR_NOT_INITIALIZED;
    IfBound([&] { id = rendering_->AddVideoFrameObserverDelegate(key, delegate); });
    return id;
  }
  void RemoveVideoFrameObserverDelegate(const int& delegate_id) override {
    IfBound([&] { rendering_->RemoveVideoFrameObserverDelegate(delegate_id); });
  }
  void AddVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) override {
    IfBound([&] { rendering_->AddVideoFrameCacheKey(key); });
  }
  void RemoveVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) override {
    IfBound([&] { rendering_->RemoveVideoFrameCacheKey(key); });
  }
  int GetVideoFrameCache(const KaloRtcVideoFrameConfig& key, CachedVideoFrame* frame,
                         bool* is_new) override {
    int code = KALO_CACHE_EMPTY;
    IfBound([&] { code = rendering_->GetVideoFrameCache(key, frame, is_new); });
    return code;
  }
  void Initialize() override {}

 private:
  void IfBound(auto work) const {
    if (rendering_) GuardedExport(work);
  }

  KaloRtcRenderingImpl* const rendering_;
};

}  // namespace
}  // namespace rtc

namespace {

// The first slot's contract. Through the virtual destructor, so that a derived class's runs too.
template <class T>
void* DeleteAsMicrosoftDoes(T* self, unsigned flags) {
  if (flags & 1) {
    delete self;
  } else {
    self->~T();
  }
  return self;
}

}  // namespace

// Defined here, so that hosts link to the library's copies.
VideoFrameObserverDelegate::VideoFrameObserverDelegate() = default;
VideoFrameObserverDelegate::VideoFrameObserverDelegate(const VideoFrameObserverDelegate&) = default;
VideoFrameObserverDelegate& VideoFrameObserverDelegate::operator=(
    const VideoFrameObserverDelegate&) = default;
void* VideoFrameObserverDelegate::DeleteSelf(unsigned flags) {
  return DeleteAsMicrosoftDoes(this, flags);
}
VideoFrameObserverDelegate::~VideoFrameObserverDelegate() = default;

KaloRtcRendering::KaloRtcRendering() = default;
KaloRtcRendering::KaloRtcRendering(const KaloRtcRendering&) = default;
KaloRtcRendering& KaloRtcRendering::operator=(const KaloRtcRendering&) = default;
void* KaloRtcRendering::DeleteSelf(unsigned flags) { return DeleteAsMicrosoftDoes(this, flags); }
KaloRtcRendering::~KaloRtcRendering() = default;

KaloRtcRendering* KaloRtcRendering::Create(KaloEngineHandle engine) {
  const auto* impl = static_cast<rtc::KaloRtcApiEngineImpl*>(static_cast<IApiEngineBase*>(engine));
  return new (std::nothrow) rtc::KaloRtcRenderingProxy(impl ? impl->rendering() : nullptr);
}

}  // namespace tavin::kalo

const KaloRtcVideoFrameConfig EmptyKaloRtcVideoFrameConfig = {
    .type = 0, .format = 1, .uid = 0, .channel = {}, .mode = 0, .position = 6};

KaloRenderingHandle CreateKaloRtcRendering(KaloEngineHandle engine) {
  return tavin::kalo::KaloRtcRendering::Create(engine);
}

// Through the first slot, which also frees a host's own rendering, whichever compiler built it.
void FreeKaloRtcRendering(KaloRenderingHandle rendering) {
  if (rendering) rendering->DeleteSelf(1);
}

void AddVideoFrameCacheKey(KaloRenderingHandle rendering, const KaloRtcVideoFrameConfig* key) {
  if (rendering && key) rendering->AddVideoFrameCacheKey(*key);
}

void RemoveVideoFrameCacheKey(KaloRenderingHandle rendering, const KaloRtcVideoFrameConfig* key) {
  if (rendering && key) rendering->RemoveVideoFrameCacheKey(*key);
}

int GetVideoFrameCache(KaloRenderingHandle rendering, const KaloRtcVideoFrameConfig* key,
                       CachedVideoFrame* frame, bool* is_new) {
  return rendering && key ? rendering->GetVideoFrameCache(*key, frame, is_new) : KALO_CACHE_EMPTY;
}
