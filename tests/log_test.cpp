#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "host.h"
#include "log_folders.h"

namespace tavin::test {
namespace {

namespace fs = std::filesystem;
using LogTest = HostTest;
using Clock = std::chrono::steady_clock;

constexpr char kFile[] = "tavin-kalo.log";
constexpr std::uint32_t kLarge = 1 << 30;
// Where the parent tells its children to log.
constexpr char kFolderVariable[] = "KALO_TEST_LOG_FOLDER";
// Longer than any call should take, shorter than the waits that once held them.
constexpr auto kHeld = std::chrono::milliseconds(80);

int Count(const std::string& text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The longest that one of `lines` calls of WriteKaloLog took.
Clock::duration LongestOf(int lines, const char* format) {
  Clock::duration longest{};
  for (int line = 0; line < lines; ++line) {
    const auto start = Clock::now();
    WriteKaloLog(2, format, line);
    longest = std::max(longest, Clock::now() - start);
  }
  return longest;
}

// Every log file in `folder`, read whole.
std::string ReadLogs(const fs::path& folder) {
  std::string text;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".log") continue;
    std::ostringstream file;
    file << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    text += file.str();
  }
  return text;
}

#ifdef _WIN32
int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

fs::path ThisProgram() {
  wchar_t name[MAX_PATH];
  return fs::path(std::wstring_view(name, GetModuleFileNameW(nullptr, name, MAX_PATH)));
}

void SetVariable(const char* name, const std::string& value) {
  SetEnvironmentVariableA(name, value.c_str());
}

// What a child's standard output goes into: a file, or a pipe of 4 KiB that this end reads.
class Output {
 public:
  explicit Output(const fs::path& file) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    child_end_ = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                             CREATE_ALWAYS, 0, nullptr);
  }
  Output() {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    CreatePipe(&read_end_, &child_end_, &inherited, 4096);
    SetHandleInformation(read_end_, HANDLE_FLAG_INHERIT, 0);
  }
  ~Output() {
    CloseChildEnd();
    if (read_end_) CloseHandle(read_end_);
  }

  HANDLE child_end() const { return child_end_; }
  void CloseChildEnd() {
    if (child_end_) CloseHandle(std::exchange(child_end_, nullptr));
  }
  // Blocks until something comes; empty once the child has gone.
  std::string Read() {
    char buffer[4096];
    DWORD got = 0;
    return ::ReadFile(read_end_, buffer, sizeof buffer, &got, nullptr) ? std::string(buffer, got)
                                                                       : "";
  }

 private:
  HANDLE read_end_ = nullptr;
  HANDLE child_end_ = nullptr;
};

// This program again, running the tests of `filter` (disabled ones too) in `folder`. It is ended
// when it outlives this object.
class Child {
 public:
  Child(const fs::path& program, const std::string& filter, const fs::path& folder,
        Output& output) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output.child_end();
    std::wstring command = L"\"" + program.wstring() +
                           L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                           fs::path(filter).wstring();
    const std::wstring directory = fs::absolute(folder).wstring();
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               directory.c_str(), &startup, &process_));
    output.CloseChildEnd();
  }
  ~Child() {
    if (Wait(0) == -1) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  // Its exit code, or -1 when it is still running.
  int Wait(int milliseconds = 120'000) {
    DWORD code = 1;
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
  }

 private:
  PROCESS_INFORMATION process_{};
};
#else
int ProcessId() { return getpid(); }

fs::path ThisProgram() { return fs::read_symlink("/proc/self/exe"); }

