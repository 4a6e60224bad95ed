/* Kalo: drives the RTC SDK by api name and JSON, and reports its callbacks as named JSON events.
 *
 * This header compiles as C and as C++. Every export uses the default (cdecl) calling convention,
 * and none lets an exception out. All texts are UTF-8.
 */
#ifndef KALO_KALO_H_
#define KALO_KALO_H_

#include <stdbool.h>
#include <stdint.h>

#if !defined(_WIN32)
#define KALO_API __attribute__((visibility("default")))
#elif defined(KALO_BUILDING_LIBRARY)
#define KALO_API __declspec(dllexport)
#else
#define KALO_API __declspec(dllimport)
#endif

#ifdef __cplusplus
namespace tavin {
namespace kalo {
class KaloRtcRendering; /* see kalo_rendering.h */
}
}  // namespace tavin
typedef tavin::kalo::KaloRtcRendering* KaloRenderingHandle;
extern "C" {
#else
typedef struct KaloRtcRendering* KaloRenderingHandle;
#endif

/* What CallKaloApi returns. KALO_OK says that the call was carried out, not that the SDK agreed:
 * the SDK's own answer is the "result" member of the output. */
enum KaloCode {
  KALO_OK = 0,
  KALO_ERROR_FAILED = -1,           /* the SDK gave no device list, object or player */
  KALO_ERROR_INVALID_ARGUMENT = -2, /* a bad record, bad JSON, or a missing or mistyped key */
  KALO_ERROR_NOT_SUPPORTED = -4,    /* no such module, or an operation that Kalo does not perform */
  KALO_ERROR_BUFFER_TOO_SMALL = -6, /* the output was cut to fit the host's result buffer; as a
                                     * "result" of RtcEngine_sendMetaData, the queue is full */
  KALO_ERROR_NOT_INITIALIZED = -7,  /* there is no SDK engine */
  KALO_ERROR_UNKNOWN_API = -1009,   /* the module has no such api name */
  KALO_ERROR_NO_ENGINE = 666666     /* the engine handle is null */
};

enum KaloBufferSize {
  KALO_RESULT_BUFFER_SIZE = 65536, /* what a host's ApiCallRecord.result must hold */
  KALO_REPLY_BUFFER_SIZE = 1024    /* what EventRecord.result holds */
};

/* What the 32-bit library can be sure to serve; a call beyond either is refused with
 * KALO_ERROR_INVALID_ARGUMENT before anything reaches the SDK. The first bounds json_length. The
 * second bounds each count or size that asks for output, such as the "size" of
 * "RtcEngine_queryCodecCapability_ddf4f31", the "cacheInfoSize" of
 * "MusicContentCenter_getCaches_c4f9978" and the "length" of
 * "MediaPlayerCacheManager_getCacheDir_c9551e8". */
enum KaloLimit {
  KALO_MAX_PARAMS_LENGTH = 1 << 20, /* 1 MiB */
  KALO_MAX_OUTPUT_COUNT = 1 << 16
};

/* One call. The record and all that it points to are the host's, and are not used once the call
 * has returned. */
typedef struct ApiCallRecord {
  const char* name;      /* the api name, such as "RtcEngine_joinChannel_f097389" */
  const char* json_text; /* the params, NUL-terminated; may be null */
  uint32_t json_length;  /* bytes of json_text without the NUL; 0 means no params */
  /* In: a buffer of KALO_RESULT_BUFFER_SIZE bytes for the output JSON, or null. Null is replaced
   * by the engine's own buffer, which takes any length and stays valid until the next such call on
   * that engine. Set it to null again before reusing the record. */
  char* result;
  void** buffers;       /* raw addresses that the api takes: views, frames, event handlers */
  uint32_t* lengths;    /* null, or receives the output's length if the engine's buffer was used */
  uint32_t num_buffers; /* entries in buffers */
} ApiCallRecord;

/* One event. The record and all that it points to are valid only until the callback returns. */
typedef struct EventRecord {
  const char* name;      /* such as "RtcEngineEventHandler_onJoinChannelSuccess_263e4cd" */
  const char* json_text; /* the event's data, NUL-terminated */
  uint32_t json_length;  /* bytes of json_text without the NUL */
  /* Null, or KALO_REPLY_BUFFER_SIZE zeroed bytes for a JSON reply such as {"result":false}. All
   * handlers of an event share them: the last one to write decides. */
  char* result;
  void** buffers;       /* the SDK's own memory, such as a frame's planes; may be null */
  uint32_t* lengths;    /* bytes in each buffer (floats, for audio spectra); may be null */
  uint32_t num_buffers; /* entries in buffers and lengths */
} EventRecord;

typedef struct EventHandlerCallbacks {
  /* Runs on an SDK or worker thread, which waits for it, while the observer's handler list is
   * locked: it must not register or unregister handlers of that observer, wait for a thread that
   * does, or destroy the engine. May be null. */
  void (*eventCallback)(EventRecord* record);
} EventHandlerCallbacks;

typedef void* KaloEngineHandle;
typedef void* KaloEventHandlerHandle;

/* Creates an API engine, which the host owns until it destroys it. `rtc_engine` is an SDK engine
 * that the host shares and keeps alive meanwhile, or null for one that Kalo creates and releases.
 * Returns null only when memory runs out. */
KALO_API KaloEngineHandle CreateKaloApiEngine(void* rtc_engine);

/* Destroys an engine with its players and recorders; null is ignored. No call on the engine may be
 * running or start, not from an event callback either. Once it returns, no event follows. */
KALO_API void DestroyKaloApiEngine(KaloEngineHandle engine);

/* The same two functions under their other names. */
KALO_API KaloEngineHandle createKaloRtcEngine(void* rtc_engine);
KALO_API void destroyKaloRtcEngine(KaloEngineHandle engine);

/* Carries out one call and returns a KaloCode. Any thread may call: calls into one module (the
 * name's prefix) run one at a time, different modules in parallel. Calls on one engine that pass
 * no result buffer must not overlap. */
KALO_API int CallKaloApi(KaloEngineHandle engine, ApiCallRecord* record);

/* Wraps a callback into a handler, which the host owns and passes as buffers[0] of a register
 * call. `callbacks` is read once; without a callback the handler drops its events. Returns null
 * only when memory runs out. A host in C++ may derive handlers of its own from KaloEventHandler
 * (kalo_handles.h) instead. */
KALO_API KaloEventHandlerHandle CreateKaloEventHandler(const EventHandlerCallbacks* callbacks);

/* Destroys a handler, also a host's own, as `delete` does; null is ignored. Kalo does not track
 * where it is registered: unregister it everywhere, or destroy the engine, first. */
KALO_API void DestroyKaloEventHandler(KaloEventHandlerHandle handler);

/* Names one video stream. Keys that differ only in `mode` name the same stream. */
typedef struct KaloRtcVideoFrameConfig {
  int32_t type;      /* the source: 0 camera, 5 media player, 9 remote user, 10 transcoded, ... */
  int32_t format;    /* the pixel format; frames of any other are dropped */
  uint32_t uid;      /* the remote user's or the media player's id; otherwise 0 */
  char channel[512]; /* the channel id, NUL-terminated; only remote frames are matched by it */
  int32_t mode;      /* a KaloDelegateMode; the cache ignores it */
  uint32_t position; /* a mask of the points in the SDK's pipeline at which frames are wanted */
} KaloRtcVideoFrameConfig;

/* What adding a delegate does to those that the stream has. Unlisted values add. */
enum KaloDelegateMode {
  KALO_DELEGATE_REPLACE = 0,
  KALO_DELEGATE_ADD = 1,
  KALO_DELEGATE_REFUSE = 2
};

/* A key to start from, {0, 1, 0, "", 0, 6}: the camera in three planes. */
KALO_API extern const KaloRtcVideoFrameConfig EmptyKaloRtcVideoFrameConfig;

/* A frame as GetVideoFrameCache fills it. The record and its buffers are the host's. A buffer that
 * is not null must hold this many bytes, with halves rounded down:
 *
 *   format          yBuffer             uBuffer               vBuffer               alphaBuffer
 *   1 (I420)        yStride * height    uStride * height / 2  vStride * height / 2  width * height
 *   4 (4 B a pixel) width * height * 4  0                     0                     width * height
 *
 * Of other formats no pixels are copied. A plane that the frame lacks leaves its buffer as it is,
 * except that a missing alpha plane comes as 0xFF throughout. */
typedef struct CachedVideoFrame {
  int32_t type; /* the pixel format */
  int32_t width;
  int32_t height;
  int32_t yStride;
  int32_t uStride;
  int32_t vStride;
  uint8_t* yBuffer;
  uint8_t* uBuffer;
  uint8_t* vBuffer;
  int32_t rotation;
  int64_t renderTimeMs;
  int32_t avsync_type;
  uint8_t* metadata_buffer;
  /* In: the bytes that metadata_buffer holds. Out, with a new frame: the bytes copied, which is 0
   * for metadata that does not fit. So set it again before each call. */
  int32_t metadata_size;
  float matrix[16]; /* zeros unless the frame is a texture */
  uint8_t* alphaBuffer;
} CachedVideoFrame;

/* What GetVideoFrameCache returns. */
enum KaloCacheCode {
  KALO_CACHE_OK = 0,      /* *is_new says whether a frame was copied */
  KALO_CACHE_RESIZED = 1, /* only width, height and the strides were written: resize, call again */
  KALO_CACHE_EMPTY = 2    /* no frame yet, no such cache key or a null argument; nothing written */
};

/* Creates a handle to the rendering of `engine`, which the host owns until it frees it. All handles
 * of one engine share its keys, and none may be used once the engine is destroyed. With a null
 * `engine` the handle never has a frame. Returns null only when memory runs out. */
KALO_API KaloRenderingHandle CreateKaloRtcRendering(KaloEngineHandle engine);

/* Frees a handle, before or after its engine; null is ignored. Its keys stay with the engine. */
KALO_API void FreeKaloRtcRendering(KaloRenderingHandle rendering);

/* Starts keeping the newest frame of a stream, from any thread. `key` is copied; one that is null
 * or in use changes nothing. Frames flow once the SDK engine is initialized, in the format and from
 * the positions of the oldest key in use. */
KALO_API void AddVideoFrameCacheKey(KaloRenderingHandle rendering,
                                    const KaloRtcVideoFrameConfig* key);

/* Drops a stream's cached frame, or its delegates, from any thread. A null key is ignored. */
KALO_API void RemoveVideoFrameCacheKey(KaloRenderingHandle rendering,
                                       const KaloRtcVideoFrameConfig* key);

/* Copies a stream's newest frame into `frame` if it has not been fetched yet and the record's
 * width, height and strides are the frame's. Returns a KaloCacheCode. Any thread may call; frames
 * of all streams wait meanwhile. The call after the first copy raises the stream's first-frame
 * event. */
KALO_API int GetVideoFrameCache(KaloRenderingHandle rendering, const KaloRtcVideoFrameConfig* key,
                                CachedVideoFrame* frame, bool* is_new);

enum KaloLogLevel {
  KALO_LOG_LEVEL_DEBUG = 1,
  KALO_LOG_LEVEL_INFO = 2,
  KALO_LOG_LEVEL_WARNING = 3,
  KALO_LOG_LEVEL_ERROR = 4,
  KALO_LOG_LEVEL_CRITICAL = 5
};

/* Configures the process-wide log, from any thread. The file is "tavin-kalo.log" in the folder
 * `path`, or beside `path` if that has a dot after its first character; null or "" means the
 * default folder. It rotates at `max_file_size` bytes; 0 leaves the size as it is. An unknown level
 * means info. */
KALO_API void InitKaloLogger(const char* path, uint32_t max_file_size, int level);

/* Writes a printf-style line into Kalo's log, from any thread. Nothing in it is masked. An unknown
 * level or a null format writes nothing. The two names do the same. */
KALO_API void WriteKaloLog(int level, const char* format, ...);
KALO_API void WriteKaloLogInternal(int level, const char* format, ...);

/* Makes later audio-spectrum events of every engine carry JSON arrays instead of raw buffers. */
KALO_API void enableUseJsonArray(bool enable);

#ifdef __cplusplus
}
#endif

#endif /* KALO_KALO_H_ */
