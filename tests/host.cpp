#include "host.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <utility>

namespace tavin::test {
namespace {

namespace fs = std::filesystem;

// TakeLog keeps an offset into one growing file. A rotation would leave that offset beyond the end
// of the new file, and substr would throw, so the size is far above what a test writes.
constexpr std::uint32_t kLogFileSize = 1 << 30;
constexpr std::chrono::seconds kPatience(30);

// A callback carries no context, so each listener takes one of these functions.
std::array<std::atomic<Listener*>, 4> listeners;
// The slot number is part of the function itself, so its address alone tells which listener is
// meant. The pointer is used unchecked: a slot must be filled for as long as its handler exists.
template <int kSlot>
void Forward(EventRecord* record) {
  listeners[kSlot].load()->Receive(*record);
}
// Entry n must forward to slot n, and there must be as many entries as slots in `listeners`.
constexpr EventHandlerCallbacks kForwarders[] = {
    {Forward<0>}, {Forward<1>}, {Forward<2>}, {Forward<3>}};

// Needs a running test, since current_test_info() is null outside one. It clears what an earlier
// run left but does not make the folder.
fs::path EmptyFolderForTest() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  const fs::path folder = fs::path("logs") / test->test_suite_name() / test->name();
  fs::remove_all(folder);
  return folder;
}

}  // namespace

Outcome CallEngine(KaloEngineHandle engine, const char* name, const Params& params,
                   std::vector<void*> buffers) {
  const auto result = std::make_unique_for_overwrite<char[]>(KALO_RESULT_BUFFER_SIZE);
  // The buffer starts uninitialized, so without this a call that writes nothing would return
  // garbage instead of an empty text.
  result[0] = '\0';
  ApiCallRecord record{name,
                       params.text.c_str(),
                       static_cast<std::uint32_t>(params.text.size()),
                       result.get(),
                       buffers.data(),
                       nullptr,
                       static_cast<std::uint32_t>(buffers.size())};
  const int code = CallKaloApi(engine, &record);
  return {code, result.get()};
}

Listener::Listener() {
  // A free slot holds null. With four listeners alive the search gives 4, and at() throws
  // std::out_of_range.
  const auto slot = std::find(listeners.begin(), listeners.end(), nullptr) - listeners.begin();
  // Comes before the handler is created, so that an event sent at once finds its listener.
  listeners.at(slot) = this;
  handle_ = CreateKaloEventHandler(&kForwarders[slot]);
}

Listener::~Listener() {
  // The handler goes first: an event that came after the slot was cleared would be forwarded to
  // null.
  DestroyKaloEventHandler(handle_);
  *std::find(listeners.begin(), listeners.end(), this) = nullptr;
}

void Listener::ReplyWith(std::string reply) {
  const std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

void Listener::OnEvent(std::function<void(EventRecord&)> hook) {
  const std::lock_guard lock(mutex_);
  hook_ = std::move(hook);
}

std::vector<Event> Listener::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(events_, {});
}

Event Listener::TakeOne() {
  const std::vector<Event> events = Take();
  EXPECT_EQ(events.size(), 1u);
  // After a failed expectation the test runs on, with a blank event if none came or the last one
  // if several did.
  return events.empty() ? Event{} : events.back();
}

Event Listener::WaitFor(std::string_view name) {
  std::unique_lock lock(mutex_);
  auto found = events_.end();
  // The condition is checked before any waiting, so an event that is already stored is returned at
  // once. `found` stays valid afterwards because the lock is held again when wait_for returns.
  const bool came = received_.wait_for(lock, kPatience, [&] {
    found = std::find_if(events_.begin(), events_.end(),
                         [&](const Event& event) { return event.name.find(name) != name.npos; });
    return found != events_.end();
  });
  EXPECT_TRUE(came) << "no event " << name;
  if (!came) return {};
  const Event event = std::move(*found);
  events_.erase(found);
  return event;
}

