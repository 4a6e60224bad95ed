/*
 * Registers the handlers of the media player and of its cache manager, which are two separate
 * classes. Each entry joins a call name to an SDK method and lists the method's parameters in
 * order: a string is read from the host's message, a Default may be absent there, and an Out is
 * filled by the SDK. Each InitHandlers runs from the constructor of its own class.
 */
#include "impl/gen/ITavinMediaPlayer_wrapper_gen.h"

namespace tavin::kalo::rtc {

// The names must match the host's spelling to the letter, suffix included, since they are plain
// strings that the compiler can't check against the method beside them.
void tavin_rtc_IMediaPlayerWrapperGen::InitHandlers() {
  // The id is the return value, so no Out key is needed.
  Bind("MediaPlayer_getMediaPlayerId", &IMediaPlayer::getMediaPlayerId);
  Bind("MediaPlayer_open_e43f201", &IMediaPlayer::open, "url", "startPos");
  Bind("MediaPlayer_play", &IMediaPlayer::play);
  Bind("MediaPlayer_pause", &IMediaPlayer::pause);
  Bind("MediaPlayer_stop", &IMediaPlayer::stop);
  Bind("MediaPlayer_resume", &IMediaPlayer::resume);
  Bind("MediaPlayer_seek_f631116", &IMediaPlayer::seek, "newPos");
  Bind("MediaPlayer_setAudioPitch_46f8ab7", &IMediaPlayer::setAudioPitch, "pitch");
  // Here the result arrives through a parameter, so Out names the key it is returned under.
  Bind("MediaPlayer_getDuration_b12f121", &IMediaPlayer::getDuration, Out("duration"));
  Bind("MediaPlayer_getPlayPosition_b12f121", &IMediaPlayer::getPlayPosition, Out("pos"));
  Bind("MediaPlayer_getStreamCount_b12f121", &IMediaPlayer::getStreamCount, Out("count"));
  // index goes in and info comes out; the order is that of the SDK method.
  Bind("MediaPlayer_getStreamInfo_0fa63fa", &IMediaPlayer::getStreamInfo, "index", Out("info"));
  Bind("MediaPlayer_setLoopCount_46f8ab7", &IMediaPlayer::setLoopCount, "loopCount");
  Bind("MediaPlayer_setPlaybackSpeed_46f8ab7", &IMediaPlayer::setPlaybackSpeed, "speed");
  Bind("MediaPlayer_selectAudioTrack_46f8ab7", &IMediaPlayer::selectAudioTrack, "index");
  // The playout index comes first and the publish index second.
  Bind("MediaPlayer_selectMultiAudioTrack_4e92b3c", &IMediaPlayer::selectMultiAudioTrack,
       "playoutTrackIndex", "publishTrackIndex");
  // Both forms read key and value, but here value is an int and in the next entry a string. The
  // host chooses by suffix: 4d05d29 for the number, ccad422 for the text.
  Bind("MediaPlayer_setPlayerOption_4d05d29",
       Overload<const char*, int>(&IMediaPlayer::setPlayerOption), "key", "value");
  Bind("MediaPlayer_setPlayerOption_ccad422",
       Overload<const char*, const char*>(&IMediaPlayer::setPlayerOption), "key", "value");
  Bind("MediaPlayer_takeScreenshot_3a2037f", &IMediaPlayer::takeScreenshot, "filename");
  Bind("MediaPlayer_selectInternalSubtitle_46f8ab7", &IMediaPlayer::selectInternalSubtitle,
       "index");
  Bind("MediaPlayer_setExternalSubtitle_3a2037f", &IMediaPlayer::setExternalSubtitle, "url");
  Bind("MediaPlayer_getState", &IMediaPlayer::getState);
  Bind("MediaPlayer_mute_5039d15", &IMediaPlayer::mute, "muted");
  Bind("MediaPlayer_getMute_c93e9d4", &IMediaPlayer::getMute, Out("muted"));
  Bind("MediaPlayer_adjustPlayoutVolume_46f8ab7", &IMediaPlayer::adjustPlayoutVolume, "volume");
  Bind("MediaPlayer_getPlayoutVolume_9cfaa7e", &IMediaPlayer::getPlayoutVolume, Out("volume"));
  Bind("MediaPlayer_adjustPublishSignalVolume_46f8ab7", &IMediaPlayer::adjustPublishSignalVolume,
       "volume");
  Bind("MediaPlayer_getPublishSignalVolume_9cfaa7e", &IMediaPlayer::getPublishSignalVolume,
       Out("volume"));
  Bind("MediaPlayer_setView_cb1a81f", &IMediaPlayer::setView, "view");
  Bind("MediaPlayer_setRenderMode_bedb5ae", &IMediaPlayer::setRenderMode, "renderMode");
  Bind("MediaPlayer_setAudioDualMonoMode_30c9672", &IMediaPlayer::setAudioDualMonoMode, "mode");
  Bind("MediaPlayer_getPlayerSdkVersion", &IMediaPlayer::getPlayerSdkVersion);
  Bind("MediaPlayer_getPlaySrc", &IMediaPlayer::getPlaySrc);
  Bind("MediaPlayer_openWithTavinCDNSrc_e43f201", &IMediaPlayer::openWithTavinCDNSrc, "src",
       "startPos");
  Bind("MediaPlayer_getTavinCDNLineCount", &IMediaPlayer::getTavinCDNLineCount);
  Bind("MediaPlayer_switchTavinCDNLineByIndex_46f8ab7", &IMediaPlayer::switchTavinCDNLineByIndex,
       "index");
  Bind("MediaPlayer_getCurrentTavinCDNIndex", &IMediaPlayer::getCurrentTavinCDNIndex);
  Bind("MediaPlayer_enableAutoSwitchTavinCDN_5039d15", &IMediaPlayer::enableAutoSwitchTavinCDN,
       "enable");
  Bind("MediaPlayer_renewTavinCDNSrcToken_e43f201", &IMediaPlayer::renewTavinCDNSrcToken, "token",
       "ts");
  // syncPts may be left out and then counts as false, here and in switchSrc.
  Bind("MediaPlayer_switchTavinCDNSrc_7a174df", &IMediaPlayer::switchTavinCDNSrc, "src",
       Default("syncPts", false));
  Bind("MediaPlayer_switchSrc_7a174df", &IMediaPlayer::switchSrc, "src", Default("syncPts", false));
  Bind("MediaPlayer_preloadSrc_e43f201", &IMediaPlayer::preloadSrc, "src", "startPos");
  Bind("MediaPlayer_playPreloadedSrc_3a2037f", &IMediaPlayer::playPreloadedSrc, "src");
  Bind("MediaPlayer_unloadSrc_3a2037f", &IMediaPlayer::unloadSrc, "src");
  // Takes one params object, while the sound position in the next entry is sent as two separate
  // keys, pan before gain.
  Bind("MediaPlayer_setSpatialAudioParams_5035667", &IMediaPlayer::setSpatialAudioParams, "params");
  Bind("MediaPlayer_setSoundPositionParams_f282d50", &IMediaPlayer::setSoundPositionParams, "pan",
       "gain");
}

// The cache manager's getters return their number directly, so unlike the player's getDuration
// they list no Out key.
void tavin_rtc_IMediaPlayerCacheManagerWrapperGen::InitHandlers() {
  using Cache = IMediaPlayerCacheManager;
  Bind("MediaPlayerCacheManager_removeAllCaches", &Cache::removeAllCaches);
  Bind("MediaPlayerCacheManager_removeOldCache", &Cache::removeOldCache);
  Bind("MediaPlayerCacheManager_removeCacheByUri_3a2037f", &Cache::removeCacheByUri, "uri");
  Bind("MediaPlayerCacheManager_setCacheDir_3a2037f", &Cache::setCacheDir, "path");
  Bind("MediaPlayerCacheManager_setMaxCacheFileCount_46f8ab7", &Cache::setMaxCacheFileCount,
       "count");
  Bind("MediaPlayerCacheManager_setMaxCacheFileSize_f631116", &Cache::setMaxCacheFileSize,
       "cacheSize");
  Bind("MediaPlayerCacheManager_enableAutoRemoveCache_5039d15", &Cache::enableAutoRemoveCache,
       "enable");
  Bind("MediaPlayerCacheManager_getMaxCacheFileCount", &Cache::getMaxCacheFileCount);
  Bind("MediaPlayerCacheManager_getMaxCacheFileSize", &Cache::getMaxCacheFileSize);
  Bind("MediaPlayerCacheManager_getCacheFileCount", &Cache::getCacheFileCount);
}

}  // namespace tavin::kalo::rtc
