#include "kalo_observer.h"

#include <algorithm>
#include <future>
#include <string_view>

#include "kalo_base.h"
#include "kalo_platform.h"

namespace tavin::kalo::rtc {
namespace {

struct AbandonedObservers {
  std::mutex mutex;
  std::vector<std::unique_ptr<KaloObserverBase>> observers;
};
platform::UntilUnload<AbandonedObservers> abandoned;

// Multiplied as unsigned, so that a product beyond 32 bits wraps instead of being undefined.
std::uint32_t PlaneLength(std::uint32_t stride, std::uint32_t height, int divisor) {
  return static_cast<std::int32_t>(stride * height) / divisor;
}

// The length of the well-formed UTF-8 sequence that `text` starts with, or 0.
std::size_t WellFormedPrefix(std::string_view text) {
  const auto byte = [text](std::size_t i) -> unsigned {
    return i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
  };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  // The second byte's range is narrower after some leads, which keeps out overlong forms,
  // surrogates and code points beyond U+10FFFF.
  unsigned low = 0x80, high = 0xBF;
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// Writes each byte of a text that is not part of a well-formed UTF-8 sequence as U+FFFD.
void ReplaceInvalidUtf8(Json& value) {
  if (value.is_structured()) {
    for (Json& element : value) ReplaceInvalidUtf8(element);
    return;
  }
  if (!value.is_string()) return;
  std::string_view text = value.get_ref<const std::string&>();
  std::string repaired;
  while (!text.empty()) {
    const std::size_t length = WellFormedPrefix(text);
    repaired.append(length > 0 ? text.substr(0, length) : "\xEF\xBF\xBD");
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  value = std::move(repaired);
}

}  // namespace

FramePlanes::FramePlanes(const RawVideoFrame& frame)
    : planes_{frame.yBuffer, frame.uBuffer, frame.vBuffer},
      lengths_{PlaneLength(frame.yStride, frame.height, 1),
               PlaneLength(frame.uStride, frame.height, 2),
               PlaneLength(frame.vStride, frame.height, 2)} {}

bool KaloObserverBase::AddEventHandler(KaloEventHandler* handler) {
  const std::lock_guard lock(mutex_);
  if (!handler || std::count(handlers_.begin(), handlers_.end(), handler) > 0) return false;
  handlers_.push_back(handler);
  return true;
}

bool KaloObserverBase::RemoveEventHandler(KaloEventHandler* handler) {
  const std::lock_guard lock(mutex_);
  return std::erase(handlers_, handler) > 0;
}

void KaloObserverBase::Abandon(std::unique_ptr<KaloObserverBase> observer) {
  {
    const std::lock_guard lock(observer->mutex_);
    observer->handlers_.clear();
  }
  const std::lock_guard lock(abandoned->mutex);
  // This runs in destructors. If the list cannot grow, a leak is still better than a late call.
  KaloObserverBase* const kept = observer.release();
  Guarded([kept] { abandoned->observers.emplace_back(kept); });
}

void KaloObserverBase::Emit(RowName name, EventArgs args, RawBuffers raw) {
  Guarded([&] { EmitEvent(name.text, Serialize(name.text, args), nullptr, raw); }, name.where);
}

void KaloObserverBase::EmitByAppType(RowName name, EventArgs args, RawBuffers raw) {
  const auto emit = [&] { Emit(name, args, raw); };
  if (GetAppType() != kAppTypeOffThreadEvents) return emit();
  Guarded([&] { std::async(std::launch::async, emit).wait(); }, name.where);
}

bool KaloObserverBase::EmitForReply(RowName name, std::optional<EventArgs> args, RawBuffers raw,
                                    const std::function<void(Json&)>& read) {
  const auto ask = [&] {
    // One byte more than the host may fill, so that the text always ends.
    char text[KALO_REPLY_BUFFER_SIZE + 1] = {};
    EmitEvent(name.text, args ? Serialize(name.text, *args) : std::string(), text, raw);
    if (text[0] == '\0') return;
    Json reply = Json::parse(static_cast<const char*>(text));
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
  Json data = Json::object();
  for (const EventArg& arg : args) data.emplace(arg.key, arg.write(arg.value));
  PreEmit(data);
  if (reference::active) [[unlikely]]
    DescribeEvent(name, args);
  try {
    return data.dump();
  } catch (const Json::type_error&) {
    // A text from the network can be garbled, and the rest of the event is still worth having.
  }
  KALO_LOG(KALO_LOG_LEVEL_WARNING, "event {} has text that is not UTF-8, written with U+FFFD",
           name);
  ReplaceInvalidUtf8(data);
  return data.dump();
}

void KaloObserverBase::EmitEvent(const char* name, const std::string& data, char* reply,
                                 RawBuffers raw) {
  LogEvent(name, data);
  const std::lock_guard lock(mutex_);
  for (KaloEventHandler* handler : handlers_) {
    EventRecord record{name,     data.c_str(), static_cast<std::uint32_t>(data.size()),
                       reply,    raw.buffers,  raw.lengths,
                       raw.count};
    handler->HandleEvent(&record);
  }
}

}  // namespace tavin::kalo::rtc
