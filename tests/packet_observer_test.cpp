// No call hands the packet observer to the SDK, so it is built directly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "impl/gen/TavinBase_wrapper_gen.h"

namespace tavin::kalo::rtc {
namespace {

// Sends one packet through the four callbacks of a packet observer and checks what its handler
// saw. The recorder joins each event's name and JSON into one string, so a single ordered
// comparison covers names, payloads and call order.
struct Recorder : KaloEventHandler {
  void HandleEvent(EventRecord* record) override {
    events.push_back(std::string(record->name) + ' ' + record->json_text);
  }

  std::vector<std::string> events;
};

TEST(PacketObserverTest, EveryPacketIsReportedAndLetThrough) {
  Recorder recorder;
  tavin_rtc_IPacketObserverWrapperGen observer;
  observer.AddEventHandler(&recorder);
  // The buffer is the bare number 8, not memory: the expected JSON reports the address itself, so
  // nothing here may read through it.
  RawPacket packet{reinterpret_cast<const std::uint8_t*>(8), 3};
  // A callback that returned false would end the && chain, and the later events would be missing
  // too.
  EXPECT_TRUE(observer.onSendAudioPacket(packet) && observer.onSendVideoPacket(packet) &&
              observer.onReceiveAudioPacket(packet) && observer.onReceiveVideoPacket(packet));

  const std::string rest = R"(Packet_4ad95e3 {"packet":{"buffer":8,"size":3}})";
  EXPECT_THAT(recorder.events, testing::ElementsAre("PacketObserver_onSendAudio" + rest,
                                                    "PacketObserver_onSendVideo" + rest,
                                                    "PacketObserver_onReceiveAudio" + rest,
                                                    "PacketObserver_onReceiveVideo" + rest));
}

}  // namespace
}  // namespace tavin::kalo::rtc
