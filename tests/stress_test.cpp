// A busy host and a busy SDK at once, within the threading rules. The SDK's threads go on through
// the engine's destruction and the library's unloading. Threads share only relaxed counters, since
// any stronger order would hide the library's races from the thread sanitizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>
#include <utility>

#include "library.h"
#include "standin.h"
#include "tavin/h265_transcoder.h"
#include "tavin/media_observers.h"
#include "tavin/media_player.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

namespace fs = std::filesystem;
using standin::FireHere;
using standin::Json;
using Task = std::function<void()>;

constexpr int kRounds = 50;
constexpr uid_t kRemoteUser = 7;

class Counter {
 public:
  int get() const { return value_.load(std::memory_order_relaxed); }
  void Set(int value) { value_.store(value, std::memory_order_relaxed); }
  void Add() { value_.fetch_add(1, std::memory_order_relaxed); }
  void WaitFor(int value) const {
    while (get() < value) std::this_thread::yield();
  }

 private:
  std::atomic<int> value_ = 0;
};

// Repeats each task on a thread of its own for as long as this object lives.
class Loops {
 public:
  explicit Loops(const std::vector<Task>& tasks) : rounds_(tasks.size()) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      threads_.emplace_back([this, task = tasks[i], &rounds = rounds_[i]] {
        for (; !stop_.get(); rounds.Add()) {
          task();
          std::this_thread::yield();
        }
      });
    }
  }
  ~Loops() {
    stop_.Set(1);
    for (std::thread& thread : threads_) thread.join();
  }

  // Returns once every task has run `count` more times.
  void Await(int count) const {
    std::vector<int> targets;
    for (const Counter& rounds : rounds_) targets.push_back(rounds.get() + count);
    for (std::size_t i = 0; i < targets.size(); ++i) rounds_[i].WaitFor(targets[i]);
  }

 private:
  Counter stop_;
  std::vector<Counter> rounds_;
  std::vector<std::thread> threads_;
};

// A callback has no context, so each handler that exists at a time has a function of its own.
enum Slot { kSteady, kEngine, kMedia, kTranscoder, kPlayer, kSlots };
struct Tally {
  Counter listening, events, late_events;
};
Tally tallies[kSlots];
Counter first_frames;

template <Slot kSlot>
void OnEvent(EventRecord* event) {
  const std::string_view name = event->name;
  if (name.find("onFirstRemoteVideoFrame") != name.npos) first_frames.Add();
  // To the largest metadata size, true would tell the SDK 1, which refuses every packet.
  if (event->result && name != "MetadataObserver_getMaxMetadataSize") {
    std::string_view(R"({"result":true})").copy(event->result, 64);
  }
  (tallies[kSlot].listening.get() ? tallies[kSlot].events : tallies[kSlot].late_events).Add();
}

// The newest player that the host has made, for the SDK's threads to speak as.
Counter newest_player;

void RaiseEngineEvents() {
  FireHere<rtc::IRtcEngineEventHandlerEx>("engine", [](auto& handler) {
    handler.onUserJoined({"room", 1}, kRemoteUser, 0);
    handler.onTokenPrivilegeWillExpire({"room", 1}, "0123456789abcdef");
  });
  FireHere<rtc::IH265TranscoderObserver>("transcoder",
                                         [](auto& observer) { observer.onEnableTranscode(0); });
  FireHere<rtc::IMetadataObserver>("engine", [](auto& observer) {
    std::vector<std::uint8_t> buffer(observer.getMaxMetadataSize());
    SideMetadataPacket packet{.buffer = buffer.data()};
    observer.onReadyToSendMetadata(packet, VideoSourceType::kCamera);
  });
}

void RaisePlayerEvents() {
  for (const int id : {1, newest_player.get()}) {
    FireHere<rtc::IMediaPlayerSourceObserver>(
        "player" + std::to_string(id), [](auto& observer) { observer.onPositionChanged(1, 1); });
  }
  FireHere<media::IMediaRecorderObserver>(
      "recorder1", [](auto& observer) { observer.onRecorderStateChanged("room", 1, 0, 0); });
}

