// The tables are constants, so they exist before any initializer runs and need no lock. They are
// short enough that comparing lengths along them is as fast as hashing the name.
#include "kalo_api_tables.h"

#include <algorithm>
#include <iterator>

#include "kalo_redaction.h"

namespace tavin::kalo::rtc {
namespace {

template <class Action>
struct Row {
  std::string_view api_name;
  Action action;
};

template <class Action, std::size_t kSize>
Action Find(const Row<Action> (&table)[kSize], std::string_view api_name) {
  for (const Row<Action>& row : table) {
    if (row.api_name == api_name) return row.action;
  }
  return {};
}

// Names that a manager serves although their prefix names another module.
constexpr std::string_view MediaPlayerRoutedApis[] = {
    "MusicContentCenter_createMusicPlayer",
    "MusicContentCenter_destroyMusicPlayer_876d086",
    "MusicPlayer_open_303b92e",
    "MusicPlayer_setPlayMode_748bee0",
    "RtcEngine_createMediaPlayer",
    "RtcEngine_destroyMediaPlayer_328a49b",
};
constexpr std::string_view MediaRecorderRoutedApis[] = {
    "RtcEngine_createMediaRecorder_f779617",
    "RtcEngine_destroyMediaRecorder_95cdef5",
};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A name with several kinds of credential has one row for each.
constexpr Row<Redactor> ParamLogRedactors[] = {
    {"H265Transcoder_enableTranscode_a0779eb", MaskTokenParam},
    {"H265Transcoder_queryChannel_a0779eb", MaskTokenParam},
    {"H265Transcoder_triggerTranscode_a0779eb", MaskTokenParam},
    {"MediaPlayerSource_renewTavinCDNSrcToken_e43f201", MaskTokenParam},
    {"MediaPlayer_renewTavinCDNSrcToken_e43f201", MaskTokenParam},
    {"MusicContentCenter_initialize_df70304", MaskAppIdParam},
    {"MusicContentCenter_initialize_df70304", MaskTokenParam},
    {"MusicContentCenter_renewToken_3a2037f", MaskTokenParam},
    {"RtcEngineEx_enableEncryptionEx_10cd872", MaskEncryptionParams},
    {"RtcEngineEx_joinChannelEx_a3cd08c", MaskTokenParam},
    {"RtcEngineEx_startOrUpdateChannelMediaRelayEx_4ad39a8", MaskTokenParam},
    {"RtcEngineEx_updateChannelMediaOptionsEx_457bb35", MaskTokenParam},
    {"RtcEngine_enableEncryption_421c27b", MaskEncryptionParams},
    {"RtcEngine_initialize_0320339", MaskAppIdParam},
    {"RtcEngine_joinChannelWithUserAccountEx_268b977", MaskTokenParam},
    {"RtcEngine_joinChannelWithUserAccount_0e4f59e", MaskTokenParam},
    {"RtcEngine_joinChannelWithUserAccount_4685af9", MaskTokenParam},
    {"RtcEngine_joinChannel_cdbb747", MaskTokenParam},
    {"RtcEngine_joinChannel_f097389", MaskTokenParam},
    {"RtcEngine_preloadChannelWithUserAccount_0e4f59e", MaskTokenParam},
    {"RtcEngine_preloadChannel_a0779eb", MaskTokenParam},
    {"RtcEngine_registerLocalUserAccount_ccad422", MaskAppIdParam},
    {"RtcEngine_renewToken_3a2037f", MaskTokenParam},
    {"RtcEngine_setEncryptionMode_3a2037f", MaskEncryptionParams},
    {"RtcEngine_setEncryptionSecret_3a2037f", MaskSecretParam},
    {"RtcEngine_startAudioFrameDump_aad7331", MaskPasswdParam},
    {"RtcEngine_startEchoTest_16140d7", MaskTokenParam},
    {"RtcEngine_startOrUpdateChannelMediaRelay_e68f0a4", MaskTokenParam},
    {"RtcEngine_updateChannelMediaOptions_7bfc1d7", MaskTokenParam},
    {"RtcEngine_updatePreloadChannelToken_3a2037f", MaskTokenParam},
};

// The member `key` of `object`, made when `object` is null or lacks it.
Json& Member(Json& object, const std::string& key) {
  if (!object.is_object() && !object.is_null()) ThrowWrongType(object, "an object");
  return object[key];
}

// The member at `path`, a key or "key.member", made where the params lack it. A structure of
// another type is read as {}, with or without the buffer.
Json& Slot(Json& params, std::string_view path) {
  const auto dot = path.find('.');
  const std::string key(path.substr(0, dot));
  Json& outer = Member(params, key);
  if (dot == path.npos) return outer;
  if (!outer.is_object()) {
    Release(outer);
    outer = Json::object();
  }
  return outer[std::string(path.substr(dot + 1))];
}

// A null handler leaves an "event" of the JSON text in force.
constexpr BufferParamWriter kHandler({"event"}, BufferParamWriter::kNullKeepsText);

constexpr Row<BufferParamWriter> BufferParamWriters[] = {
    {"MediaEngine_pullAudioFrame_2c74a9c", {{"frame.buffer"}}},
    {"MediaEngine_pushAudioFrame_c71f4ab", {{"frame.buffer"}}},
    {"MediaEngine_pushEncodedVideoImage_e71452b", {{"imageBuffer"}}},
    {"MediaEngine_pushVideoFrame_4e544e2",
     {{"frame.buffer", "frame.eglContext", "frame.metadata_buffer", "frame.alphaBuffer",
       "frame.d3d11_texture_2d"}}},
    {"MediaPlayer_setView_cb1a81f", {{"view"}}},
    {"RtcEngineEx_sendAudioMetadataEx_e2bf1c4", {{"metadata"}}},
    {"RtcEngineEx_sendStreamMessageEx_0c34857", {{"data"}}},
    {"RtcEngineEx_setupRemoteVideoEx_522a409", {{"canvas.view"}}},
    {"RtcEngine_releaseScreenCaptureSources", {{"sources"}}},
    {"RtcEngine_sendAudioMetadata_878f309", {{"metadata"}}},
    {"RtcEngine_sendMetaData", {{"metadata.buffer"}}},
    {"RtcEngine_sendStreamMessage_8715a45", {{"data"}}},
    {"RtcEngine_setExternalMediaProjection_f337cbf", {{"mediaProjection"}}},
    {"RtcEngine_setupLocalVideo_acc9c38", {{"canvas.view"}}},
    {"RtcEngine_setupRemoteVideo_acc9c38", {{"canvas.view"}}},

    {"H265Transcoder_registerTranscoderObserver_e1ee996", kHandler},
    {"H265Transcoder_unregisterTranscoderObserver_e1ee996", kHandler},
    {"MediaEngine_addVideoFrameRenderer_2cc0ef1", kHandler},
    {"MediaEngine_registerAudioFrameObserver_d873a64", kHandler},
    {"MediaEngine_registerFaceInfoObserver_0303ed6", kHandler},
    {"MediaEngine_registerVideoEncodedFrameObserver_d45d579", kHandler},
    {"MediaEngine_registerVideoFrameObserver_2cc0ef1", kHandler},
    {"MediaEngine_removeVideoFrameRenderer_2cc0ef1", kHandler},
    {"MediaEngine_unregisterAudioFrameObserver", kHandler},
    {"MediaEngine_unregisterFaceInfoObserver", kHandler},
    {"MediaEngine_unregisterVideoEncodedFrameObserver", kHandler},
    {"MediaEngine_unregisterVideoFrameObserver", kHandler},
    {"MediaPlayer_openWithCustomSource_5131151", kHandler},
    {"MediaPlayer_openWithMediaSource_3c11499", kHandler},
    {"MediaPlayer_registerAudioFrameObserver_89ab9b5", kHandler},
    {"MediaPlayer_registerAudioFrameObserver_a5b510b", kHandler},
    {"MediaPlayer_registerMediaPlayerAudioSpectrumObserver_226bb48", kHandler},
    {"MediaPlayer_registerPlayerSourceObserver_15621d7", kHandler},
    {"MediaPlayer_registerVideoFrameObserver_833bd8d", kHandler},
    {"MediaPlayer_unOpenWithCustomSource", kHandler},
    {"MediaPlayer_unOpenWithMediaSource", kHandler},
    {"MediaPlayer_unregisterAudioFrameObserver_89ab9b5", kHandler},
    {"MediaPlayer_unregisterMediaPlayerAudioSpectrumObserver_09064ce", kHandler},
    {"MediaPlayer_unregisterPlayerSourceObserver_15621d7", kHandler},
    {"MediaPlayer_unregisterVideoFrameObserver_5165d4c", kHandler},
    {"MediaRecorder_setMediaRecorderObserver_e1f7340", kHandler},
    {"MediaRecorder_unsetMediaRecorderObserver", kHandler},
    {"MusicContentCenter_registerEventHandler_ae49451", kHandler},
    {"MusicContentCenter_unregisterEventHandler", kHandler},
    {"RtcEngine_registerAudioEncodedFrameObserver_ed4a177", kHandler},
    {"RtcEngine_registerAudioSpectrumObserver_0406ea7", kHandler},
    {"RtcEngine_registerEventHandler_5fc0465", kHandler},
    {"RtcEngine_registerMediaMetadataObserver_8701fec", kHandler},
    {"RtcEngine_startDirectCdnStreaming_ed8d77b", kHandler},
    {"RtcEngine_unregisterAudioEncodedFrameObserver", kHandler},
    {"RtcEngine_unregisterAudioSpectrumObserver_0406ea7", kHandler},
    {"RtcEngine_unregisterEventHandler_5fc0465", kHandler},
    {"RtcEngine_unregisterMediaMetadataObserver_8701fec", kHandler},
};

}  // namespace

std::string_view ModuleNameOf(std::string_view api_name) {
  if (Contains(MediaPlayerRoutedApis, api_name)) return "MediaPlayer";
  if (Contains(MediaRecorderRoutedApis, api_name)) return "MediaRecorder";
  const auto underscore = api_name.find('_');
  return api_name.substr(0, underscore == api_name.npos ? 0 : underscore);
}

void BufferParamWriter::operator()(Json& params, std::span<void* const> buffers) const {
  for (std::size_t i = 0; i < std::min(buffers.size(), paths_.size()) && !paths_[i].empty(); ++i) {
    if (buffers[i] || !null_keeps_text_) Slot(params, paths_[i]) = Write(buffers[i]);
  }
}

BufferParamWriter FindBufferParamWriter(std::string_view api_name) {
  return Find(BufferParamWriters, api_name);
}

bool HasCredentials(std::string_view api_name) { return Find(ParamLogRedactors, api_name); }

std::string MaskCredentials(std::string_view api_name, std::string params) {
  for (const auto& [name, mask] : ParamLogRedactors) {
    if (name == api_name) mask(params);
  }
  return params;
}

#ifdef KALO_DESCRIBE_ROWS
std::vector<std::pair<std::string_view, std::string_view>> NamesInTables() {
  std::vector<std::pair<std::string_view, std::string_view>> names;
  for (const auto name : MediaPlayerRoutedApis) names.emplace_back("MediaPlayerRoutedApis", name);
  for (const auto name : MediaRecorderRoutedApis)
    names.emplace_back("MediaRecorderRoutedApis", name);
  for (const auto& row : ParamLogRedactors) names.emplace_back("ParamLogRedactors", row.api_name);
  for (const auto& row : BufferParamWriters) names.emplace_back("BufferParamWriters", row.api_name);
  return names;
}
#endif

}  // namespace tavin::kalo::rtc
