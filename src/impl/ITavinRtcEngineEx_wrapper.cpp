#include "impl/ITavinRtcEngineEx_wrapper.h"

#include "impl/engine_handlers.h"

namespace tavin::kalo::rtc {
namespace {

using Text = const char*;
using Connection = const ChannelConnection&;

constexpr Takes<ChannelConnection> kConnection{"connection"};
constexpr UidList kSubscribeList{"uidNumber"};

auto SubscribeList(int (IRtcEngineEx::*set)(const uid_t*, int, Connection)) {
  return [set](IRtcEngineEx& engine, Json& params, Json& output) {
    const auto connection = kConnection.Read(params);
    const auto uids = kSubscribeList.Read(params);
    return Answer(output, (engine.*set)(uids.data(), uids.size(), connection));
  };
}

constexpr UidList kPriorityList{"uidNum"};
constexpr Takes<int> kPriorityOption{"option"};

int SetHighPriorityUserList(IRtcEngineEx& engine, Json& params, Json& output) {
  const auto uids = kPriorityList.Read(params);
  const int option = kPriorityOption.Read(params);
  const auto connection = kConnection.Read(params);
  return Answer(output,
                engine.setHighPriorityUserListEx(uids.data(), uids.size(), option, connection));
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
        const int code =
            options ? engine.leaveChannelEx(connection, Read<ChannelExitSettings>(*options))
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

  Handle("RtcEngineEx_setSubscribeAudioBlocklistEx_9f1e85c",
         SubscribeList(&IRtcEngineEx::setSubscribeAudioBlocklistEx), kConnection, kSubscribeList);
  Handle("RtcEngineEx_setSubscribeAudioAllowlistEx_9f1e85c",
         SubscribeList(&IRtcEngineEx::setSubscribeAudioAllowlistEx), kConnection, kSubscribeList);
  Handle("RtcEngineEx_setSubscribeVideoBlocklistEx_9f1e85c",
         SubscribeList(&IRtcEngineEx::setSubscribeVideoBlocklistEx), kConnection, kSubscribeList);
  Handle("RtcEngineEx_setSubscribeVideoAllowlistEx_9f1e85c",
         SubscribeList(&IRtcEngineEx::setSubscribeVideoAllowlistEx), kConnection, kSubscribeList);
  Handle("RtcEngineEx_setHighPriorityUserListEx_8736b5c", SetHighPriorityUserList, kPriorityList,
         kPriorityOption, kConnection);

  Bind("RtcEngineEx_enableLoopbackRecordingEx_4f41542", &IRtcEngineEx::enableLoopbackRecordingEx,
       "connection", "enabled", Default("deviceName", nullptr));
  Bind("RtcEngineEx_sendStreamMessageEx_0c34857", &IRtcEngineEx::sendStreamMessageEx, "streamId",
       "data", "length", "connection");
  Bind("RtcEngineEx_sendAudioMetadataEx_e2bf1c4", &IRtcEngineEx::sendAudioMetadataEx, "connection",
       Default("metadata", nullptr), "length");
}

}  // namespace tavin::kalo::rtc
