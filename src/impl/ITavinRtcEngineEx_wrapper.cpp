#include "impl/ITavinRtcEngineEx_wrapper.h"

#include "impl/engine_handlers.h"

namespace tavin::kalo::rtc {
namespace {

using Text = const char*;
using Connection = const ChannelConnection&;

constexpr Takes<ChannelConnection> kConnection{"connection"};

// The connection is read before the list.
auto SubscribeList(int (IRtcEngineEx::*set)(const uid_t*, int, Connection)) {
  return [set](IRtcEngineEx& engine, Connection connection, const uid_t* uids, int count) {
    return (engine.*set)(uids, count, connection);
  };
}

}  // namespace

int IRtcEngineExWrapper::LeftChannel(int code, Text channel_id) {
  if (code != 0) return code;
  FirstFrameTimeRecorder::Instance().RemoveChannel(channel_id);
  ResetRemoteFirstFrames(rendering_);
  return code;
}

void IRtcEngineExWrapper::RegisterCustomApis() {
  Bind(
      "RtcEngineEx_joinChannelEx_a3cd08c",
      [](IRtcEngineEx& engine, Text token, Connection connection,
         const ChannelPublishSettings& options) {
        return Joined(engine.joinChannelEx(token, connection, options, nullptr),
                      connection.channelId, connection.localUid);
      },
      Default("token", nullptr), "connection", "options");

  Bind(
      "RtcEngineEx_leaveChannelEx_c81e1a4",
      [this](IRtcEngineEx& engine, Connection connection) {
        const int code = engine.leaveChannelEx(connection);
        // Unlike the other leaves, this one resets the streams even when the SDK refuses.
        if (code != 0) ResetRemoteFirstFrames(rendering_);
        return LeftChannel(code, connection.channelId);
      },
      "connection");
  static constexpr TakesIf<ChannelExitSettings> kExitOptions{"options", "the SDK's own"};
  Handle(
      "RtcEngineEx_leaveChannelEx_b03ee9a",
      [this](IRtcEngineEx& engine, Json& params, Json& output) {
        const auto connection = kConnection.Read(params);
        Json* options = kExitOptions.Find(params);
        const int code = options ? engine.leaveChannelEx(connection, kExitOptions.Read(params, {}))
                                 : engine.leaveChannelEx(connection);
        return Answer(output, LeftChannel(code, connection.channelId));
      },
      kConnection, kExitOptions);
  Bind(
      "RtcEngineEx_leaveChannelWithUserAccountEx_ccad422",
      [this](IRtcEngineEx& engine, Text channel, Text account) {
        return LeftChannel(engine.leaveChannelWithUserAccountEx(channel, account), channel);
      },
      "channelId", "userAccount");
  Bind(
      "RtcEngineEx_leaveChannelWithUserAccountEx_8bbe372",
      [this](IRtcEngineEx& engine, Text channel, Text account, const ChannelExitSettings& options) {
        return LeftChannel(engine.leaveChannelWithUserAccountEx(channel, account, options),
                           channel);
      },
      "channelId", "userAccount", "options");

  const Array uids("uidList", "uidNumber");
  Bind("RtcEngineEx_setSubscribeAudioBlocklistEx_9f1e85c",
       SubscribeList(&IRtcEngineEx::setSubscribeAudioBlocklistEx), "connection", uids);
  Bind("RtcEngineEx_setSubscribeAudioAllowlistEx_9f1e85c",
       SubscribeList(&IRtcEngineEx::setSubscribeAudioAllowlistEx), "connection", uids);
  Bind("RtcEngineEx_setSubscribeVideoBlocklistEx_9f1e85c",
       SubscribeList(&IRtcEngineEx::setSubscribeVideoBlocklistEx), "connection", uids);
  Bind("RtcEngineEx_setSubscribeVideoAllowlistEx_9f1e85c",
       SubscribeList(&IRtcEngineEx::setSubscribeVideoAllowlistEx), "connection", uids);
  Bind("RtcEngineEx_setHighPriorityUserListEx_8736b5c", &IRtcEngineEx::setHighPriorityUserListEx,
       Array("uidList", "uidNum"), "option", "connection");

  Bind("RtcEngineEx_enableLoopbackRecordingEx_4f41542", &IRtcEngineEx::enableLoopbackRecordingEx,
       "connection", "enabled", Default("deviceName", nullptr));
  Bind("RtcEngineEx_sendStreamMessageEx_0c34857", &IRtcEngineEx::sendStreamMessageEx, "streamId",
       "data", "length", "connection");
  Bind("RtcEngineEx_sendAudioMetadataEx_e2bf1c4", &IRtcEngineEx::sendAudioMetadataEx, "connection",
       Default("metadata", nullptr), "length");
}

}  // namespace tavin::kalo::rtc
