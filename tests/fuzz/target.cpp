// Runs each input on an engine of its own, so that a finding repeats from its file alone. A step is
// a call, except for two names: "debug" turns the log up, and "reply" raises every event that takes
// a reply and answers it with the step's text.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "kalo/kalo.h"
#include "standin.h"
#include "steps.h"
#include "tavin/media_observers.h"
#include "tavin/rtc_engine.h"

namespace tavin::fuzz {
namespace {

using standin::FireHere;
using standin::Json;
using Pointer = Json::json_pointer;

// Drives the library's C interface with the steps of one input and aborts when a promise of the
// library is broken. For each input a Host makes an engine, a handler and a few players, runs the
// steps in order and is gone before the last check. The bits below, taken from a step's options
// byte, shape the call record, while TrustedParams mends addresses, lengths and log paths in its
// text. A "reply" step registers observers and raises their events, which OnEvent answers from the
// shared `reply`.
enum Option {
  kBufferCount = 3,  // Two bits, for 0, 1, 2 or 6 buffers.
  kNullBuffers = 4,
  kBorrowResult = 8,
  kNoLength = 16,
  kSpectraAsArrays = 32,
};

constexpr std::uint32_t kLogSize = 1 << 20;
// The recorder's id is known only once the host has made it, so an input writes this mark in its
// place.
constexpr std::string_view kRecorderMark = "$recorder";

// Each process has a folder of its own, so that fuzzers running side by side do not remove each
// other's logs.
const std::string log_folder = KALO_FUZZ_LOGS "/" + std::to_string(getpid()) + "/";
// Lent to calls that send, push or pull raw bytes, so the lengths in their params are held to its
// size.
std::uint8_t host_bytes[4096];
// Global because OnEvent is a plain function that gets nothing but the event.
std::string reply;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

bool Has(std::string_view name, std::string_view part) { return name.find(part) != name.npos; }

void OnEvent(EventRecord* event) {
  const std::string_view data(event->json_text, event->json_length);
  Require(data.empty() || Json::accept(data), "an event's data is JSON");
  // A long reply fills the buffer and leaves no NUL.
  if (event->result) reply.copy(event->result, KALO_REPLY_BUFFER_SIZE);
}

// Params in which what the library takes on trust is made true. All else stays as hostile as it is.
class TrustedParams {
 public:
  // `text_` is a reference, so the string must outlive this object. A text that is no JSON gives a
  // discarded value, in which Find finds nothing, so it goes on unchanged.
  explicit TrustedParams(const std::string& text)
      : text_(text), params_(Json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false)) {}

  void SetAddress(const char* where, const void* address) {
    // The number 0 stays, so the library still meets null addresses.
    if (Json* member = FindNumber(where); member && *member != 0) {
      Replace(*member, reinterpret_cast<std::uintptr_t>(address));
    }
  }

  void LimitLength(const char* where, int limit) {
    Json* member = FindNumber(where);
    if (!member || member->is_boolean()) return;
    // Compared as a double, so that huge numbers work too: with a limit of 4096, both -1 and 1e19
    // become 4096, and 100 stays.
    if (const double length = *member; length < 0 || length > limit) Replace(*member, limit);
  }

  void ConfineLogPath(const char* where) {
    Json* member = Find(where);
    if (!member || !member->is_string()) return;
    std::string path = *member;
    // Each pass turns the first dot of a pair into `_`, so "../a" becomes "_./a" and "..." becomes
    // "__.", and the path cannot climb out of the log folder.
    for (std::size_t at; (at = path.find("..")) != path.npos;) path[at] = '_';
    if (!path.empty()) Replace(*member, log_folder + path);
  }

  // Without a change the text goes out as it came, since a dump would tidy away repeated keys, odd
  // spacing and broken JSON.
  std::string text() const { return changed_ ? params_.dump() : text_; }

 private:
  Json* Find(const char* where) {
    const Pointer pointer(where);
    // The check comes first because operator[] with a pointer would add a missing member.
    return params_.contains(pointer) ? &params_[pointer] : nullptr;
  }
  Json* FindNumber(const char* where) {
    Json* member = Find(where);
    return member && (member->is_number() || member->is_boolean()) ? member : nullptr;
  }
  void Replace(Json& member, Json value) {
    member = std::move(value);
    changed_ = true;
  }

