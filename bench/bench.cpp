// Measures the library through its exports, each figure against its floor: the least code that does
// the same work with the same libraries. Only the ratio within one run means anything.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "kalo/kalo.h"
#include "kalo/kalo_direct.h"
#include "standin.h"
#include "tavin/media_engine.h"
#include "tavin/rtc_engine.h"

namespace tavin::bench {
namespace {

using benchmark::DoNotOptimize;
using benchmark::State;
using standin::Json;

// Shared by the library's logger and the hand-written one in LoggedFloor, so that both start a new
// file after the same 5,242,880 bytes.
constexpr std::uint32_t kLogFileSize = 5 * 1024 * 1024;

struct Request {
  const char* name;
  std::string params;
};
const Request kMute{"RtcEngine_muteRemoteAudioStream_dbdc15a", R"({"uid":42,"mute":true})"};
const Request kJoin{
    "RtcEngine_joinChannel_f097389",
    R"({"token":")" + std::string(160, 't') + R"(","channelId":"lobby","info":"","uid":7})"};
// Alike in cost, and each in a module of its own.
const Request kOnePerModule[] = {
    {"RtcEngine_muteLocalAudioStream_5039d15", R"({"mute":true})"},
    {"LocalSpatialAudioEngine_muteLocalAudioStream_5039d15", R"({"mute":true})"},
    {"AudioDeviceManager_setPlaybackDeviceMute_5039d15", R"({"mute":true})"},
    {"MediaPlayerCacheManager_enableAutoRemoveCache_5039d15", R"({"enable":true})"},
};

// A figure that was got by failing would mean nothing.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::cerr << "failed: " << what << '\n';
  std::abort();
}

// Replaces the whole logger, so the last call decides the level. The path and the size stay the
// same.
void SetLogLevel(int level) { InitKaloLogger("logs/kalo", kLogFileSize, level); }

// An initialized engine with one event handler, logging warnings only.
class Host {
 public:
  // The member initializers have already created engine_ and handler_ when this body runs. The
  // handler travels as the one buffer of its call, and a call that fails ends the program.
  Host() {
    SetLogLevel(KALO_LOG_LEVEL_WARNING);
    Call({"RtcEngine_initialize_0320339", R"({"context":{"logConfig":{"level":2}}})"});
    Call({"RtcEngine_registerEventHandler_5fc0465", ""}, handler_);
  }
  // The engine goes first. It was given the handler, which must outlive whatever could still send
  // it an event.
  ~Host() {
    DestroyKaloApiEngine(engine_);
    DestroyKaloEventHandler(handler_);
  }

  // The output, until this thread's next call.
  const char* Call(const Request& request, void* buffer = nullptr) const {
    // One buffer for each thread, because Modules calls a single Host from four threads at once.
    // All hosts on one thread share it.
    static thread_local char output[KALO_RESULT_BUFFER_SIZE];
    // The record takes an array of buffers. Here that is the parameter itself, with a count of 1,
    // or of 0 when no buffer was passed.
    ApiCallRecord record{request.name,
                         request.params.c_str(),
                         static_cast<std::uint32_t>(request.params.size()),
                         output,
                         &buffer,
                         nullptr,
                         buffer ? 1u : 0u};
    Require(CallKaloApi(engine_, &record) == KALO_OK, request.name);
    return output;
  }

  std::uintptr_t NumberFrom(const char* name) const {
    return Json::parse(Call({name, ""}))["result"];
  }
  rtc::IRtcEngine* sdk() const {
    return reinterpret_cast<rtc::IRtcEngine*>(NumberFrom("RtcEngine_getNativeHandle"));
  }
  KaloEngineHandle engine() const { return engine_; }

 private:
  // The callback does no work of its own, so the event figures hold the delivery and not a host's
  // handling.
  static constexpr EventHandlerCallbacks kCallbacks{
      [](EventRecord* event) { DoNotOptimize(event); }};

