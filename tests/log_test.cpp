/*
 * Tests the log that the library writes to a file and copies to standard output: its line format,
 * paths, levels and rotation, and what happens when a file or an output is shared, blocked, full
 * or left unread. Cases that need another process start this program again through Child, with one
 * disabled LogChild test as its body. The parent passes settings in environment variables, which
 * must be set before the child starts, and the two then keep in step through marker files such as
 * "ready A" and "go A". Results come back as the exit code, the text that Output collects and the
 * log files.
 */
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <numeric>
#include <optional>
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

// The name that the first process in a folder gets. A second one writes to tavin-kalo-2.log, and
// rotation puts a number before the extension, as in tavin-kalo.3.log.
constexpr char kFile[] = "tavin-kalo.log";
// Large enough that no test using it reaches a rotation, so one file holds the whole log.
constexpr std::uint32_t kLarge = 1 << 30;
// What the parent tells its children: where to log, how to name their lines and signals, how many
// lines to write at which file size, how to end.
constexpr char kFolderVariable[] = "KALO_TEST_LOG_FOLDER";
constexpr char kLabelVariable[] = "KALO_TEST_LOG_LABEL";
constexpr char kLinesVariable[] = "KALO_TEST_LOG_LINES";
constexpr char kSizeVariable[] = "KALO_TEST_LOG_SIZE";
constexpr char kEndVariable[] = "KALO_TEST_LOG_END";
// Longer than any call should take, shorter than the waits that once held them.
constexpr auto kHeld = std::chrono::milliseconds(80);
// A full output holds a call for about 100 ms before the write is cut short.
constexpr auto kHeldByAFullOutput = std::chrono::milliseconds(200);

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
    // `format` must take one int. Level 2 is info, which every caller has switched on.
    WriteKaloLog(2, format, line);
    longest = std::max(longest, Clock::now() - start);
  }
  return longest;
}

// A free function because Writers and ReadLogs stand outside the fixture, whose ReadFile is
// protected.
std::string ReadWhole(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// Every log file in `folder`, read whole.
std::string ReadLogs(const fs::path& folder) {
  std::string text;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Rotated files match as well, since the extension of tavin-kalo.3.log is ".log", while marker
    // files such as "ready A" do not. The directory order is unspecified, so callers must not rely
    // on the order of lines across files.
    if (entry.path().extension() == ".log") text += ReadWhole(entry.path());
  }
  return text;
}

#ifdef _WIN32
fs::path ThisProgram() {
  wchar_t name[MAX_PATH];
  return fs::path(std::wstring_view(name, GetModuleFileNameW(nullptr, name, MAX_PATH)));
}

// Changes this process's own environment. A child gets a copy when it is created, so a later
// change does not reach it.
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
    // Both ends are created inheritable, and the reading end is then withheld. A child that held a
    // reader of its own pipe would keep it open after the parent had let go.
    SetHandleInformation(read_end_, HANDLE_FLAG_INHERIT, 0);
  }
  ~Output() {
    CloseChildEnd();
    if (read_end_) CloseHandle(read_end_);
  }

  HANDLE child_end() const { return child_end_; }
  // The parent has to give up its copy once the child has one, or Read would wait forever for a
  // writer that is the parent itself. A second call does nothing.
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
    // Without this flag the handles set below would be ignored.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output.child_end();
    std::wstring command = L"\"" + program.wstring() +
                           L"\" --gtest_also_run_disabled_tests --gtest_filter=" +
                           fs::path(filter).wstring();
    const std::wstring directory = fs::absolute(folder).wstring();
    // CreateProcessW may write into the command line, hence the non-const string. Handles are
    // inherited, which is how the child gets its output.
    EXPECT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                               directory.c_str(), &startup, &process_));
    output.CloseChildEnd();
  }
  ~Child() {
    // Wait(0) only looks, so a child that has already ended is left as it is.
    if (Wait(0) == -1) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
  }

  // Its exit code, or -1 when it is still running.
  int Wait(int milliseconds = 120'000) {
    // Counts as a failure if the exit code cannot be read.
    DWORD code = 1;
    if (WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
  }

 private:
  PROCESS_INFORMATION process_{};
};
#else
fs::path ThisProgram() { return fs::read_symlink("/proc/self/exe"); }

