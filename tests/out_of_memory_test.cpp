// A 32-bit host near the end of its address space, while events and frames flow: each call must
// answer a code, each creator null or a handle, and all must work again once memory is back. Each
// case runs in a process of its own, since what fails first in a process is the runtime's lazy
// state, and a case in a process that has seen an allocation fail would not find it.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "kalo/kalo.h"
#include "standin.h"
#include "standin_music.h"
#include "tavin/media_observers.h"
#include "tavin/music_content_center.h"

namespace tavin::test {
namespace {

using namespace std::chrono_literals;

std::atomic<int> events = 0;
void CountEvent(EventRecord*) { events.fetch_add(1, std::memory_order_relaxed); }

// The host's buffers, made before memory runs short: the host allocates nothing then. One for
// each thread that calls at once.
constexpr int kMostThreads = 9;
char buffers[kMostThreads][KALO_RESULT_BUFFER_SIZE];

// One call, with the library's buffer or the host's; the output stays in the record.
struct Call {
  int operator()(const char* name, std::string_view params) {
    record = {name, params.data(), params.size(), buffer, nullptr, nullptr, 0};
    if (handler) {
      record.buffers = &handler;
      record.num_buffers = 1;
    }
    return CallKaloApi(engine, &record);
  }

  KaloEngineHandle engine;
  // The host's, or null for the library's.
  char* buffer = nullptr;
  void* handler = nullptr;
  ApiCallRecord record{};
};

// What a case does while memory is short, and again once it is back.
struct Case {
  const char* name;
  // -2 when memory ran out, 0 otherwise. Null for the case that destroys the engine and its
  // handler while memory is short, and starts new ones once it is back.
  int (*run)(KaloEngineHandle engine);
};

std::string ManySmallMembers() {
  std::string text = R"({"parameters":"{}")";
  for (int i = 0; text.size() < KALO_MAX_PARAMS_LENGTH - 32; ++i) {
    text += ",\"m" + std::to_string(i) + "\":0";
  }
  return text + "}";
}

std::string OneLongString() {
  return R"({"parameters":")" + std::string(KALO_MAX_PARAMS_LENGTH - 20, 'x') + "\"}";
}

const std::string many_small_members = ManySmallMembers();
const std::string one_long_string = OneLongString();

int QueryCodecs(KaloEngineHandle engine, char* buffer) {
  Call call{engine, buffer};
  const int code = call("RtcEngine_queryCodecCapability_ddf4f31", R"({"size":65536})");
  // The host's buffer cannot hold 65,536 entries.
  return buffer && code == KALO_ERROR_BUFFER_TOO_SMALL ? KALO_OK : code;
}

int GetCaches(KaloEngineHandle engine, char* buffer) {
  Call call{engine, buffer};
  const int code = call("MusicContentCenter_getCaches_c4f9978", R"({"cacheInfoSize":65536})");
  return code == KALO_ERROR_BUFFER_TOO_SMALL ? KALO_OK : code;
}

int SetParameters(KaloEngineHandle engine, const std::string& params) {
  return Call{engine}("RtcEngine_setParameters_3a2037f", params);
}

// The creators: 0 for a handle, -2 for null.
int MakeHandler(KaloEngineHandle) {
  const EventHandlerCallbacks callbacks{CountEvent};
  const KaloEventHandlerHandle handler = CreateKaloEventHandler(&callbacks);
  DestroyKaloEventHandler(handler);
  return handler ? KALO_OK : KALO_ERROR_INVALID_ARGUMENT;
}

int MakeRendering(KaloEngineHandle engine) {
  const KaloRenderingHandle rendering = CreateKaloRtcRendering(engine);
  FreeKaloRtcRendering(rendering);
  return rendering ? KALO_OK : KALO_ERROR_INVALID_ARGUMENT;
}

int GetVersion(KaloEngineHandle engine) {
  return Call{engine}("RtcEngine_getVersion_915cb25", "{}");
}

// Spectra of many users, written as arrays of values, which the library builds as the SDK calls.
int FireSpectra(KaloEngineHandle) {
  // Outside the heap, since the host allocates nothing while memory is short.
  static float values[1024];
  static UserSpectrumInfo users[256];
  std::fill(std::begin(values), std::end(values), 0.5f);
  std::fill(std::begin(users), std::end(users),
            UserSpectrumInfo{7, {values, static_cast<int32_t>(std::size(values))}});
  enableUseJsonArray(true);
  standin::FireHere<media::IAudioSpectrumObserver>("engine", [](auto& observer) {
    observer.onLocalAudioSpectrum(users[0].spectrumData);
    observer.onRemoteAudioSpectrum(users, static_cast<uint32_t>(std::size(users)));
  });
  enableUseJsonArray(false);
  return KALO_OK;
}

// The SDK's lists of the music centre, made before memory runs short, as the SDK made them.
const ChartEntry kChart{"a chart whose name is too long to sit inside its string", 1};
const CatalogTrack kTrack{.songCode = 7, .name = "a song whose name is too long to sit inside"};
const auto kCharts = standin::MakeCharts(std::vector<const ChartEntry*>(2000, &kChart));
const auto kTracks = standin::MakeTracks(std::vector<const CatalogTrack*>(2000, &kTrack));

int FireMusicLists(KaloEngineHandle) {
  standin::FireHere<rtc::IMusicContentCenterEventHandler>("center", [](auto& handler) {
    handler.onMusicChartsResult("r", kCharts, 0);
    handler.onMusicCollectionResult("r", kTracks, 0);
  });
  return KALO_OK;
}

const Case kCases[] = {
    {"codecs in the library's buffer", [](KaloEngineHandle e) { return QueryCodecs(e, nullptr); }},
    {"codecs in the host's buffer", [](KaloEngineHandle e) { return QueryCodecs(e, buffers[0]); }},
    {"caches in the host's buffer", [](KaloEngineHandle e) { return GetCaches(e, buffers[0]); }},
    {"1 MiB of small members",
     [](KaloEngineHandle e) { return SetParameters(e, many_small_members); }},
    {"1 MiB in one string", [](KaloEngineHandle e) { return SetParameters(e, one_long_string); }},
    {"an event handler", MakeHandler},
    {"a rendering", MakeRendering},
    {"the version", GetVersion},
    {"audio spectra as arrays", FireSpectra},
    {"the music centre's lists", FireMusicLists},
    {"the destruction of the engine, its player and recorder, and the handler", nullptr},
};

// Takes the address space down to `megabytes`, in one piece, and with none the heaps too: the C
// heap, and every other but the system's own, the library's among them.
class Squeeze {
 public:
  explicit Squeeze(int megabytes) {
    blocks_.reserve(1 << 16);
    // Before memory runs short, since the host allocates nothing then.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(heaps.size(), heaps.data()));
    if (!megabytes) heap_.reserve(1 << 16);
    void* const hole =
        megabytes ? VirtualAlloc(nullptr, megabytes << 20, MEM_RESERVE, PAGE_NOACCESS) : nullptr;
    // Committed, as a host's own buffers are; under Wine, reserving alone leaves the same.
    for (SIZE_T size = 1 << 30; size >= 1 << 16; size /= 2) {
      while (void* block = VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {
        blocks_.push_back(block);
      }
    }
    if (hole) {
      VirtualFree(hole, 0, MEM_RELEASE);
      return;
    }
    Fill(nullptr);
    for (const HANDLE heap : heaps) {
      if (heap != GetProcessHeap()) Fill(heap);
    }
  }
  ~Squeeze() {
    for (const auto& [heap, block] : heap_) {
      if (heap) {
        HeapFree(heap, 0, block);
      } else {
        std::free(block);
      }
    }
    for (void* block : blocks_) VirtualFree(block, 0, MEM_RELEASE);
  }

 private:
  // The C heap's functions for null.
  void Fill(HANDLE heap) {
    for (std::size_t size = 1 << 20; size >= 8; size /= 2) {
      while (heap_.size() < heap_.capacity()) {
        void* const block = heap ? HeapAlloc(heap, 0, size) : std::malloc(size);
        if (!block) break;
        heap_.emplace_back(heap, block);
      }
    }
  }

  std::vector<void*> blocks_;
  std::vector<std::pair<HANDLE, void*>> heap_;
};

int Run(KaloEngineHandle engine, const char* name, std::string_view params, void* handler) {
  Call call{engine};
  call.handler = handler;
  return call(name, params);
}

void WaitForEvents(int count) {
  const int target = events + count;
  for (int i = 0; i < 300 && events < target; ++i) std::this_thread::sleep_for(10ms);
}

// Says what the calls after the squeeze answered, and whether events flow again.
bool SayRecovery(int back) {
  std::printf("back %d\n", back);
  const int before = events;
  WaitForEvents(10);
  const bool flowing = events - before >= 10;
  std::printf("events %s\n", flowing ? "flowing" : "stopped");
  return flowing;
}

// A host's handler and engine, which it starts with video so that frames flow.
class Host {
 public:
  Host() : handler_(CreateKaloEventHandler(&callbacks_)), engine_(CreateKaloApiEngine(nullptr)) {}
  Host(const Host&) = delete;
  ~Host() {
    DestroyKaloApiEngine(engine_);
    DestroyKaloEventHandler(handler_);
  }