void DeliverAudio() {
  FireHere<media::IAudioFrameObserver>("media", [](auto& observer) {
    RawAudioFrame frame;
    observer.GetRecordingFrameParameters();
    observer.onRecordAudioFrame("room", frame);
  });
}

// All bytes of a frame are alike, so a torn copy shows. The size changes now and then.
void DeliverVideo(unsigned number) {
  const int side = number / 64 % 2 ? 32 : 64;
  std::vector<std::uint8_t> plane(side * side, number % 256);
  const auto deliver = [&](media::IVideoFrameObserver& observer) {
    RawVideoFrame frame{.type = PixelFormat::kThreePlanes,
                        .width = side,
                        .height = side,
                        .yStride = side,
                        .uStride = side / 2,
                        .vStride = side / 2,
                        .yBuffer = plane.data(),
                        .uBuffer = plane.data(),
                        .vBuffer = plane.data()};
    observer.getObservedPositionMask();
    observer.onRenderVideoFrame("room", kRemoteUser, frame);
  };
  FireHere<media::IVideoFrameObserver>("renderers", deliver);
  FireHere<media::IVideoFrameObserver>("media", deliver);
}

class Host {
 public:
  Host(const Library& library, void* sdk_engine, const fs::path& log_folder)
      : library_(library),
        log_folder_(log_folder),
        engine_(library.KALO_EXPORT(CreateKaloApiEngine)(sdk_engine)),
        rendering_(library.KALO_EXPORT(CreateKaloRtcRendering)(engine_)),
        steady_(Listen<kSteady>()) {
    Call("RtcEngine_initialize_0320339", {{"context", {{"logConfig", {{"level", 2}}}}}});
    // All of these are left for the engine's destruction to undo.
    for (const char* name : {"RtcEngine_registerEventHandler_5fc0465",
                             "RtcEngine_registerMediaMetadataObserver_8701fec",
                             "MediaEngine_registerAudioFrameObserver_d873a64"}) {
      Call(name, {}, steady_);
    }
    Call("MediaPlayer_registerPlayerSourceObserver_15621d7",
         {{"playerId", Call("RtcEngine_createMediaPlayer")}}, steady_);
    Call("MediaRecorder_setMediaRecorderObserver_e1f7340", CreateRecorder(), steady_);
    Call("RtcEngine_startPreview");
    library_.KALO_EXPORT(AddVideoFrameCacheKey)(rendering_,
                                                library_.KALO_EXPORT(EmptyKaloRtcVideoFrameConfig));
  }
  ~Host() {
    library_.KALO_EXPORT(DestroyKaloApiEngine)(engine_);
    StopListening(kSteady, steady_);
    library_.KALO_EXPORT(FreeKaloRtcRendering)(rendering_);
  }

  std::vector<Task> Tasks() {
    return {
        [this] { UseChannel(); },
        [this] { UseOtherModules(); },
        [this] { UsePlayer(); },
        [this] { FetchFrames(); },
        [this] { ChangeLog(); },
        [this] {
          Visit<kEngine>("RtcEngine_registerEventHandler_5fc0465",
                         "RtcEngine_unregisterEventHandler_5fc0465");
          Visit<kMedia>("MediaEngine_registerVideoFrameObserver_2cc0ef1",
                        "MediaEngine_unregisterVideoFrameObserver");
          Visit<kTranscoder>("H265Transcoder_registerTranscoderObserver_e1ee996",
                             "H265Transcoder_unregisterTranscoderObserver_e1ee996");
        },
    };
  }