// The last argument lets a later value replace an earlier one, as happens for each new label.
void SetVariable(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

class Output {
 public:
  // O_CLOEXEC keeps this descriptor itself out of the child. The copies that Child makes as 1 and
  // 2 do not carry the flag and stay open there.
  explicit Output(const fs::path& file)
      : child_end_(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
  Output() {
    int ends[2];
    // Both ends stay -1 on failure, which the closing code takes as nothing to close.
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
    // End of file gives 0 and an error gives -1; both become the empty text that ends the callers'
    // loops.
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
    // Takes effect in the child before the program is started, so `program` has to be an absolute
    // path. ThisProgram gives one.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_adddup2(&actions, output.child_end(), 1);
    posix_spawn_file_actions_adddup2(&actions, output.child_end(), 2);
    // The argument array wants writable characters, so the options live in named strings until the
    // spawn is done.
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
      // Collects the killed child, which would otherwise remain as a zombie.
      Wait();
    }
  }

  int Wait(int milliseconds = 120'000) {
    // Polls about once a millisecond, so Wait(0) looks once and returns.
    for (int waited = 0;; ++waited) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // waitpid reports an ended child a single time, so the code is kept for later calls. Death
        // by a signal becomes 128, which no caller mistakes for success.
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
  // The second argument looks like a format itself. It must come out as "%d", just as the braces
  // stay "{}", which shows that the text is not formatted again.
  WriteKaloLog(2, "value %d {} %s", 5, "%d");
  const std::string line = TakeLog();
  EXPECT_THAT(line, testing::MatchesRegex(
                        R"(\[....-..-.. ..:..:..\....\]\[\w+\]\[I\]\[kalo_base.cpp:\w+\] .*\s\s)"));
  EXPECT_THAT(line, testing::EndsWith("] [external] value 5 {} %d\r\n"));

  // Longer than any fixed buffer would be, and within what a line quotes.
  const std::string long_text(4000, 'x');
  WriteKaloLogInternal(5, "%s.", long_text.c_str());
  EXPECT_THAT(TakeLog(), HasSubstr(long_text + "."));

  // The fixture logs at info, so level 1 is below the limit, while -1, 0 and 6 are no levels at
  // all. The null format after them must write nothing either.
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
    // A last part with an extension, like app.txt, is dropped in favour of the library's own file
    // name; one without, like "plain", is a folder. The char8_t literals keep the bytes UTF-8
    // whatever narrow character set the compiler uses.
    InitKaloLogger(
        (Utf8(folder_.generic_u8string()) + '/' + reinterpret_cast<const char*>(path)).c_str(),
        kLarge, 2);
    EXPECT_THAT(ReadFile(folder_ / folder / kFile),
                testing::AllOf(HasSubstr("reset logger to "), HasSubstr(" build: 31673\r\n")));
  }
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsTriedAgainByTheNextSetting) {
  const fs::path folder = folder_ / "blocked";
  // Makes a directory with the log file's name, so that opening the file fails.
  fs::create_directories(folder / kFile);
  InitKaloLogger(Utf8(folder).c_str(), kLarge, 2);
  WriteKaloLog(2, "console only");

  fs::remove(folder / kFile);
  // Changes only the size, yet must open the file in the folder given before. The line written in
  // between went to the console alone and is not made up for.
  Call("RtcEngine_setLogFileSize_2626ac7", {{"fileSizeInKBytes", 100}});
  EXPECT_THAT(ReadFile(folder / kFile),
              testing::AllOf(HasSubstr("reset logger to"), Not(HasSubstr("console only"))));
}

TEST_F(LogTest, ThreeRotatedFilesAreKept) {
  InitKaloLogger(Utf8(folder_).c_str(), 1000, 2);
  // By the pattern in the first test a line takes at least 68 bytes, so 100 of them fill 6,800
  // bytes or more. That is beyond the current file and three rotated ones of about 1,000 bytes, so
  // a fourth would show if it were kept.
  for (int i = 0; i < 100; ++i) WriteKaloLog(2, "line %d", i);
  EXPECT_THAT(ReadFile(folder_ / kFile), HasSubstr("line 99"));
  EXPECT_TRUE(fs::exists(folder_ / "tavin-kalo.3.log"));
  EXPECT_FALSE(fs::exists(folder_ / "tavin-kalo.4.log"));
}

TEST_F(LogTest, ASizeOf0LeavesTheSizeAsItIs) {
  InitKaloLogger(Utf8(folder_).c_str(), 1000, 2);
  // Had the 0 been taken as a size or a default, the rotated file checked below might not exist;
  // it shows that 1000 still holds.
  InitKaloLogger(Utf8(folder_).c_str(), 0, 2);
  for (int i = 0; i < 100; ++i) WriteKaloLog(2, "line %d", i);
  EXPECT_THAT(ReadFile(folder_ / kFile), HasSubstr("line 99"));
  EXPECT_TRUE(fs::exists(folder_ / "tavin-kalo.3.log"));
}

TEST_F(LogTest, DebugModeOverridesTheLevelUntilItIsSwitchedOff) {
  const auto set_debug = [this](bool enabled) {
    // The parameter is a JSON text inside a JSON value, hence the inner dump().
    Call("RtcEngine_setParameters_3a2037f",
         {{"parameters", Json{{"rtc.enable_debug_log", enabled}}.dump()}});
  };
  SetLogLevel(4);
  set_debug(true);
  EXPECT_THAT(TakeLog(), HasSubstr("set logger debug mode enabled"));
  set_debug(false);
  // Drops what the switching itself logged, so that the next check sees the host's line alone.
  TakeLog();
  // Level 3 would pass at info, so its absence shows that the level went back to 4.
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
    // Each round changes the size by a byte and moves the level through 2, 3 and 4, so no two
    // settings in a row are equal. The counted lines are written at level 4 and pass at each of
    // these.
    threads.emplace_back([this] {
      for (int round = 0; round < 30; ++round)
        InitKaloLogger(Utf8(folder_).c_str(), kLarge - round, 2 + round % 3);
    });
  }
  // Destroying a jthread joins it, so every line has been written before the log is read.
  threads.clear();
  EXPECT_EQ(Count(TakeLog(), "counted"), 2 * kLines);
}

