/*
 * Answers music catalogue calls from scripts and notes their inputs, while keeping real event
 * handlers and players. A plain query passes its inputs to NOTE, whose reply gives the return
 * value and fills the out-parameters. Handlers sit in the Object base, which changes them only
 * when the reply is zero; players come from the engine's roster.
 */
#pragma once

#include "object.h"
#include "player.h"
#include "roster.h"
#include "tavin/music_content_center.h"

namespace tavin::standin {

class MusicContentCenter final : public Queried<rtc::IMusicContentCenter> {
  using EventHandler = rtc::IMusicContentCenterEventHandler;

 public:
  // Music players take their ids from the engine's `players`.
  explicit MusicContentCenter(Roster<Player>& players) : Queried("center"), players_(players) {}

  // A scripted nonzero result leaves the earlier handler in place; a null handler with a zero
  // result just removes it.
  int initialize(const CatalogServiceSettings& configuration) override {
    return Replace(NOTE(configuration), configuration.eventHandler);
  }
  int registerEventHandler(EventHandler* eventHandler) override {
    return Replace(NOTE(), eventHandler);
  }
  // Waits for callbacks running on the handler, so it must not be called from inside one.
  int unregisterEventHandler() override { return Drop<EventHandler>(NOTE(), nullptr); }

  HandedRef<rtc::IMusicPlayer>* createMusicPlayer(HandedRef<rtc::IMusicPlayer>* result) override {
    return ReturnThrough(result, SdkRefPtr<rtc::IMusicPlayer>(players_.Create(NOTE())).handOver());
  }
  int destroyMusicPlayer(HandedRef<rtc::IMusicPlayer> handed) override {
    // Holds the player until the return, as both the note and Destroy use it.
    const SdkRefPtr<rtc::IMusicPlayer> player(handed);
    return players_.Destroy(NOTE(players_.LabelOf(*player)), *player);
  }

  int getCaches(TrackCacheEntry* cacheInfo, int& cacheInfoSize) override {
    // The size is the capacity on entry and the second out on return: three scripted entries with
    // a capacity of 2 write two, then the size takes its own scripted value.
    return NOTE(cacheInfoSize).Fill(Elements(cacheInfo, cacheInfoSize), cacheInfoSize);
  }
  int renewToken(const char* token) override { return NOTE(token); }
  int getMusicCharts(SdkString& requestId) override { return NOTE().Fill(requestId); }
  int getMusicCollectionByMusicChartId(SdkString& requestId, int musicChartId, int page,
                                       int pageSize, const char* jsonOption) override {
    return NOTE(musicChartId, page, pageSize, jsonOption).Fill(requestId);
  }
  int searchMusic(SdkString& requestId, const char* keyWord, int page, int pageSize,
                  const char* jsonOption) override {
    return NOTE(keyWord, page, pageSize, jsonOption).Fill(requestId);
  }
  // Noted as center.preload, like preload_1, so one script answers both; only preload_1 takes a
  // request id from its outs.
  int preload_2(int64_t songCode, const char* jsonOption) override {
    return NOTE(songCode, jsonOption);
  }
  int preload_1(SdkString& requestId, int64_t songCode) override {
    return NOTE(songCode).Fill(requestId);
  }
  int removeCache(int64_t songCode) override { return NOTE(songCode); }
  int isPreloaded(int64_t songCode) override { return NOTE(songCode); }
  int getLyric(SdkString& requestId, int64_t songCode, int lyricType) override {
    return NOTE(songCode, lyricType).Fill(requestId);
  }
  int getSongSimpleInfo(SdkString& requestId, int64_t songCode) override {
    return NOTE(songCode).Fill(requestId);
  }
  int getInternalSongCode(int64_t songCode, const char* jsonOption,
                          int64_t& internalSongCode) override {
    return NOTE(songCode, jsonOption).Fill(internalSongCode);
  }

 private:
  // Must outlive this object, which holds only a reference.
  Roster<Player>& players_;
};

}  // namespace tavin::standin
