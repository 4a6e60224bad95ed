// The rendering for hosts in C++: the frame cache of kalo.h, and delegates, which see every frame
// without a copy. The host needs none of the SDK's headers, and C++17.
//
// Both classes have the virtual tables of Microsoft's C++ ABI (kalo_abi.h), and the library exports
// their members under the names of both compilers, so a host may be built by either:
// - Microsoft's compiler, or Clang for *-windows-msvc: link TavinRtcWrapper.lib. Use no `typeid` or
//   `dynamic_cast` on the library's own objects, whose tables carry no Microsoft type information.
// - MinGW's GCC: link libTavinRtcWrapper.dll.a.
// Either may `delete` what KaloRtcRendering::Create gave, and derive from both classes.
#pragma once

#include "kalo.h"
#include "kalo_abi.h"

// The frame is the SDK's own record: its definition where the host has that, else the same layout.
// Like the SDK's, it and PixelFormat are in namespace tavin, not tavin::kalo with the classes
// below.
#if __has_include("tavin/types/video.h")
#include "tavin/types/video.h"
#else
namespace tavin {

enum class PixelFormat : int32_t { kUnspecified = 0, kThreePlanes = 1, kFourBytesPerPixel = 4 };

namespace media::base {
class IVideoFrameMetaInfo;
}

struct RawVideoFrame {
  PixelFormat type;
  int32_t width, height;
  int32_t yStride, uStride, vStride;
  uint8_t *yBuffer, *uBuffer, *vBuffer;
  int32_t rotation;
  int64_t renderTimeMs;
  int32_t avsync_type;
  uint8_t* metadata_buffer;
  int32_t metadata_size;
  void* sharedContext;
  int32_t textureId;
  void* d3d11Texture2d;
  float matrix[16];
  uint8_t* alphaBuffer;
  void* pixelBuffer;
  media::base::IVideoFrameMetaInfo* metaInfo;
};

}  // namespace tavin
#endif

namespace tavin::kalo {

// Derive from this to receive a stream's frames. A delegate stays the host's, and must live until
// it is removed or replaced, or the engine is destroyed.
class KALO_API VideoFrameObserverDelegate {
 public:
  VideoFrameObserverDelegate();
  VideoFrameObserverDelegate(const VideoFrameObserverDelegate&);
  VideoFrameObserverDelegate& operator=(const VideoFrameObserverDelegate&);
  KALO_DELETING_SLOT(VideoFrameObserverDelegate);

  // Runs on an SDK thread while every stream of the engine waits. It must not throw, nor call the
  // rendering or the engine. `frame`, its planes and `key` are valid only during the call.
  // `resized` says that the width or height is not that of the stream's previous frame.
  virtual void OnVideoFrameReceived(const RawVideoFrame* frame, const KaloRtcVideoFrameConfig* key,
                                    bool resized) = 0;

  KALO_GCC_DESTRUCTOR(VideoFrameObserverDelegate);
};

// What a KaloRenderingHandle points to. Any thread may call it. A stream is either cached or given
// to delegates, whichever was asked for first.
class KALO_API KaloRtcRendering {
 public:
  // The same as CreateKaloRtcRendering; `delete` or FreeKaloRtcRendering frees it.
  static KaloRtcRendering* Create(KaloEngineHandle engine);

  KaloRtcRendering();
  KaloRtcRendering(const KaloRtcRendering&);
  KaloRtcRendering& operator=(const KaloRtcRendering&);
  KALO_DELETING_SLOT(KaloRtcRendering);

  // Gives an id above 0 that is unique in the process. KALO_ERROR_FAILED for a null delegate, a
  // cached stream or KALO_DELEGATE_REFUSE; KALO_ERROR_NOT_INITIALIZED without an engine.
  virtual int AddVideoFrameObserverDelegate(const KaloRtcVideoFrameConfig& key,
                                            VideoFrameObserverDelegate* delegate) = 0;
  // Waits for a frame that is being delivered. An id that is not in use is ignored.
  virtual void RemoveVideoFrameObserverDelegate(const int& delegate_id) = 0;

  // See the functions of the same names in kalo.h.
  virtual void AddVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) = 0;
  virtual void RemoveVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) = 0;
  virtual int GetVideoFrameCache(const KaloRtcVideoFrameConfig& key, CachedVideoFrame* frame,
                                 bool* is_new) = 0;

  // Does nothing for a host: initializing the SDK engine starts the rendering.
  virtual void Initialize() = 0;

  KALO_GCC_DESTRUCTOR(KaloRtcRendering);
};

}  // namespace tavin::kalo