void SetVariable(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

class Output {
 public:
  explicit Output(const fs::path& file)
      : child_end_(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
  Output() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    read_end_ = ends[0];
    child_end_ = ends[1];
  }
  ~Output() {
    CloseChildEnd();
    if (read_end_ >= 0) close(read_end_);
  }

  int child_end() const { return child_end_; }
  void CloseChildEnd() {
    if (child_end_ >= 0) close(std::exchange(child_end_, -1));
  }
  std::string Read() {
    char buffer[4096];
    const ssize_t got = read(read_end_, buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, got) : "";
  }

 private:
  int read_end_ = -1;
  int child_end_ = -1;
};

class Child {
 public:
  Child(const fs::path& program, const std::string& filter, const fs::path& folder,
        Output& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, output.child_end(), 1);
    posix_spawn_file_actions_adddup2(&actions, output.child_end(), 2);
    std::string path = program, disabled = "--gtest_also_run_disabled_tests",
                only = "--gtest_filter=" + filter;
    char* arguments[] = {path.data(), disabled.data(), only.data(), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, path.c_str(), &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    output.CloseChildEnd();
  }
  ~Child() {
    if (Wait(0) == -1) {
      kill(pid_, SIGKILL);
      Wait();
    }
  }

  int Wait(int milliseconds = 120'000) {
    for (int waited = 0;; ++waited) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
      }
      if (exited_ != -1 || waited >= milliseconds) return exited_;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  pid_t pid_ = 0;
  int exited_ = -1;
};
#endif

TEST_F(LogTest, HostLinesAreFormattedOnceAndCarryTheirPlace) {
  WriteKaloLog(2, "value %d {} %s", 5, "%d");
  const std::string line = TakeLog();
  EXPECT_THAT(line, testing::MatchesRegex(
                        R"(\[....-..-.. ..:..:..\....\]\[\w+\]\[I\]\[kalo_base.cpp:\w+\] .*\s\s)"));
  EXPECT_THAT(line, testing::EndsWith("] [external] value 5 {} %d\r\n"));

  // Longer than any fixed buffer would be, and within what a line quotes.
  const std::string long_text(4000, 'x');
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

// Waits up to 30 s for `path` to exist.
bool AppearsSoon(const fs::path& path) {
  for (int round = 0; round < 30'000 && !fs::exists(path); ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return fs::exists(path);
}

// Run by the tests below, in processes of their own. Each says when it has opened the log, and all
// write at once.
TEST(LogChild, DISABLED_WritesLines) {
  const char* const folder = std::getenv(kFolderVariable);
  ASSERT_NE(folder, nullptr);
  InitKaloLogger(folder, 64 * 1024, 2);
  std::ofstream(fs::path(folder) / ("ready " + std::to_string(ProcessId())));
  ASSERT_TRUE(AppearsSoon(fs::path(folder) / "go"));
  const std::string format = "process " + std::to_string(ProcessId()) + " line %d.";
  EXPECT_LT(LongestOf(1000, format.c_str()), kHeld);
}

// With an output that nobody reads, then until the parent has read it again.
TEST(LogChild, DISABLED_WritesIntoAnUnreadOutput) {
  const char* const folder = std::getenv(kFolderVariable);
  ASSERT_NE(folder, nullptr);
  InitKaloLogger(folder, kLarge, 2);
  // Some 1.4 MB, more than any pipe and the queue hold.
  const std::string format = "unread %d. " + std::string(200, 'x');
  EXPECT_LT(LongestOf(5000, format.c_str()), kHeld);
  std::ofstream(fs::path(folder) / "written");
  for (int round = 0; round < 3000 && !fs::exists(fs::path(folder) / "seen"); ++round) {
    WriteKaloLog(2, "resumed.");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

TEST(LogChild, DISABLED_Logs) { WriteKaloLog(2, "child done."); }

TEST_F(LogTest, TwoProcessesOfOneProgramLoseNoLineAndHoldNoCall) {
  const fs::path shared = fs::absolute(folder_ / "shared");
  SetVariable(kFolderVariable, Utf8(shared));
  Output first_output(folder_ / "first.txt"), second_output(folder_ / "second.txt");
  Child first(ThisProgram(), "LogChild.DISABLED_WritesLines", folder_, first_output);
  Child second(ThisProgram(), "LogChild.DISABLED_WritesLines", folder_, second_output);
  const auto ready = [&] {
    return std::count_if(fs::directory_iterator(shared), {}, [](const auto& entry) {
      return entry.path().filename().string().starts_with("ready ");
    });
  };
  for (int round = 0; round < 30'000 && (!fs::exists(shared) || ready() < 2); ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::ofstream(shared / "go");
  ASSERT_EQ(first.Wait(), 0) << ReadFile(folder_ / "first.txt");
  ASSERT_EQ(second.Wait(), 0) << ReadFile(folder_ / "second.txt");

  static const std::regex kWhole(R"(\[[-\d]+ [:.\d]+\]\[\d+\]\[\w\]\[[\w.]+:\d+\] [^\r]*\r)");
  static const std::regex kCounted(R"(.* process (\d+) line (\d+)\.\r)");
  std::map<int, std::set<int>> lines;
  int counted = 0;
  std::istringstream logs(ReadLogs(shared));
  for (std::string line; std::getline(logs, line);) {
    ASSERT_TRUE(std::regex_match(line, kWhole)) << line;
    std::smatch match;
    if (!std::regex_match(line, match, kCounted)) continue;
    lines[std::stoi(match[1])].insert(std::stoi(match[2]));
    ++counted;
  }
  EXPECT_EQ(counted, 2000);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& [process, numbers] : lines) EXPECT_EQ(numbers.size(), 1000u) << process;
  // The second to come wrote beside the first, its id in its file's name. They may trade places
  // when they rotate, so either may have.
  EXPECT_TRUE(std::any_of(fs::directory_iterator(shared), {}, [&](const auto& entry) {
    const std::string name = entry.path().filename().string();
    return std::any_of(lines.begin(), lines.end(), [&](const auto& process) {
      return name.starts_with("tavin-kalo-" + std::to_string(process.first) + ".");
    });
  }));
}

TEST_F(LogTest, StandardOutputThatNobodyReadsHoldsNoCall) {
  const fs::path folder = fs::absolute(folder_ / "unread");
  SetVariable(kFolderVariable, Utf8(folder));
  Output output;
  Child child(ThisProgram(), "LogChild.DISABLED_WritesIntoAnUnreadOutput", folder_, output);
  ASSERT_TRUE(AppearsSoon(folder / "written")) << "a full pipe held the calls";

  // Read again, the copy goes on, and says how many lines it left out.
  std::string copied;
  for (std::string got; copied.find("resumed.") == copied.npos; copied += got) {
    if ((got = output.Read()).empty()) break;
  }
  std::ofstream(folder / "seen");
  for (std::string got; !(got = output.Read()).empty();) copied += got;
  EXPECT_EQ(child.Wait(), 0) << copied.substr(copied.size() -
                                              std::min<std::size_t>(copied.size(), 2000));
  std::smatch left_out;
  ASSERT_TRUE(std::regex_search(copied, left_out, std::regex(R"(\] (\d+) lines were left out)")));
  EXPECT_GT(std::stoi(left_out[1]), 0);
  EXPECT_LT(copied.find("left out"), copied.find("resumed."));
  EXPECT_EQ(Count(ReadFile(folder / kFile), "unread "), 5000);
}

TEST_F(LogTest, ADefaultFolderThatCannotBeMadeGivesNoFileAndSaysSoOnce) {
  const fs::path program =
      ThisProgram().parent_path() / ("kalo-unmade" + ThisProgram().extension().string());
  fs::copy_file(ThisProgram(), program, fs::copy_options::overwrite_existing);
  // A file where its folder would be.
  const fs::path blocked = DefaultLogFolders() / "kalo-unmade";
  fs::remove_all(blocked);
  fs::create_directories(blocked.parent_path());
  std::ofstream(blocked) << "in the way";
  const fs::path root = fs::absolute(folder_).root_path() / kFile;
  const bool root_had_one = fs::exists(root);

  Output child_output(folder_ / "output.txt");
  Child child(program, "LogChild.DISABLED_Logs", folder_, child_output);
  EXPECT_EQ(child.Wait(), 0);
  const std::string output = ReadFile(folder_ / "output.txt");
  EXPECT_EQ(Count(output, "no log file: the default log folder cannot be made"), 1) << output;
  EXPECT_THAT(output, HasSubstr("child done."));
  if (!root_had_one) {
    EXPECT_FALSE(fs::exists(root));
  }
  fs::remove(program);
}

#ifdef _WIN32
// Each is said once, on standard output, and the next setting opens a file again.
TEST_F(LogTest, AnUnusablePathIsAnsweredOnce) {
  std::ofstream(folder_ / "file") << "in the way";
  const std::string folder = Utf8(fs::absolute(folder_));
  const std::string paths[] = {
      folder + "\\file\\below\\",
      folder + "\\bad<name>|\\",
      folder + "\\" + std::string(300, 'n'),
      "NUL\\",
      "Q:\\missing\\",
  };
  HANDLE read_end = nullptr, write_end = nullptr;
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 1 << 20));
  const HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, write_end);
  for (const std::string& path : paths) InitKaloLogger(path.c_str(), kLarge, 2);
  WriteKaloLog(2, "all tried.");
  std::string copied;
  char buffer[4096];
  for (DWORD got = 0; copied.find("all tried.") == copied.npos; copied.append(buffer, got)) {
    if (!::ReadFile(read_end, buffer, sizeof buffer, &got, nullptr)) break;
  }
  SetStdHandle(STD_OUTPUT_HANDLE, saved);
  CloseHandle(write_end);
  CloseHandle(read_end);

  EXPECT_EQ(Count(copied, "reset logger exception with path"), std::size(paths)) << copied;
  for (const std::string& path : paths) EXPECT_EQ(Count(copied, path), 1) << path;
  SetLogLevel(2);
  WriteKaloLog(2, "back.");
  EXPECT_THAT(TakeLog(), HasSubstr("back."));
}

// A viewer shares reading and writing, but not moving: a rotation waits for it to let go.
TEST_F(LogTest, AViewerThatHoldsTheFileHoldsNoCallAndLosesNoLine) {
  const fs::path viewed = folder_ / "viewed";
  InitKaloLogger(Utf8(viewed).c_str(), 2000, 2);
  const HANDLE viewer =
      CreateFileW((viewed / kFile).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(viewer, INVALID_HANDLE_VALUE);
  EXPECT_LT(LongestOf(200, "viewed %d."), kHeld);
  CloseHandle(viewer);
  EXPECT_FALSE(fs::exists(viewed / "tavin-kalo.1.log"));

  // It is tried again a second later.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  LongestOf(30, "after %d.");
  EXPECT_TRUE(fs::exists(viewed / "tavin-kalo.1.log"));
  const std::string logs = ReadLogs(viewed);
  for (int line = 0; line < 200; ++line) {
    EXPECT_EQ(Count(logs, "viewed " + std::to_string(line) + "."), 1) << line;
  }
  EXPECT_EQ(Count(logs, "after "), 30);
}
#endif

}  // namespace
}  // namespace tavin::test