  const KaloEngineHandle engine_ = CreateKaloApiEngine(nullptr);
  const KaloEventHandlerHandle handler_ = CreateKaloEventHandler(&kCallbacks);
};

template <class Observer>
void WithObserver(const char* label, auto use) {
  // The benchmark loop runs inside `use`, which must therefore run once: without an observer
  // nothing would be measured, and with two the same State would be walked twice.
  Require(standin::FireHere<Observer>(label, use) == 1, "the SDK holds one observer");
}

void Calls(State& state, const Request& request, int log_level) {
  const Host host;
  // Has to follow the construction of the Host, which sets the level to warning and would undo
  // this one. It also keeps the two setup calls out of a run at info level.
  SetLogLevel(log_level);
  for (auto _ : state) host.Call(request);
}

// Gives {"result":0}. Besides standing for the reply in the floors, it is the text that Players
// expects from a call that succeeded.
std::string ResultText() {
  Json output;
  output["result"] = 0;
  return output.dump();
}

std::string MuteByHand(const std::string& text) {
  // As the document is const, operator[] inserts nothing, so both keys must be present in the
  // text.
  const Json params = Json::parse(text);
  DoNotOptimize(params["uid"].get<uid_t>());
  DoNotOptimize(params["mute"].get<bool>());
  return ResultText();
}

// The call floor's work for a request of one boolean key.
std::string SwitchByHand(const std::string& text) {
  const Json params = Json::parse(text);
  // Takes the first member whatever its key, since the requests in kOnePerModule name theirs
  // "mute" or "enable".
  DoNotOptimize(params.front().get<bool>());
  return ResultText();
}

std::string JoinByHand(const std::string& text) {
  DoNotOptimize(Json::parse(text));
  return ResultText();
}

void CallFloor(State& state) {
  for (auto _ : state) DoNotOptimize(MuteByHand(kMute.params));
}

void LoggedFloor(State& state, const Request& request, std::string (*work)(const std::string&)) {
  // The same work goes through two sinks, console and rotating file, so each line is written
  // twice. The logger is a local one and never enters spdlog's registry.
  spdlog::logger log("floor", {std::make_shared<spdlog::sinks::stdout_sink_mt>(),
                               std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                                   "logs/floor.log", kLogFileSize, 3)});
  log.set_formatter(std::make_unique<spdlog::pattern_formatter>(
      "[%Y-%m-%d %H:%M:%S.%e][%t][%L][%s:%#] %v", spdlog::pattern_time_type::local, "\r\n"));
  // Info lies above debug, so both lines of a round are flushed at once. Without this they would
  // gather in a buffer and the floor would come out too low.
  log.flush_on(spdlog::level::debug);
  for (auto _ : state) {
    SPDLOG_LOGGER_INFO(&log, "api name {} params \"{}\"", request.name, request.params);
    const std::string output = work(request.params);
    SPDLOG_LOGGER_INFO(&log, "api name {} result {} outdata {}", request.name, 0, output);
  }
}

void Event(State& state) {
  const Host host;
  // The loop sits inside the callback, so finding the observer is paid once and stays out of the
  // timing.
  WithObserver<rtc::IRtcEngineEventHandlerEx>("engine", [&](auto& handler) {
    for (auto _ : state) handler.onUserJoined({"lobby", 7}, 42, 250);
  });
}

void EventFloor(State& state) {
  for (auto _ : state) {
    Json data;
    Json& connection = data["connection"];
    connection["channelId"] = "lobby";
    connection["localUid"] = 7u;
    data["remoteUid"] = 42u;
    data["elapsed"] = 250;
    DoNotOptimize(data.dump());
  }
}

void Direct(State& state) {
  const Host host;
  // Fetched before the loop, because it goes through a JSON call that would otherwise be timed
  // with the push.
  rtc::IRtcEngine* const sdk = host.sdk();
  const KaloRawAudioFrame frame{};
  for (auto _ : state) Require(IMediaEngine_PushAudioFrame(sdk, &frame, 0) == 0, "push");
}

void DirectFloor(State& state) {
  const Host host;
  rtc::IRtcEngine* const sdk = host.sdk();
  RawAudioFrame frame;
  // Makes the compiler treat the frame's contents as unknown, so that it can't reduce the copy in
  // the loop to constants.
  DoNotOptimize(frame);
  for (auto _ : state) {
    void* object = nullptr;
    sdk->queryInterface(InterfaceId::kMediaEngine, &object);
    auto* const media = static_cast<media::IMediaEngine*>(object);
    const RawAudioFrame copy = frame;
    Require(media->pushAudioFrame(copy, 0) == 0, "push");
    media->release();
  }
}

// A three-plane picture in one block: 1920 * 1080 = 2,073,600 bytes of Y, then 518,400 each of U
// and V, which makes 3,110,400 or 3/2 of the first. The frames from As point into `bytes`, so a
// Picture must outlive them.
struct Picture {
  static constexpr int kWidth = 1920;
  static constexpr int kHeight = 1080;