  // The join's code.
  int Start() {
    Run(engine_, "RtcEngine_registerEventHandler_5fc0465", "{}", handler_);
    Run(engine_, "RtcEngine_initialize_0320339", R"({"context":{"appId":"a"}})", nullptr);
    Run(engine_, "MediaEngine_registerVideoFrameObserver_2cc0ef1", "{}", handler_);
    Run(engine_, "RtcEngine_registerAudioSpectrumObserver_0406ea7", "{}", handler_);
    Run(engine_, "MusicContentCenter_registerEventHandler_ae49451", "{}", handler_);
    Run(engine_, "MusicContentCenter_initialize_df70304", R"({"configuration":{}})", nullptr);
    Video(true);
    return Run(engine_, "RtcEngine_joinChannel_f097389", R"({"channelId":"c","uid":7})", nullptr);
  }

  void Video(bool on) {
    Run(engine_, on ? "RtcEngine_enableVideo" : "RtcEngine_disableVideo", "", nullptr);
    Run(engine_, on ? "RtcEngine_startPreview" : "RtcEngine_stopPreview", "", nullptr);
  }

  void MakePlayerAndRecorder() {
    Run(engine_, "RtcEngine_createMediaPlayer", "", nullptr);
    Run(engine_, "RtcEngine_createMediaRecorder_f779617", R"({"info":{"channelId":"c","uid":7}})",
        nullptr);
  }