 private:
  // Gives the "result" of a call that must succeed.
  Json Call(const char* name, const Json& params = {}, void* buffer = nullptr) const {
    const std::string text = params.dump();
    std::vector<char> output(KALO_RESULT_BUFFER_SIZE);
    ApiCallRecord record{
        name,    text.c_str(),     static_cast<std::uint32_t>(text.size()), output.data(), &buffer,
        nullptr, buffer != nullptr};
    EXPECT_EQ(call_(engine_, &record), KALO_OK) << name;
    const Json result = Json::parse(output.data())["result"];
    EXPECT_FALSE(result.is_number() && result < 0) << name << ' ' << result;
    return result;
  }

  template <Slot kSlot>
  void* Listen() const {
    tallies[kSlot].listening.Set(true);
    const EventHandlerCallbacks callbacks{OnEvent<kSlot>};
    return library_.KALO_EXPORT(CreateKaloEventHandler)(&callbacks);
  }
  void StopListening(Slot slot, void* handler) const {
    tallies[slot].listening.Set(false);
    library_.KALO_EXPORT(DestroyKaloEventHandler)(handler);
  }

  // A handler that hears an event between two calls, and is destroyed at once after the second.
  template <Slot kSlot>
  void Visit(const char* begin, const char* end, const Json& params = {}) const {
    void* const handler = Listen<kSlot>();
    const int heard = tallies[kSlot].events.get();
    Call(begin, params, handler);
    tallies[kSlot].events.WaitFor(heard + 1);
    Call(end, params, handler);
    StopListening(kSlot, handler);
  }

  Json CreateRecorder() const {
    return {{"nativeHandle",
             Call("RtcEngine_createMediaRecorder_f779617", {{"info", Json::object()}})}};
  }

  void UseChannel() const {
    char packet[] = "metadata";
    Call("RtcEngine_joinChannel_f097389",
         {{"token", "0123456789abcdef"}, {"channelId", "room"}, {"uid", 1}});
    Call("RtcEngine_sendMetaData", {{"metadata", {{"size", sizeof packet}}}, {"source_type", 0}},
         packet);
    Call("RtcEngine_setRecordingAudioFrameParameters_bd46d1d",
         {{"sampleRate", 48000}, {"channel", 2}, {"mode", 0}, {"samplesPerCall", 480}});
    Call("RtcEngine_leaveChannel");
  }

  void UseOtherModules() const {
    const Json connection = {{"channelId", "hall"}, {"localUid", 2}};
    Call("RtcEngineEx_joinChannelEx_a3cd08c",
         {{"connection", connection}, {"options", Json::object()}});
    Call("AudioDeviceManager_enumeratePlaybackDevices");
    Call("LocalSpatialAudioEngine_clearRemotePositions");
    Call("MusicContentCenter_destroyMusicPlayer_876d086",
         {{"playerId", Call("MusicContentCenter_createMusicPlayer")}});
    Call("RtcEngine_destroyMediaRecorder_95cdef5", CreateRecorder());
    Call("RtcEngineEx_leaveChannelEx_c81e1a4", {{"connection", connection}});
  }

  // The player is destroyed with its handler still registered.
  void UsePlayer() const {
    const int id = Call("RtcEngine_createMediaPlayer");
    newest_player.Set(id);
    Call("MediaPlayer_open_e43f201", {{"playerId", id}, {"url", "a.mp4"}, {"startPos", 0}});
    Call("MediaPlayer_play", {{"playerId", id}});
    Visit<kPlayer>("MediaPlayer_registerPlayerSourceObserver_15621d7",
                   "RtcEngine_destroyMediaPlayer_328a49b", {{"playerId", id}});
  }

