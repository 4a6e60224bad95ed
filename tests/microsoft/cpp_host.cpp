// A host in C++, built as Microsoft's tools build one: it derives from the library's classes, calls
// the engine and the rendering through their tables, and deletes them.
#include "host.h"
#include "kalo/kalo_handles.h"
#include "kalo/kalo_rendering.h"

extern "C" {
void* __stdcall GetProcessHeap();
void* __stdcall HeapAlloc(void* heap, unsigned long flags, size_t size);
int __stdcall HeapFree(void* heap, unsigned long flags, void* memory);
}

// Must stay paired with the operator delete below: both use the process heap, and memory from one
// heap cannot be freed to another.
void* operator new(size_t size) { return HeapAlloc(GetProcessHeap(), 0, size); }
void operator delete(void* memory) noexcept { HeapFree(GetProcessHeap(), 0, memory); }

namespace {

using tavin::RawVideoFrame;
using tavin::kalo::KaloEventHandler;
using tavin::kalo::KaloRtcRendering;
using tavin::kalo::VideoFrameObserverDelegate;

// What the stand-in's camera sends: bars that start with white, in rows wider than the picture.
constexpr int kWidth = 320, kHeight = 180, kStride = 352;
constexpr uint8_t kWhite = 235;

// Checks each frame of the preview, and counts them.
class Preview final : public VideoFrameObserverDelegate {
 public:
  // Checks the values against the camera's constants, with chroma rows of 176 bytes for luma rows
  // of 352. A wrong slot or argument order in the table would show up here as wrong numbers.
  void OnVideoFrameReceived(const RawVideoFrame* frame, const KaloRtcVideoFrameConfig* key,
                            bool resized) override {
    Check(frame->width == kWidth && frame->height == kHeight && frame->yStride == kStride &&
              frame->uStride == kStride / 2 && frame->yBuffer[0] == kWhite,
          "a preview frame");
    Check(frame->renderTimeMs % 33 == 0 && key->type == 0 && key->format == 1 &&
              key->position == EmptyKaloRtcVideoFrameConfig.position,
          "a preview frame's time and key");
    // Has to come before the increment below, since frames is still 0 during the first call.
    Check(resized == (frames == 0), "resized, for the first frame alone");
    if (++frames == 3) Raise(&seen);
  }

  int frames = 0;
  int seen = 0;
};

// A rendering of the host's own, which the C exports call through its table.
class OwnRendering final : public KaloRtcRendering {
 public:
  // The flag belongs to the caller and must outlive the object and its copies, which share the
  // pointer.
  explicit OwnRendering(int* destroyed) : destroyed_(destroyed) {}
  ~OwnRendering() override { Raise(destroyed_); }

  int AddVideoFrameObserverDelegate(const KaloRtcVideoFrameConfig&,
                                    VideoFrameObserverDelegate*) override {
    return 0;
  }
  void RemoveVideoFrameObserverDelegate(const int&) override {}
  void AddVideoFrameCacheKey(const KaloRtcVideoFrameConfig&) override {}
  // Keeps the key's position, so the caller can tell that the call arrived with its argument
  // intact.
  void RemoveVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) override {
    removed = key.position;
  }
  // Reports a new frame just when the width is 7, which proves that the frame came in and is_new
  // went out through the right parameters.
  int GetVideoFrameCache(const KaloRtcVideoFrameConfig&, CachedVideoFrame* frame,
                         bool* is_new) override {
    *is_new = frame->width == 7;
    return KALO_CACHE_RESIZED;
  }
  void Initialize() override {}

  uint32_t removed = 0;

 private:
  int* destroyed_;
};

// The library's constructor and table, called and read as such.
struct Bare {
  const void* table;
};
// The asm label binds this to the constructor's decorated name. With __thiscall the object's
// address travels as it does for a member function of Microsoft's on x86, and such a constructor
// returns that address.
extern "C" __declspec(dllimport) Bare* __thiscall ConstructDelegate(Bare* self) asm(
    "??0VideoFrameObserverDelegate@kalo@tavin@@QAE@XZ");
extern "C" __declspec(dllimport) const void* const kDelegateTable
    asm("??_7VideoFrameObserverDelegate@kalo@tavin@@6B@");

