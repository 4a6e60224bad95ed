// Metadata: the send queue, the host's replies to the SDK's questions, and received packets.
#include <optional>

#include "host.h"
#include "tavin/engine_observers.h"

namespace tavin::test {
namespace {

using rtc::IMetadataObserver;

// Both the queued sends and the calls with malformed params go through this name.
constexpr char kSend[] = "RtcEngine_sendMetaData";
constexpr std::nullopt_t kNothing = std::nullopt;

// Plays the SDK's part: its buffer is exactly as large as it was told, so that the sanitizers see
// one byte too many.
class MetadataTest : public HostTest {
 protected:
  // The registration hands the listener to the engine, so later Fire calls on the observer reach
  // it and it can reply.
  MetadataTest() {
    Call("RtcEngine_registerMediaMetadataObserver_8701fec", "", {listener_.handle()});
  }

  // Takes the size from the string and passes the bytes as the call's buffer, so zero bytes inside
  // survive. The uid 1 and time 2 differ from the 70 and 80 that Pull sets, which shows whose
  // values a pulled packet carries.
  Outcome Send(std::string bytes, int source = 0) {
    const Json packet = {{"size", bytes.size()}, {"uid", 1}, {"timeStampMs", 2}};
    return Call(kSend, {{"metadata", packet}, {"source_type", source}}, {bytes.data()});
  }

  void SetMaxSize(int size) {
    EXPECT_EQ(Call("RtcEngine_setMaxMetadataSize", {{"size", size}}), Result(0));
  }

  // Asks as the SDK does, then replaces sdk_buffer_ with one of exactly the size it heard.
  // Addresses taken from the old buffer are invalid afterwards; Pull therefore takes data()
  // afresh.
  int AskMaxSize() {
    int size = 0;
    Fire<IMetadataObserver>("engine",
                            [&](auto& observer) { size = observer.getMaxMetadataSize(); });
    // A reply of -1 must become 0 here, since it would turn into a huge element count. The caller
    // still gets the -1.
    sdk_buffer_ = std::vector<std::uint8_t>(std::max(size, 0));
    return size;
  }

  // The bytes that the SDK would send. Leaves its record in packet_.
  std::optional<std::string> Pull(int source = 0) {
    // Starts each pull from a fresh record, so no size, uid or buffer address from an earlier
    // reply carries over.
    packet_ = {.uid = 70, .size = 0, .buffer = sdk_buffer_.data(), .timeStampMs = 80};
    bool send = false;
    Fire<IMetadataObserver>("engine", [&](auto& observer) {
      send = observer.onReadyToSendMetadata(packet_, static_cast<VideoSourceType>(source));
    });
    if (!send) return kNothing;
    // Reads through packet_.buffer rather than sdk_buffer_, because a reply may have pointed the
    // packet at the host's own memory.
    return std::string(packet_.buffer, packet_.buffer + packet_.size);
  }