// Waits up to `wait` for `path` to exist.
bool AppearsSoon(const fs::path& path, Clock::duration wait = std::chrono::seconds(30)) {
  for (const auto end = Clock::now() + wait; !fs::exists(path) && Clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Looks once more, so a file that came during the last sleep still counts.
  return fs::exists(path);
}

std::string Variable(const char* name, const char* otherwise = "") {
  const char* const value = std::getenv(name);
  return value ? value : otherwise;
}

void ExitNow() {
#ifdef _WIN32
  ExitProcess(0);
#else
  // Skips atexit handlers and static destructors, so nothing that relies on them can still bring
  // lines out.
  _exit(0);
#endif
}

// Run by the tests below, in processes of their own. This one says when it has opened the log,
// waits for its word, then writes its lines, each "<label> line <number>.".
TEST(LogChild, DISABLED_WritesLines) {
  const fs::path folder = Variable(kFolderVariable);
  const std::string label = Variable(kLabelVariable);
  InitKaloLogger(Variable(kFolderVariable).c_str(), std::stoul(Variable(kSizeVariable, "65536")),
                 2);
  // The temporary makes an empty file and closes it at once. Its name alone is the message.
  std::ofstream(folder / ("ready " + label));
  ASSERT_TRUE(AppearsSoon(folder / ("go " + label)));
  const std::string format = label + " line %d.";
  // A failed expectation makes the exit code nonzero, which is how the parent learns of it in
  // Writers::Finish.
  EXPECT_LT(LongestOf(std::stoi(Variable(kLinesVariable, "1000")), format.c_str()), kHeld);
}

TEST(LogChild, DISABLED_WritesKilobyteLines) {
  InitKaloLogger(Variable(kFolderVariable).c_str(), kLarge, 2);
  const std::string format = "kb %d " + std::string(1000, 'x') + ".";
  // About 2 MB in all, hundreds of times what the 4 KiB pipe holds, so the writer has to wait for
  // its reader.
  for (int line = 0; line < 2000; ++line) WriteKaloLog(2, format.c_str(), line);
}

// Then ends by ExitProcess, or by returning from main.
TEST(LogChild, DISABLED_WritesFiveLinesAndEnds) {
  InitKaloLogger(Variable(kFolderVariable).c_str(), kLarge, 2);
  for (int line = 0; line < 5; ++line) WriteKaloLog(2, "last %d.", line);
  // Any other value falls through to a normal return from main.
  if (Variable(kEndVariable) == "exit") ExitNow();
}

// As a console host does that prints its own lines, unbuffered, between calls.
TEST(LogChild, DISABLED_PrintsBetweenCalls) {
  // Without a buffer in the C library, the host's text goes out between the engine's lines and not
  // in blocks later.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  InitKaloLogger(Variable(kFolderVariable).c_str(), kLarge, 2);
  const std::string own(200, 'h');
  for (int line = 0; line < 300; ++line) {
    WriteKaloLog(2, "engine %d.", line);
    std::printf("host line %d %s.\n", line, own.c_str());
  }
}

// For 10 s with an output that nobody reads, then once more when the parent has read the count.
TEST(LogChild, DISABLED_WritesIntoAnUnreadOutput) {
  const fs::path folder = Variable(kFolderVariable);
  InitKaloLogger(Variable(kFolderVariable).c_str(), kLarge, 2);
  const std::string format = "unread %d. " + std::string(200, 'x');
  Clock::duration longest{};
  int lines = 0;
  for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end;) {
    // LongestOf(1, …) fills the %d with 0 each time; the running number is the one added after the
    // x's. The 200 x's form one match per line for the parent to count.
    longest = std::max(longest, LongestOf(1, (format + std::to_string(lines++)).c_str()));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_LT(longest, kHeldByAFullOutput);
  // The parent compares this count with what it read and with what the library reports as left
  // out.
  std::ofstream(folder / "written") << lines;
  ASSERT_TRUE(AppearsSoon(folder / "seen"));
  WriteKaloLog(2, "resumed.");
}

// Sets no folder, so the line goes wherever the library logs by default.
TEST(LogChild, DISABLED_Logs) { WriteKaloLog(2, "child done."); }

// Children of DISABLED_WritesLines in one folder, each with its own label.
class Writers {
 public:
  Writers(const fs::path& folder, const fs::path& outputs, int lines, std::uint32_t size)
      : folder_(fs::absolute(folder)), outputs_(outputs) {
    const std::u8string folder_name = folder_.u8string();
    // These variables belong to the whole process, so a second Writers replaces the values of the
    // first. Children that have already started keep their own.
    SetVariable(kFolderVariable, reinterpret_cast<const char*>(folder_name.c_str()));
    SetVariable(kLinesVariable, std::to_string(lines));
    SetVariable(kSizeVariable, std::to_string(size));
  }

  // Once it has opened its log.
  void Start(const std::string& label) {
    SetVariable(kLabelVariable, label);
    auto& [output, child] = children_[label];
    output = std::make_unique<Output>(outputs_ / (label + ".txt"));
    child =
        std::make_unique<Child>(ThisProgram(), "LogChild.DISABLED_WritesLines", outputs_, *output);
    // Returning only now fixes the order in which labels open the log, and so which of them gets
    // the first file.
    EXPECT_TRUE(AppearsSoon(folder_ / ("ready " + label))) << label;
  }
  void Go(const std::string& label) { std::ofstream(folder_ / ("go " + label)); }
  void Finish(const std::string& label) {
    EXPECT_EQ(children_[label].second->Wait(), 0) << ReadWhole(outputs_ / (label + ".txt"));
    // Forgets the child and its output, so a label can be finished once.
    children_.erase(label);
  }

 private:
  const fs::path folder_;
  const fs::path outputs_;
  std::map<std::string, std::pair<std::unique_ptr<Output>, std::unique_ptr<Child>>> children_;
};

TEST_F(LogTest, TwoProcessesOfOneProgramLoseNoLineAndHoldNoCall) {
  const fs::path shared = folder_ / "shared";
  // A line here takes at least 75 bytes, so 1,000 of them exceed 64 KiB and each process rotates
  // while the other writes. The four files it keeps hold 256 KiB, room for 262 bytes a line, so
  // rotation discards none.
  Writers writers(shared, folder_, 1000, 64 * 1024);
  for (const char* label : {"first", "second"}) writers.Start(label);
  // Both have opened their logs by now, so their writing overlaps.
  for (const char* label : {"first", "second"}) writers.Go(label);
  for (const char* label : {"first", "second"}) writers.Finish(label);

  // getline takes the LF off, so a whole line ends in its CR. A line that another process had cut
  // or mixed into would not match.
  static const std::regex kWhole(R"(\[[-\d]+ [:.\d]+\]\[\d+\]\[\w\]\[[\w.]+:\d+\] [^\r]*\r)");
  static const std::regex kCounted(R"(.* (\w+) line (\d+)\.\r)");
  std::map<std::string, std::set<int>> lines;
  int counted = 0;
  std::istringstream logs(ReadLogs(shared));
  for (std::string line; std::getline(logs, line);) {
    ASSERT_TRUE(std::regex_match(line, kWhole)) << line;
    std::smatch match;
    // Skips lines that the library wrote on its own account.
    if (!std::regex_match(line, match, kCounted)) continue;
    lines[match[1]].insert(std::stoi(match[2]));
    ++counted;
  }
  // The total and the sets work together: 2,000 matches with 1,000 different numbers per label
  // leave room for neither a lost line nor a doubled one.
  EXPECT_EQ(counted, 2000);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& [process, numbers] : lines) EXPECT_EQ(numbers.size(), 1000u) << process;
  EXPECT_TRUE(fs::exists(shared / "tavin-kalo-2.log"));
}