  // Works for the SDK's frame and for the host's.
  template <class Frame>
  Frame As() {
    Frame frame{};
    frame.width = frame.yStride = kWidth;
    frame.height = kHeight;
    frame.uStride = frame.vStride = kWidth / 2;
    frame.yBuffer = bytes.data();
    frame.uBuffer = frame.yBuffer + kWidth * kHeight;
    frame.vBuffer = frame.uBuffer + kWidth * kHeight / 4;
    return frame;
  }

  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kWidth * kHeight * 3 / 2, 1);
};

void Frame(State& state) {
  const Host host;
  const KaloRenderingHandle rendering = CreateKaloRtcRendering(host.engine());
  // The key has to be there before the first frame arrives, and the same configuration is used
  // below to fetch the picture.
  AddVideoFrameCacheKey(rendering, &EmptyKaloRtcVideoFrameConfig);
  Picture source, target;
  auto in = source.As<RawVideoFrame>();
  in.type = PixelFormat::kThreePlanes;
  auto out = target.As<CachedVideoFrame>();
  WithObserver<media::IVideoFrameObserver>("renderers", [&](auto& renderer) {
    // The first frame allocates the cache.
    renderer.onCaptureVideoFrame(VideoSourceType::kCamera, in);
    for (auto _ : state) {
      renderer.onCaptureVideoFrame(VideoSourceType::kCamera, in);
      // Set back in each round, so that a true left by the round before can't pass for a new
      // frame.
      bool is_new = false;
      GetVideoFrameCache(rendering, &EmptyKaloRtcVideoFrameConfig, &out, &is_new);
      Require(is_new, "the frame is copied");
    }
  });
  // The rendering was made from the host's engine, so it is freed here, before the Host's
  // destructor takes the engine down.
  FreeKaloRtcRendering(rendering);
}

// Two copies a round, as a frame goes from the source into the cache and from there to the host's
// memory: 6,220,800 bytes in all.
void FrameFloor(State& state) {
  Picture source, cache, target;
  for (auto _ : state) {
    DoNotOptimize(std::memcpy(cache.bytes.data(), source.bytes.data(), source.bytes.size()));
    DoNotOptimize(std::memcpy(target.bytes.data(), cache.bytes.data(), cache.bytes.size()));
  }
}

void Players(State& state, int count) {
  const Host host;
  std::vector<std::uintptr_t> ids(count);
  // The request below names the player in the middle: ids[500] out of 1000, and ids[0] when there
  // is one.
  for (auto& id : ids) id = host.NumberFrom("RtcEngine_createMediaPlayer");
  // Padded, so that a longer id costs the parser no more bytes.
  const Request pause{"MediaPlayer_pause", fmt::format(R"({{"playerId":{:8}}})", ids[count / 2])};
  // Call checks just the return code, while the player's own result stands in the output. One look
  // before the loop is enough and costs the timing nothing.
  Require(host.Call(pause) == ResultText(), "the player is found");
  for (auto _ : state) host.Call(pause);
}

// Each of four threads keeps to its own module.
void Modules(State& state) {
  // Static, because the benchmark library runs this function once on each thread and all of them
  // need the same Host.
  static std::unique_ptr<Host> host;
  // The threads wait for each other at the start and at the end of the loop. So the others may
  // touch `host` only inside it, and thread 0 can create it before and destroy it after.
  if (state.thread_index() == 0) host = std::make_unique<Host>();
  const Request& request = kOnePerModule[state.thread_index()];
  for (auto _ : state) host->Call(request);
  if (state.thread_index() == 0) host.reset();
}

// The same requests by hand on as many threads, which share what the machine shares.
void ModulesFloor(State& state) {
  const Request& request = kOnePerModule[state.thread_index()];
  for (auto _ : state) DoNotOptimize(SwitchByHand(request.params));
}

struct Figure {
  std::string name;
  std::function<void(State&)> ours;
  std::function<void(State&)> floor;
  int threads = 1;
};

// The floor of "players" is no hand-written code but the same call with one player, so its ratio
// shows what the other 999 cost. "threads" takes its count from the array that the threads index,
// which keeps them within its bounds.
const Figure kFigures[] = {
    {"call", [](State& s) { Calls(s, kMute, KALO_LOG_LEVEL_WARNING); }, CallFloor},
    {"call_logged", [](State& s) { Calls(s, kMute, KALO_LOG_LEVEL_INFO); },
     [](State& s) { LoggedFloor(s, kMute, MuteByHand); }},
    {"call_masked", [](State& s) { Calls(s, kJoin, KALO_LOG_LEVEL_INFO); },
     [](State& s) { LoggedFloor(s, kJoin, JoinByHand); }},
    {"event", Event, EventFloor},
    {"direct", Direct, DirectFloor},
    {"frame", Frame, FrameFloor},
    {"players", [](State& s) { Players(s, 1000); }, [](State& s) { Players(s, 1); }},
    {"threads", Modules, ModulesFloor, std::size(kOnePerModule)},
};

