// The table of the packet observer.
#pragma once

#include "kalo_observer.h"
#include "tavin/engine_observers.h"

namespace tavin::kalo::rtc {

// No api name hands this observer to the SDK yet.
class tavin_rtc_IPacketObserverWrapperGen : public IPacketObserver, public KaloObserverBase {
 public:
  bool onSendAudioPacket(RawPacket& packet) override {
    return Report("PacketObserver_onSendAudioPacket_4ad95e3", packet);
  }
  bool onSendVideoPacket(RawPacket& packet) override {
    return Report("PacketObserver_onSendVideoPacket_4ad95e3", packet);
  }
  bool onReceiveAudioPacket(RawPacket& packet) override {
    return Report("PacketObserver_onReceiveAudioPacket_4ad95e3", packet);
  }
  bool onReceiveVideoPacket(RawPacket& packet) override {
    return Report("PacketObserver_onReceiveVideoPacket_4ad95e3", packet);
  }

 private:
  bool Report(RowName name, const RawPacket& packet) {
    Emit(name, KALO_ARGS(packet));
    return true;
  }
};

}  // namespace tavin::kalo::rtc
