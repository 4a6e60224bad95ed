/* A short host in C. It uses nothing of Kalo but the public header. */
#define _POSIX_C_SOURCE 200809L

#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "bmp.h"
#include "kalo/kalo.h"

static KaloEngineHandle engine;
static KaloEventHandlerHandle handler;

/* Events arrive on the SDK's threads. They are kept, and printed when the story gets to them. */
enum { MAX_EVENTS = 64, LINE_SIZE = 160 };
static char events[MAX_EVENTS][LINE_SIZE];
static atomic_bool event_ready[MAX_EVENTS];
static atomic_int events_received;

static void OnEvent(EventRecord* event) {
  const int slot = events_received++;
  if (slot >= MAX_EVENTS) return;
  /* The record is valid only during this call. */
  if (snprintf(events[slot], LINE_SIZE, "%s %s", event->name, event->json_text) >= LINE_SIZE) {
    strcpy(events[slot] + LINE_SIZE - 4, "...");
  }
  event_ready[slot] = true;
}

static void Fail(const char* what) {
  fprintf(stderr, "demo failed: %s\n", what);
  exit(EXIT_FAILURE);
}

/* One step of a wait that gives up after ten seconds. */
static void Pause(int* steps, const char* waiting_for) {
  if (++*steps > 1000) Fail(waiting_for);
  nanosleep(&(struct timespec){.tv_nsec = 10 * 1000 * 1000}, NULL);
}

/* Prints the events up to the first one that contains `text`. */
static void Await(const char* text) {
  static int printed;
  do {
    for (int steps = 0; printed == MAX_EVENTS || !event_ready[printed];) Pause(&steps, text);
    printf("  event %s\n", events[printed]);
  } while (!strstr(events[printed++], text));
}

/* Makes one call, with `buffer` as its raw buffer unless that is null. The output is the engine's
 * and stays valid until the next call. */
static const char* Call(const char* name, const char* params, void* buffer) {
  ApiCallRecord record = {.name = name,
                          .json_text = params,
                          .json_length = strlen(params),
                          .buffers = &buffer,
                          .num_buffers = buffer ? 1 : 0};
  if (CallKaloApi(engine, &record) != KALO_OK) Fail(name);
  printf("  call  %s %s -> %s\n", name, params, record.result);
  return record.result;
}

/* Prints each "deviceName" of a device list. A real host would use a JSON parser. */
static void PrintDevices(const char* kind, const char* api_name) {
  static const char key[] = "\"deviceName\":\"";
  ApiCallRecord record = {.name = api_name};
  if (CallKaloApi(engine, &record) != KALO_OK) Fail(api_name);
  for (const char* at = record.result; (at = strstr(at, key));) {
    at += strlen(key);
    printf("  %-9s %.*s\n", kind, (int)strcspn(at, "\""), at);
  }
}

static void ListDevices(void) {
  puts("\nListing the devices");
  PrintDevices("video", "VideoDeviceManager_enumerateVideoDevices");
  PrintDevices("playback", "AudioDeviceManager_enumeratePlaybackDevices");
  PrintDevices("recording", "AudioDeviceManager_enumerateRecordingDevices");
}

/* Gives `frame` buffers for the sizes that the cache wrote into it. */
static void FitBuffers(CachedVideoFrame* frame) {
  const int y_size = frame->yStride * frame->height;
  const int u_size = frame->uStride * frame->height / 2;
  const int v_size = frame->vStride * frame->height / 2;
  frame->yBuffer = realloc(frame->yBuffer, y_size + u_size + v_size);
  if (!frame->yBuffer) Fail("memory for a frame");
  frame->uBuffer = frame->yBuffer + y_size;
  frame->vBuffer = frame->uBuffer + u_size;
}

