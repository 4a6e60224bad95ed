// The one engine of the process, and what it does beyond taking notes.
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "device_managers.h"
#include "media_engine.h"
#include "music_content_center.h"
#include "plain_engine.h"
#include "player.h"
#include "recorder.h"
#include "roster.h"
#include "spatial_engine.h"
#include "transcoder.h"
#include "worker.h"

namespace tavin::standin {
namespace {

using namespace rtc;

constexpr uid_t kRemoteUser = 42;

class SourceList final : public IShareableSourceList, Object {
 public:
  SourceList() : Object("sources") {}

  uint32_t getCount() override { return 2; }
  ShareableSourceInfo* getSource(ShareableSourceInfo* result, uint32_t index) override {
    *result = {.sourceName = index == 0 ? "Screen" : "Window", .primaryMonitor = index == 0};
    return result;
  }
  void release() override { delete this; }
};

class Engine final : public PlainEngine {
 public:
  Engine() : PlainEngine("engine") {}

  // Scripted as "engine.queryInterface". A script of 0 succeeds without an object.
  int queryInterface(InterfaceId id, void** object) override {
    const Reply reply = NOTE(id);
    if (!reply.scripted()) *object = HandOut(id);
    return reply;
  }

  int initialize(const EngineInitSettings& context) override {
    return Add(NOTE(context), Extended(context.eventHandler));
  }
  int registerEventHandler(IRtcEngineEventHandler* handler) override {
    return Add(NOTE(), Extended(handler));
  }
  int unregisterEventHandler(IRtcEngineEventHandler* handler) override {
    return Drop(NOTE(), Extended(handler));
  }
  int registerAudioEncodedFrameObserver(const EncodedAudioTapSettings& config,
                                        IAudioEncodedFrameObserver* observer) override {
    return Replace(NOTE(config, observer != nullptr), observer);
  }
  int registerPacketObserver(IPacketObserver* observer) override {
    return Replace(NOTE(), observer);
  }
  int registerAudioSpectrumObserver(media::IAudioSpectrumObserver* observer) override {
    return Add(NOTE(), observer);
  }
  int unregisterAudioSpectrumObserver(media::IAudioSpectrumObserver* observer) override {
    return Drop(NOTE(), observer);
  }
  int registerMediaMetadataObserver(IMetadataObserver* observer, int type) override {
    return Add(NOTE(type), observer);
  }
  int unregisterMediaMetadataObserver(IMetadataObserver* observer, int type) override {
    return Drop(NOTE(type), observer);
  }
  int startDirectCdnStreaming(IDirectCdnStreamingEventHandler* handler, const char* publishUrl,
                              const CdnPushPublishSettings& options) override {
    return Replace(NOTE(publishUrl, options), handler);
  }
  int stopDirectCdnStreaming() override {
    return Drop<IDirectCdnStreamingEventHandler>(NOTE(), nullptr);
  }

  int joinChannel_2(const char* token, const char* channelId, const char* info,
                    uid_t uid) override {
    return Join(NOTE(token, channelId, info, uid), channelId, uid);
  }
  int joinChannel_1(const char* token, const char* channelId, uid_t uid,
                    const ChannelPublishSettings& options) override {
    return Join(NOTE(token, channelId, uid, options), channelId, uid);
  }
  int leaveChannel_2() override { return Leave(NOTE()); }
  int leaveChannel_1(const ChannelExitSettings& options) override { return Leave(NOTE(options)); }

  int enableVideo() override { return EnableVideo(NOTE(), true); }
  int disableVideo() override { return EnableVideo(NOTE(), false); }
  int startPreview_2() override { return Preview(NOTE(), true); }
  int startPreview_1(VideoSourceType sourceType) override {
    return Preview(NOTE(sourceType), true);
  }
  int stopPreview_2() override { return Preview(NOTE(), false); }
  int stopPreview_1(VideoSourceType sourceType) override {
    return Preview(NOTE(sourceType), false);
  }

  int queryCodecCapability(CodecSupportEntry* codecInfo, int& size) override {
    return NOTE(size).Fill(Elements(codecInfo, size), size);
  }
  IShareableSourceList* getScreenCaptureSources(const PreviewImageSize& thumbSize,
                                                const PreviewImageSize& iconSize,
                                                bool includeScreen) override {
    return NOTE(thumbSize, iconSize, includeScreen).scripted() ? nullptr : new SourceList;
  }
  int writeLog(LogLevel level, const char* format, ...) override {
    char line[1024];
    std::va_list values;
    va_start(values, format);
    std::vsnprintf(line, sizeof line, format, values);
    va_end(values);
    return NOTE(level, line);
  }