  KaloEngineHandle engine() const { return engine_; }

 private:
  const EventHandlerCallbacks callbacks_{CountEvent};
  void* const handler_;
  const KaloEngineHandle engine_;
};

// Ends the process should the squeeze not end in time, since a call or a destruction that hangs
// would otherwise hold the parent without saying which.
class Watchdog {
 public:
  Watchdog()
      : done_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), thread_([this] {
          if (WaitForSingleObject(done_, 60'000) == WAIT_OBJECT_0) return;
          const char text[] = "hung\n";
          DWORD written = 0;
          WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, sizeof(text) - 1, &written, nullptr);
          TerminateProcess(GetCurrentProcess(), 3);
        }) {}
  Watchdog(const Watchdog&) = delete;
  ~Watchdog() {
    SetEvent(done_);
    thread_.join();
    CloseHandle(done_);
  }

 private:
  const HANDLE done_;
  std::thread thread_;
};

// The child: prints the code of each step, so that the parent sees how far it came.
int RunCase(const Case& test, int megabytes) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  // Its notes of each call would allocate in the stand-in, which no SDK does.
  standin::KeepNotes(false);
  auto host = std::make_unique<Host>();
  std::printf("started %d\n", host->Start());
  // What the engine's destruction takes down with it.
  if (!test.run) host->MakePlayerAndRecorder();
  WaitForEvents(10);
  int short_codes[2] = {};
  // The stand-in's own runtime cannot throw from a full heap, as the library's could not, so its
  // frames stop then. With notes off, its calls allocate nothing.
  const bool heap_full = megabytes == 0;
  if (heap_full) {
    host->Video(false);
    std::this_thread::sleep_for(100ms);
  }
  {
    const Watchdog watchdog;
    std::printf("squeezing\n");
    const Squeeze squeeze(megabytes);
    if (test.run) {
      short_codes[0] = test.run(host->engine());
      // Frames go on arriving while memory is short.
      std::this_thread::sleep_for(200ms);
      short_codes[1] = test.run(host->engine());
    } else {
      host.reset();
    }
  }
  std::printf("short %d %d\n", short_codes[0], short_codes[1]);
  int back = 0;
  if (!host) {
    host = std::make_unique<Host>();
    back = host->Start();
  } else {
    if (heap_full) host->Video(true);
    back = test.run(host->engine());
  }
  const bool flowing = SayRecovery(back);
  host.reset();
  const bool clean = (short_codes[0] == 0 || short_codes[0] == KALO_ERROR_INVALID_ARGUMENT) &&
                     (short_codes[1] == 0 || short_codes[1] == KALO_ERROR_INVALID_ARGUMENT);
  if (!clean || back != 0 || !flowing) return 1;
  std::printf("passed\n");
  return 0;
}

// What each host thread calls in turn: the codec list, the caches, 1 MiB of members, the version.
int CallInTurn(KaloEngineHandle engine, int turn, char* buffer) {
  switch (turn % 4) {
    case 0:
      return QueryCodecs(engine, nullptr);
    case 1:
      return GetCaches(engine, buffer);
    case 2:
      return SetParameters(engine, many_small_members);
    default:
      return GetVersion(engine);
  }
}

// One host thread: it calls once before memory runs short, unless it is to enter for the first
// time while it is short, then in turns while it is. It keeps its codes where nothing allocates.
class HostThread {
 public:
  static constexpr int kShortTurns = 12;

