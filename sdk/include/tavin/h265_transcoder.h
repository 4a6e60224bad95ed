// Transcoding of a channel's H.265 video.
#pragma once

#include "tavin/base.h"

namespace tavin::rtc {

// The outcomes of the transcoder's requests, on the SDK's threads. A text may be null.
class IH265TranscoderObserver {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0
  virtual void onEnableTranscode(int result) = 0;              // slot 1
  virtual void onQueryChannel(int result, const char* originChannel,
                              const char* transcodeChannel) = 0;  // slot 2
  virtual void onTriggerTranscode(int result) = 0;                // slot 3

 protected:
  ~IH265TranscoderObserver() = default;
};

// Queried with InterfaceId::kH265Transcoder.
class IH265Transcoder : public IRefCounted {
 public:
  virtual int enableTranscode(const char* token, const char* channel, uid_t uid) = 0;   // slot 4
  virtual int queryChannel(const char* token, const char* channel, uid_t uid) = 0;      // slot 5
  virtual int triggerTranscode(const char* token, const char* channel, uid_t uid) = 0;  // slot 6

  // The observer stays the caller's, and must live until it is unregistered.
  virtual int registerTranscoderObserver(IH265TranscoderObserver* observer) = 0;    // slot 7
  virtual int unregisterTranscoderObserver(IH265TranscoderObserver* observer) = 0;  // slot 8

 protected:
  ~IH265Transcoder() = default;
};

}  // namespace tavin::rtc