void Listener::Receive(EventRecord& record) {
  EXPECT_EQ(record.json_length, std::string_view(record.json_text).size());
  std::unique_lock lock(mutex_);
  // A reply longer than the buffer is cut at its size.
  if (record.result) reply_.copy(record.result, KALO_REPLY_BUFFER_SIZE);
  // The hook runs from a copy and without the lock, so it may itself call Take, ReplyWith or
  // OnEvent, or cause another event, without a deadlock.
  const auto hook = hook_;
  lock.unlock();
  if (hook) hook(record);
  lock.lock();
  // Texts and arrays are copied because the record is valid only during the callback; of the
  // buffers just the pointers are kept. Changes that the hook made to the record show here.
  events_.push_back({record.name,
                     record.json_text,
                     std::vector<void*>(record.buffers, record.buffers + record.num_buffers),
                     {record.lengths, record.lengths + record.num_buffers},
                     record.result != nullptr,
                     std::this_thread::get_id()});
  received_.notify_all();
}

HostTest::HostTest() : folder_(EmptyFolderForTest()) {
  standin::Reset();
  standin::SetLively(false);
  // Opens the log before the first engine is made, so that its lines land in this test's folder;
  // the TakeLog below then skips them.
  SetLogLevel(KALO_LOG_LEVEL_INFO);
  Recreate();
  TakeLog();
}

HostTest::~HostTest() {
  Destroy();
  // Counted before the engine below is made, which exists just to put settings back.
  EXPECT_EQ(standin::LiveObjects(), 0);

  // The process-wide settings that only a call can put back.
  standin::Reset();
  Recreate();
  Call("RtcEngine_setAppType", {{"appType", 0}});
  Call("RtcEngine_setParameters_3a2037f", {{"parameters", R"({"rtc.enable_debug_log":false})"}});
  Destroy();
  enableUseJsonArray(false);
}

void HostTest::Initialize() {
  ASSERT_EQ(Call("RtcEngine_initialize_0320339", R"({"context":{"logConfig":{"fileSizeInKB":0}}})"),
            Result(0));
  ASSERT_EQ(Call("RtcEngine_registerEventHandler_5fc0465", "", {listener_.handle()}), Result(0));
  standin::TakeNotes();
}

void HostTest::Recreate(void* shared) {
  Destroy();
  engine_ = CreateKaloApiEngine(shared);
  standin::TakeNotes();
}

void HostTest::RecreateWithoutSdkEngine() {
  Script("sdk.createTavinRtcEngine", nullptr);
  Recreate();
}

// engine_ is null before the export runs, so a repeated Destroy passes null, as the first Recreate
// does.
void HostTest::Destroy() { DestroyKaloApiEngine(std::exchange(engine_, nullptr)); }

std::vector<std::string> HostTest::SdkCalls() {
  std::vector<std::string> calls;
  for (const standin::Note& note : standin::TakeNotes()) {
    const std::string list = note.arguments.dump();
    // Cuts the brackets off the dumped array: "[7,true]" has 8 characters, so substr(1, 6) gives
    // "7,true". An empty "[]" gives "()".
    calls.push_back(note.method + '(' + list.substr(1, list.size() - 2) + ')');
  }
  return calls;
}

Json HostTest::SdkArguments() {
  const std::vector<standin::Note> notes = standin::TakeNotes();
  EXPECT_EQ(notes.size(), 1u);
  return notes.empty() ? Json() : notes.back().arguments;
}

std::string HostTest::TakeLog() {
  const std::string log = ReadFile(folder_ / "tavin-kalo.log");
  // Starts at the old offset and stores the new one: with 300 bytes read before and 450 now, it
  // returns the last 150.
  return log.substr(std::exchange(log_read_, log.size()));
}

void HostTest::SetLogLevel(int level) {
  InitKaloLogger(Utf8(folder_).c_str(), kLogFileSize, level);
}

std::string HostTest::ReadFile(const fs::path& path) {
  std::ostringstream text;
  // Binary mode keeps the CR LF that tests look for. A missing file gives an empty text.
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

std::string HostTest::Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

}  // namespace tavin::test
