#include "object.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <mutex>

namespace tavin::standin {
namespace {

// A host that never takes its notes must not run out of memory.
constexpr std::size_t kMaxNotes = 10'000;

struct Registration {
  const Object* owner;
  const std::type_info* type;
  void* observer;
  int running = 0;
  // Being withdrawn: no callback starts on it, and it is erased once none runs.
  bool withdrawn = false;
};

struct State {
  std::mutex notes_mutex;
  std::deque<Note> notes;
  // Replies and the texts that they answered point into these, so a script is never overwritten.
  std::list<Scripted> scripts;
  std::map<std::string, Scripted*> script_of;

  std::mutex observers_mutex;
  std::condition_variable callback_ended;
  std::vector<std::shared_ptr<Registration>> registrations;
};

// Never destroyed: the threads of an engine that is still alive at exit go on using it.
State& state = *new State;
std::atomic<bool> keeps_notes = true;
std::atomic<bool> lively = true;
std::atomic<int> live_objects = 0;

class String final : public IString, Object {
 public:
  explicit String(std::string text) : Object("string"), text_(std::move(text)) {}

  bool isEmpty() const override { return text_.empty(); }
  const char* text() const override { return text_.c_str(); }
  void release() override { delete this; }

 private:
  const std::string text_;
};

// Without taking memory while the observers are few, so that frames go on flowing while the host
// has none left, as an SDK's do.
int VisitIf(auto matches, const std::function<void(void*)>& visit) {
  constexpr std::size_t kFew = 16;
  std::array<std::shared_ptr<Registration>, kFew> few;
  std::vector<std::shared_ptr<Registration>> more;
  std::size_t count = 0;
  std::unique_lock lock(state.observers_mutex);
  for (const auto& registration : state.registrations) {
    if (registration->withdrawn || !matches(*registration)) continue;
    if (count < kFew) {
      few[count] = registration;
    } else {
      more.push_back(registration);
    }
    ++count;
    ++registration->running;
  }
  const auto call = [&](const std::shared_ptr<Registration>& registration) {
    lock.unlock();
    visit(registration->observer);
    lock.lock();
    --registration->running;
    state.callback_ended.notify_all();
  };
  for (std::size_t i = 0; i < std::min(count, kFew); ++i) call(few[i]);
  for (const auto& registration : more) call(registration);
  return count;
}

}  // namespace

bool KeepsNotes() { return keeps_notes; }
void KeepNotes(bool keep) { keeps_notes = keep; }
bool IsLively() { return lively; }
void SetLively(bool value) { lively = value; }
void CountLive(int change) { live_objects += change; }
int LiveObjects() { return live_objects; }

Reply NoteArguments(std::string method, Json arguments) {
  // An overload is noted, and scripted, by the name that the SDK gives it: f_2 is f, by the
  // naming rule in tavin/base.h.
  const std::size_t suffix = method.find_last_not_of("0123456789");
  if (suffix + 1 < method.size() && method[suffix] == '_') method.resize(suffix);
  const std::lock_guard lock(state.notes_mutex);
  const auto script = state.script_of.find(method);
  if (state.notes.size() == kMaxNotes) state.notes.pop_front();
  state.notes.push_back({std::move(method), std::move(arguments)});
  return Reply(script == state.script_of.end() ? nullptr : script->second);
}

std::vector<Note> TakeNotes() {
  const std::lock_guard lock(state.notes_mutex);
  std::deque<Note> notes = std::exchange(state.notes, {});
  return {std::make_move_iterator(notes.begin()), std::make_move_iterator(notes.end())};
}

void Script(const std::string& method, Json result, Json outs) {
  const std::lock_guard lock(state.notes_mutex);
  state.scripts.push_back({std::move(result), std::move(outs)});
  state.script_of[method] = &state.scripts.back();
}

void Reset() {
  const std::lock_guard lock(state.notes_mutex);
  state.notes.clear();
  state.script_of.clear();
  state.scripts.clear();
}

void CopyText(std::string_view text, std::span<char> buffer) {
  const std::size_t length = text.copy(buffer.data(), buffer.size());
  if (length < buffer.size()) buffer[length] = '\0';
}

void Reply::Put(Json& json, std::span<char>& buffer) {
  CopyText(json.get_ref<const std::string&>(), buffer);
}

void Reply::Put(Json& json, SdkString& holder) { holder.reset(new String(json)); }

void Object::Enlist(const std::type_info& type, void* observer) {
  const std::lock_guard lock(state.observers_mutex);
  for (const auto& held : state.registrations) {
    if (!held->withdrawn && held->owner == this && held->observer == observer) return;
  }
  state.registrations.push_back(
      std::make_shared<Registration>(Registration{this, &type, observer}));
}

// Marks in place of a list of its own, so that it takes no memory: a host unregisters, and
// destroys its engine, when it has none left too.
void Object::Withdraw(const std::type_info* type, void* observer) {
  std::unique_lock lock(state.observers_mutex);
  for (const auto& held : state.registrations) {
    if (held->owner == this && (!type || *held->type == *type) &&
        (!observer || held->observer == observer)) {
      held->withdrawn = true;
    }
  }
  const auto marked = [&](const auto& held) {
    return held->withdrawn && held->owner == this && (!type || *held->type == *type) &&
           (!observer || held->observer == observer);
  };
  state.callback_ended.wait(lock, [&] {
    return std::none_of(state.registrations.begin(), state.registrations.end(),
                        [&](const auto& held) { return marked(held) && held->running > 0; });
  });
  std::erase_if(state.registrations, marked);
}

void Object::Visit(const std::type_info& type, const std::function<void(void*)>& visit) const {
  VisitIf([&](const Registration& held) { return held.owner == this && *held.type == type; },
          visit);
}

int VisitObservers(std::string_view label, const std::type_info& type,
                   const std::function<void(void*)>& visit) {
  return VisitIf(
      [&](const Registration& held) { return held.owner->label() == label && *held.type == type; },
      visit);
}

}  // namespace tavin::standin
