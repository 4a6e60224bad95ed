// The exports of the string boundary: engines, calls and event handlers.
#include "kalo/kalo.h"
#include "kalo/kalo_handles.h"
#include "kalo_platform.h"
#include "kalo_rtc_api_engine.h"

namespace tavin::kalo {
namespace {

static_assert(sizeof(void*) != 4 || (sizeof(ApiCallRecord) == 28 && sizeof(EventRecord) == 28));

class KaloEventHandlerInternal final : public KaloEventHandler {
 public:
  explicit KaloEventHandlerInternal(const EventHandlerCallbacks* callbacks)
      : callback_(callbacks ? callbacks->eventCallback : nullptr) {}

  void HandleEvent(EventRecord* record) override {
    if (callback_) callback_(record);
  }

 private:
  void (*const callback_)(EventRecord*);
};

}  // namespace
}  // namespace tavin::kalo

using tavin::kalo::KaloEventHandler;

KaloEngineHandle CreateKaloApiEngine(void* rtc_engine) {
  IApiEngineBase* engine = nullptr;
  tavin::kalo::GuardedExport([&] {
    tavin::kalo::platform::EndThreadEarly();
    engine = new tavin::kalo::rtc::KaloRtcApiEngineImpl(
        static_cast<tavin::rtc::IRtcEngine*>(rtc_engine));
  });
  return engine;
}

void DestroyKaloApiEngine(KaloEngineHandle engine) {
  const tavin::kalo::platform::KeptLastError kept;
  delete static_cast<IApiEngineBase*>(engine);
}

KaloEngineHandle createKaloRtcEngine(void* rtc_engine) { return CreateKaloApiEngine(rtc_engine); }

void destroyKaloRtcEngine(KaloEngineHandle engine) { DestroyKaloApiEngine(engine); }

int CallKaloApi(KaloEngineHandle engine, ApiCallRecord* record) {
  return engine ? static_cast<IApiEngineBase*>(engine)->CallKaloApi(record) : KALO_ERROR_NO_ENGINE;
}

KaloEventHandlerHandle CreateKaloEventHandler(const EventHandlerCallbacks* callbacks) {
  KaloEventHandler* handler = nullptr;
  tavin::kalo::GuardedExport(
      [&] { handler = new tavin::kalo::KaloEventHandlerInternal(callbacks); });
  return handler;
}

// Through the first slot, as `delete` in a host of either compiler does: a host's own handler is
// destroyed and freed by its own code.
void DestroyKaloEventHandler(KaloEventHandlerHandle handler) {
  const tavin::kalo::platform::KeptLastError kept;
  if (handler) static_cast<KaloEventHandler*>(handler)->DeleteSelf(1);
}
