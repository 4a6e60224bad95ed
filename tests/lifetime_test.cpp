// Loads and unloads the library as a plug-in host does. This program's name has a dot in it on
// purpose, and it ends with an engine at work: a hang or crash at exit fails it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string_view>
#include <thread>

#include "library.h"
#include "log_folders.h"
#include "ruvo_standin.h"
#include "standin.h"

namespace tavin::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

fs::path DefaultLogFile() { return DefaultLogFolders() / "lifetime.test" / "tavin-kalo.log"; }

std::string DefaultLog() {
  std::ostringstream text;
  text << std::ifstream(DefaultLogFile(), std::ios::binary).rdbuf();
  return text.str();
}

KaloEngineHandle JoinedEngine(const Library& library) {
  const KaloEngineHandle engine = library.KALO_EXPORT(CreateKaloApiEngine)(nullptr);
  const auto call = [&](const char* name, std::string_view params) {
    ApiCallRecord record{name,    params.data(), static_cast<std::uint32_t>(params.size()),
                         nullptr, nullptr,       nullptr,
                         0};
    EXPECT_EQ(library.KALO_EXPORT(CallKaloApi)(engine, &record), 0) << name;
  };
  call("RtcEngine_initialize_0320339", R"({"context":{}})");
  call("RtcEngine_joinChannel_f097389", R"({"channelId":"room","uid":1})");
  call("RtcEngine_startPreview", "");

  // The fetch after the first copy starts the first-frame worker.
  const KaloRenderingHandle rendering = library.KALO_EXPORT(CreateKaloRtcRendering)(engine);
  const auto* camera = library.KALO_EXPORT(EmptyKaloRtcVideoFrameConfig);
  const auto fetch = library.KALO_EXPORT(GetVideoFrameCache);
  library.KALO_EXPORT(AddVideoFrameCacheKey)(rendering, camera);
  CachedVideoFrame frame{};
  bool is_new = false;
  while (fetch(rendering, camera, &frame, &is_new) != KALO_CACHE_OK) std::this_thread::yield();
  fetch(rendering, camera, &frame, &is_new);
  library.KALO_EXPORT(FreeKaloRtcRendering)(rendering);
  return engine;
}

TEST(LifetimeTest, LoadingRegistersAndOpensTheDefaultLog) {
  fs::remove_all(DefaultLogFile().parent_path());
  const Library library;
  EXPECT_STREQ(ruvo_standin_last_call(), "register Kalo 31673");
  EXPECT_THAT(DefaultLog(), HasSubstr("reset logger to "));
}

// The library registers at its first load alone, since it stays: so in a process of its own.
TEST(LifetimeTest, ARefusedRegistrationIsLogged) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ruvo_standin_refuse(13);
        const Library library;
        ruvo_standin_refuse(0);
        const bool logged = std::string_view(ruvo_standin_last_call()) ==
                            "log 4 so lib Kalo register failed, err 13.";
        std::exit(logged ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(LifetimeTest, LoadUseAndUnloadInALoop) {
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    {
      const Library library;
      library.KALO_EXPORT(DestroyKaloApiEngine)(JoinedEngine(library));
      library.KALO_EXPORT(WriteKaloLog)(KALO_LOG_LEVEL_INFO, "last line of round %d.", round);
    }
    // It stays, as it does until the process ends.
    ASSERT_TRUE(Library::IsLoaded());
  }
  EXPECT_EQ(standin::LiveObjects(), 0);
  const std::string log = DefaultLog();
  for (int round = 0; round < kRounds; ++round) {
    EXPECT_THAT(log, HasSubstr("last line of round " + std::to_string(round) + "."));
  }
}

// A standard output that nobody reads holds neither the unloading nor what comes after it.
TEST(LifetimeTest, UnloadingWhileStandardOutputIsFull) {
#ifdef _WIN32
  HANDLE read_end = nullptr, write_end = nullptr;
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 4096));
  const HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, write_end);
#else
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const int saved = dup(STDOUT_FILENO);
  dup2(ends[1], STDOUT_FILENO);
#endif
  auto unloaded = std::async(std::launch::async, [] {
    {
      const Library library;
      const auto write = library.KALO_EXPORT(WriteKaloLog);
      for (int line = 0; line < 1000; ++line) write(KALO_LOG_LEVEL_INFO, "unread line %d.", line);
    }
    return Library::IsLoaded();
  });
  const bool finished = unloaded.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Closing the reading end unblocks a writer that is still there.
#ifdef _WIN32
  SetStdHandle(STD_OUTPUT_HANDLE, saved);
  CloseHandle(read_end);
  CloseHandle(write_end);
#else
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(ends[0]);
  close(ends[1]);
#endif
  ASSERT_TRUE(finished);
  EXPECT_TRUE(unloaded.get());
  EXPECT_THAT(DefaultLog(), HasSubstr("unread line 999."));
}

TEST(LifetimeTest, TheProcessEndsWhileAnEngineIsAliveAndAThreadLogs) {
  static const Library* const library = new Library;
  static const volatile KaloEngineHandle engine = JoinedEngine(*library);
  EXPECT_NE(engine, nullptr);
  std::thread([write = library->KALO_EXPORT(WriteKaloLog)] {
    while (true) {
      write(KALO_LOG_LEVEL_INFO, "still here");
      std::this_thread::yield();
    }
  }).detach();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace
}  // namespace tavin::test
