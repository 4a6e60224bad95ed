// The api engine's end, when the SDK throws for a call that the teardown makes.
#include <algorithm>

#include "host.h"
#include "tavin/h265_transcoder.h"
#include "tavin/media_observers.h"
#include "tavin/music_content_center.h"
#include "tavin/rtc_engine.h"

namespace tavin::test {
namespace {

#ifndef _WIN32  // There an exception cannot leave the stand-in's DLL.
using testing::ContainsRegex;

// What a shared SDK engine is asked for last, as the api engine goes.
constexpr char kLastCall[] = "engine.unregisterEventHandler()";

struct Teardown {
  std::vector<const char*> setup;  // names, each called with the listener as its handler
  const char* thrown;              // the SDK method that throws at the end
  const char* then;                // an SDK call that the teardown still makes afterwards
  const char* file;                // where the exception is logged
  // Delivers a late callback; gives the number of observers that the SDK still holds.
  std::function<int()> fire;
};

using TeardownTest = HostTest;

// The SDK engine is shared, so its objects outlive the api engine and call their late callbacks.
TEST_F(TeardownTest, AThrowingSdkCallIsLoggedAndTheTeardownGoesOn) {
  const Teardown cases[] = {
      {{"MusicContentCenter_initialize_df70304"},
       "center.unregisterEventHandler",
       kLastCall,
       "ITavinMusicContentCenter_wrapper.cpp",
       [] {
         return Fire<rtc::IMusicContentCenterEventHandler>(
             "center", [](auto& handler) { handler.onLyricResult("", 1, "", 0); });
       }},
      {{"MediaEngine_registerVideoFrameObserver_2cc0ef1"},
       "media.registerVideoFrameObserver",
       kLastCall,
       "IMediaEngine_Wrapper.cpp",
       [] {
         return Fire<media::IVideoFrameObserver>("media", [](auto& observer) {
           RawVideoFrame frame{};
           observer.onCaptureVideoFrame(VideoSourceType{0}, frame);
         });
       }},
      {{"H265Transcoder_registerTranscoderObserver_e1ee996"},
       "transcoder.unregisterTranscoderObserver",
       kLastCall,
       "ITavinH265Transcoder_wrapper.cpp",
       [] {
         return Fire<rtc::IH265TranscoderObserver>(
             "transcoder", [](auto& observer) { observer.onEnableTranscode(0); });
       }},
      {{"RtcEngine_initialize_0320339"},
       "media.removeVideoFrameRenderer",
       kLastCall,
       "kalo_rtc_rendering_impl.cpp",
       [] {
         return Fire<media::IVideoFrameObserver>("renderers", [](auto& renderer) {
           RawVideoFrame frame{};
           renderer.onCaptureVideoFrame(VideoSourceType{0}, frame);
         });
       }},
      {{"RtcEngine_initialize_0320339", "RtcEngine_registerEventHandler_5fc0465",
        "RtcEngine_registerAudioSpectrumObserver_0406ea7"},
       "engine.unregisterEventHandler",
       "engine.unregisterAudioSpectrumObserver()",
       "ITavinRtcEngine_wrapper.cpp",
       [] {
         return Fire<rtc::IRtcEngineEventHandlerEx>("engine",
                                                    [](auto& handler) { handler.onCameraReady(); });
       }},
  };
  for (const auto& [setup, thrown, then, file, fire] : cases) {
    standin::Reset();
    Recreate(rtc::createTavinRtcEngine());
    for (const char* api : setup) {
      EXPECT_EQ(Call(api, R"({"context":{},"configuration":{}})", {listener_.handle()}), Result(0))
          << api;
    }
    Script(thrown, "thrown");
    Destroy();
    const std::vector<std::string> calls = SdkCalls();
    const auto throwing = std::find_if(calls.begin(), calls.end(), [&](const std::string& call) {
      return call.starts_with(std::string(thrown) + '(');
    });
    EXPECT_THAT(std::vector(throwing, calls.end()), testing::Contains(then)) << thrown;
    const std::string log = TakeLog();
    EXPECT_THAT(log, ContainsRegex(std::string(R"(\[E\]\[)") + file + R"(:\w+\] exception: )"));
    EXPECT_THAT(log, ContainsRegex(R"(\[W\].* the SDK still holds \w+ 0x)")) << thrown;
    EXPECT_EQ(fire(), 1) << thrown;
    EXPECT_THAT(listener_.Take(), IsEmpty()) << thrown;
    rtc::IRtcEngine::release(/*sync=*/true);
  }
}
#endif

}  // namespace
}  // namespace tavin::test