// The second of two processes keeps its own file when the first has ended, so that neither pushes
// the other's lines out of the rotation.
TEST_F(LogTest, AProcessKeepsItsFileWhenAnotherEnds) {
  const fs::path shared = folder_ / "shared";
  Writers first(shared, folder_, 70, 4096);
  first.Start("A");
  // Has to come after A has started, since it changes the line count in the shared environment
  // from 70 to 130.
  Writers second(shared, folder_, 130, 4096);
  second.Start("B");
  first.Go("A");
  first.Finish("A");
  // B writes its lines only after A has ended, which is when it could have moved over to A's file.
  // Its 130 lines need at least 9,230 bytes, so they rotate, yet fit in four files of 4,096 as
  // long as a line stays within 126 bytes.
  second.Go("B");
  second.Finish("B");
  const std::string logs = ReadLogs(shared);
  for (const auto& [label, lines] : {std::pair("A", 70), std::pair("B", 130)}) {
    for (int line = 0; line < lines; ++line) {
      EXPECT_EQ(Count(logs, std::string(label) + " line " + std::to_string(line) + "."), 1)
          << label << line;
    }
  }
}

// Their files are bounded by how many run at once, not by how many have run.
TEST_F(LogTest, LaterRunsOfAProgramTakeTheSameFiles) {
  const fs::path shared = folder_ / "shared";
  const fs::path defaults = DefaultLogFolders() / ThisProgram().stem();
  const auto count = [](const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
  };
  // The default folder may hold files of earlier runs; those last written before this moment are
  // not checked.
  const auto began = fs::file_time_type::clock::now();
  std::vector<std::ptrdiff_t> counts;
  for (int run = 0; run < 6; ++run) {
    Writers writers(shared, folder_, 200, 4096);
    const std::string round = "r" + std::to_string(run);
    const std::string labels[] = {round + "a", round + "b", round + "c"};
    // All three have the log open before any is told to write, so each run needs three files at
    // the same time.
    for (const std::string& label : labels) writers.Start(label);
    for (const std::string& label : labels) writers.Go(label);
    for (const std::string& label : labels) writers.Finish(label);
    for (const auto& entry : fs::directory_iterator(shared)) {
      // Clears the marker files, whose names differ from run to run, so that the count covers logs
      // alone.
      if (entry.path().extension() != ".log") fs::remove(entry.path());
    }
    counts.push_back(count(shared));
  }
  // Every run, the first included, must leave as many files as the second did.
  EXPECT_THAT(counts, testing::Each(counts[1]));
  // Each child opens a file there at its start: this process's and at most three more.
  static const std::regex kBounded(R"(tavin-kalo(-[234])?(\.\d)?\.log)");
  for (const auto& entry : fs::directory_iterator(defaults)) {
    if (entry.last_write_time() < began) continue;
    EXPECT_TRUE(std::regex_match(entry.path().filename().string(), kBounded)) << entry.path();
  }
}

