/* A host in C, built as Microsoft's tools build one: it makes calls and receives events. */
#include "host.h"

/* Raised by the event callback and awaited in Main. */
static int joined;

/* Compares the text byte for byte, so key order and spacing count. The length must leave out the
   closing zero. Other events pass unchecked. */
static void OnEvent(EventRecord* event) {
  static const char kJoined[] =
      "{\"connection\":{\"channelId\":\"lobby\",\"localUid\":7},\"elapsed\":0}";
  if (strcmp(event->name, "RtcEngineEventHandler_onJoinChannelSuccess_263e4cd") == 0) {
    Check(event->json_length == strlen(kJoined) && strcmp(event->json_text, kJoined) == 0,
          "the join's event data");
    Raise(&joined);
  }
}

void Main(void) {
  Check(EmptyKaloRtcVideoFrameConfig.format == 1 && EmptyKaloRtcVideoFrameConfig.position == 6,
        "the exported key");

  const KaloEngineHandle engine = CreateKaloApiEngine(NULL);
  const EventHandlerCallbacks callbacks = {OnEvent};
  /* The same handle serves to register the handler and, at the end, to destroy it. */
  const KaloEventHandlerHandle handler = CreateKaloEventHandler(&callbacks);
  Check(engine && handler, "an engine and an event handler");

  static const char kDone[] = "{\"result\":0}";
  Check(!strcmp(Call(engine, "RtcEngine_registerEventHandler_5fc0465", "{}", handler, KALO_OK),
                kDone),
        "registering the handler");
  Check(!strcmp(Call(engine, "RtcEngine_initialize_0320339", "{\"context\":{\"appId\":\"a\"}}",
                     NULL, KALO_OK),
                kDone),
        "initializing");
  Check(!strcmp(Call(engine, "RtcEngine_joinChannel_f097389", "{\"channelId\":\"lobby\",\"uid\":7}",
                     NULL, KALO_OK),
                kDone),
        "joining");
  /* Waiting here makes sure the join's event was heard and checked before the channel is left. */
  Await(&joined, "the join's event");
  Call(engine, "RtcEngine_noSuchCall", "{}", NULL, KALO_ERROR_UNKNOWN_API);

  /* The host's own result buffer. */
  static char result[KALO_RESULT_BUFFER_SIZE];
  /* The 2 is the length of "{}". As result is set, the library has to write there and leave the
     pointer as it is. */
  ApiCallRecord record = {"RtcEngine_leaveChannel", "{}", 2, result, NULL, NULL, 0};
  Check(
      CallKaloApi(engine, &record) == KALO_OK && record.result == result && !strcmp(result, kDone),
      "leaving, into the host's buffer");

  /* The handler is still registered, so the engine that may call it goes first. */
  DestroyKaloApiEngine(engine);
  DestroyKaloEventHandler(handler);
  ExitProcess(0);
}
