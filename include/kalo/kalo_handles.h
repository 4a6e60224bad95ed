// What the engine and event handler handles of kalo.h point to, for hosts in C++. Microsoft's
// compiler, Clang for *-windows-msvc or MinGW's GCC may build the host: both classes have
// Microsoft's virtual tables (kalo_abi.h) and are defined here whole, so that nothing of them is
// linked from the library. A host of Microsoft's compiler uses no `typeid` or `dynamic_cast` on the
// library's own objects, whose tables carry no Microsoft type information.
#pragma once

#include "kalo.h"
#include "kalo_abi.h"

// What a KaloEngineHandle points to, which only the library makes. Its operations are those of
// CallKaloApi and DestroyKaloApiEngine: `delete` destroys the engine as the export does.
class IApiEngineBase {
 public:
  KALO_DELETING_SLOT(IApiEngineBase);
  virtual int CallKaloApi(ApiCallRecord* record) = 0;
  KALO_GCC_DESTRUCTOR(IApiEngineBase);
};

KALO_INLINE_DESTRUCTORS(IApiEngineBase);

namespace tavin::kalo {

// What a KaloEventHandlerHandle points to: a host in C++ may derive its own handlers from this
// class, where a host in C wraps a function with CreateKaloEventHandler.
//
//   class Listener final : public tavin::kalo::KaloEventHandler {
//    public:
//     void HandleEvent(EventRecord* record) override { Enqueue(record->name, record->json_text); }
//   };
//
//   Listener* listener = new Listener;
//   ... pass it as buffers[0] of "RtcEngine_registerEventHandler_5fc0465" and the like ...
//   ... unregister it from every observer, or destroy the engine ...
//   DestroyKaloEventHandler(listener);  // or delete listener
//
// The handler stays the host's; the library neither copies nor tracks it. DestroyKaloEventHandler
// destroys a handler as `delete` does, so that the host's own destructor and operator delete run:
// give it only handlers that `new` made.
class KaloEventHandler {
 public:
  KALO_DELETING_SLOT(KaloEventHandler);

  // Receives each event of the observers that list this handler; does nothing unless overridden.
  // It runs as an EventHandlerCallbacks::eventCallback does (kalo.h): on an SDK or worker thread,
  // which waits for it, while the observer's handler list is locked, and perhaps on several threads
  // at once. So it must not
  // - register or unregister handlers of that observer, directly or through CallKaloApi, nor wait
  //   for a thread that does;
  // - destroy the engine, or destroy or delete a handler that is still listed, itself included;
  // - let an exception out.
  // `record` and all that it points to are valid only until it returns: copy what you keep.
  virtual void HandleEvent(EventRecord* record);

  KALO_GCC_DESTRUCTOR(KaloEventHandler);
};

inline void KaloEventHandler::HandleEvent(EventRecord*) {}
KALO_INLINE_DESTRUCTORS(KaloEventHandler);

}  // namespace tavin::kalo
