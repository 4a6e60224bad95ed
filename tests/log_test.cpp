#include "host.h"

namespace tavin::test {
namespace {

namespace fs = std::filesystem;
using LogTest = HostTest;

constexpr char kFile[] = "tavin-kalo.log";
constexpr std::uint32_t kLarge = 1 << 30;

int Count(const std::string& text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(LogTest, HostLinesAreFormattedOnceAndCarryTheirPlace) {
  WriteKaloLog(2, "value %d {} %s", 5, "%d");
  const std::string line = TakeLog();
  EXPECT_THAT(line, testing::MatchesRegex(
                        R"(\[....-..-.. ..:..:..\....\]\[\w+\]\[I\]\[kalo_base.cpp:\w+\] .*\s\s)"));
  EXPECT_THAT(line, testing::EndsWith("] [external] value 5 {} %d\r\n"));

  const std::string long_text(5000, 'x');
  WriteKaloLogInternal(5, "%s.", long_text.c_str());
  EXPECT_THAT(TakeLog(), HasSubstr(long_text + "."));

  for (const int level : {-1, 0, 1, 6}) WriteKaloLog(level, "dropped");
  WriteKaloLog(4, nullptr);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(LogTest, APathNamesAFolderOrAFileInOne) {
  const struct {
    const char8_t* path;
    const char8_t* folder;
  } cases[] = {
      {u8"plain", u8"plain"},           {u8"slash/", u8"slash"},
      {u8"beside/app.txt", u8"beside"}, {u8"Grüße 日本/app.txt", u8"Grüße 日本"},
#ifdef _WIN32
      {u8"back\\", u8"back"},
#endif
  };
  for (const auto& [path, folder] : cases) {
    InitKaloLogger(
        (Utf8(folder_.generic_u8string()) + '/' + reinterpret_cast<const char*>(path)).c_str(),
        kLarge, 2);
    EXPECT_THAT(ReadFile(folder_ / folder / kFile),
                testing::AllOf(HasSubstr("reset logger to "), HasSubstr(" build: 31673\r\n")));
  }
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsTriedAgainByTheNextSetting) {
  const fs::path folder = folder_ / "blocked";
  fs::create_directories(folder / kFile);
  InitKaloLogger(Utf8(folder).c_str(), kLarge, 2);
  WriteKaloLog(2, "console only");

  fs::remove(folder / kFile);
  Call("RtcEngine_setLogFileSize_2626ac7", {{"fileSizeInKBytes", 100}});
  EXPECT_THAT(ReadFile(folder / kFile),
              testing::AllOf(HasSubstr("reset logger to"), Not(HasSubstr("console only"))));
}

TEST_F(LogTest, ThreeRotatedFilesAreKept) {
  InitKaloLogger(Utf8(folder_).c_str(), 1000, 2);
  for (int i = 0; i < 100; ++i) WriteKaloLog(2, "line %d", i);
  EXPECT_THAT(ReadFile(folder_ / kFile), HasSubstr("line 99"));
  EXPECT_TRUE(fs::exists(folder_ / "tavin-kalo.3.log"));
  EXPECT_FALSE(fs::exists(folder_ / "tavin-kalo.4.log"));
}

TEST_F(LogTest, ASizeOf0LeavesTheSizeAsItIs) {
  InitKaloLogger(Utf8(folder_).c_str(), 1000, 2);
  InitKaloLogger(Utf8(folder_).c_str(), 0, 2);
  for (int i = 0; i < 100; ++i) WriteKaloLog(2, "line %d", i);
  EXPECT_THAT(ReadFile(folder_ / kFile), HasSubstr("line 99"));
  EXPECT_TRUE(fs::exists(folder_ / "tavin-kalo.3.log"));
}

TEST_F(LogTest, DebugModeOverridesTheLevelUntilItIsSwitchedOff) {
  const auto set_debug = [this](bool enabled) {
    Call("RtcEngine_setParameters_3a2037f",
         {{"parameters", Json{{"rtc.enable_debug_log", enabled}}.dump()}});
  };
  SetLogLevel(4);
  set_debug(true);
  EXPECT_THAT(TakeLog(), HasSubstr("set logger debug mode enabled"));
  set_debug(false);
  TakeLog();
  WriteKaloLog(3, "below the level");
  EXPECT_THAT(TakeLog(), IsEmpty());

  SetLogLevel(6);
  WriteKaloLog(1, "debug");
  WriteKaloLog(2, "an unknown level means info");
  EXPECT_THAT(TakeLog(), testing::AllOf(HasSubstr("means info"), Not(HasSubstr("[D]"))));
}

TEST_F(LogTest, NoLineIsLostWhileSettingsChange) {
  constexpr int kLines = 300;
  std::vector<std::jthread> threads;
  for (int i = 0; i < 2; ++i) {
    threads.emplace_back([] {
      for (int line = 0; line < kLines; ++line) WriteKaloLog(4, "counted");
    });
    threads.emplace_back([this] {
      for (int round = 0; round < 30; ++round)
        InitKaloLogger(Utf8(folder_).c_str(), kLarge - round, 2 + round % 3);
    });
  }
  threads.clear();
  EXPECT_EQ(Count(TakeLog(), "counted"), 2 * kLines);
}

}  // namespace
}  // namespace tavin::test