  HostThread(KaloEngineHandle engine, int index, bool enters_late, HANDLE go)
      : engine_(engine), buffer_(buffers[index]), enters_late_(enters_late), go_(go) {
    thread_ = std::thread([this] { Run(); });
    while (!ready_) std::this_thread::sleep_for(1ms);
  }
  HostThread(const HostThread&) = delete;
  ~HostThread() { thread_.join(); }

  bool done() const { return done_; }
  // 0 or -2 for every call made while memory was short.
  bool Clean() const {
    return std::all_of(std::begin(codes_), std::end(codes_), [](int code) {
      return code == KALO_OK || code == KALO_ERROR_INVALID_ARGUMENT;
    });
  }
  int Answered(int code) const { return std::count(std::begin(codes_), std::end(codes_), code); }

 private:
  void Run() {
    if (!enters_late_) CallInTurn(engine_, 3, buffer_);
    ready_ = true;
    WaitForSingleObject(go_, INFINITE);
    // A little after the others have begun.
    if (enters_late_) Sleep(20);
    for (int turn = 0; turn < kShortTurns; ++turn)
      codes_[turn] = CallInTurn(engine_, turn, buffer_);
    done_ = true;
  }

  const KaloEngineHandle engine_;
  char* const buffer_;
  const bool enters_late_;
  const HANDLE go_;
  int codes_[kShortTurns] = {};
  std::atomic<bool> ready_ = false;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

// The child of the threads' case: `count` host threads calling at once while every heap is full
// and frames flow, and one more entering for the first time meanwhile.
int RunThreads(int count) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  standin::KeepNotes(false);
  auto host = std::make_unique<Host>();
  std::printf("started %d\n", host->Start());
  WaitForEvents(10);
  const HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::vector<std::unique_ptr<HostThread>> threads;
  for (int index = 0; index <= count; ++index) {
    threads.push_back(std::make_unique<HostThread>(host->engine(), index, index == count, go));
  }
  {
    const Watchdog watchdog;
    std::printf("squeezing\n");
    const Squeeze squeeze(0);
    SetEvent(go);
    while (!std::all_of(threads.begin(), threads.end(), [](const auto& t) { return t->done(); })) {
      Sleep(5);
    }
  }
  bool clean = true;
  for (std::size_t index = 0; index < threads.size(); ++index) {
    std::printf("thread %d: %d answered 0, %d answered -2\n", static_cast<int>(index),
                threads[index]->Answered(KALO_OK),
                threads[index]->Answered(KALO_ERROR_INVALID_ARGUMENT));
    clean = clean && threads[index]->Clean();
  }
  threads.clear();
  // Every call works again, on a thread that has been in and on one that is new.
  int back = 0;
  for (int turn = 0; turn < 4; ++turn) back |= CallInTurn(host->engine(), turn, buffers[0]);
  std::thread([&] {
    for (int turn = 0; turn < 4; ++turn) back |= CallInTurn(host->engine(), turn, buffers[0]);
  }).join();
  const bool flowing = SayRecovery(back);
  host.reset();
  CloseHandle(go);
  if (!clean || back != 0 || !flowing) return 1;
  std::printf("passed\n");
  return 0;
}

// This program, started on one case.
class Child {
 public:
  explicit Child(const std::string& arguments) {
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string command = "\"" + std::string(program) + "\" " + arguments;
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE write = nullptr, write_error = nullptr;
    // Room for all that it prints: the children are read one after another, and the library leaves
    // its lines out of an output that holds them.
    CreatePipe(&read_, &write, &inherit, 1 << 20);
    CreatePipe(&read_error_, &write_error, &inherit, 0);
    SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(read_error_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write_error;
    CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                   &process_);
    CloseHandle(write);
    CloseHandle(write_error);
  }
  Child(const Child&) = delete;
  ~Child() {
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    CloseHandle(read_);
    CloseHandle(read_error_);
  }