void CopiesAndTables() {
  // Starts as null, so a table found afterwards was put there by the constructor.
  Bare bare = {nullptr};
  Check(ConstructDelegate(&bare) == &bare && bare.table == &kDelegateTable,
        "the constructor installs the exported table and returns this");

  Preview preview, other;
  VideoFrameObserverDelegate& base = other;
  // Assigning through the base reference picks the base class's operator, not the one of Preview.
  Check(&(base = preview) == &base, "a delegate's assignment returns the object");

  // Declared before the two renderings, so it still exists when their destructors raise it at the
  // end of the function.
  int destroyed = 0;
  OwnRendering own(&destroyed), copy(own);
  KaloRtcRendering& rendering = copy;
  Check(&(rendering = own) == &rendering, "a rendering's assignment returns the object");

  // The C exports go through Microsoft's slots.
  KaloRtcVideoFrameConfig key = EmptyKaloRtcVideoFrameConfig;
  CachedVideoFrame frame = {};
  frame.width = 7;
  bool is_new = false;
  Check(GetVideoFrameCache(&copy, &key, &frame, &is_new) == KALO_CACHE_RESIZED && is_new,
        "GetVideoFrameCache on the host's rendering");
  RemoveVideoFrameCacheKey(&copy, &key);
  Check(copy.removed == key.position, "RemoveVideoFrameCacheKey on the host's rendering");

  int freed = 0;
  // On the heap, because the call ends in a delete. It has a flag of its own, as the objects above
  // have not been destroyed yet.
  FreeKaloRtcRendering(new OwnRendering(&freed));
  Check(Raised(&freed), "FreeKaloRtcRendering destroys the host's rendering");
}

// The engine's two slots: CallKaloApi, and `delete`.
void EngineThroughItsTable() {
  // The cast relies on the handle being the address of the engine's IApiEngineBase.
  IApiEngineBase* const engine = static_cast<IApiEngineBase*>(CreateKaloApiEngine(nullptr));
  // With no result buffer given, the library sets the pointer itself, and it does so for an
  // unknown call too: the text is "null".
  ApiCallRecord record = {"RtcEngine_noSuchCall", "{}", 2, nullptr, nullptr, nullptr, 0};
  Check(engine->CallKaloApi(&record) == KALO_ERROR_UNKNOWN_API && !strcmp(record.result, "null"),
        "a call through the engine's table");
  delete engine;
}

// A handler of the host's own class: it checks the join's events, and counts its destruction and
// its freeing, which must be its own code's.
class Listener final : public KaloEventHandler {
 public:
  explicit Listener(int* destroyed) : destroyed_(destroyed) {}
  ~Listener() override { ++*destroyed_; }
  // A virtual destructor picks the operator delete of the object's own class, so deleting through
  // a base pointer must end up here. The memory then goes back to the process heap.
  static void operator delete(void* memory) {
    ++freed;
    ::operator delete(memory);
  }

  // Finds the expected event by name, compares its text and length, and raises its flag for
  // AwaitAll. Events with other names are ignored.
  void HandleEvent(EventRecord* event) override {
    for (Expected& expected : expected_) {
      if (strcmp(event->name, expected.name) != 0) continue;
      Check(event->json_length == strlen(expected.json) && !strcmp(event->json_text, expected.json),
            expected.name);
      Raise(&expected.heard);
    }
  }

  // Each event has its own flag, so the two may arrive in either order.
  void AwaitAll() {
    for (Expected& expected : expected_) Await(&expected.heard, expected.name);
  }

  // Static, since it is raised after the object's destructor has run.
  static int freed;

 private:
  struct Expected {
    const char* name;
    const char* json;
    int heard;
  };
  // The texts are compared as a whole, including the order of the keys.
  Expected expected_[2] = {
      {"RtcEngineEventHandler_onJoinChannelSuccess_263e4cd",
       "{\"connection\":{\"channelId\":\"lobby\",\"localUid\":7},\"elapsed\":0}", 0},
      {"RtcEngineEventHandler_onUserJoined_c5499bd",
       "{\"connection\":{\"channelId\":\"lobby\",\"localUid\":7},\"elapsed\":0,\"remoteUid\":42}",
       0}};
  int* destroyed_;
};
int Listener::freed = 0;