// The numbers of the whole lines "kb N x…x." in `text`.
std::vector<int> KilobyteLines(const std::string& text) {
  const std::string tail = " " + std::string(1000, 'x') + ".\r";
  std::vector<int> numbers;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find("] [external] kb ");
    if (at == line.npos) continue;
    std::size_t digits = 0;
    // The searched text is 16 characters long, so the number starts at at + 16, and `digits` tells
    // how many characters it took. For "kb 12 x…" that is 2, and the rest from at + 18 must equal
    // the tail; a line cut short is left out.
    const int number = std::stoi(line.substr(at + 16), &digits);
    if (line.substr(at + 16 + digits) == tail) numbers.push_back(number);
  }
  return numbers;
}

TEST_F(LogTest, AReaderOfStandardOutputGetsEveryLineInOrder) {
  SetVariable(kFolderVariable, Utf8(fs::absolute(folder_ / "kb")));
  std::vector<int> every(2000);
  std::iota(every.begin(), every.end(), 0);
  const struct {
    const char* reader;
    // No value means that the output is a file, which is read after the child has ended.
    std::optional<std::chrono::milliseconds> pause;
  } cases[] = {{"a pipe read at once", std::chrono::milliseconds(0)},
               {"a pipe read 4 KiB each 20 ms", std::chrono::milliseconds(20)},
               {"a file", std::nullopt}};
  for (const auto& [reader, pause] : cases) {
    const fs::path file = folder_ / "kb.txt";
    auto output = pause ? std::make_unique<Output>() : std::make_unique<Output>(file);
    Child child(ThisProgram(), "LogChild.DISABLED_WritesKilobyteLines", folder_, *output);
    std::string copied;
    if (pause) {
      for (std::string got; !(got = output->Read()).empty(); copied += got) {
        // At 4 KiB a read, the 2 MB take over 500 reads, so the slow case lasts some ten seconds.
        std::this_thread::sleep_for(*pause);
      }
    }
    // Waiting has to follow the reading: with the pipe full and nobody reading, the child might
    // not end.
    EXPECT_EQ(child.Wait(), 0) << reader;
    if (!pause) copied = ReadFile(file);
    // Comparing with 0 to 1999 in order catches a lost, doubled, torn or misplaced line at once.
    EXPECT_EQ(KilobyteLines(copied), every) << reader;
  }
}

