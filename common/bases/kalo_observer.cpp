/*
 * Carries the SDK's callbacks to the host's event handlers. The Emit functions turn the arguments
 * into JSON text through Serialize, and EmitEvent hands that text to one registered handler after
 * another. The handler list is guarded by mutex_, which stays locked while the handlers run, so
 * adding or removing one from another thread waits for the event to finish. An observer that the
 * SDK won't let go of loses its handlers and is then kept alive instead of destroyed.
 */
#include "kalo_observer.h"

#include <algorithm>
#include <future>
#include <new>

#include "kalo_base.h"
#include "kalo_platform.h"

namespace tavin::kalo::rtc {
namespace {

struct Abandoned {
  std::mutex mutex;
  std::vector<std::shared_ptr<const void>> objects;
};
platform::UntilUnload<Abandoned> abandoned;

// Multiplied as unsigned, so that a product beyond 32 bits wraps instead of being undefined.
std::uint32_t PlaneLength(std::uint32_t stride, std::uint32_t height, int divisor) {
  return static_cast<std::int32_t>(stride * height) / divisor;
}

}  // namespace

// The U and V planes have half as many rows as the Y plane, hence the divisor 2: a stride of 960
// and a height of 1080 give 518,400 bytes.
FramePlanes::FramePlanes(const RawVideoFrame& frame)
    : planes_{frame.yBuffer, frame.uBuffer, frame.vBuffer},
      lengths_{PlaneLength(frame.yStride, frame.height, 1),
               PlaneLength(frame.uStride, frame.height, 2),
               PlaneLength(frame.vStride, frame.height, 2)} {}

bool KaloObserverBase::AddEventHandler(KaloEventHandler* handler) {
  const std::lock_guard lock(mutex_);
  // A handler listed twice would get each event twice.
  if (!handler || std::count(handlers_.begin(), handlers_.end(), handler) > 0) return false;
  handlers_.push_back(handler);
  return true;
}

bool KaloObserverBase::RemoveEventHandler(KaloEventHandler* handler) {
  const std::lock_guard lock(mutex_);
  return std::erase(handlers_, handler) > 0;
}

void KeepUntilUnload(std::shared_ptr<const void> object, std::string_view what) noexcept {
  KALO_LOG(KALO_LOG_LEVEL_WARNING,
           "the SDK still holds {} {}, which stays until unload and reaches no one", what,
           object.get());
  const std::lock_guard lock(abandoned->mutex);
  // Room is made first, so the push_back has no allocation left that could fail, and `object` is
  // still whole for the fallback.
  if (Guarded([] { abandoned->objects.reserve(abandoned->objects.size() + 1); })) {
    abandoned->objects.push_back(std::move(object));
  } else {
    // A leak is still better than a late call. Should even this fail, the object goes.
    new (std::nothrow) std::shared_ptr<const void>(std::move(object));
  }
}

void KaloObserverBase::Abandon(std::unique_ptr<KaloObserverBase> observer, std::string_view what) {
  {
    // Waits for an event that is being delivered. Those that come later find no handlers.
    const std::lock_guard lock(observer->mutex_);
    observer->handlers_.clear();
  }
  std::shared_ptr<const void> kept;
  // A shared owner takes memory. Without it the unique one lets go, and the observer leaks.
  if (!Guarded([&] { kept = std::move(observer); })) {
    static_cast<void>(observer.release());
    return;
  }
  KeepUntilUnload(std::move(kept), what);
}

void KaloObserverBase::Emit(RowName name, EventArgs args, RawBuffers raw) {
  Guarded([&] { EmitEvent(name.text, Serialize(name.text, args), nullptr, raw); }, name.where);
}

void KaloObserverBase::EmitByAppType(RowName name, EventArgs args, RawBuffers raw) {
  const auto emit = [&] { Emit(name, args, raw); };
  if (GetAppType() != kAppTypeOffThreadEvents) return emit();
  // The new thread uses `args` and `raw` by reference, so this function must not return before it
  // is done.
  Guarded([&] { std::async(std::launch::async, emit).wait(); }, name.where);
}

// Without `args` the handlers get an empty text. All of them share one reply buffer, so a later
// reply overwrites an earlier one, and if it stays empty `read` is not called.
bool KaloObserverBase::EmitForReply(RowName name, std::optional<EventArgs> args, RawBuffers raw,
                                    const std::function<void(Json&)>& read) {
  const auto ask = [&] {
    // One byte more than the host may fill, so that the text always ends.
    char text[KALO_REPLY_BUFFER_SIZE + 1] = {};
    EmitEvent(name.text, args ? Serialize(name.text, *args) : std::string(), text, raw);
    if (text[0] == '\0') return;
    Json reply = ParseJson(static_cast<const char*>(text));
    read(reply);
  };
  return Guarded(ask, name.where);
}

namespace {

[[gnu::cold, gnu::noinline]] void DescribeEvent(const char* name, EventArgs args) {
  reference::Keys keys;
  for (const EventArg& arg : args) keys.push_back({arg.key, arg.kind(), false, true, {}});
  reference::active->Event(name, std::move(keys));
}

}  // namespace

std::string KaloObserverBase::Serialize(const char* name, EventArgs args) {
  Document data = Json::object();
  for (const EventArg& arg : args) data->emplace(arg.key, arg.write(arg.value));
  // Comes after the arguments and before the dump, so that what it changes is part of the text.
  PreEmit(*data);
  if (reference::active) [[unlikely]]
    DescribeEvent(name, args);
  try {
    return data->dump();
  } catch (const Json::type_error&) {
    // A text from the network can be garbled, and the rest of the event is still worth having.
  }
  KALO_LOG(KALO_LOG_LEVEL_WARNING, "event {} has text that is not UTF-8, written with U+FFFD",
           name);
  return data->dump(-1, ' ', false, Json::error_handler_t::replace);
}

void KaloObserverBase::EmitEvent(const char* name, const std::string& data, char* reply,
                                 RawBuffers raw) {
  LogEvent(name, data);
  const std::lock_guard lock(mutex_);
  for (KaloEventHandler* handler : handlers_) {
    // Built anew for each handler, which gets a pointer to it and could alter it for the next.
    EventRecord record{name,     data.c_str(), static_cast<std::uint32_t>(data.size()),
                       reply,    raw.buffers,  raw.lengths,
                       raw.count};
    handler->HandleEvent(&record);
  }
}

}  // namespace tavin::kalo::rtc
