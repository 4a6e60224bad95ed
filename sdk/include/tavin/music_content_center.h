// The music catalog and the players of its songs.
#pragma once

#include <stdint.h>

#include "tavin/base.h"
#include "tavin/media_player.h"
#include "tavin/types.h"

namespace tavin {

enum class MusicPlayMode : int32_t {};

namespace rtc {

// An entry may be null, and lives as long as its list.
class MusicChartCollection : public IRefCounted {
 public:
  virtual int getCount() = 0;                         // slot 4
  virtual const ChartEntry* getChart(int index) = 0;  // slot 5

 protected:
  ~MusicChartCollection() = default;
};

// One page of tracks. A track may be null, and lives as long as its list.
class MusicCollection : public IRefCounted {
 public:
  virtual int getCount() = 0;                           // slot 4
  virtual int getTotal() = 0;                           // slot 5
  virtual int getPage() = 0;                            // slot 6
  virtual int getPageSize() = 0;                        // slot 7
  virtual const CatalogTrack* getTrack(int index) = 0;  // slot 8

 protected:
  ~MusicCollection() = default;
};

// The answers to the center's requests, on the SDK's threads. A text may be null, a list empty.
class IMusicContentCenterEventHandler {
 public:
  virtual void onMusicChartsResult(const char* requestId, HandedRef<MusicChartCollection> result,
                                   int reason) = 0;  // slot 0
  virtual void onMusicCollectionResult(const char* requestId, HandedRef<MusicCollection> result,
                                       int reason) = 0;  // slot 1
  virtual void onLyricResult(const char* requestId, int64_t songCode, const char* lyricUrl,
                             int reason) = 0;  // slot 2
  virtual void onSongSimpleInfoResult(const char* requestId, int64_t songCode,
                                      const char* simpleInfo, int reason) = 0;  // slot 3
  virtual void onPreLoadEvent(const char* requestId, int64_t songCode, int percent,
                              const char* lyricUrl, int state, int reason) = 0;  // slot 4
  virtual void* destructorSlot(unsigned int) { return this; }                    // slot 5
  void onMusicChartsResult(const char* requestId, SdkRefPtr<MusicChartCollection> result,
                           int reason) {
    onMusicChartsResult(requestId, result.handOver(), reason);
  }
  void onMusicCollectionResult(const char* requestId, SdkRefPtr<MusicCollection> result,
                               int reason) {
    onMusicCollectionResult(requestId, result.handOver(), reason);
  }

 protected:
  ~IMusicContentCenterEventHandler() = default;
};

// Made and destroyed by the music content center.
class IMusicPlayer : public IMediaPlayer {
 public:
  virtual int open(int64_t songCode, int64_t startPos) = 0;  // slot 62
  virtual int setPlayMode(MusicPlayMode mode) = 0;           // slot 63
  using IMediaPlayer::open;

 protected:
  ~IMusicPlayer() = default;
};

// Queried with InterfaceId::kMusicContentCenter; each successful query is matched by one release().
class IMusicContentCenter {
 public:
  virtual void reserved0() {}
  virtual int initialize(const CatalogServiceSettings& configuration) = 0;  // slot 1
  virtual int renewToken(const char* token) = 0;                            // slot 2
  virtual void release() = 0;                                               // slot 3

  // The one event handler stays the caller's, and must live until it is unregistered.
  virtual int registerEventHandler(IMusicContentCenterEventHandler* eventHandler) = 0;  // slot 4
  virtual int unregisterEventHandler() = 0;                                             // slot 5

  // A failed create gives an empty reference.
  virtual HandedRef<IMusicPlayer>* createMusicPlayer(
      HandedRef<IMusicPlayer>* result) = 0;                            // slot 6
  virtual int destroyMusicPlayer(HandedRef<IMusicPlayer> player) = 0;  // slot 7
  SdkRefPtr<IMusicPlayer> createMusicPlayer() {
    return SdkRefPtr<IMusicPlayer>(Returned(this, &IMusicContentCenter::createMusicPlayer));
  }
  int destroyMusicPlayer(SdkRefPtr<IMusicPlayer> player) {
    return destroyMusicPlayer(player.handOver());
  }

  // The event that answers a request carries its `requestId`. `jsonOption` may be null.
  virtual int getMusicCharts(SdkString& requestId) = 0;  // slot 8
  virtual int getMusicCollectionByMusicChartId(SdkString& requestId, int musicChartId, int page,
                                               int pageSize, const char* jsonOption) = 0;  // slot 9
  virtual int searchMusic(SdkString& requestId, const char* keyWord, int page, int pageSize,
                          const char* jsonOption) = 0;                  // slot 10
  virtual int preload_1(SdkString& requestId, int64_t songCode) = 0;    // slot 11
  virtual int preload_2(int64_t songCode, const char* jsonOption) = 0;  // slot 12
  int preload(int64_t songCode, const char* jsonOption) { return preload_2(songCode, jsonOption); }
  int preload(SdkString& requestId, int64_t songCode) { return preload_1(requestId, songCode); }

  // The cache. `cacheInfoSize` goes in as the capacity of `cacheInfo` and comes back as the number
  // of cached songs, which may be larger.
  virtual int removeCache(int64_t songCode) = 0;                              // slot 13
  virtual int getCaches(TrackCacheEntry* cacheInfo, int& cacheInfoSize) = 0;  // slot 14
  virtual int isPreloaded(int64_t songCode) = 0;                              // slot 15

  // Details of a song.
  virtual int getLyric(SdkString& requestId, int64_t songCode, int lyricType) = 0;  // slot 16
  virtual int getSongSimpleInfo(SdkString& requestId, int64_t songCode) = 0;        // slot 17
  virtual int getInternalSongCode(int64_t songCode, const char* jsonOption,
                                  int64_t& internalSongCode) = 0;  // slot 18

 protected:
  ~IMusicContentCenter() = default;
};

}  // namespace rtc
}  // namespace tavin
