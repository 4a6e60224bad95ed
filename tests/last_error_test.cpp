// A host may read its thread's last error after any call, and the library's own calls are none of
// its business: every export leaves it as it was, on a thread's first entry too.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <thread>

#include "host.h"
#include "kalo/kalo_direct.h"

namespace tavin::test {
namespace {

// Neither 0 nor any code that the library's own calls would leave.
constexpr DWORD kHostsError = 0x2A2A2A;

class LastErrorTest : public HostTest {};

TEST_F(LastErrorTest, EveryExportLeavesTheHostsLastError) {
  Initialize();
  void* const sdk = reinterpret_cast<void*>(
      Call("RtcEngine_getNativeHandle").json()["result"].get<std::uintptr_t>());
  const KaloRtcVideoFrameConfig camera = EmptyKaloRtcVideoFrameConfig;
  KaloEngineHandle created = nullptr;
  KaloEventHandlerHandle handler = nullptr;
  KaloRenderingHandle rendering = nullptr;
  const EventHandlerCallbacks callbacks{[](EventRecord*) {}};
  const auto call = [&](const char* name, const char* params) {
    ApiCallRecord record{
        name, params, static_cast<uint32_t>(std::strlen(params)), nullptr, nullptr, nullptr, 0};
    return CallKaloApi(engine_, &record);
  };
  const struct {
    const char* name;
    std::function<void()> run;
  } kExports[] = {
      {"CreateKaloApiEngine", [&] { created = CreateKaloApiEngine(nullptr); }},
      {"DestroyKaloApiEngine", [&] { DestroyKaloApiEngine(created); }},
      {"CallKaloApi answering 0",
       [&] { EXPECT_EQ(call("RtcEngine_getVersion_915cb25", "{}"), 0); }},
      {"CallKaloApi answering -2",
       [&] { EXPECT_EQ(call("RtcEngine_joinChannel_f097389", "{"), -2); }},
      {"CallKaloApi answering -4", [&] { EXPECT_EQ(call("Nothing_atAll", "{}"), -4); }},
      {"CallKaloApi without an engine", [&] { CallKaloApi(nullptr, nullptr); }},
      {"CreateKaloEventHandler", [&] { handler = CreateKaloEventHandler(&callbacks); }},
      {"DestroyKaloEventHandler", [&] { DestroyKaloEventHandler(handler); }},
      {"CreateKaloRtcRendering", [&] { rendering = CreateKaloRtcRendering(engine_); }},
      {"AddVideoFrameCacheKey", [&] { AddVideoFrameCacheKey(rendering, &camera); }},
      {"GetVideoFrameCache",
       [&] {
         CachedVideoFrame frame{};
         bool is_new = false;
         GetVideoFrameCache(rendering, &camera, &frame, &is_new);
       }},
      {"RemoveVideoFrameCacheKey", [&] { RemoveVideoFrameCacheKey(rendering, &camera); }},
      {"FreeKaloRtcRendering", [&] { FreeKaloRtcRendering(rendering); }},
      {"WriteKaloLog", [&] { WriteKaloLog(KALO_LOG_LEVEL_INFO, "a line of the host's"); }},
      {"a direct export", [&] { ILocalSpatialAudioEngine_SetMaxAudioRecvCount(sdk, 3); }},
      {"a direct export refusing",
       [&] { EXPECT_EQ(IMediaEngine_PushVideoFrame(sdk, nullptr, 0), -2); }},
  };
  // Each export on this thread, which has been in already, and on one that enters for the first
  // time.
  for (const bool new_thread : {false, true}) {
    for (const auto& entry : kExports) {
      DWORD after = 0;
      const auto run = [&] {
        SetLastError(kHostsError);
        entry.run();
        after = GetLastError();
      };
      if (new_thread) {
        std::thread(run).join();
      } else {
        run();
      }
      EXPECT_EQ(after, kHostsError) << entry.name << (new_thread ? " on a new thread" : "");
    }
  }
}

}  // namespace
}  // namespace tavin::test