TEST_F(LogTest, TheLastLinesBeforeTheEndReachStandardOutput) {
  SetVariable(kFolderVariable, Utf8(fs::absolute(folder_ / "end")));
  for (const char* end : {"exit", "return"}) {
    SetVariable(kEndVariable, end);
    // Whether last lines get out can depend on timing, so one good run would show little.
    for (int run = 0; run < 10; ++run) {
      Output output;
      Child child(ThisProgram(), "LogChild.DISABLED_WritesFiveLinesAndEnds", folder_, output);
      std::string copied;
      for (std::string got; !(got = output.Read()).empty();) copied += got;
      EXPECT_EQ(child.Wait(), 0) << end;
      for (int line = 0; line < 5; ++line) {
        EXPECT_EQ(Count(copied, "last " + std::to_string(line) + ".\r\n"), 1)
            << end << run << copied;
      }
    }
  }
}

TEST_F(LogTest, AHostsOwnLinesStayWhole) {
  SetVariable(kFolderVariable, Utf8(fs::absolute(folder_ / "host")));
  Output output;
  Child child(ThisProgram(), "LogChild.DISABLED_PrintsBetweenCalls", folder_, output);
  std::string copied;
  for (std::string got; !(got = output.Read()).empty();) copied += got;
  EXPECT_EQ(child.Wait(), 0);
  std::set<std::string> whole;
  std::istringstream lines(copied);
  for (std::string line; std::getline(lines, line);) {
    // Standard output in text mode adds a CR on Windows and none on Linux, so it is taken off
    // before comparing.
    if (line.ends_with('\r')) line.pop_back();
    if (line.find("host line") != line.npos) whole.insert(line);
  }
  for (int line = 0; line < 300; ++line) {
    // A host line with engine text inside it, or broken in two, would not equal the expected one.
    EXPECT_EQ(whole.count("host line " + std::to_string(line) + " " + std::string(200, 'h') + "."),
              1)
        << line;
  }
  EXPECT_EQ(Count(copied, "] [external] engine "), 300);
}