  HandedRef<IMediaPlayer>* createMediaPlayer(HandedRef<IMediaPlayer>* result) override {
    *result = SdkRefPtr<IMediaPlayer>(players_.Create(NOTE())).handOver();
    return result;
  }
  int destroyMediaPlayer(HandedRef<IMediaPlayer> handed) override {
    const SdkRefPtr<IMediaPlayer> player(handed);
    return players_.Destroy(NOTE(players_.LabelOf(*player)), *player);
  }

  HandedRef<IMediaRecorder>* createMediaRecorder(HandedRef<IMediaRecorder>* result,
                                                 const RecordedStreamRef& info) override {
    *result = SdkRefPtr<IMediaRecorder>(recorders_.Create(NOTE(info))).handOver();
    return result;
  }
  int destroyMediaRecorder(HandedRef<IMediaRecorder> handed) override {
    const SdkRefPtr<IMediaRecorder> recorder(handed);
    return recorders_.Destroy(NOTE(recorders_.LabelOf(*recorder)), *recorder);
  }

 private:
  void* HandOut(InterfaceId id) {
    switch (id) {
      case InterfaceId::kMusicContentCenter:
        return center_.Query();
      case InterfaceId::kMediaEngine:
        return media_.Query();
      case InterfaceId::kAudioDeviceManager:
        return audio_devices_.Query();
      case InterfaceId::kVideoDeviceManager:
        return video_devices_.Query();
      case InterfaceId::kLocalSpatialAudioEngine:
        return spatial_.get();
      case InterfaceId::kH265Transcoder:
        return transcoder_.get();
      default:
        return nullptr;
    }
  }

  static IRtcEngineEventHandlerEx* Extended(IRtcEngineEventHandler* handler) {
    const bool extended =
        handler && handler->getHandlerType() == std::string_view("event_handler_ex");
    return extended ? static_cast<IRtcEngineEventHandlerEx*>(handler) : nullptr;
  }

  int Join(const Reply& reply, const char* channel, uid_t uid) {
    if (!reply.accepted() || !IsLively()) return reply;
    worker_.Post([this, channel = std::string(channel), uid] {
      channel_ = channel;
      uid_ = uid;
      Notify<IRtcEngineEventHandlerEx>([this](auto& handler) {
        handler.onJoinChannelSuccess(Connection(), 0);
        handler.onUserJoined(Connection(), kRemoteUser, 0);
      });
      media_.EnterChannel(channel_, kRemoteUser);
    });
    return reply;
  }

  int Leave(const Reply& reply) {
    if (!reply.accepted()) return reply;
    worker_.Post([this] {
      media_.EnterChannel("", 0);
      Notify<IRtcEngineEventHandlerEx>(
          [this](auto& handler) { handler.onLeaveChannel(Connection(), {}); });
    });
    return reply;
  }

  int Preview(const Reply& reply, bool on) {
    if (reply.accepted()) media_.Preview(on);
    return reply;
  }

  int EnableVideo(const Reply& reply, bool on) {
    if (reply.accepted()) media_.EnableVideo(on);
    return reply;
  }

  ChannelConnection Connection() const { return {channel_.c_str(), uid_}; }

  Roster<Player> players_;
  Roster<Recorder> recorders_;
  MusicContentCenter center_{players_};
  MediaEngine media_;
  AudioDeviceManager audio_devices_;
  VideoDeviceManager video_devices_;
  // A query of these two carries no reference: the engine's own keeps them until it goes.
  const SdkRefPtr<ILocalSpatialAudioEngine> spatial_{new SpatialEngine};
  const SdkRefPtr<IH265Transcoder> transcoder_{new Transcoder};

  // Only the worker touches these.
  std::string channel_;
  uid_t uid_ = 0;

  Worker worker_;
};

// The static release cannot name an engine, so there is one, shared by all who created it.
std::mutex factory_mutex;
Engine* engine = nullptr;
int engine_users = 0;

[[gnu::noinline]] void ReleaseEngine(bool sync) {
  NoteCall("sdk", "release", sync);
  const std::lock_guard lock(factory_mutex);
  if (!engine) return;
  // Whoever releases is about to free its observers, and there is no telling which those are.
  engine->DropObservers();
  if (--engine_users == 0) delete std::exchange(engine, nullptr);
}

}  // namespace
}  // namespace tavin::standin

namespace tavin::rtc {

IRtcEngine* createTavinRtcEngine() {
  using namespace standin;
  if (NoteCall("sdk", __func__).scripted()) return nullptr;
  const std::lock_guard lock(factory_mutex);
  if (engine_users++ == 0) engine = new Engine;
  return engine;
}

// Apart from the export, whose quoted Windows name GCC cannot split into hot and cold parts.
void IRtcEngine::release(bool sync) { standin::ReleaseEngine(sync); }

}  // namespace tavin::rtc