  const std::string& text_;
  Json params_;
  bool changed_ = false;
};

class Host {
 public:
  Host() {
    // The app type and the debug mode are the process's, and would last from input to input.
    Call("RtcEngine_setAppType", {{"appType", 0}});
    Call("RtcEngine_setParameters_3a2037f", {{"parameters", R"({"rtc.enable_debug_log":false})"}});
    Call("RtcEngine_createMediaPlayer");
    Call("MusicContentCenter_createMusicPlayer");
    recorder_ = Call("RtcEngine_createMediaRecorder_f779617", {{"info", Json::object()}})["result"];
  }
  ~Host() {
    // The engine goes first, since the host's calls have registered the handler with it.
    DestroyKaloApiEngine(engine_);
    DestroyKaloEventHandler(handler_);
  }

  void Run(const Step& step) {
    if (step.name == "debug") {
      return InitKaloLogger(log_folder.c_str(), kLogSize, KALO_LOG_LEVEL_DEBUG);
    }
    if (step.name == "reply") return RaiseEvents(step);

    const std::string text = MakeTrustworthy(step);
    // The options byte 'F' is 70: 70 & 3 is 2, which picks 2 buffers, and 70 & 4 is not 0, so both
    // are null.
    constexpr std::size_t kBufferCounts[] = {0, 1, 2, 6};
    std::vector<void*> buffers(kBufferCounts[step.options & kBufferCount],
                               step.options & kNullBuffers ? nullptr : BufferFor(step.name));
    std::uint32_t length = 0;
    ApiCallRecord record{step.name.c_str(),
                         text.c_str(),
                         static_cast<std::uint32_t>(step.options & kNoLength ? 0 : text.size()),
                         step.options & kBorrowResult ? nullptr : result_.data(),
                         buffers.data(),
                         &length,
                         static_cast<std::uint32_t>(buffers.size())};
    // A refusal is a fair answer to a hostile call; only one that returned KALO_OK owes valid
    // output.
    if (CallKaloApi(engine_, &record) != KALO_OK) return;
    // Reads `record.result` and not `result_`, because with kBorrowResult the record starts with
    // null and the library must have put a pointer of its own there.
    Require(Json::accept(record.result), "the output of a call that was carried out is JSON");
    if (Has(record.name, "getScreenCaptureSources")) {
      Call("RtcEngine_releaseScreenCaptureSources", Json::parse(record.result));
    }
  }

 private:
  Json Call(const char* name, const Json& params = {}) {
    const std::string text = params.dump();
    ApiCallRecord record{
        name,      text.c_str(), static_cast<std::uint32_t>(text.size()),     result_.data(),
        &handler_, nullptr,      Has(name, "_register") || Has(name, "_open")};
    Require(CallKaloApi(engine_, &record) == KALO_OK, name);
    return Json::parse(result_.data());
  }

  // Views and the like are never followed, so the handler serves for them too.
  void* BufferFor(std::string_view name) const {
    if (Has(name, "Sources")) return nullptr;
    return Has(name, "_send") || Has(name, "_push") || Has(name, "_pull") ? host_bytes : handler_;
  }

  std::string MakeTrustworthy(const Step& step) const {
    std::string text = step.text;
    if (const auto at = text.find(kRecorderMark); at != text.npos) {
      text.replace(at, kRecorderMark.size(), recorder_);
    }
    TrustedParams params(text);
    params.SetAddress("/event", handler_);
    params.SetAddress("/sources", nullptr);
    params.SetAddress("/source/provider", nullptr);
    if (BufferFor(step.name) == host_bytes) {
      for (const char* where :
           {"/data", "/imageBuffer", "/metadata", "/metadata/buffer", "/frame/buffer"}) {
        params.SetAddress(where, host_bytes);
      }
      params.LimitLength("/length", sizeof host_bytes);
      params.LimitLength("/metadata/size", sizeof host_bytes);
      // At most 4096 / 16 = 256 samples, times 4 bytes and 4 channels, come to just the 4096 bytes
      // of `host_bytes`.
      params.LimitLength("/frame/samplesPerChannel", sizeof host_bytes / (4 * 4));
      params.LimitLength("/frame/bytesPerSample", 4);
      params.LimitLength("/frame/channels", 4);
    }
    params.ConfineLogPath("/context/logConfig/filePath");
    if (Has(step.name, "setLogFile")) params.ConfineLogPath("/filePath");
    return params.text();
  }