TEST_F(LogTest, StandardOutputThatNobodyReadsHoldsNoCall) {
  const fs::path folder = fs::absolute(folder_ / "unread");
  SetVariable(kFolderVariable, Utf8(folder));
  Output output;
  Child child(ThisProgram(), "LogChild.DISABLED_WritesIntoAnUnreadOutput", folder_, output);
  // The child writes for 10 seconds before it makes this file, so the limit has to be well above
  // that.
  ASSERT_TRUE(AppearsSoon(folder / "written", std::chrono::seconds(40)))
      << "a full pipe held the calls";
  // The file exists a moment before its number is in it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const int lines = std::stoi(ReadFile(folder / "written"));

  // Read again, the copy says how many lines it left out, and goes on.
  std::string copied;
  for (std::string got; copied.find("lines were left out") == copied.npos; copied += got) {
    // An empty read means that the child has gone, and stops the loop even if the notice did not
    // come.
    if ((got = output.Read()).empty()) break;
  }
  // Given only after the notice has been read, which lets the child write "resumed." behind it.
  std::ofstream(folder / "seen");
  for (std::string got; !(got = output.Read()).empty();) copied += got;
  EXPECT_EQ(child.Wait(), 0) << copied.substr(copied.size() -
                                              std::min<std::size_t>(copied.size(), 2000));
  std::smatch left_out;
  ASSERT_TRUE(std::regex_search(copied, left_out, std::regex(R"(\] (\d+) lines were left out)")));
  EXPECT_EQ(Count(copied, "lines were left out"), 1);
  EXPECT_LT(copied.find("left out"), copied.find("resumed."));
  // Each line either came or was counted, and so were only the few lines of setting the log.
  const int came_or_counted = Count(copied, std::string(200, 'x')) + std::stoi(left_out[1]);
  EXPECT_GE(came_or_counted, lines);
  EXPECT_LE(came_or_counted, lines + 8);
  // The file has every line, including those left out of standard output.
  EXPECT_EQ(Count(ReadFile(folder / kFile), "unread "), lines);
}

