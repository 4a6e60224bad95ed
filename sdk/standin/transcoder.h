#pragma once

#include "object.h"
#include "tavin/h265_transcoder.h"

namespace tavin::standin {

class Transcoder final : public Counted<rtc::IH265Transcoder> {
 public:
  Transcoder() : Counted("transcoder") {}

  int enableTranscode(const char* token, const char* channel, uid_t uid) override {
    return NOTE(token, channel, uid);
  }
  int queryChannel(const char* token, const char* channel, uid_t uid) override {
    return NOTE(token, channel, uid);
  }
  int triggerTranscode(const char* token, const char* channel, uid_t uid) override {
    return NOTE(token, channel, uid);
  }
  int registerTranscoderObserver(rtc::IH265TranscoderObserver* observer) override {
    return Add(NOTE(), observer);
  }
  int unregisterTranscoderObserver(rtc::IH265TranscoderObserver* observer) override {
    return Drop(NOTE(), observer);
  }
};

}  // namespace tavin::standin
