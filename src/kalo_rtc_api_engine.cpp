#include "kalo_rtc_api_engine.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "impl/IAudioDeviceManager_wrapper.h"
#include "impl/IMediaEngine_Wrapper.h"
#include "impl/IMediaPlayerCacheManager_Wrapper.h"
#include "impl/IMediaPlayer_Manager.h"
#include "impl/IMediaRecorder_Manager.h"
#include "impl/ITavinH265Transcoder_wrapper.h"
#include "impl/ITavinMusicContentCenter_wrapper.h"
#include "impl/ITavinRtcEngineEx_wrapper.h"
#include "impl/ITavinRtcEngine_wrapper.h"
#include "impl/ITavinSpatialAudio_wrapper.h"
#include "impl/IVideoDeviceManager_wrapper.h"
#include "kalo_api_tables.h"
#include "kalo_memory.h"
#include "kalo_observer.h"
#include "kalo_redaction.h"
#include "rendering/kalo_rtc_rendering_impl.h"

namespace tavin::kalo::rtc {
namespace {

// Null for no text. Throws NotJson for a text that is refused.
Json ParseParams(std::string_view text) { return text.empty() ? nullptr : ParseJson(text); }

// Of the host's text, no byte past the length that it gave, and none of a text that does not
// parse, which the masking could not read as it should. A masked text is cut after the masking,
// which leaves a long token as its ends and the mask, and what follows it.
void LogParams(std::string_view name, std::string_view params, bool parsed) {
  if (!KaloLogger::IsEnabled(KALO_LOG_LEVEL_INFO)) return;
  if (!parsed) {
    KALO_LOG_INFO("api name {} params of {} bytes that do not parse", Excerpt(name), params.size());
    return;
  }
  std::string masked;
  if (HasCredentials(name)) params = masked = MaskCredentials(name, std::string(params));
  KALO_LOG_INFO("api name {} params \"{}\"", Excerpt(name), Excerpt(params));
}

}  // namespace

KaloRtcApiEngineImpl::KaloRtcApiEngineImpl(IRtcEngine* engine) {
  KALO_LOG_DEBUG("KaloRtcApiEngineImpl::KaloRtcApiEngineImpl");
  const auto rtc_engine = std::make_shared<IRtcEngineWrapper>(engine);
  engine = rtc_engine->rtc_engine();
  rendering_ = std::make_shared<KaloRtcRenderingImpl>(engine);
  const auto media_engine = std::make_shared<IMediaEngineWrapper>(engine);
  rtc_engine->SetMediaEngineAndRendering(media_engine, rendering_);
  const auto rtc_engine_ex = std::make_shared<IRtcEngineExWrapper>(engine);
  rtc_engine_ex->SetRendering(rendering_);

  modules_ = {
      {"RtcEngine", rtc_engine},
      {"MediaEngine", media_engine},
      {"RtcEngineEx", rtc_engine_ex},
      {"H265Transcoder", std::make_shared<IH265TranscoderWrapper>(engine)},
      {"VideoDeviceManager", std::make_shared<IVideoDeviceManagerWrapper>(engine)},
      {"AudioDeviceManager", std::make_shared<IAudioDeviceManagerWrapper>(engine)},
      {"MediaPlayer", std::make_shared<IMediaPlayerManager>(engine)},
      {"MediaPlayerCacheManager", std::make_shared<IMediaPlayerCacheManagerWrapper>()},
      {"MediaRecorder", std::make_shared<IMediaRecorderManager>(engine)},
      {"MusicContentCenter", std::make_shared<IMusicContentCenterWrapper>(engine)},
      {"LocalSpatialAudioEngine", std::make_shared<ILocalSpatialAudioEngineWrapper>(engine)},
  };
}

KaloRtcApiEngineImpl::~KaloRtcApiEngineImpl() {
  // The other modules and the rendering hold objects of the engine that "RtcEngine" may release.
  for (auto module = modules_.begin() + 1; module != modules_.end(); ++module) {
    module->second.reset();
  }
  if (!rendering_->Detach()) {
    rendering_->CutOff();
    KeepUntilUnload(std::move(rendering_), "rendering");
  }
  KALO_LOG_DEBUG("KaloRtcApiEngineImpl::~KaloRtcApiEngineImpl");
  modules_.clear();
}

int KaloRtcApiEngineImpl::CallKaloApi(ApiCallRecord* record) {
  const platform::KeptLastError kept;
  // Calls are where memory runs out, and where it is back.
  memory::RefillReserve();
  int code = KALO_ERROR_INVALID_ARGUMENT;
  if (record) GuardedExport([&] { code = Dispatch(*record); });
  return code;
}

int KaloRtcApiEngineImpl::Dispatch(ApiCallRecord& record) {
  if (!record.name) throw std::invalid_argument("the api name is null");
  const std::string_view name = record.name;
  const std::string_view text(record.json_text, record.json_text ? record.json_length : 0);
  // Its document could exhaust a 32-bit address space, and the JSON library cannot unwind from
  // that.
  if (text.size() > KALO_MAX_PARAMS_LENGTH) {
    KALO_LOG_ERROR("api name {} params of {} bytes, more than {}, refused", Excerpt(name),
                   text.size(), static_cast<int>(KALO_MAX_PARAMS_LENGTH));
    return KALO_ERROR_INVALID_ARGUMENT;
  }
  Document params;
  std::string refusal;
  try {
    *params = ParseParams(text);
  } catch (const NotJson& error) {
    refusal = error.what();
  }
  LogParams(name, text, refusal.empty());

  KaloWrapper* const module = FindModule(name);
  if (!module) return KALO_ERROR_NOT_SUPPORTED;
  if (!refusal.empty()) {
    KALO_LOG_ERROR("api name {} params parse failed: {}", Excerpt(name), refusal);
    return KALO_ERROR_INVALID_ARGUMENT;
  }
  if (record.num_buffers > 0) {
    if (!record.buffers) throw std::invalid_argument("buffers is null but num_buffers is not 0");
    if (const BufferParamWriter write = FindBufferParamWriter(name)) {
      write(*params, {record.buffers, record.num_buffers});
      KALO_LOG_INFO("api name {} extened params \"{}\"", Excerpt(name),
                    Excerpt(MaskCredentials(name, params->dump())));
    }
  }

  Document output;
  const int code = module->Call(name, *params, *output);
  const std::string output_text = output->dump();
  const int level = code == KALO_OK ? KALO_LOG_LEVEL_INFO : KALO_LOG_LEVEL_ERROR;
  KALO_LOG(level, "api name {} result {} outdata {}", Excerpt(name), code, Excerpt(output_text));
  return CopyBack(output_text, code, record);
}

KaloWrapper* KaloRtcApiEngineImpl::FindModule(std::string_view api_name) const {
  const std::string_view module_name = ModuleNameOf(api_name);
  for (const auto& [name, module] : modules_) {
    if (name == module_name) return module.get();
  }
  return nullptr;
}

int KaloRtcApiEngineImpl::CopyBack(const std::string& text, int code, ApiCallRecord& record) {
  std::size_t length = text.size();
  if (!record.result) {
    // A host that reuses its record hands this buffer back as its own, so it is never smaller.
    const std::size_t needed = std::max<std::size_t>(length + 1, KALO_RESULT_BUFFER_SIZE);
    if (result_buffer_.size() < needed) result_buffer_ = std::vector<char>(needed);
    record.result = result_buffer_.data();
    if (record.lengths) *record.lengths = length;
  } else if (length >= KALO_RESULT_BUFFER_SIZE) {
    length = KALO_RESULT_BUFFER_SIZE - 1;
    code = KALO_ERROR_BUFFER_TOO_SMALL;
  }
  std::memcpy(record.result, text.data(), length);
  record.result[length] = '\0';
  return code;
}

}  // namespace tavin::kalo::rtc