  // Everything that it printed, once it has ended.
  std::string Output() { return ReadAll(read_); }
  // And to standard error, which the library never writes to: read after the rest, since it
  // should hold nothing.
  std::string Errors() { return ReadAll(read_error_); }

  DWORD ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (!process_.hProcess) return code;
    WaitForSingleObject(process_.hProcess, INFINITE);
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  static std::string ReadAll(HANDLE pipe) {
    std::string output;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(pipe, chunk, sizeof(chunk), &got, nullptr) && got > 0) {
      output.append(chunk, got);
    }
    return output;
  }

  HANDLE read_ = nullptr;
  HANDLE read_error_ = nullptr;
  PROCESS_INFORMATION process_{};
};

// The child's own lines and the library's errors, without the lines of each event.
std::string Steps(const std::string& output) {
  std::string steps;
  for (std::size_t at = 0, end; at < output.size(); at = end + 1) {
    end = std::min(output.find('\n', at), output.size());
    const std::string_view line(output.data() + at, end - at);
    if (!line.starts_with('[') || line.find("][E]") != line.npos) (steps += line) += '\n';
  }
  return steps;
}

TEST(OutOfMemory, EveryCallAnswersAndRecovers) {
  constexpr int kCount = std::size(kCases);
  // The cases of one amount run at once, each in its own address space.
  for (const int megabytes : {0, 2, 4, 8, 16, 24, 32}) {
    std::vector<std::unique_ptr<Child>> children;
    for (int index = 0; index < kCount; ++index) {
      children.push_back(
          std::make_unique<Child>(std::to_string(index) + " " + std::to_string(megabytes)));
    }
    for (int index = 0; index < kCount; ++index) {
      const std::string output = children[index]->Output();
      SCOPED_TRACE(std::string(kCases[index].name) + " with " + std::to_string(megabytes) +
                   " MB left\n" + Steps(output));
      EXPECT_EQ(children[index]->ExitCode(), 0u);
      EXPECT_EQ(children[index]->Errors(), "");
      // Wine may give a crashed child's code as 0.
      EXPECT_NE(output.find("\npassed"), std::string::npos);
      // A call that memory failed says so in the log.
      if (output.find("short -2") != std::string::npos) {
        EXPECT_NE(output.find("std::bad_alloc"), std::string::npos);
      }
    }
  }
}

// Many host threads at once, each of which the library must answer with a code while every heap
// is full, a thread that has never entered among them; then all recovers.
TEST(OutOfMemory, ManyThreadsAnswerAndRecover) {
  constexpr int kRuns = 20;
  // Ten at once, each in its own address space.
  constexpr int kAtOnce = 10;
  for (const int count : {2, 8}) {
    for (int first = 0; first < kRuns; first += kAtOnce) {
      std::vector<std::unique_ptr<Child>> children;
      for (int run = 0; run < kAtOnce; ++run) {
        children.push_back(std::make_unique<Child>("threads " + std::to_string(count)));
      }
      for (int run = 0; run < kAtOnce; ++run) {
        const std::string output = children[run]->Output();
        SCOPED_TRACE(std::to_string(count) + " threads, run " + std::to_string(first + run) + "\n" +
                     Steps(output));
        EXPECT_EQ(children[run]->ExitCode(), 0u);
        EXPECT_EQ(children[run]->Errors(), "");
        EXPECT_NE(output.find("\npassed"), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace tavin::test

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "threads") {
    return tavin::test::RunThreads(std::atoi(argv[2]));
  }
  if (argc == 3)
    return tavin::test::RunCase(tavin::test::kCases[std::atoi(argv[1])], std::atoi(argv[2]));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