static void SavePreview(void) {
  puts("\nFetching the camera's preview through the frame cache");
  const KaloRenderingHandle rendering = CreateKaloRtcRendering(engine);
  const KaloRtcVideoFrameConfig* const camera = &EmptyKaloRtcVideoFrameConfig;
  AddVideoFrameCacheKey(rendering, camera);
  Call("RtcEngine_startPreview", "{}", NULL);

  /* Two frames: coming back for the second raises the first-frame event. */
  CachedVideoFrame frame = {0};
  for (int fetched = 0, steps = 0; fetched < 2; Pause(&steps, "a preview frame")) {
    bool is_new = false;
    if (GetVideoFrameCache(rendering, camera, &frame, &is_new) == KALO_CACHE_RESIZED) {
      printf("  cache asks for buffers of %d x %d\n", frame.width, frame.height);
      FitBuffers(&frame);
    }
    if (is_new) ++fetched;
  }
  Await("onFirstLocalVideoFrame");
  if (!SaveBmp("preview.bmp", &frame)) Fail("saving preview.bmp");
  puts("  saved preview.bmp");

  Call("RtcEngine_stopPreview", "{}", NULL);
  RemoveVideoFrameCacheKey(rendering, camera);
  FreeKaloRtcRendering(rendering);
  free(frame.yBuffer);
}

static void JoinAndLeave(void) {
  puts("\nJoining a channel, meeting someone there and leaving");
  Call("RtcEngine_joinChannel_f097389", "{\"channelId\":\"lobby\",\"uid\":7}", NULL);
  Await("onUserJoined");
  Call("RtcEngine_muteRemoteAudioStream_dbdc15a", "{\"uid\":42,\"mute\":true}", NULL);
  Call("RtcEngine_leaveChannel", "{}", NULL);
  Await("onLeaveChannel");
}

/* A source of the host's own. The player's thread waits in each read event for the reply. */
static void OnRead(EventRecord* event) {
  static uint32_t bytes_left = 6000;
  if (strstr(event->name, "onReadData")) {
    const uint32_t count = bytes_left < event->lengths[0] ? bytes_left : event->lengths[0];
    memset(event->buffers[0], 0, count);
    bytes_left -= count;
    snprintf(event->result, KALO_REPLY_BUFFER_SIZE, "{\"result\":%u}", (unsigned)count);
  }
  OnEvent(event);
}

static void PlayOwnSource(void) {
  puts("\nPlaying 6000 bytes that the host feeds to a player, until it replies 0");
  const KaloEventHandlerHandle source = CreateKaloEventHandler(&(EventHandlerCallbacks){OnRead});
  int id;
  if (sscanf(Call("RtcEngine_createMediaPlayer", "{}", NULL), "{\"result\":%d", &id) != 1 ||
      id < 0) {
    Fail("no player");
  }
  char player[32], from_start[48];
  snprintf(player, sizeof player, "{\"playerId\":%d}", id);
  snprintf(from_start, sizeof from_start, "{\"playerId\":%d,\"startPos\":0}", id);

  Call("MediaPlayer_registerPlayerSourceObserver_15621d7", player, handler);
  Call("MediaPlayer_openWithCustomSource_5131151", from_start, source);
  Await("\"state\":2");
  Call("MediaPlayer_play", player, NULL);
  Await("onCompleted");
  Call("RtcEngine_destroyMediaPlayer_328a49b", player, NULL);
  DestroyKaloEventHandler(source);
}

int main(void) {
  InitKaloLogger(NULL, 1024 * 1024, KALO_LOG_LEVEL_WARNING);
  engine = CreateKaloApiEngine(NULL);
  handler = CreateKaloEventHandler(&(EventHandlerCallbacks){OnEvent});

  puts("\nStarting the engine (log level 2 is the SDK's \"warnings only\")");
  Call("RtcEngine_registerEventHandler_5fc0465", "{}", handler);
  Call("RtcEngine_initialize_0320339",
       "{\"context\":{\"appId\":\"demo\",\"logConfig\":{\"level\":2}}}", NULL);

  ListDevices();
  SavePreview();
  JoinAndLeave();
  PlayOwnSource();

  DestroyKaloApiEngine(engine);
  DestroyKaloEventHandler(handler);
  puts("\nDone.");
  return EXIT_SUCCESS;
}