  // 512 bytes is what a pull is held to before the first AskMaxSize.
  std::vector<std::uint8_t> sdk_buffer_ = std::vector<std::uint8_t>(512);
  SideMetadataPacket packet_;
};

TEST_F(MetadataTest, EachSourceHandsOutItsOwnPacketsOldestFirst) {
  EXPECT_EQ(Send("one"), Result(0));
  Send("other", 1);
  // The explicit length keeps all three bytes; built from the literal alone, the string would end
  // at the zero, as "t".
  Send(std::string("t\0o", 3));
  Send("never pulled", 2);

  EXPECT_EQ(Pull(), "one");
  // The queue supplies bytes and size and leaves the SDK's uid and time in place.
  EXPECT_EQ(packet_.uid, 70u);
  EXPECT_EQ(packet_.timeStampMs, 80);
  EXPECT_EQ(Pull(), std::string("t\0o", 3));
  // Source 0 is now empty although sources 1 and 2 still hold a packet, so a pull does not fall
  // back to another source.
  EXPECT_EQ(Pull(), kNothing);
  EXPECT_EQ(Pull(3), kNothing);
  EXPECT_EQ(Pull(1), "other");
}

TEST_F(MetadataTest, EmptyAndOversizedPacketsAreNotQueued) {
  EXPECT_EQ(Send(""), Result(-2));
  // The params claim one byte, but the call passes no buffer to read it from.
  EXPECT_EQ(Call(kSend, R"({"metadata":{"size":1},"source_type":0})"), Result(-2));
  EXPECT_EQ(Call(kSend, R"({"metadata":7,"source_type":0})"), Result(-2));
  EXPECT_EQ(Call(kSend, R"({"metadata":{}})"), Failure(-2));
  EXPECT_EQ(Send(std::string(513, 'x')), Result(-114));

  // The limit is inclusive: 512 bytes pass where 513 were refused.
  EXPECT_EQ(Send(std::string(512, 'x')), Result(0));
  EXPECT_EQ(Pull(), std::string(512, 'x'));

  // The SDK would be told a negative maximum as it stands.
  EXPECT_EQ(Call("RtcEngine_setMaxMetadataSize", {{"size", -1}}), Result(-2));
  EXPECT_THAT(TakeLog(), HasSubstr("metadata maximum of -1 refused, below 0; it stays 512"));
  // Shows that the refused -1 left 512 in force.
  EXPECT_EQ(Send(std::string(513, 'x')), Result(-114));
  // Zero is a valid maximum, unlike -1, and then even one byte is too large.
  SetMaxSize(0);
  EXPECT_EQ(Send("x"), Result(-114));
  EXPECT_THAT(TakeLog(),
              HasSubstr("metadata packet of 1 bytes refused, larger than the maximum, 0"));
}

// The SDK asks once, when the observer is registered, and its buffer takes no more than it heard.
TEST_F(MetadataTest, APacketLargerThanTheSdkWasToldIsRefusedAtTheSend) {
  EXPECT_EQ(AskMaxSize(), 512);
  // Raising the maximum does not enlarge the buffer the SDK already made, so 1000 bytes fit 1024
  // but not the 512 it heard.
  SetMaxSize(1024);
  EXPECT_EQ(Send(std::string(1000, 'x')), Result(-114));
  EXPECT_THAT(TakeLog(), HasSubstr("metadata packet of 1000 bytes refused, larger than the 512 "
                                   "that the SDK was told"));
  EXPECT_EQ(Send(std::string(512, 'y')), Result(0));
  EXPECT_EQ(Pull(), std::string(512, 'y'));

  // Asking again is what lifts the limit: the same 1000 bytes now pass.
  EXPECT_EQ(AskMaxSize(), 1024);
  EXPECT_EQ(Send(std::string(1000, 'x')), Result(0));
  EXPECT_EQ(Pull(), std::string(1000, 'x'));

  // What a reply tells the SDK counts, and below 0 nothing fits.
  for (const int told : {8, -1}) {
    listener_.ReplyWith(Json{{"result", told}}.dump());
    EXPECT_EQ(AskMaxSize(), told);
    EXPECT_EQ(Send(std::string(9, 'x')), Result(-114)) << told;
    // The reply still in force has a number as its "result". A pull does not take that as a yes,
    // so the empty queue's answer stands.
    EXPECT_EQ(Pull(), kNothing) << told;
  }
}

// The SDK pulls nothing for a source that it does not send, so each source holds so much at most.
TEST_F(MetadataTest, EachSourceQueuesABoundedCountAndSizeAndKeepsWhatItHas) {
  constexpr int kFull = KALO_ERROR_BUFFER_TOO_SMALL;
  const std::string mebibyte(1 << 20, 'm');
  // The refusals checked below are logged as errors and still pass this level.
  SetLogLevel(KALO_LOG_LEVEL_ERROR);
  // One byte above 8 MiB, so that the largest packet below meets the queue's bound and not the
  // -114 of the maximum.
  SetMaxSize((8 << 20) + 1);
  for (int n = 0; n < 1024; ++n) ASSERT_EQ(Send(std::to_string(n)), Result(0)) << n;
  // Eight packets of 1 MiB fill source 1 to exactly 8 MiB, which is still accepted.
  for (int n = 0; n < 8; ++n) ASSERT_EQ(Send(mebibyte, 1), Result(0)) << n;
  // One case for each way to be full: a 1025th packet, one byte beyond 8 MiB, and a single packet
  // too large even for an empty source.
  const std::pair<std::string, int> refused[] = {
      {"1024", 0}, {"x", 1}, {std::string((8 << 20) + 1, 'x'), 2}};
  for (const auto& [bytes, source] : refused) {
    EXPECT_EQ(Send(bytes, source), Result(kFull)) << source;
    EXPECT_THAT(TakeLog(),
                HasSubstr(std::to_string(bytes.size()) + " bytes for source " +
                          std::to_string(source) + " refused, beyond the queue's bound"));
  }
  // Sources 0 and 1 hold packets already, so 2 to 15 bring the count to 16, and source 16 would be
  // the seventeenth.
  for (int source = 2; source < 16; ++source) EXPECT_EQ(Send("s", source), Result(0)) << source;
  EXPECT_EQ(Send("s", 16), Result(kFull));

  // Pulls make room again, and everything that was taken is sent.
  AskMaxSize();
  EXPECT_EQ(Pull(), "0");
  EXPECT_EQ(Send("1024"), Result(0));
  EXPECT_TRUE(Pull(1) == mebibyte);  // Not printed whole on failure.
  EXPECT_EQ(Send("y", 1), Result(0));
  // This empties source 2 and thereby gives up its place among the 16, which source 16 takes next.
  EXPECT_EQ(Pull(2), "s");
  EXPECT_EQ(Send("s", 16), Result(0));
  // The run ends with the "1024" that was refused at first and accepted after one pull, in its
  // place behind the older ones.
  for (int n = 1; n <= 1024; ++n) ASSERT_EQ(Pull(), std::to_string(n));
  EXPECT_EQ(Pull(), kNothing);
}

TEST_F(MetadataTest, APacketThatNoLongerFitsIsDroppedAndTheNextOneSent) {
  // Queues a packet one byte over the coming limit and one exactly at it, then applies the change.
  // The first pull drops the larger packet and sends nothing; the second pull gets the other. The
  // limit in force at the send must admit limit + 1 bytes.
  const auto expect_limit = [this](std::size_t limit, auto change_after_queueing) {
    SCOPED_TRACE(limit);
    EXPECT_EQ(Send(std::string(limit + 1, 'x')), Result(0));
    Send(std::string(limit, 'y'));
    change_after_queueing();
    EXPECT_EQ(Pull(), kNothing);
    EXPECT_THAT(TakeLog(), HasSubstr("metadata packet dropped"));
    EXPECT_EQ(Pull(), std::string(limit, 'y'));
  };

  // The SDK has not asked yet. Until then a packet is held to the maximum alone at the send, since
  // an SDK asks before it pulls, but to its default size at a pull.
  SetMaxSize(600);
  // 513 bytes pass the send, being within 600, but not the pull, which assumes 512.
  expect_limit(512, [] {});
  EXPECT_EQ(AskMaxSize(), 600);

  // The SDK hears 8 while 9 bytes are waiting, so the told size is checked again at the pull.
  expect_limit(8, [this] {
    listener_.ReplyWith(R"({"result":8})");
    AskMaxSize();
    listener_.ReplyWith("");
  });
  // The SDK still believes 8 and is not asked again. The 5 bytes fit that and are dropped for the
  // new maximum, so a pull honours the smaller of the two.
  expect_limit(4, [this] { SetMaxSize(4); });
}

TEST_F(MetadataTest, TheHostMayOverrideTheMaximumSize) {
  EXPECT_EQ(AskMaxSize(), 512);
  const Event event = listener_.TakeOne();
  EXPECT_EQ(event.name, "MetadataObserver_getMaxMetadataSize");
  EXPECT_EQ(event.text, "");
  EXPECT_THAT(event.buffers, IsEmpty());

  // Set to 100 so that a reply without a usable number is told apart from the default of 512.
  SetMaxSize(100);
  // Numbers lose their fraction and true counts as 1, while a string is not converted, and text
  // that is no object or does not parse leaves the maximum standing.
  const std::pair<const char*, int> replies[] = {
      {R"({"result":2048.9})", 2048},
      {R"({"result":true})", 1},
      {"[7]", 100},
      {R"({"result":"7"})", 100},
      {"{", 100},
  };
  for (const auto& [reply, size] : replies) {
    listener_.ReplyWith(reply);
    EXPECT_EQ(AskMaxSize(), size) << reply;
  }
}

// A reply or params may hold a secret, so a text that does not parse is logged by place and kind.
TEST_F(MetadataTest, TextThatIsNotJsonIsLoggedWithoutItsBytes) {
  // The three ways in which a text from the host gets parsed: a call's params, the reply about the
  // maximum, and the reply to a pull. A failed parse fails the call, but for a reply it leaves the
  // library's own answer in force.
  const std::function<void(const char*)> readers[] = {
      [this](const char* text) {
        EXPECT_EQ(Call(kSend, text), (Outcome{-2, ""}));
      },
      [this](const char* text) {
        listener_.ReplyWith(text);
        EXPECT_EQ(AskMaxSize(), 512);
      },
      [this](const char* text) {
        listener_.ReplyWith(text);
        Send("abc");
        EXPECT_EQ(Pull(), "abc");
      },
  };
  // Offsets count from 0. In the third text the brace stands at 12, and in the fourth the number's
  // last digit stands at 24. The last text is nested 101 deep, one more than allowed.
  const std::pair<std::string, const char*> texts[] = {
      {R"("SECRET-abc)",
       "at byte 11: syntax error while parsing value - invalid string: missing "
       "closing quote"},
      {"SECRET", "at byte 0: syntax error while parsing value - invalid literal"},
      {R"({"SECRET":7,})",
       "at byte 12: syntax error while parsing object key - unexpected '}'; "
       "expected string literal"},
      {R"({"result":31415926535e999})", "at byte 24: number overflow parsing"},
      {std::string(101, '[') + R"("SECRET")" + std::string(101, ']'), "nested deeper than 100"},
  };
  for (const auto& read : readers) {
    for (const auto& [text, error] : texts) {
      SCOPED_TRACE(text);
      // Discards what was logged before, so the checks judge this one read.
      TakeLog();
      read(text.c_str());
      const std::string log = TakeLog();
      std::string errors;
      for (std::size_t at = log.find("[E]"); at != log.npos; at = log.find("[E]", at + 1)) {
        // Takes each error line up to its newline. For a last line without one, substr stops at
        // the end of the log.
        errors += log.substr(at, log.find('\n', at) - at);
      }
      // The expectations that begin with "at byte" carry the "not JSON" prefix in the log; the one
      // on nesting does not.
      EXPECT_THAT(errors, HasSubstr(error[0] == 'a' ? std::string("not JSON ") + error : error));
      EXPECT_THAT(errors, Not(HasSubstr("SECRET")));
      EXPECT_THAT(errors, Not(HasSubstr("31415926535")));
    }
  }
  listener_.ReplyWith("");
}

TEST_F(MetadataTest, TheHostSeesEachPullAndMayOverrideItsAnswer) {
  Send("abc", 1);
  Pull(1);
  const Event event = listener_.TakeOne();
  // The host is shown the packet after the queue has filled it: the size is the 3 bytes queued,
  // not the buffer's 512, and uid and time are the SDK's.
  const Json packet = {
      {"uid", 70}, {"size", 3}, {"buffer", AddressOf(sdk_buffer_.data())}, {"timeStampMs", 80}};
  EXPECT_EQ(event.name, "MetadataObserver_onReadyToSendMetadata_cbf4b59");
  EXPECT_EQ(event.text, Json({{"metadata", packet}, {"source_type", 1}}).dump());
  EXPECT_THAT(event.buffers, ElementsAre(sdk_buffer_.data()));
  EXPECT_THAT(event.lengths, ElementsAre(3));

  // A "result" that is no boolean voids the whole reply: 0 with size 1 still sends all of "abc".
  // Without a "result" the size counts, and 2 cuts the packet to "ab".
  const std::pair<const char*, std::optional<std::string>> replies[] = {
      {R"({"result":false})", kNothing},
      {R"({"result":0,"metadata":{"size":1}})", "abc"},
      {R"({"metadata":{"size":2}})", "ab"},
      // A packet that cannot be read changes nothing, but leaves the "result" standing.
      {R"({"metadata":{"size":1,"timeStampMs":"x"}})", "abc"},
      {R"({"result":false,"metadata":{"size":"x"}})", kNothing},
  };
  for (const auto& [reply, sent] : replies) {
    listener_.ReplyWith(reply);
    Send("abc");
    EXPECT_EQ(Pull(), sent) << reply;
  }
}

TEST_F(MetadataTest, AReplyMayBringItsOwnBytesOrFillTheSdksBuffer) {
  // Larger than the SDK's 512 bytes, to show that bytes in the host's memory are not held to that
  // buffer. The reply carries just their address, so the string must outlive the pull.
  const std::string own(600, 'h');
  listener_.ReplyWith(Json{{"result", true},
                           {"metadata", {{"size", own.size()}, {"buffer", AddressOf(own.data())}}}}
                          .dump());
  EXPECT_EQ(Pull(), own);
  // Fields missing from a reply that brings its own buffer become 0 and do not keep the SDK's 70
  // and 80.
  EXPECT_EQ(packet_.uid, 0u);
  EXPECT_EQ(packet_.timeStampMs, 0);

  listener_.ReplyWith(R"({"result":4})");
  AskMaxSize();
  // The host writes into the SDK's buffer during the event. Nothing is queued, so "host" can come
  // from here alone.
  listener_.OnEvent(
      [](EventRecord& record) { std::copy_n("host", 4, static_cast<char*>(record.buffers[0])); });
  // A size of 5 is cut to the 4 bytes that the SDK's buffer has, also where the reply names that
  // buffer by its address.
  for (const Json& packet : {Json{{"size", 4}}, Json{{"size", 5}},
                             Json{{"size", 5}, {"buffer", AddressOf(sdk_buffer_.data())}}}) {
    listener_.ReplyWith(Json{{"result", true}, {"metadata", packet}}.dump());
    EXPECT_EQ(Pull(), "host") << packet;
  }
}

TEST_F(MetadataTest, WithAppTypeTwoTheQueueAnswersAlone) {
  Call("RtcEngine_setAppType", {{"appType", 2}});
  SetMaxSize(600);
  EXPECT_EQ(AskMaxSize(), 600);
  Send(std::string(600, 'x'));
  EXPECT_EQ(Pull(), std::string(600, 'x'));
  EXPECT_EQ(Pull(), kNothing);
  // Covers the question about the size and both pulls: none of them reached the host.
  EXPECT_THAT(listener_.Take(), IsEmpty());
}

TEST_F(MetadataTest, AReceivedPacketLeavesTheSdksThreadForAppTypeTwoAlone) {
  // The event carries this very address for both app types, so the array has to live until the
  // event is taken.
  std::uint8_t bytes[3] = {};
  // A time of 2 to the 40th does not fit 32 bits and would show a truncation.
  const Json packet = {
      {"uid", 7}, {"size", 3}, {"buffer", AddressOf(bytes)}, {"timeStampMs", 1ll << 40}};
  for (const int app_type : {0, 2}) {
    SCOPED_TRACE(app_type);
    Call("RtcEngine_setAppType", {{"appType", app_type}});
    standin::FireHere<IMetadataObserver>("engine", [&](auto& observer) {
      observer.onMetadataReceived({7, 3, bytes, 1ll << 40});
    });
    const Event event = listener_.TakeOne();
    EXPECT_EQ(event.name, "MetadataObserver_onMetadataReceived_cb7661d");
    EXPECT_EQ(event.text, Json({{"metadata", packet}}).dump());
    EXPECT_THAT(event.buffers, ElementsAre(bytes));
    EXPECT_THAT(event.lengths, ElementsAre(3));
    EXPECT_FALSE(event.takes_reply);
    EXPECT_EQ(event.thread != std::this_thread::get_id(), app_type == 2);
  }
}

TEST_F(MetadataTest, PacketsKeepTheirOrderWhileBothSidesRun) {
  constexpr int kPackets = 50;
  // This thread calls Send alone, which leaves sdk_buffer_ and packet_ to the pulling thread.
  const std::jthread host([this] {
    for (int i = 0; i < kPackets; ++i) Send(std::to_string(i));
  });
  // An empty pull is no failure here; the index moves on with a packet, and the loop ends when all
  // 50 have come.
  for (int i = 0; i < kPackets;) {
    if (const auto bytes = Pull()) {
      EXPECT_EQ(*bytes, std::to_string(i++));
    }
  }
}

}  // namespace
}  // namespace tavin::test
