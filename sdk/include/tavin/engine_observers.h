// The engine's smaller callback interfaces. The SDK calls them on its own threads and never owns
// them; what it passes is valid only during the call.
#pragma once

#include <stdint.h>

#include "tavin/enums.h"
#include "tavin/types.h"

// The default bodies ignore their arguments, whose names document them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavin::rtc {

class IDirectCdnStreamingEventHandler {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0
  virtual void onDirectCdnStreamingStateChanged(int state, int reason, const char* message) {
  }                                                                     // slot 1
  virtual void onDirectCdnStreamingStats(const CdnPushStats& stats) {}  // slot 2

 protected:
  ~IDirectCdnStreamingEventHandler() = default;
};

class IMetadataObserver {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0

  // The answer sizes the buffer that onReadyToSendMetadata is given to fill.
  virtual int getMaxMetadataSize() { return 512; }  // slot 1

  // True sends the packet.
  virtual bool onReadyToSendMetadata(SideMetadataPacket& metadata,
                                     VideoSourceType source_type) = 0;      // slot 2
  virtual void onMetadataReceived(const SideMetadataPacket& metadata) = 0;  // slot 3

 protected:
  ~IMetadataObserver() = default;
};

class IAudioEncodedFrameObserver {
 public:
  virtual void onRecordAudioEncodedFrame(
      const uint8_t* frameBuffer, int length,
      const EncodedAudioFrameMeta& audioEncodedFrameInfo) = 0;  // slot 0
  virtual void onPlaybackAudioEncodedFrame(
      const uint8_t* frameBuffer, int length,
      const EncodedAudioFrameMeta& audioEncodedFrameInfo) = 0;  // slot 1
  virtual void onMixedAudioEncodedFrame(
      const uint8_t* frameBuffer, int length,
      const EncodedAudioFrameMeta& audioEncodedFrameInfo) = 0;  // slot 2
  virtual void* destructorSlot(unsigned int) { return this; }   // slot 3

 protected:
  ~IAudioEncodedFrameObserver() = default;
};

class IPacketObserver {
 public:
  virtual void* destructorSlot(unsigned int) { return this; }  // slot 0
  virtual bool onSendAudioPacket(RawPacket& packet) = 0;       // slot 1
  virtual bool onSendVideoPacket(RawPacket& packet) = 0;       // slot 2
  virtual bool onReceiveAudioPacket(RawPacket& packet) = 0;    // slot 3
  virtual bool onReceiveVideoPacket(RawPacket& packet) = 0;    // slot 4

 protected:
  ~IPacketObserver() = default;
};

}  // namespace tavin::rtc

#pragma GCC diagnostic pop