// Keeps each repetition as the wall time that one thread takes for a round.
class Timings final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean and the median,
      // which must not be counted as further samples.
      if (run.run_type != Run::RT_Iteration) continue;
      // The key is the bare name given at registration, without the suffixes for threads or
      // repetitions, so Main can look it up. Multiplying undoes the division among threads: 250 ns
      // reported for four threads are 1000 ns for a round on each.
      nanoseconds_[run.run_name.function_name].push_back(run.GetAdjustedRealTime() * run.threads);
    }
  }

  bool Has(const std::string& name) const { return nanoseconds_.contains(name); }

  // The mean of the middle half. A shared machine stalls, which spoils a mean, and swings between
  // two speeds, which makes a median jump.
  double Typical(const std::string& name) const {
    std::vector<double> times = nanoseconds_.at(name);
    std::sort(times.begin(), times.end());
    // Of 150 repetitions, 37 are dropped at either end and the 76 between them are averaged. With
    // fewer than four, none is dropped.
    const std::size_t quarter = times.size() / 4;
    return std::accumulate(times.begin() + quarter, times.end() - quarter, 0.0) /
           (times.size() - 2 * quarter);
  }

 private:
  std::map<std::string, std::vector<double>> nanoseconds_;
};

long ResidentKilobytes() {
  long total_pages = 0, resident_pages = 0;
  // The file counts in pages, total size first. That number is read only to get to the second, the
  // resident pages.
  std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE) / 1024;
}

long GrowthOverAMillionRounds() {
  const Host host;
  long growth = 0;
  WithObserver<rtc::IRtcEngineEventHandlerEx>("engine", [&](auto& handler) {
    const auto run = [&](int rounds) {
      for (int i = 0; i < rounds; ++i) {
        host.Call(kMute);
        handler.onUserJoined({"lobby", 7}, 42, i);
      }
      return ResidentKilobytes();
    };
    // The first rounds fill caches and buffers that stay, so the baseline is taken after 10,000 of
    // them. What is added later grows with the number of calls.
    const long warm = run(10'000);
    growth = run(1'000'000) - warm;
  });
  return growth;
}

void Main() {
  standin::KeepNotes(false);
  standin::SetLively(false);
  for (const Figure& figure : kFigures) {
    const auto add = [](const std::string& name, const auto& body, int threads) {
      // New threads take milliseconds to spread over the cores, so their runs are longer.
      benchmark::RegisterBenchmark(name.c_str(), body)
          ->Threads(threads)
          ->UseRealTime()
          ->MinTime(threads == 1 ? 0.01 : 0.1)
          ->Repetitions(150);
    };
    add(figure.name, figure.ours, figure.threads);
    // The suffix ties a floor to its figure: the report below looks up both names.
    add(figure.name + " floor", figure.floor, figure.threads);
  }

  // The console sinks write to standard output, and a terminal would be all that is measured.
  std::FILE* const report = fdopen(dup(STDOUT_FILENO), "w");
  // `report` already holds a duplicate of the real standard output, so it still reaches the
  // terminal. The other order would send the report to /dev/null as well.
  dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
  // First, while the heap has no freed memory for a leak to hide in.
  const long growth = GrowthOverAMillionRounds();
  Timings timings;
  benchmark::RunSpecifiedBenchmarks(&timings);

  std::string ratios;
  for (const Figure& figure : kFigures) {
    // A filter on the command line can leave figures out, and these have no times to look up.
    if (!timings.Has(figure.name)) continue;
    const double ours = timings.Typical(figure.name);
    const double floor = timings.Typical(figure.name + " floor");
    fmt::print(report, "{:12}{:10.0f} ns, floor{:10.0f} ns\n", figure.name, ours, floor);
    ratios += fmt::format("{} {:.2f}\n", figure.name, ours / floor);
  }
  fmt::print(report, "resident memory grew by {} KiB over a million calls and events\n\n{}", growth,
             ratios);
  std::fclose(report);
}

}  // namespace
}  // namespace tavin::bench

int main(int argc, char** argv) {
  // Takes the library's own flags, such as the filter, out of argv before Main runs the
  // benchmarks.
  benchmark::Initialize(&argc, argv);
  tavin::bench::Main();
}
