#include "rendering/kalo_rtc_rendering_impl.h"

#include <cstdint>
#include <string_view>
#include <utility>

#define KALO_KEY_FIELDS(key) \
  key.type, key.format, key.uid, Excerpt(ChannelOf(key)), key.mode, key.position

namespace tavin::kalo::rtc {

void KaloRtcRenderingImpl::Initialize() {
  KALO_LOG_INFO("initialize rendering");
  void* object = nullptr;
  if (!engine_ || engine_->queryInterface(InterfaceId::kMediaEngine, &object) != 0 || !object) {
    KALO_LOG_ERROR("initialize failed, media_engine is null");
    return;
  }
  if (object != media_engine_.get()) Detach();
  // Each query needs its release, also one that gave the same object again.
  media_engine_.reset(static_cast<media::IMediaEngine*>(object));
  media_engine_->addVideoFrameRenderer(this);
}

bool KaloRtcRenderingImpl::Detach() {
  if (media_engine_) {
    bool removed = false;
    GuardedExport([&] { removed = media_engine_->removeVideoFrameRenderer(this) == 0; });
    held_by_sdk_ |= !removed;
  }
  media_engine_.reset();
  return !held_by_sdk_;
}

void KaloRtcRenderingImpl::CutOff() {
  RegisterVideoFrameRendererObserver(nullptr);
  const std::lock_guard lock(renderer_mutex_);
  renderer_of_.clear();
  renderers_.clear();
}

void KaloRtcRenderingImpl::RegisterVideoFrameRendererObserver(
    VideoFrameRendererObserver* observer) {
  KALO_LOG_INFO("register video frame renderer observer {}", fmt::ptr(observer));
  const std::lock_guard lock(observer_mutex_);
  observer_ = observer;
}

void KaloRtcRenderingImpl::OnFirstVideoFrame(const KaloRtcVideoFrameConfig* key, int width,
                                             int height) {
  KALO_LOG_INFO("on first video frame received, channel: {}, uid: {}, source: {}",
                Excerpt(ChannelOf(*key)), key->uid, key->type);
  const std::lock_guard lock(observer_mutex_);
  if (observer_) observer_->OnFirstVideoFrame(key, width, height);
}

void KaloRtcRenderingImpl::ResetRemoteFirstFrameFlags() {
  const std::lock_guard lock(renderer_mutex_);
  for (const auto& renderer : renderers_) {
    if (SourceOf(renderer->key()) == VideoSourceType::kRemote) renderer->ResetFirstFrameFlag();
  }
}

template <class Kind>
Kind* KaloRtcRenderingImpl::Find(const KaloRtcVideoFrameConfig& key) const {
  const auto entry = renderer_of_.find(key);
  return entry == renderer_of_.end() ? nullptr : dynamic_cast<Kind*>(entry->second);
}

template <class Kind>
Kind* KaloRtcRenderingImpl::FindOrCreate(const KaloRtcVideoFrameConfig& key) {
  if (!renderer_of_.contains(key)) {
    // Room first, so that running out of memory cannot leave the list and the map at odds.
    renderers_.reserve(renderers_.size() + 1);
    auto renderer = std::make_unique<Kind>(key, *this);
    renderer_of_.emplace(key, renderer.get());
    renderers_.push_back(std::move(renderer));
  }
  return Find<Kind>(key);
}

void KaloRtcRenderingImpl::Erase(Renderer* renderer) {
  renderer_of_.erase(renderer->key());
  std::erase_if(renderers_, [renderer](const auto& owner) { return owner.get() == renderer; });
}

int KaloRtcRenderingImpl::AddVideoFrameObserverDelegate(const KaloRtcVideoFrameConfig& key,
                                                        VideoFrameObserverDelegate* delegate) {
  KALO_LOG_INFO(
      "add video frame observer delegate, with config(type: {}, format: {}, uid: {}, channel: {}, "
      "mode: {}, position: {}), delegate({})",
      KALO_KEY_FIELDS(key), fmt::ptr(delegate));
  if (!delegate || key.mode == KALO_DELEGATE_REFUSE) return KALO_ERROR_FAILED;
  std::unique_lock lock(renderer_mutex_);
  auto* const renderer = FindOrCreate<NormalVideoFrameRenderer>(key);
  if (!renderer) return KALO_ERROR_FAILED;
  const int id = renderer->AddVideoFrameObserverDelegate(key.mode, delegate);
  lock.unlock();
  KALO_LOG_INFO("add video frame observer delegate finished, delegate id: {}", id);
  return id;
}

// Searches instead of indexing the ids: those of replaced delegates would pile up in an index.
void KaloRtcRenderingImpl::RemoveVideoFrameObserverDelegate(const int& delegate_id) {
  KALO_LOG_INFO("remove video frame observer delegate, delegate id: {}", delegate_id);
  const std::lock_guard lock(renderer_mutex_);
  for (const auto& owner : renderers_) {
    auto* const renderer = dynamic_cast<NormalVideoFrameRenderer*>(owner.get());
    if (!renderer || !renderer->HasDelegate(delegate_id)) continue;
    if (renderer->RemoveVideoFrameObserverDelegate(delegate_id) == 0) Erase(renderer);
    return;
  }
}

void KaloRtcRenderingImpl::AddVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) {
  KALO_LOG_INFO(
      "add video frame cache key, config(type: {}, format: {}, uid: {}, channel: {}, mode: {}, "
      "position: {})",
      KALO_KEY_FIELDS(key));
  const std::lock_guard lock(renderer_mutex_);
  FindOrCreate<CacheableVideoFrameRenderer>(key);
}

void KaloRtcRenderingImpl::RemoveVideoFrameCacheKey(const KaloRtcVideoFrameConfig& key) {
  KALO_LOG_INFO(
      "remove video frame cache key, config(type: {}, format: {}, uid: {}, channel: {}, mode: {}, "
      "position: {})",
      KALO_KEY_FIELDS(key));
  const std::lock_guard lock(renderer_mutex_);
  if (auto* const renderer = Find<Renderer>(key)) Erase(renderer);
}

int KaloRtcRenderingImpl::GetVideoFrameCache(const KaloRtcVideoFrameConfig& key,
                                             CachedVideoFrame* frame, bool* is_new) {
  if (!frame || !is_new) return KALO_CACHE_EMPTY;
  const std::lock_guard lock(renderer_mutex_);
  auto* const renderer = Find<CacheableVideoFrameRenderer>(key);
  return renderer ? renderer->GetVideoFrameCache(*frame, *is_new) : KALO_CACHE_EMPTY;
}

}  // namespace tavin::kalo::rtc