TEST_F(LogTest, ADefaultFolderThatCannotBeMadeGivesNoFileAndSaysSoOnce) {
  // The default folder is named after the program, so a copy under another name gets one of its
  // own, which can be blocked without touching this process's log.
  const fs::path program =
      ThisProgram().parent_path() / ("kalo-unmade" + ThisProgram().extension().string());
  fs::copy_file(ThisProgram(), program, fs::copy_options::overwrite_existing);
  // A file where its folder would be.
  const fs::path blocked = DefaultLogFolders() / "kalo-unmade";
  fs::remove_all(blocked);
  fs::create_directories(blocked.parent_path());
  std::ofstream(blocked) << "in the way";
  // Checks that the log does not end up in the root folder instead. The result counts only if no
  // such file was there before.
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

#ifndef _WIN32
// Wine cannot delete a file that is open, nor refuse a write in part, as Linux and Windows can.
TEST_F(LogTest, AFileDeletedWithItsFolderIsMadeAgainAtTheNextLine) {
  const fs::path folder = folder_ / "deleted";
  InitKaloLogger(Utf8(folder).c_str(), kLarge, 2);
  WriteKaloLog(2, "before.");
  fs::remove_all(folder);
  // The file is asked at most every 100 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  WriteKaloLog(2, "after.");
  const std::string log = ReadFile(folder / kFile);
  EXPECT_THAT(
      log, testing::AllOf(HasSubstr("] the log file was deleted, and made again here: what it held "
                                    "is lost\r\n"),
                          testing::EndsWith("] [external] after.\r\n"), Not(HasSubstr("before."))));
}

TEST_F(LogTest, ALineThatTheFileTookInPartIsEndedBeforeTheNext) {
  const fs::path folder = folder_ / "full";
  InitKaloLogger(Utf8(folder).c_str(), kLarge, 2);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit full = saved;
  // Leaves room for exactly 40 bytes more, less than any line needs, so the next line is written
  // in part and the one after it not at all.
  full.rlim_cur = fs::file_size(folder / kFile) + 40;
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  WriteKaloLog(2, "torn.");
  WriteKaloLog(2, "not written.");
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, SIG_DFL);
  WriteKaloLog(2, "whole.");

  std::istringstream lines(ReadFile(folder / kFile));
  std::vector<std::string> last;
  for (std::string line; std::getline(lines, line);) last.push_back(line);
  ASSERT_GE(last.size(), 3u);
  // And the CR of the notice's line end that ends it.
  EXPECT_EQ(last.end()[-3].size(), 41u);
  EXPECT_THAT(last.end()[-2],
              testing::EndsWith("] 2 lines were lost here: the file took no more\r"));
  EXPECT_THAT(last.end()[-1], testing::EndsWith("] [external] whole.\r"));
}
#endif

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
  // The pipe is read by the same thread after the writing, so it must hold all the output
  // meanwhile, hence 1 MiB.
  ASSERT_TRUE(CreatePipe(&read_end, &write_end, nullptr, 1 << 20));
  const HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
  SetStdHandle(STD_OUTPUT_HANDLE, write_end);
  for (const std::string& path : paths) InitKaloLogger(path.c_str(), kLarge, 2);
  WriteKaloLog(2, "all tried.");
  std::string copied;
  char buffer[4096];
  // Stops at the last line written. Reading on would block, since this process still holds the
  // writing end.
  for (DWORD got = 0; copied.find("all tried.") == copied.npos; copied.append(buffer, got)) {
    if (!::ReadFile(read_end, buffer, sizeof buffer, &got, nullptr)) break;
  }
  SetStdHandle(STD_OUTPUT_HANDLE, saved);
  CloseHandle(write_end);
  CloseHandle(read_end);

  EXPECT_EQ(Count(copied, "reset logger exception with path"), std::size(paths)) << copied;
  for (const std::string& path : paths) EXPECT_EQ(Count(copied, path), 1) << path;
  // Names the fixture's folder again, which is the setting that brings the file back.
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
  // At 71 bytes or more a line, 200 lines come to over 14,000 bytes, so a rotation at 2,000 is due
  // long before the end. The lines must go on into the held file without waiting.
  EXPECT_LT(LongestOf(200, "viewed %d."), kHeld);
  CloseHandle(viewer);
  EXPECT_FALSE(fs::exists(viewed / "tavin-kalo.1.log"));

  // It is tried again a second later.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  // Thirty more lines give the library its chance to rotate; how long they take is not checked
  // here.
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
