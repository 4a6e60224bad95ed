// The exports through which a host reaches an engine's rendering.
#include <cstddef>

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
  KaloRtcRendering* rendering = nullptr;
  GuardedExport(
      [&] { rendering = new rtc::KaloRtcRenderingProxy(impl ? impl->rendering() : nullptr); });
  return rendering;
}

#if defined(__MINGW32__) && defined(__i386__)
// The members under Microsoft's names too, for hosts that Microsoft's tools build. Each forwards to
// GCC's member of the same convention; Microsoft's constructors also return `this`.
namespace microsoft_abi {

// Exports the symbol `_name` as `name`: ld takes off the leading underscore that C names have. The
// library has no .def file, so these macros name and export its members at once; TAVIN_API_NAMED
// (sdk/include/tavin/base.h) names the SDK's one such function, which the SDK's .def file exports.
#define KALO_EXPORT_AS(name, kind) \
  asm(".section .drectve\n\t.ascii \" -export:\\\"" name "\\\"" kind "\"\n\t.text")
// Gives the declared function that symbol.
#define KALO_MICROSOFT_NAME(name) \
  __asm__("\"_" name "\"");       \
  KALO_EXPORT_AS(name, "")
// Gives a table that symbol, past the two words that precede GCC's first slot.
#define KALO_MICROSOFT_TABLE(name, gcc_table)                         \
  asm(".globl \"_" name "\"\n\t.set \"_" name "\", " gcc_table "+8"); \
  KALO_EXPORT_AS(name, ",data")

using Delegate = VideoFrameObserverDelegate;
using Rendering = KaloRtcRendering;

// GCC's constructors, which C++ cannot name.
extern "C" {
[[gnu::thiscall]] void GccDelegate(Delegate*) __asm__(
    "__ZN5tavin4kalo26VideoFrameObserverDelegateC2Ev");
[[gnu::thiscall]] void GccDelegateCopy(Delegate*, const Delegate&) __asm__(
    "__ZN5tavin4kalo26VideoFrameObserverDelegateC2ERKS1_");
[[gnu::thiscall]] void GccRendering(Rendering*) __asm__("__ZN5tavin4kalo16KaloRtcRenderingC2Ev");
[[gnu::thiscall]] void GccRenderingCopy(Rendering*, const Rendering&) __asm__(
    "__ZN5tavin4kalo16KaloRtcRenderingC2ERKS1_");
}

[[gnu::thiscall]] Delegate* NewDelegate(Delegate* self)
    KALO_MICROSOFT_NAME("??0VideoFrameObserverDelegate@kalo@tavin@@QAE@XZ");
[[gnu::thiscall]] Delegate* CopyDelegate(Delegate* self, const Delegate& other)
    KALO_MICROSOFT_NAME("??0VideoFrameObserverDelegate@kalo@tavin@@QAE@ABV012@@Z");
[[gnu::thiscall]] void EndDelegate(Delegate* self)
    KALO_MICROSOFT_NAME("??1VideoFrameObserverDelegate@kalo@tavin@@UAE@XZ");
[[gnu::thiscall]] Delegate& AssignDelegate(Delegate* self, const Delegate& other)
    KALO_MICROSOFT_NAME("??4VideoFrameObserverDelegate@kalo@tavin@@QAEAAV012@ABV012@@Z");
KALO_MICROSOFT_TABLE("??_7VideoFrameObserverDelegate@kalo@tavin@@6B@",
                     "__ZTVN5tavin4kalo26VideoFrameObserverDelegateE");

Rendering* CreateRendering(KaloEngineHandle engine)
    KALO_MICROSOFT_NAME("?Create@KaloRtcRendering@kalo@tavin@@SAPAV123@PAX@Z");
[[gnu::thiscall]] Rendering* NewRendering(Rendering* self)
    KALO_MICROSOFT_NAME("??0KaloRtcRendering@kalo@tavin@@QAE@XZ");
[[gnu::thiscall]] Rendering* CopyRendering(Rendering* self, const Rendering& other)
    KALO_MICROSOFT_NAME("??0KaloRtcRendering@kalo@tavin@@QAE@ABV012@@Z");
[[gnu::thiscall]] void EndRendering(Rendering* self)
    KALO_MICROSOFT_NAME("??1KaloRtcRendering@kalo@tavin@@UAE@XZ");
[[gnu::thiscall]] Rendering& AssignRendering(Rendering* self, const Rendering& other)
    KALO_MICROSOFT_NAME("??4KaloRtcRendering@kalo@tavin@@QAEAAV012@ABV012@@Z");
KALO_MICROSOFT_TABLE("??_7KaloRtcRendering@kalo@tavin@@6B@",
                     "__ZTVN5tavin4kalo16KaloRtcRenderingE");

Delegate* NewDelegate(Delegate* self) {
  GccDelegate(self);
  return self;
}
Delegate* CopyDelegate(Delegate* self, const Delegate& other) {
  GccDelegateCopy(self, other);
  return self;
}
void EndDelegate(Delegate* self) { self->Delegate::~Delegate(); }
Delegate& AssignDelegate(Delegate* self, const Delegate& other) { return *self = other; }

Rendering* CreateRendering(KaloEngineHandle engine) { return Rendering::Create(engine); }
Rendering* NewRendering(Rendering* self) {
  GccRendering(self);
  return self;
}
Rendering* CopyRendering(Rendering* self, const Rendering& other) {
  GccRenderingCopy(self, other);
  return self;
}
void EndRendering(Rendering* self) { self->Rendering::~Rendering(); }
Rendering& AssignRendering(Rendering* self, const Rendering& other) { return *self = other; }

}  // namespace microsoft_abi
#endif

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