  void RaiseEvents(const Step& step) {
    // Registers first, so that the events below have a handler to reach. Call passes the handler
    // along because these names contain "_register" or "_open".
    for (const char* name : {"MediaEngine_registerAudioFrameObserver_d873a64",
                             "MediaEngine_registerVideoFrameObserver_2cc0ef1",
                             "MediaEngine_registerVideoEncodedFrameObserver_d45d579",
                             "MediaEngine_registerFaceInfoObserver_0303ed6",
                             "RtcEngine_registerAudioSpectrumObserver_0406ea7",
                             "RtcEngine_registerMediaMetadataObserver_8701fec",
                             "MediaPlayer_openWithCustomSource_5131151"}) {
      Call(name, {{"playerId", 1}, {"startPos", 0}});
    }
    enableUseJsonArray(step.options & kSpectraAsArrays);
    // Set before the first event, as OnEvent copies its answer from here.
    reply = step.text;

    FireHere<media::IAudioFrameObserver>("media", [](auto& observer) {
      RawAudioFrame frame;
      observer.onRecordAudioFrame("room", frame);
      observer.onPlaybackAudioFrame("room", frame);
      observer.onMixedAudioFrame("room", frame);
      observer.onEarMonitoringAudioFrame(frame);
      observer.onPlaybackAudioFrameBeforeMixing("room", "user", frame);
      observer.onPlaybackAudioFrameBeforeMixing("room", 7, frame);
    });
    FireHere<media::IVideoFrameObserver>("media", [](auto& observer) {
      RawVideoFrame frame;
      observer.onCaptureVideoFrame(VideoSourceType::kCamera, frame);
      observer.onPreEncodeVideoFrame(VideoSourceType::kCamera, frame);
      observer.onMediaPlayerVideoFrame(frame, 1);
      observer.onRenderVideoFrame("room", 7, frame);
      observer.onTranscodedVideoFrame(frame);
    });
    FireHere<media::IVideoEncodedFrameObserver>("media", [](auto& observer) {
      observer.onEncodedVideoFrameReceived(7, host_bytes, sizeof host_bytes, {});
    });
    // The SDK's texts come from the network, so they are hostile too.
    FireHere<media::IFaceInfoObserver>("media",
                                       [](auto& observer) { observer.onFaceInfo(reply.c_str()); });
    FireHere<media::IAudioSpectrumObserver>("engine", [](auto& observer) {
      const float values[] = {-1, 0.5};
      const UserSpectrumInfo user{7, {values, 2}};
      observer.onLocalAudioSpectrum(user.spectrumData);
      observer.onRemoteAudioSpectrum(&user, 1);
    });
    FireHere<media::base::IMediaPlayerCustomDataProvider>("player1", [](auto& provider) {
      provider.onReadData(host_bytes, sizeof host_bytes);
      provider.onSeek(0, 0);
    });
    FireHere<rtc::IMetadataObserver>("engine", PullMetadata);
  }

  static void PullMetadata(rtc::IMetadataObserver& observer) {
    // A negative size counts as 0, and the buffer below stops at 4096 bytes even if the observer
    // claims 2147483647.
    const int size = std::max(observer.getMaxMetadataSize(), 0);
    // No queued packet is longer than the host's bytes.
    std::vector<std::uint8_t> buffer(std::min<std::size_t>(size, sizeof host_bytes));
    SideMetadataPacket packet{.buffer = buffer.data()};
    // The size is checked only while the packet still points to the buffer it was given.
    if (observer.onReadyToSendMetadata(packet, VideoSourceType::kCamera) &&
        packet.buffer == buffer.data()) {
      Require(std::cmp_less_equal(packet.size, size), "a packet fits the SDK's buffer");
    }
  }

  static constexpr EventHandlerCallbacks kCallbacks{OnEvent};

  // Members are initialized in this order and before the constructor's body, so its calls can
  // already use the handler, the engine and the result buffer.
  KaloEventHandlerHandle handler_ = CreateKaloEventHandler(&kCallbacks);
  const KaloEngineHandle engine_ = CreateKaloApiEngine(nullptr);
  std::vector<char> result_ = std::vector<char>(KALO_RESULT_BUFFER_SIZE);
  std::string recorder_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Keeps the SDK from raising frames and events by itself, at times that no input controls.
  standin::SetLively(false);
  standin::Reset();
  std::filesystem::remove_all(log_folder);
  // Also takes back the log level that a "debug" step of an earlier input may have left on.
  InitKaloLogger(log_folder.c_str(), kLogSize, KALO_LOG_LEVEL_CRITICAL);
  {
    // The inner block destroys the host, and with it the engine, before the live objects are
    // counted.
    Host host;
    for (const Step& step : ReadSteps(data, size)) host.Run(step);
  }
  Require(standin::LiveObjects() == 0, "no SDK object outlives the engine");
  return 0;
}

}  // namespace tavin::fuzz