  void FetchFrames() const {
    const KaloRtcVideoFrameConfig key{9, 1, kRemoteUser, "room", 0, 6};
    const auto fetch = library_.KALO_EXPORT(GetVideoFrameCache);
    library_.KALO_EXPORT(AddVideoFrameCacheKey)(rendering_, &key);
    std::vector<std::uint8_t> pixels;
    CachedVideoFrame frame{};
    for (int copies = 0; copies < 3; std::this_thread::yield()) {
      bool is_new = false;
      const int code = fetch(rendering_, &key, &frame, &is_new);
      if (code == KALO_CACHE_RESIZED) {
        const int area = frame.yStride * frame.height;
        pixels = std::vector<std::uint8_t>(area + area / 2);
        frame.yBuffer = pixels.data();
        frame.uBuffer = frame.yBuffer + area;
        frame.vBuffer = frame.uBuffer + area / 4;
      } else if (code == KALO_CACHE_OK && is_new) {
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), pixels[0]), std::ssize(pixels));
        ++copies;
      }
    }
    library_.KALO_EXPORT(RemoveVideoFrameCacheKey)(rendering_, &key);
  }

  // Small files, so that they rotate too. Each loud level lasts only briefly.
  void ChangeLog() const {
    const auto folder = [this](const char* name) {
      const std::u8string path = (log_folder_ / name / "").u8string();
      return std::string(path.begin(), path.end());
    };
    const auto init = library_.KALO_EXPORT(InitKaloLogger);
    init(folder("first").c_str(), 4096, KALO_LOG_LEVEL_DEBUG);
    init(folder("first").c_str(), 8192, KALO_LOG_LEVEL_WARNING);
    library_.KALO_EXPORT(WriteKaloLog)(KALO_LOG_LEVEL_WARNING, "still %s", "here");
    Call("RtcEngine_setLogFile_3a2037f", {{"filePath", folder("second")}});
    Call("RtcEngine_setLogLevel_f125d83", {{"level", 4}});
  }

  const Library& library_;
  decltype(CallKaloApi)* const call_ = library_.KALO_EXPORT(CallKaloApi);
  const fs::path log_folder_;
  const KaloEngineHandle engine_;
  const KaloRenderingHandle rendering_;
  void* const steady_;
};

// Releasing an engine of the library's own silences the SDK. A shared one goes on calling whatever
// the library has not taken back.
class StressTest : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(, StressTest, testing::Bool(),
                         [](const auto& shared) { return shared.param ? "Shared" : "Owned"; });

TEST_P(StressTest, HostAndSdkWorkAtOnceUntilTheLibraryIsUnloaded) {
  const fs::path log_folder =
      fs::temp_directory_path() / ("kalo-stress-" + std::to_string(std::random_device()()));
  // Notes take a lock, which would put all calls in one order.
  standin::KeepNotes(false);
  first_frames.Set(0);
  for (Tally& tally : tallies) tally.events.Set(0);
  rtc::IRtcEngine* const shared = GetParam() ? rtc::createTavinRtcEngine() : nullptr;
  {
    const Loops sdk({RaiseEngineEvents, RaiseEngineEvents, RaisePlayerEvents, DeliverAudio,
                     [number = 0u]() mutable { DeliverVideo(number++); }});
    {
      const Library library;
      Host host(library, shared, log_folder);
      const Loops work(host.Tasks());
      work.Await(kRounds);
      first_frames.WaitFor(1);
    }
    // It stays, as it does until the process ends.
    EXPECT_TRUE(Library::IsLoaded());
    sdk.Await(2);
  }
  if (shared) rtc::IRtcEngine::release(/*sync=*/true);

  for (int slot = 0; slot < kSlots; ++slot) {
    EXPECT_GE(tallies[slot].events.get(), kRounds) << slot;
    EXPECT_EQ(tallies[slot].late_events.get(), 0) << slot;
  }
  EXPECT_EQ(standin::LiveObjects(), 0);
  EXPECT_TRUE(fs::exists(log_folder / "first" / "tavin-kalo.log"));
  // The library stays, and its log with it, which goes back to its default folder so that this
  // one can go.
  const Library library;
  library.KALO_EXPORT(InitKaloLogger)("", 0, KALO_LOG_LEVEL_INFO);
  fs::remove_all(log_folder);
}

}  // namespace
}  // namespace tavin::test
