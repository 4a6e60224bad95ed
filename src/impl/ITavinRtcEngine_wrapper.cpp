/*
 * Binds the SDK engine's calls to named JSON calls and adds what a plain forward would lose:
 * first-frame timing, Kalo's own log settings, observer registration and copies of the audio
 * formats. The constructor fills the call table first and creates an engine, if it must,
 * afterwards. Initialize then connects the event handler and the rendering, whose first frames are
 * timed on arrival and reported to the host from a worker. The destructor takes this apart in a
 * fixed order: the rendering, an owned engine, the worker, and last the observers that a shared
 * engine may still hold.
 */
#include "impl/ITavinRtcEngine_wrapper.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "impl/IMediaEngine_Wrapper.h"
#include "impl/engine_handlers.h"
#include "kalo_base.h"

namespace tavin::kalo::rtc {
namespace {

using Text = const char*;

// Used by both the register and the unregister call, which must name the same type.
constexpr int kMetadataType = 0;
// Sizes the output buffer and is also the length told to the SDK, so the two cannot drift apart.
constexpr int kExtensionValueSize = 1024;
constexpr int kDefaultCodecEntries = 32;

// Gives a shared engine's observer back at the end, if the engine holds it: `take_back` is the
// SDK's call, which the log names.
void RetireHeld(auto& observer, const char* call, auto take_back) {
  observer.Retire([&] {
    return observer->DetachFromSdk([&] {
      KALO_LOG_DEBUG("rtc_engine_->{} called.", call);
      return take_back();
    });
  });
}

// The logger cannot be switched off, so kNone means info like any unknown level.
int ToKaloLogLevel(LogLevel level) {
  switch (level) {
    case LogLevel::kWarning:
      return KALO_LOG_LEVEL_WARNING;
    case LogLevel::kError:
      return KALO_LOG_LEVEL_ERROR;
    case LogLevel::kFatal:
      return KALO_LOG_LEVEL_CRITICAL;
    default:
      return KALO_LOG_LEVEL_INFO;
  }
}

// A null or empty path leaves Kalo's log where it is.
void MirrorLogFile(Text path) {
  if (path && *path) KaloLogger::SetPath(path);
}

void MirrorLogFileSize(std::uint32_t kilobytes) {
  // The product is formed in 64 bits. 4194304 kilobytes are exactly 2^32 bytes, which would wrap
  // to 0 in 32 bits; here they are cut to UINT32_MAX, while 4194303 still passes unchanged as
  // 4294966272.
  KaloLogger::SetMaxFileSize(std::min<std::uint64_t>(std::uint64_t{kilobytes} * 1024, UINT32_MAX));
}

void MirrorLogLevel(int level) {
  KaloLogger::SetLevel(ToKaloLogLevel(static_cast<LogLevel>(level)));
}

// The text is the host's, read through the same reader and bound as params. Whatever does not
// parse is the SDK's to refuse, and sets nothing here.
void MirrorDebugMode(Text text) {
  constexpr char kKey[] = "rtc.enable_debug_log";
  const std::string_view parameters = text;
  // A plain search spares the parse for texts that do not mention the key. A hit proves little,
  // since the key may stand inside some other string, so the parsed member decides below.
  if (parameters.find(kKey) == parameters.npos) return;
  Document document;
  try {
    *document = ParseJson(parameters);
  } catch (const NotJson&) {
    return;
  }
  const Json* enabled = FindMember(*document, kKey);
  // Only a real boolean counts: a value of 1 passes the search and the parse, but leaves the debug
  // mode as it was.
  if (enabled && enabled->is_boolean()) KaloLogger::SetDebugMode(enabled->get<bool>());
}

// A setting of the SDK's that Kalo keeps too, whatever the SDK answers.
template <class Value>
auto ThenKeep(int (IRtcEngine::*set)(Value), void (*keep)(Value)) {
  // The pointers are captured by copy, because the handler outlives this call. Both deduce the
  // same Value, so a setter and a keeper with different parameter types do not compile together.
  return [set, keep](IRtcEngine& engine, Value value) {
    const int code = (engine.*set)(value);
    keep(value);
    return code;
  };
}

// Takes the code of a start that has already been tried, so a preview that the SDK refused leaves
// no start time behind.
int PreviewStarted(int code, VideoSourceType source) {
  if (code == 0) FirstFrameTimeRecorder::Instance().RecordPreviewStart(source);
  return code;
}

// After a refused stop the record stays, as the preview still counts as running.
int PreviewStopped(int code, VideoSourceType source) {
  if (code == 0) FirstFrameTimeRecorder::Instance().RemovePreview(source);
  return code;
}

// A host that sends no size gets room for 32 entries.
constexpr TakesOr<int> kCodecCount{"size", kDefaultCodecEntries};
constexpr Gives<CodecSupportEntry[]> kCodecs{"codecInfo"};
constexpr Gives<int> kCodecsFilled{"size"};

int QueryCodecCapability(IRtcEngine& engine, Json& params, Json& output) {
  // One variable with two roles: the capacity of the array before the SDK call, and the number of
  // entries after it. That is why "size" is both read and written.
  int size = kCodecCount.Read(params);
  auto entries = OutArray<CodecSupportEntry>(kCodecCount.key, size);
  const int code = engine.queryCodecCapability(entries.data(), size);
  // On failure the entries are not to be read, so the list is written with none of them, whatever
  // `size` holds.
  WriteMember(output, kCodecs.key, Filled(entries, code == 0 ? size : 0));
  kCodecsFilled.Write(output, size);
  return Answer(output, code);
}

constexpr Takes<PreviewImageSize> kThumbSize{"thumbSize"};
constexpr Takes<PreviewImageSize> kIconSize{"iconSize"};
constexpr Takes<bool> kIncludeScreen{"includeScreen"};
constexpr Gives<IShareableSourceList*> kSources{"sources"};
constexpr Gives<ShareableSourceInfo[]> kSourceList{"result"};

// The list stays alive, with the images that it points to, until the host releases it.
int GetScreenCaptureSources(IRtcEngine& engine, Json& params, Json& output) {
  const auto thumb_size = kThumbSize.Read(params);
  const auto icon_size = kIconSize.Read(params);
  const bool include_screen = kIncludeScreen.Read(params);
  IShareableSourceList* list =
      engine.getScreenCaptureSources(thumb_size, icon_size, include_screen);
  // A null list counts as no sources and gives an empty array. The null pointer is still written
  // for the host, and the release call skips it.
  std::vector<ShareableSourceInfo> sources(list ? list->getCount() : 0);
  for (std::uint32_t i = 0; i < sources.size(); ++i) sources[i] = list->getSource(i);
  kSources.Write(output, list);
  return Answer(output, sources);
}

}  // namespace

IRtcEngineWrapper::IRtcEngineWrapper(IRtcEngine* engine)
    : tavin_rtc_IRtcEngineWrapperGen(engine), owned_(!engine) {
  KALO_LOG_DEBUG("IRtcEngineWrapper::IRtcEngineWrapper");
  // The bound handlers look at the engine when they run, not now, so the table can be filled while
  // an owned engine does not exist yet. They do need the observers, which are members and so
  // already constructed.
  RegisterCustomApis();
  // Last, so that no failure can leave an engine without its owner.
  if (owned_) {
    rtc_engine_ = createTavinRtcEngine();
    KALO_LOG_DEBUG("createTavinRtcEngine called, own the IRtcEngine.");
  }
}

IRtcEngineWrapper::~IRtcEngineWrapper() {
  if (const auto rendering = rendering_.lock()) {
    // Initialize gave the rendering a raw `this`. It must be taken back before anything else goes,
    // or a late frame would call into a half-destroyed object. If the rendering is already gone,
    // there is nothing to take back.
    rendering->RegisterVideoFrameRendererObserver(nullptr);
  }
  // The recorder is shared by the whole process, so times left in it would be found by the next
  // engine.
  FirstFrameTimeRecorder::Instance().Clear();
  if (owned_) {
    // A synchronous release is asked for because the engine may hold observers that are members
    // here, and they are destroyed as soon as this body ends.
    GuardedExport([] { IRtcEngine::release(/*sync=*/true); });
    KALO_LOG_DEBUG("rtc_engine_->release called.");
  }
  // A first-frame task may outlast an owned engine, and it calls the event handler, which a shared
  // engine may keep and which is then abandoned.
  first_frame_worker_.reset();
  // A shared engine lives on after this object and could still call the observers, so each has to
  // be given back or abandoned. With an owned engine there is nobody left to ask.
  if (!owned_) DetachFromSharedEngine();
  KALO_LOG_DEBUG("IRtcEngineWrapper::~IRtcEngineWrapper");
}

void IRtcEngineWrapper::SetMediaEngineAndRendering(std::weak_ptr<IMediaEngineWrapper> media_engine,
                                                   std::weak_ptr<KaloRtcRenderingImpl> rendering) {
  // Both are locked at each use, and the step is skipped if the object is gone. Call this before
  // the host initializes the engine: Initialize connects the rendering only if it finds one here.
  media_engine_ = std::move(media_engine);
  rendering_ = std::move(rendering);
}

// The rendering holds its locks here, so the host hears of the frame from the worker.
void IRtcEngineWrapper::OnFirstVideoFrame(const KaloRtcVideoFrameConfig* key, int width,
                                          int height) {
  const VideoSourceType source = SourceOf(*key);
  // The time is taken here and not in the worker, so that waiting in the queue does not count as
  // part of the elapsed time.
  const auto timing = FirstFrameTimeRecorder::Instance().TimingOf(ChannelOf(*key), source);
  const int elapsed = static_cast<int>(timing.elapsed_ms);
  if (source == VideoSourceType::kRemote) {
    // `key` belongs to the caller and may be gone when the task runs, so the channel is copied
    // into a string that the task owns, and the uid by value. The pointer from c_str() is
    // therefore good for the length of the handler's call.
    first_frame_worker_->Post([=, this, channel = std::string(ChannelOf(*key)), uid = key->uid] {
      event_handler_->onFirstRemoteVideoFrame({channel.c_str(), timing.local_uid}, uid, width,
                                              height, elapsed);
    });
  } else {
    // A local frame is reported by its source alone, without a connection or a uid.
    first_frame_worker_->Post(
        [=, this] { event_handler_->onFirstLocalVideoFrame(source, width, height, elapsed); });
  }
}

// Runs only from the destructor, and only when the constructor was given an engine, so
// `rtc_engine_` is not null here.
void IRtcEngineWrapper::DetachFromSharedEngine() {
  KALO_LOG_DEBUG("unregister event handlers for shared IRtcEngine.");
  // This one skips the DetachFromSdk step that RetireHeld adds for the next three: Initialize
  // registers the handler on a shared engine whatever the SDK answers.
  event_handler_.Retire(
      [this] { return rtc_engine_->unregisterEventHandler(event_handler_.get()); });
  KALO_LOG_DEBUG("rtc_engine_->unregisterEventHandler called.");
  RetireHeld(audio_encoded_frame_observer_, "registerAudioEncodedFrameObserver",
             [this] { return TakeBackAudioEncodedFrames(); });
  RetireHeld(audio_spectrum_observer_, "unregisterAudioSpectrumObserver",
             [this] { return TakeBackAudioSpectrum(); });
  RetireHeld(metadata_observer_, "unregisterMediaMetadataObserver",
             [this] { return TakeBackMetadata(); });
  // The SDK gives this one back only when the stream stops, and the stream is the host's.
  cdn_event_handler_.AbandonIfHeld();
}

// The three methods from here on serve both the host's unregister calls and
// DetachFromSharedEngine, so an observer goes back the same way on either path.
int IRtcEngineWrapper::TakeBackAudioEncodedFrames() {
  // Registering null with an empty config stands in for an unregister call, which is why the log
  // names the register call when this runs.
  return rtc_engine_->registerAudioEncodedFrameObserver({}, nullptr);
}

int IRtcEngineWrapper::TakeBackAudioSpectrum() {
  return rtc_engine_->unregisterAudioSpectrumObserver(audio_spectrum_observer_.get());
}

int IRtcEngineWrapper::TakeBackMetadata() {
  return rtc_engine_->unregisterMediaMetadataObserver(metadata_observer_.get(), kMetadataType);
}

void IRtcEngineWrapper::RegisterCustomApis() {
  Bind(
      "RtcEngine_initialize_0320339",
      [this](IRtcEngine& engine, const EngineInitSettings& context) {
        return Initialize(engine, context);
      },
      "context");
  // The SDK engine lives as long as the api engine, whose other modules hold objects of it.
  RegisterApi(
      "RtcEngine_release", [](Json&, Json& output) { return Answer(output, 0); },
      Gives<int>{"result"});

  RegisterChannelApis();
  RegisterObserverApis();
  RegisterBufferAndListApis();
  RegisterQueryApis();
  RegisterSettingsApis();
  RegisterAudioFormatApis();

  Unsupported("RtcEngine_setExternalMediaProjection_f337cbf");
  Refuse("RtcEngine_queryCameraFocalLengthCapability_2dee6af");
  Refuse("RtcEngine_queryInterface_257d192");
  Refuse("RtcEngine_registerPacketObserver_f8b44dd");
  // The api engine routes these to the player and recorder managers.
  Refuse("RtcEngine_createMediaPlayer");
  Refuse("RtcEngine_destroyMediaPlayer_328a49b");
  Refuse("RtcEngine_createMediaRecorder_f779617");
  Refuse("RtcEngine_destroyMediaRecorder_95cdef5");
}

int IRtcEngineWrapper::Initialize(IRtcEngine& engine, EngineInitSettings settings) {
  // `settings` is a copy, so the caller's context keeps its own handler. The SDK gets this single
  // handler, and the host's handlers are added to it by RtcEngine_registerEventHandler.
  settings.eventHandler = event_handler_.get();
  event_handler_->SetFlag(true);
  // Kalo's log takes these settings before the SDK is called, so they also hold for the log of an
  // initialization that fails.
  MirrorLogFile(settings.logConfig.filePath);
  MirrorLogFileSize(settings.logConfig.fileSizeInKB);
  KaloLogger::SetLevel(ToKaloLogLevel(settings.logConfig.level));

  const int code = engine.initialize(settings);
  // The host may have initialized a shared engine already, with a handler of its own.
  if (!owned_) engine.registerEventHandler(event_handler_.get());
  // The rendering is set up only for an engine that answered 0, and it is initialized before it
  // gets its observer.
  if (const auto rendering = rendering_.lock(); rendering && code == 0) {
    rendering->Initialize();
    rendering->RegisterVideoFrameRendererObserver(this);
  }
  return code;
}

int IRtcEngineWrapper::LeftAllChannels(int code) {
  // After a refused leave the host is still in its channels, so the join times and the first-frame
  // states must both stay. They are cleared together or not at all.
  if (code != 0) return code;
  FirstFrameTimeRecorder::Instance().ClearChannels();
  ResetRemoteFirstFrames(rendering_);
  return code;
}

void IRtcEngineWrapper::RegisterChannelApis() {
  using Options = const ChannelPublishSettings&;
  // For the calls where the host may leave the token out, in which case the SDK gets null. The two
  // joinChannelWithUserAccount calls below name a plain "token" instead, so there it has to be
  // sent.
  const Default optional_token("token", nullptr);

  Bind("RtcEngine_preloadChannel_a0779eb", &IRtcEngine::preloadChannel, optional_token, "channelId",
       "uid");
  Bind("RtcEngine_preloadChannelWithUserAccount_0e4f59e",
       &IRtcEngine::preloadChannelWithUserAccount, optional_token, "channelId", "userAccount");

  Bind(
      "RtcEngine_joinChannel_f097389",
      [](IRtcEngine& engine, Text token, Text channel, Text info, uid_t uid) {
        // The SDK call is an argument, so it has finished before Joined runs, and Joined sees its
        // code next to the channel and the uid.
        return Joined(engine.joinChannel(token, channel, info, uid), channel, uid);
      },
      optional_token, "channelId", Default("info", nullptr), "uid");
  Bind(
      "RtcEngine_joinChannel_cdbb747",
      [](IRtcEngine& engine, Text token, Text channel, uid_t uid, Options options) {
        return Joined(engine.joinChannel(token, channel, uid, options), channel, uid);
      },
      optional_token, "channelId", "uid", "options");
  Bind(
      "RtcEngine_joinChannelWithUserAccount_0e4f59e",
      [](IRtcEngine& engine, Text token, Text channel, Text account) {
        // The host gives an account and no numeric uid, so 0 stands in its place. The other
        // account joins below do the same.
        return Joined(engine.joinChannelWithUserAccount(token, channel, account), channel, 0);
      },
      "token", "channelId", "userAccount");
  Bind(
      "RtcEngine_joinChannelWithUserAccount_4685af9",
      [](IRtcEngine& engine, Text token, Text channel, Text account, Options options) {
        return Joined(engine.joinChannelWithUserAccount(token, channel, account, options), channel,
                      0);
      },
      "token", "channelId", "userAccount", "options");
  Bind(
      "RtcEngine_joinChannelWithUserAccountEx_268b977",
      [](IRtcEngine& engine, Text token, Text channel, Text account, Options options) {
        // An empty token becomes null, so a host that sends "" makes the same SDK call as one that
        // sends no token.
        if (token && !*token) token = nullptr;
        return Joined(
            engine.joinChannelWithUserAccountEx(token, channel, account, options, nullptr), channel,
            0);
      },
      optional_token, "channelId", "userAccount", "options");

  Bind("RtcEngine_leaveChannel",
       [this](IRtcEngine& engine) { return LeftAllChannels(engine.leaveChannel()); });
  Bind(
      "RtcEngine_leaveChannel_2c0e3aa",
      [this](IRtcEngine& engine, const ChannelExitSettings& options) {
        return LeftAllChannels(engine.leaveChannel(options));
      },
      "options");

  // Without a source the preview is booked under the camera. A start through this call can
  // therefore be ended by RtcEngine_stopPreview_4fd718e with kCamera, and the other way round, and
  // both touch the same record.
  Bind("RtcEngine_startPreview", [](IRtcEngine& engine) {
    return PreviewStarted(engine.startPreview(), VideoSourceType::kCamera);
  });
  Bind(
      "RtcEngine_startPreview_4fd718e",
      [](IRtcEngine& engine, VideoSourceType source) {
        return PreviewStarted(engine.startPreview(source), source);
      },
      "sourceType");
  Bind("RtcEngine_stopPreview", [](IRtcEngine& engine) {
    return PreviewStopped(engine.stopPreview(), VideoSourceType::kCamera);
  });
  Bind(
      "RtcEngine_stopPreview_4fd718e",
      [](IRtcEngine& engine, VideoSourceType source) {
        return PreviewStopped(engine.stopPreview(source), source);
      },
      "sourceType");
}

// The unregister calls take an observer back from the SDK before they look at "event", which the
// metadata observer's reads even when the SDK refuses.
void IRtcEngineWrapper::RegisterObserverApis() {
  // The SDK is not called. It already has the one `event_handler_` from Initialize, and the host's
  // handler only joins that object's list, so the answer is 0 in either direction.
  Bind(
      "RtcEngine_registerEventHandler_5fc0465",
      [this](IRtcEngine&, KaloEventHandler* handler) {
        event_handler_->AddEventHandler(handler);
        return 0;
      },
      "event");
  Bind(
      "RtcEngine_unregisterEventHandler_5fc0465",
      [this](IRtcEngine&, KaloEventHandler* handler) {
        event_handler_->RemoveEventHandler(handler);
        return 0;
      },
      "event");

  Bind(
      "RtcEngine_registerAudioEncodedFrameObserver_ed4a177",
      [this](IRtcEngine& engine, KaloEventHandler* handler, const EncodedAudioTapSettings& config) {
        // Written out instead of using BindRegister, because the SDK call also needs the config
        // that the host sends. The inner lambda holds references to this call's arguments, so
        // Register must run it before returning and must not store it.
        auto& observer = *audio_encoded_frame_observer_;
        return observer.Register(
            handler, [&] { return engine.registerAudioEncodedFrameObserver(config, &observer); });
      },
      "event", "config");
  BindUnregister(
      "RtcEngine_unregisterAudioEncodedFrameObserver", *audio_encoded_frame_observer_,
      [this](IRtcEngine&) { return TakeBackAudioEncodedFrames(); }, OnRefusal::kKeepUnread);

  BindRegister("RtcEngine_registerAudioSpectrumObserver_0406ea7", *audio_spectrum_observer_,
               [this](IRtcEngine& engine) {
                 return engine.registerAudioSpectrumObserver(audio_spectrum_observer_.get());
               });
  BindUnregister(
      "RtcEngine_unregisterAudioSpectrumObserver_0406ea7", *audio_spectrum_observer_,
      [this](IRtcEngine&) { return TakeBackAudioSpectrum(); }, OnRefusal::kKeepUnread);

  BindRegister("RtcEngine_registerMediaMetadataObserver_8701fec", *metadata_observer_,
               [this](IRtcEngine& engine) {
                 return engine.registerMediaMetadataObserver(metadata_observer_.get(),
                                                             kMetadataType);
               });
  BindUnregister(
      "RtcEngine_unregisterMediaMetadataObserver_8701fec", *metadata_observer_,
      [this](IRtcEngine&) { return TakeBackMetadata(); }, OnRefusal::kKeep);

  Bind(
      "RtcEngine_startDirectCdnStreaming_ed8d77b",
      [this](IRtcEngine& engine, Text url, const CdnPushPublishSettings& options,
             KaloEventHandler* handler) {
        // The handler is in place before the SDK is called, so an event raised during the start
        // already finds it. The SDK wants the handler first, while the host's members come as url,
        // options and event, hence the lambda.
        cdn_event_handler_->AddEventHandler(handler);
        cdn_event_handler_->SetFlag(true);
        return engine.startDirectCdnStreaming(cdn_event_handler_.get(), url, options);
      },
      "publishUrl", "options", "event");
}

void IRtcEngineWrapper::RegisterBufferAndListApis() {
  Bind("RtcEngine_sendStreamMessage_8715a45", &IRtcEngine::sendStreamMessage, "streamId", "data",
       "length");
  Bind("RtcEngine_sendAudioMetadata_878f309", &IRtcEngine::sendAudioMetadata,
       Default("metadata", nullptr), "length");

  // Static, because the handlers use these descriptors without capturing them, long after this
  // function has returned.
  static constexpr Takes<SideMetadataPacket> kPacket{"metadata"};
  static constexpr Takes<VideoSourceType> kSource{"source_type"};
  static constexpr Gives<int> kResult{"result"};
  // The handler takes no engine: the packet only goes into the observer's queue for its source,
  // and `result` is the queue's answer and not the SDK's.
  RegisterApi(
      "RtcEngine_sendMetaData",
      [this](Json& params, Json& output) {
        const auto packet = kPacket.Read(params);
        const auto source = kSource.Read(params);
        return Answer(output, metadata_observer_->queue().push(source, packet));
      },
      kPacket, kSource, kResult, Note{[] {
        using Queue = MetadataQueue;
        // The text is built from the queue's own constants, so it follows when a limit changes.
        // The shift turns bytes into MiB: 1048576 >> 20 is 1.
        return fmt::format(
            "`result` {} refuses a packet without bytes, and {} one larger than the maximum or "
            "than the SDK was told: it asks once, when the observer is registered. The queue "
            "holds {} packets and {} MiB at most for each source, and {} sources; `result` {} "
            "refuses a packet beyond that",
            KALO_ERROR_INVALID_ARGUMENT, Queue::kTooLarge, Queue::kMaxPackets,
            Queue::kMaxBytes >> 20, Queue::kMaxSources, Queue::kFull);
      }});
  static constexpr Takes<int> kMaxSize{"size"};
  // This too changes only the queue and does not call the SDK. Since the SDK asks for the maximum
  // once, at registration, a host that wants it to know a new value must set it before it
  // registers the observer.
  RegisterApi(
      "RtcEngine_setMaxMetadataSize",
      [this](Json& params, Json& output) {
        return Answer(output,
                      metadata_observer_->queue().setMaxMetadataSize(kMaxSize.Read(params)));
      },
      kMaxSize, kResult, Note{[] {
        return fmt::format("`result` {} refuses a negative size, and the maximum stays",
                           KALO_ERROR_INVALID_ARGUMENT);
      }});

  // A list together with the member that holds its length, the same for the next four calls.
  // RtcEngine_setHighPriorityUserList names its length "uidNum" and so needs a pair of its own.
  const Array uids("uidList", "uidNumber");
  Bind("RtcEngine_setSubscribeAudioBlocklist_2d31fd5", &IRtcEngine::setSubscribeAudioBlocklist,
       uids);
  Bind("RtcEngine_setSubscribeAudioAllowlist_2d31fd5", &IRtcEngine::setSubscribeAudioAllowlist,
       uids);
  Bind("RtcEngine_setSubscribeVideoBlocklist_2d31fd5", &IRtcEngine::setSubscribeVideoBlocklist,
       uids);
  Bind("RtcEngine_setSubscribeVideoAllowlist_2d31fd5", &IRtcEngine::setSubscribeVideoAllowlist,
       uids);
  Bind("RtcEngine_setHighPriorityUserList_ab88726", &IRtcEngine::setHighPriorityUserList,
       Array("uidList", "uidNum"), "option");
}

void IRtcEngineWrapper::RegisterQueryApis() {
  Handle("RtcEngine_queryCodecCapability_ddf4f31", QueryCodecCapability, kCodecCount, kCodecs,
         kCodecsFilled);

  // The method is overloaded, so the signature picks the one that is meant, and the names after it
  // must follow its parameters one by one. The buffer and its length are supplied here; the host
  // sends neither.
  Bind("RtcEngine_getExtensionProperty_18768d4",
       Overload<Text, Text, const FrameOriginContext&, Text, char*, int>(
           &IRtcEngine::getExtensionProperty),
       "provider", "extension", "extensionInfo", "key", OutText<kExtensionValueSize>("value"),
       Fixed(kExtensionValueSize));
  // In this overload the type comes last, after the length, and is 100 unless the host sends
  // another.
  Bind("RtcEngine_getExtensionProperty_38c9723",
       Overload<Text, Text, Text, char*, int, int>(&IRtcEngine::getExtensionProperty), "provider",
       "extension", "key", OutText<kExtensionValueSize>("value"), Fixed(kExtensionValueSize),
       Default("type", 100));

  Handle("RtcEngine_getScreenCaptureSources_f3e02cb", GetScreenCaptureSources, kThumbSize,
         kIconSize, kIncludeScreen, kSourceList, kSources);
  Bind(
      "RtcEngine_releaseScreenCaptureSources",
      [](IRtcEngine&, IShareableSourceList* list) {
        // The pointer must come from getScreenCaptureSources and be passed once. The images of
        // that answer end with the list, so the host has to be finished with them first.
        if (list) list->release();
        return 0;
      },
      "sources");

  // These two also come as text, for hosts whose JSON numbers are doubles or signed.
  static constexpr Gives<std::string> kHandleText{"native_handle_str"};
  // The pointer is read through `this` when the call runs. A copy taken at registration would be
  // null for an owned engine, which the constructor creates only afterwards.
  RegisterApi(
      "RtcEngine_getNativeHandle",
      [this](Json&, Json& output) {
        kHandleText.Write(output, Write(rtc_engine_).dump());
        return Answer(output, rtc_engine_);
      },
      Gives<IRtcEngine*>{"result"}, kHandleText);
  static constexpr Gives<std::string> kTimeText{"result_str"};
  Handle(
      "RtcEngine_getNtpWallTimeInMs",
      [](IRtcEngine& engine, Json&, Json& output) {
        // The clock is read once, so the number and the text agree. As a double, 9007199254740993
        // would reach the host as 9007199254740992; the text keeps the last digit.
        const std::uint64_t time = engine.getNtpWallTimeInMs();
        kTimeText.Write(output, std::to_string(time));
        return Answer(output, time);
      },
      Gives<std::uint64_t>{"result"}, kTimeText);
}

// Kalo's own app type and log follow these settings whatever the SDK answers.
void IRtcEngineWrapper::RegisterSettingsApis() {
  Bind(
      "RtcEngine_setAppType",
      [](IRtcEngine& engine, int app_type) {
        // Doubled braces are fmt's way to write single ones: an app type of 4 sends
        // {"rtc.set_app_type": 4}.
        const int code =
            engine.setParameters(fmt::format(R"({{"rtc.set_app_type": {}}})", app_type).c_str());
        SetAppType(app_type);
        return code;
      },
      "appType");
  Bind("RtcEngine_setParameters_3a2037f", ThenKeep(&IRtcEngine::setParameters, MirrorDebugMode),
       "parameters");
  Bind("RtcEngine_setLogFile_3a2037f", ThenKeep(&IRtcEngine::setLogFile, MirrorLogFile),
       "filePath");
  Bind("RtcEngine_setLogFileSize_2626ac7", ThenKeep(&IRtcEngine::setLogFileSize, MirrorLogFileSize),
       "fileSizeInKBytes");
  Bind("RtcEngine_setLogLevel_f125d83", ThenKeep(&IRtcEngine::setLogLevel, MirrorLogLevel),
       "level");
}

// The SDK also asks the audio-frame observer for these formats, and must get the same answers.
void IRtcEngineWrapper::RegisterAudioFormatApis() {
  using Media = IMediaEngineWrapper;
  using Forwarder = void (Media::*)(const AudioCallbackFormat&);
  // Passes a format on only if the SDK took it with 0 and the media engine still exists, and hands
  // the SDK's code back unchanged. The handlers below copy this lambda, since it is a local that
  // they outlive.
  const auto mirror = [this](int code, Forwarder forward, const AudioCallbackFormat& format) {
    if (const auto media = media_engine_.lock(); media && code == 0) (*media.*forward)(format);
    return code;
  };
  // For the three setters that share one signature. `set` and `forward` must belong to the same
  // stream: the types of all three pairs are alike, so the compiler would not notice a mix-up. The
  // outer lambda may capture by reference because it runs only inside this function, but the
  // stored one has to copy.
  const auto bind = [&](RowName name, int (IRtcEngine::*set)(int, int, int, int),
                        Forwarder forward) {
    Bind(
        name,
        [=](IRtcEngine& engine, int rate, int channels, int mode, int samples) {
          return mirror((engine.*set)(rate, channels, mode, samples), forward,
                        {rate, channels, static_cast<RawAudioMode>(mode), samples});
        },
        "sampleRate", "channel", "mode", "samplesPerCall");
  };

  bind("RtcEngine_setRecordingAudioFrameParameters_bd46d1d",
       &IRtcEngine::setRecordingAudioFrameParameters, &Media::SetRecordingAudioFrameParameters);
  bind("RtcEngine_setPlaybackAudioFrameParameters_bd46d1d",
       &IRtcEngine::setPlaybackAudioFrameParameters, &Media::SetPlaybackAudioFrameParameters);
  bind("RtcEngine_setEarMonitoringAudioFrameParameters_bd46d1d",
       &IRtcEngine::setEarMonitoringAudioFrameParameters,
       &Media::SetEarMonitoringAudioFrameParameters);
  // This setter has no mode, so it does not fit the helper above, and the mirrored format gets a
  // value-initialized one: 48000, 2 and 960 become {48000, 2, RawAudioMode{}, 960}.
  Bind(
      "RtcEngine_setMixedAudioFrameParameters_ee7e270",
      [=](IRtcEngine& engine, int rate, int channels, int samples) {
        return mirror(engine.setMixedAudioFrameParameters(rate, channels, samples),
                      &Media::SetMixedAudioFrameParameters,
                      {rate, channels, RawAudioMode{}, samples});
      },
      "sampleRate", "channel", "samplesPerCall");
}

}  // namespace tavin::kalo::rtc