// Registers before joining, so that neither event can be missed.
void HearTheJoin(KaloEngineHandle engine) {
  int destroyed = 0;
  Listener* const listener = new Listener(&destroyed);
  Call(engine, "RtcEngine_registerEventHandler_5fc0465", "{}", listener, KALO_OK);
  Call(engine, "RtcEngine_joinChannel_f097389", "{\"channelId\":\"lobby\",\"uid\":7}", nullptr,
       KALO_OK);
  listener->AwaitAll();
  // Takes the handler away from the engine before it is destroyed, as the engine itself lives on.
  Call(engine, "RtcEngine_unregisterEventHandler_5fc0465", "{}", listener, KALO_OK);
  DestroyKaloEventHandler(listener);
  Check(destroyed == 1 && Listener::freed == 1,
        "DestroyKaloEventHandler runs the handler's destructor and operator delete once each");
  Call(engine, "RtcEngine_leaveChannel", "{}", nullptr, KALO_OK);
}

// Planes for one frame of the preview.
uint8_t y_plane[kStride * kHeight], u_plane[kStride / 2 * kHeight / 2],
    v_plane[kStride / 2 * kHeight / 2];

// Asks again and again until a new frame arrives. The first answers come to a frame without sizes
// or planes; on KALO_CACHE_RESIZED the sizes are filled in, the planes are attached, and a later
// call copies the picture into them.
void FetchCached(KaloRtcRendering* rendering, const KaloRtcVideoFrameConfig& key) {
  CachedVideoFrame frame = {};
  bool is_new = false;
  for (int steps = 0; !is_new; ++steps) {
    // With 10 ms of sleep per step this gives up after about ten seconds.
    Check(steps < 1000, "a cached frame");
    if (rendering->GetVideoFrameCache(key, &frame, &is_new) == KALO_CACHE_RESIZED) {
      Check(frame.width == kWidth && frame.height == kHeight && frame.yStride == kStride,
            "the sizes that the cache asks for");
      // The planes are laid out for a stride of 352, so the check of the sizes has to come first.
      frame.yBuffer = y_plane;
      frame.uBuffer = u_plane;
      frame.vBuffer = v_plane;
    }
    Sleep(10);
  }
  Check(y_plane[0] == kWhite && frame.renderTimeMs % 33 == 0, "the cached frame");
}

}  // namespace

extern "C" void Main() {
  CopiesAndTables();
  EngineThroughItsTable();

  const KaloEngineHandle engine = CreateKaloApiEngine(nullptr);
  Call(engine, "RtcEngine_initialize_0320339", "{\"context\":{}}", nullptr, KALO_OK);
  HearTheJoin(engine);
  KaloRtcRendering* const rendering = KaloRtcRendering::Create(engine);
  Check(rendering != nullptr, "a rendering");
  rendering->Initialize();

  // A copy of a delegate is one as well.
  Preview original;
  // The copy is what gets registered. The original must end with no frames, which shows that the
  // two share no state.
  Preview preview(original);
  const int id = rendering->AddVideoFrameObserverDelegate(EmptyKaloRtcVideoFrameConfig, &preview);
  Check(id > 0, "a delegate id");
  // Another stream of the same camera, since one stream is either cached or given to delegates.
  KaloRtcVideoFrameConfig cached = EmptyKaloRtcVideoFrameConfig;
  // Differs from the default position of 6, which makes it a separate stream.
  cached.position = 2;
  rendering->AddVideoFrameCacheKey(cached);

  Call(engine, "RtcEngine_startPreview", "{}", nullptr, KALO_OK);
  Await(&preview.seen, "three frames for the delegate");
  FetchCached(rendering, cached);

  rendering->RemoveVideoFrameObserverDelegate(id);
  // Read after the removal has returned, so a call that came later would change the count. At 33
  // ms a frame, the 200 ms leave time for about six.
  const int frames = preview.frames;
  Sleep(200);
  Check(preview.frames == frames && original.frames == 0, "no frame after the delegate is removed");

  rendering->RemoveVideoFrameCacheKey(cached);
  CachedVideoFrame frame = {};
  bool is_new = false;
  Check(rendering->GetVideoFrameCache(cached, &frame, &is_new) == KALO_CACHE_EMPTY,
        "no cache once its key is removed");

  Call(engine, "RtcEngine_stopPreview", "{}", nullptr, KALO_OK);
  // The rendering was created from the engine and is deleted before it.
  delete rendering;
  DestroyKaloApiEngine(engine);
  ExitProcess(0);
}
