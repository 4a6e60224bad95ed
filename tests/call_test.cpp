// The road of a call through the api engine: records, routing, raw buffers and masking.
#include "host.h"

namespace tavin::test {
namespace {

using CallTest = HostTest;

constexpr char kMute[] = "RtcEngine_muteLocalAudioStream_5039d15";
constexpr char kDescribe[] = "RtcEngine_getErrorDescription_46f8ab7";
// Names whose params are masked for a token and for an app id.
constexpr char kToken[] = "RtcEngine_renewToken_3a2037f";
constexpr char kAppId[] = "RtcEngine_registerLocalUserAccount_ccad422";
const Outcome kRefused{KALO_ERROR_INVALID_ARGUMENT, ""};

// Nested(2) gives "[[]]", which is valid JSON of that depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

int LongestLine(const std::string& log) {
  std::size_t longest = 0;
  for (std::size_t at = 0, end; (end = log.find('\n', at)) != log.npos; at = end + 1) {
    longest = std::max(longest, end - at);
  }
  return static_cast<int>(longest);
}

TEST_F(CallTest, BadHandlesAndRecordsAreAnsweredWithCodes) {
  EXPECT_EQ(CallKaloApi(nullptr, nullptr), 666666);
  EXPECT_EQ(CallKaloApi(engine_, nullptr), -2);
  DestroyKaloApiEngine(nullptr);
  destroyKaloRtcEngine(nullptr);
  DestroyKaloEventHandler(nullptr);
  // Null handles are ignored without even a log line.
  EXPECT_THAT(TakeLog(), IsEmpty());

  ApiCallRecord nameless{};
  EXPECT_EQ(CallKaloApi(engine_, &nameless), -2);
  EXPECT_THAT(TakeLog(), HasSubstr("[E]"));

  ApiCallRecord bufferless{};
  bufferless.name = "RtcEngine_registerEventHandler_5fc0465";
  bufferless.num_buffers = 1;
  EXPECT_EQ(CallKaloApi(engine_, &bufferless), -2);
  EXPECT_THAT(TakeLog(), HasSubstr("[E]"));
}

TEST_F(CallTest, NamesWithoutAModuleOrHandler) {
  // Without a module that takes the call, the code is -4 and the output empty, and the log still
  // shows the name and params, even for the empty name.
  for (const char* name : {"RtcEngine", "_RtcEngine", "", "MediaPlayerSource_play"}) {
    EXPECT_EQ(Call(name, "{}"), (Outcome{-4, ""})) << name;
    EXPECT_THAT(TakeLog(), HasSubstr(std::string("api name ") + name + R"( params "{}")"));
  }
  // Here the module is found but has no such handler, which gives another code and a line at error
  // level.
  EXPECT_EQ(Call("RtcEngine_fly"), Failure(-1009));
  EXPECT_THAT(TakeLog(),
              testing::ContainsRegex("E.*api name RtcEngine_fly result -1009 outdata null"));
}

TEST_F(CallTest, ParamsAreExactlyTheGivenBytesOfOneShallowValue) {
  // An open object, trailing text, a comment, and two nestings past the limit of 100. The deepest
  // would need 50,000 levels of recursion from a parser that recursed into it.
  for (const std::string& text : {std::string("{"), std::string("{} x"), std::string("/**/{}"),
                                  Nested(101), Nested(50'000)}) {
    EXPECT_EQ(Call("RtcEngine_enableAudio", text), kRefused);
    EXPECT_THAT(TakeLog(), HasSubstr("api name RtcEngine_enableAudio params parse failed"));
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());

  // 100 levels still pass. Brackets inside a string do not count as nesting, even after an escaped
  // quote that must not be taken for the string's end.
  EXPECT_EQ(Call("RtcEngine_enableAudio", Nested(100)), Result(0));
  EXPECT_EQ(Call("RtcEngine_enableAudio", {{"note", "\"" + Nested(200)}}), Result(0));
  // The length of 13 ends right after the closing brace, so the words behind it are not parsed.
  ApiCallRecord record{kMute, R"({"mute":true} and more)", 13, nullptr, nullptr, nullptr, 0};
  EXPECT_EQ(CallKaloApi(engine_, &record), 0);
  // Drops the calls noted so far, so that the checks below see only their own.
  SdkCalls();

  // The parser stops at a NUL. A length may count those that end the text, and nothing more.
  using namespace std::string_literals;
  // The s suffix keeps the embedded NULs, at which a plain literal would end. The object fills
  // bytes 0 to 12, so the first NUL is byte 13. In the second text the NULs are followed by a
  // space, which is enough to refuse it.
  for (const std::string& text : {"{\"mute\":true}\0not JSON at all"s, "{\"mute\":true}\0\0 "s}) {
    EXPECT_EQ(Call(kMute, text), kRefused);
    EXPECT_THAT(TakeLog(), HasSubstr("params parse failed: text after a NUL at byte 13\r\n"));
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
  for (const std::string& text : {"{\"mute\":true}\0"s, "{\"mute\":true}\0\0"s}) {
    EXPECT_EQ(Call(kMute, text), Result(0));
  }
  EXPECT_THAT(SdkCalls(), ElementsAre("engine.muteLocalAudioStream(true)",
                                      "engine.muteLocalAudioStream(true)"));
}

// In 32 bits the JSON of a large document can exhaust memory, which must not end the host.
TEST_F(CallTest, WhatThe32BitLibraryCannotServeIsRefusedUpFront) {
  SetLogLevel(KALO_LOG_LEVEL_ERROR);
  const struct {
    const char* api;
    const char* count;
    const char* sdk_method;
    Json outs;  // the SDK fills nothing
  } counts[] = {
      {"RtcEngine_queryCodecCapability_ddf4f31",
       "size",
       "engine.queryCodecCapability",
       {Json::array(), 0}},
      {"MusicContentCenter_getCaches_c4f9978",
       "cacheInfoSize",
       "center.getCaches",
       {Json::array(), 0}},
      {"MediaPlayerCacheManager_getCacheDir_c9551e8", "length", "cache.getCacheDir", {""}},
  };
  for (const auto& [api, count, sdk_method, outs] : counts) {
    // The SDK would fill what it is offered.
    for (const int hostile : {KALO_MAX_OUTPUT_COUNT + 1, 1 << 22}) {
      // 65,537 is one past the limit, and 1 << 22 is far past it. Both must fail before the SDK is
      // asked, which the check after the loop confirms.
      EXPECT_EQ(Call(api, {{count, hostile}}), Failure(-2)) << api << ' ' << hostile;
    }
    EXPECT_THAT(SdkCalls(), testing::Each(Not(HasSubstr(sdk_method))));
    // At the limit itself the call goes through, and the SDK is asked for the full 65,536.
    Script(sdk_method, 0, outs);
    EXPECT_EQ(Call(api, {{count, KALO_MAX_OUTPUT_COUNT}}).code, KALO_OK) << api;
    EXPECT_THAT(SdkCalls(), ElementsAre(std::string(sdk_method) + "(65536)"));
  }

  std::string params = "[[]";
  while (params.size() + 4 <= KALO_MAX_PARAMS_LENGTH) params += ",[]";
  // Fills the text to exactly the limit of 1,048,576 bytes. The loop stops at 1,048,575, having
  // written 262,144 empty arrays, so no padding is needed and the bracket takes the last byte.
  params += std::string(KALO_MAX_PARAMS_LENGTH - 1 - params.size(), ' ') + ']';
  EXPECT_EQ(Call("RtcEngine_enableAudio", params), Result(0));
  EXPECT_EQ(Call("RtcEngine_enableAudio", params + ' '), kRefused);
  EXPECT_THAT(TakeLog(), HasSubstr("api name RtcEngine_enableAudio params of 1048577 bytes, more "
                                   "than 1048576, refused"));
}

TEST_F(CallTest, OutputIsCutToAHostBufferAndGrowsTheEnginesOwn) {
  // The 13 bytes around the text, {"result":""}, are taken off so that the scripted string brings
  // the output to an exact length.
  const std::size_t frame = Result("").text.size();
  Script("engine.getErrorDescription", std::string(65535 - frame, 'x'));
  const Outcome fits = Call(kDescribe, R"({"code":1})");
  EXPECT_EQ(fits.code, 0);
  EXPECT_EQ(fits.text.size(), 65535u);

  const std::string too_long(65536 - frame, 'x');
  // One byte more no longer fits: the host gets the first 65,535 bytes and the code -6.
  Script("engine.getErrorDescription", too_long);
  EXPECT_EQ(Call(kDescribe, R"({"code":1})"),
            (Outcome{-6, Result(too_long).text.substr(0, 65535)}));

  std::uint32_t length = 0;
  // With a null result the engine points the record at a buffer of its own and writes the length,
  // here 12 for {"result":0}.
  ApiCallRecord record{kMute, R"({"mute":true})", 13, nullptr, nullptr, &length, 0};
  EXPECT_EQ(CallKaloApi(engine_, &record), 0);
  EXPECT_STREQ(record.result, R"({"result":0})");
  EXPECT_EQ(length, 12u);

  // A reused record hands the engine's buffer back as if it were the host's.
  record = {kDescribe, R"({"code":1})", 10, record.result, nullptr, &length, 0};
  // The long output does not fit what the record now describes. The engine does not grow a buffer
  // that it takes for the host's, so length stays 12.
  EXPECT_EQ(CallKaloApi(engine_, &record), -6);
  EXPECT_EQ(length, 12u);

  record.result = nullptr;
  EXPECT_EQ(CallKaloApi(engine_, &record), 0);
  EXPECT_EQ(record.result, Result(too_long).text);
  EXPECT_EQ(length, 65536u);
}

TEST_F(CallTest, OutputThatIsNotUtf8IsAnError) {
  // The byte 0xFF occurs in no UTF-8 text, so the result cannot be written as JSON.
  Script("engine.getErrorDescription", "\xFF");
  EXPECT_EQ(Call(kDescribe, R"({"code":1})"), kRefused);
  EXPECT_THAT(TakeLog(), HasSubstr("invalid UTF-8"));
}

TEST_F(CallTest, RawBuffersEnterTheParamsAsAddresses) {
  constexpr char kSetup[] = "RtcEngine_setupLocalVideo_acc9c38";
  // The highest of 32 bits is set, so an address that was read as signed would come out negative
  // instead of 4,294,901,760.
  void* const view = reinterpret_cast<void*>(0xFFFF0000u);
  // A structure of another type is read as {}, as it is without a buffer.
  for (const char* params :
       {"", R"({"canvas":null})", R"({"canvas":{"view":1}})", R"({"canvas":"x"})"}) {
    // Each of the four ends up as the same object: a missing, null or mistyped canvas is replaced,
    // and a view already given is overwritten.
    EXPECT_EQ(Call(kSetup, params, {view}), Result(0));
    EXPECT_EQ(SdkArguments()[0]["view"], 0xFFFF0000u);
    EXPECT_THAT(TakeLog(), HasSubstr(R"(extened params "{"canvas":{"view":4294901760}}")"));
  }
  // An address needs an object to go into, so an array or a number at the top is refused.
  for (const char* params : {"[]", "7"}) {
    EXPECT_EQ(Call(kSetup, params, {view}), kRefused);
    EXPECT_THAT(TakeLog(), HasSubstr("[E]"));
  }

  // A null buffer leaves the value in the params as the host gave it.
  Call("RtcEngine_unregisterEventHandler_5fc0465", R"({"event":8})", {nullptr});
  EXPECT_THAT(TakeLog(), HasSubstr(R"(extened params "{"event":8}")"));
  // This api has no place for a buffer, so the extra one changes nothing.
  Call(kMute, R"({"mute":true})", {view});
  EXPECT_THAT(TakeLog(), Not(HasSubstr("extened")));
}

TEST_F(CallTest, CredentialsAreMaskedInTheLog) {
  const struct {
    const char* api;
    const char* params;
    std::string logged;  // '#' stands for the mask.
  } cases[] = {
      {kToken, R"({"token":"abcdSECRETSECRETwxyz"})", R"({"token":"abcd#wxyz"})"},
      {kToken, R"({"token":"SECRET7","a":"b"})", R"({"token":"#","a":"b"})"},
      {kToken, R"({"token":""})", R"({"token":"#"})"},
      {kToken, "{\"token\" \t:\n \"abcdSECRETSECRETwxyz\"}", R"({"token" \t:\n "abcd#wxyz"})"},
      {kToken, R"({"token":"abcdSEC\"RETwxyz"})", R"({"token":"#"})"},
      {kToken, R"({"token":"SECRET\\","a":"b"})", R"({"token":"#","a":"b"})"},
      // Bytes that are not one printable character each, within the first eight and after them.
      {kToken, R"({"token":"üSECRETSECRET"})", R"({"token":"#"})"},
      {kToken, "{\"token\":\"SECRET\x7FSECRET\"}", R"({"token":"#"})"},
      {kToken, R"({"token":"SECRETSECRETü"})", R"({"token":"#"})"},
      {kToken, R"({"a":"token","token":null})", R"({"a":"token","token":#})"},
      {"RtcEngineEx_startOrUpdateChannelMediaRelayEx_4ad39a8",
       R"([{"token":"one"},{"token":"two"}])", R"([{"token":"#"},{"token":"#"}])"},
      {"RtcEngine_startOrUpdateChannelMediaRelay_e68f0a4", R"({"token":"x"})", R"({"token":"#"})"},
      {"RtcEngineEx_updateChannelMediaOptionsEx_457bb35", R"({"token":"x"})", R"({"token":"#"})"},
      {"MediaPlayerSource_renewTavinCDNSrcToken_e43f201", R"({"token":"x"})", R"({"token":"#"})"},
      {kAppId, R"({"appId":"abcSECRETxyz"})", R"({"appId":"abc#xyz"})"},
      {kAppId, R"({"appId":"abc-SECRET-xyz"})", R"({"appId":"#"})"},
      {kAppId, R"({"appId":"short"})", R"({"appId":"#"})"},
      {"MusicContentCenter_initialize_df70304", R"({"appId":"a","token":"b"})",
       R"({"appId":"#","token":"#"})"},
      {"RtcEngine_enableEncryption_421c27b",
       R"({"encryptionMode":7,"encryptionKey":"SECRETSECRET","encryptionKdfSalt":[1, 2 ,3]})",
       R"({"encryptionMode":#,"encryptionKey":"#","encryptionKdfSalt":[#]})"},
      {"RtcEngine_setEncryptionSecret_3a2037f", R"({"secret":"SECRETSECRET"})",
       R"({"secret":"#"})"},
      {"RtcEngine_startAudioFrameDump_aad7331", R"({"passwd":"SECRETSECRET"})",
       R"({"passwd":"#"})"},
      // Whatever a credential's key holds that is not a plain string.
      {kToken, R"({"token":["abcdSECRET1234wxyz"]})", R"({"token":[#]})"},
      {kToken, R"({"token":[["a]"],{"b":"SECRET"}],"a":"b"})", R"({"token":[#],"a":"b"})"},
      {kToken, R"({"token" : {"\"}":"SECRET"}})", R"({"token" : {#}})"},
      {"RtcEngine_joinChannel_f097389", R"({"options":{"token":["SECRET"]},"uid":1})",
       R"({"options":{"token":[#]},"uid":1})"},
      {"RtcEngine_initialize_0320339", R"({"context":{"appId":{"id":"SECRET"}}})",
       R"({"context":{"appId":{#}}})"},
      {"RtcEngine_setEncryptionSecret_3a2037f", R"({"secret":["SECRET"]})", R"({"secret":[#]})"},
      {"RtcEngine_startAudioFrameDump_aad7331", R"({"passwd":{"p":"SECRET"}})",
       R"({"passwd":{#}})"},
      {"RtcEngine_enableEncryption_421c27b",
       R"({"encryptionKey":["SECRET"],"encryptionKdfSalt":"SECRET","encryptionMode":[7]})",
       R"({"encryptionKey":[#],"encryptionKdfSalt":"#","encryptionMode":[#]})"},
      // And numbers and literals.
      {kToken, R"({"token":87654321012})", R"({"token":#})"},
      {kToken, R"({"token": true ,"uid":1})", R"({"token": # ,"uid":1})"},
      {kAppId, R"({"appId":12345678901234})", R"({"appId":#})"},
      {"RtcEngine_setEncryptionSecret_3a2037f", R"({"secret":false})", R"({"secret":#})"},
      {"RtcEngine_startAudioFrameDump_aad7331", R"({"passwd":123456})", R"({"passwd":#})"},
      {"RtcEngine_enableEncryption_421c27b",
       R"({"encryptionKey":1234,"encryptionKdfSalt":5678,"encryptionMode":"7"})",
       R"({"encryptionKey":#,"encryptionKdfSalt":#,"encryptionMode":"#"})"},
      {"RtcEngine_enableEncryption_421c27b", R"({"encryptionMode":-1})", R"({"encryptionMode":#})"},
      {"RtcEngine_setEncryptionMode_3a2037f", R"({"encryptionMode":"aes-128-gcm"})",
       R"({"encryptionMode":"#"})"},
      // The parser decodes escapes in keys, and so does the masking.
      {kToken, R"({"\u0074oken":"abcdSECRETSECRETwxyz"})", R"({"token":"abcd#wxyz"})"},
      {kToken, R"({"a":"\n","tok\u0065n" : "abcdSECRETSECRETwxyz"})",
       R"({"a":"\n","token" : "abcd#wxyz"})"},
      {kToken, R"({"\\u0074oken":"other","\u0074oke":"other"})",
       R"({"\\u0074oken":"other","\u0074oke":"other"})"},
      {kAppId, R"({"\u0061pp\u0049D":"abcSECRETxyz","\u0061pp\u0049d":"abcSECRETxyz"})",
       R"({"\u0061pp\u0049D":"abcSECRETxyz","appId":"abc#xyz"})"},
      {"RtcEngine_enableEncryption_421c27b",
       R"({"encryption\u004bey":"SECRETSECRET","encryption\u004Dode":7})",
       R"({"encryptionKey":"#","encryptionMode":#})"},
      {"RtcEngine_setEncryptionSecret_3a2037f", R"({"secr\u0065t":"SECRETSECRET"})",
       R"({"secret":"#"})"},
      {"RtcEngine_startAudioFrameDump_aad7331", R"({"passw\u0064":"SECRETSECRET"})",
       R"({"passwd":"#"})"},
  };
  // Copied rather than bound by reference, since the next line edits the expected text.
  for (auto [api, params, logged] : cases) {
    // Ends because the 15 asterisks that replace each # contain none themselves.
    for (std::size_t at; (at = logged.find('#')) != logged.npos;) logged.replace(at, 1, 15, '*');
    Call(api, params);
    // Matching up to the line's end shows that nothing of the value follows the mask.
    EXPECT_THAT(TakeLog(), HasSubstr("params \"" + logged + "\"\r\n"));
  }
}

// The masking could not be sure to find a credential in text that is not JSON, so no line quotes
// any of it: the params line gives its length, and the error line the place and kind of the fault.
TEST_F(CallTest, TextThatDoesNotParseIsNeverQuoted) {
  using namespace std::string_literals;
  // Bytes count from 0. A number that overflows is reported at its last character: in the
  // million-digit case the digits start at byte 23 and end at 1,000,022. Some values sit in an
  // unclosed string or array, where a search for the end of the credential would fail.
  const struct {
    const char* api;
    std::string params;
    const char* fault;
  } cases[] = {
      {kToken, "{'token':'SECRxTOKENabcdefghij0123','uid':1}",
       "at byte 1: syntax error while parsing object key - invalid literal"},
      {"RtcEngine_initialize_0320339", R"({context:{appId:"APPIDSECRETvalue1234"}})",
       "at byte 1: syntax error while parsing object key - invalid literal"},
      {kToken, R"({"token":31415926535e999})", "at byte 23: number overflow parsing"},
      {kToken, "{\"token\":\"SECRET\tSECRET\"}", "at byte 16: syntax error while parsing value"},
      {kToken, R"({"token":"abcdSECRETwx)", "at byte 22: syntax error while parsing value"},
      {kToken, R"({"token":[{"x":"SECRET)", "at byte 22: syntax error while parsing value"},
      {kToken, R"({"token":-1.5e3])", "at byte 15: syntax error while parsing object"},
      {kToken, R"({"token":SECRET SECRET})", "at byte 9: syntax error while parsing value"},
      {kToken, R"({"token":)", "at byte 9: syntax error while parsing value"},
      {kToken, "{\"token\":\"x\"}\0\"SECRET\""s, "text after a NUL at byte 13"},
      {kToken, R"({"token":)" + Nested(100) + "}", "nested deeper than 100"},
      // A number of a million digits is no double either.
      {"RtcEngine_joinChannel_f097389",
       R"({"channelId":"c","uid":)" + std::string(1'000'000, '1') + "}",
       "at byte 1000022: number overflow parsing"},
  };
  for (const auto& [api, params, fault] : cases) {
    // Cut short, because one of the texts is over a million bytes long.
    SCOPED_TRACE(params.substr(0, 40));
    EXPECT_EQ(Call(api, params), kRefused);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr(std::string("api name ") + api + " params of " +
                               std::to_string(params.size()) + " bytes that do not parse\r\n"));
    // Faults that start with 'a' are those of the JSON parser and carry the words "not JSON"; the
    // NUL and the depth limit are reported without them.
    EXPECT_THAT(log, HasSubstr(std::string("api name ") + api + " params parse failed: " +
                               (fault[0] == 'a' ? "not JSON " : "") + fault));
    // Fragments of the secrets above, short enough to catch a partial quote. The last two stand
    // for the long number and the deep nesting.
    for (const char* secret : {"SECR", "APPIDSECRET", "31415926535", "1111111111", "[[[["}) {
      EXPECT_THAT(log, Not(HasSubstr(secret)));
    }
    // The million digits would break this bound if any line quoted them.
    EXPECT_LT(LongestLine(log), 1000);
  }
  EXPECT_THAT(SdkCalls(), IsEmpty());
}

// Never more than half of a credential shows, and at most a quarter of it at each end.
TEST_F(CallTest, ACredentialShowsAtMostAQuarterAtEachEnd) {
  // A quarter of the length, rounded down, shows at each end, up to 4 characters of a token and 3
  // of an app id. Tokens under 8 and app ids under 6 are hidden whole. So 11 characters show 2 and
  // 2, 12 show 3 and 3, and a token of 16 reaches its cap.
  const struct {
    const char* api;
    const char* key;
    std::size_t length;
    std::size_t visible;  // at each end; 0 for masked whole
  } cases[] = {
      {kToken, "token", 7, 0},  {kToken, "token", 8, 2},  {kToken, "token", 11, 2},
      {kToken, "token", 12, 3}, {kToken, "token", 15, 3}, {kToken, "token", 16, 4},
      {kToken, "token", 20, 4}, {kAppId, "appId", 5, 0},  {kAppId, "appId", 6, 1},
      {kAppId, "appId", 8, 2},  {kAppId, "appId", 11, 2}, {kAppId, "appId", 12, 3},
      {kAppId, "appId", 32, 3},
  };
  // The mask has one length for all values, so it does not tell how much it hides.
  const std::string kMask(15, '*');
  for (const auto& [api, key, length, visible] : cases) {
    std::string value;
    for (std::size_t i = 0; i < length; ++i) value += static_cast<char>('a' + i % 26);
    const std::string quoted_key = std::string("\"") + key + "\":\"";
    Call(api, "{" + quoted_key + value + "\"}");
    const std::string shown =
        visible == 0 ? kMask : value.substr(0, visible) + kMask + value.substr(length - visible);
    EXPECT_THAT(TakeLog(), HasSubstr(quoted_key + shown + "\"}\"\r\n")) << key << ' ' << length;
  }
}

TEST_F(CallTest, ALongTokenIsMaskedAndStillReachesTheSdk) {
  const std::string token(200'000, 'k');
  const std::string params = Json{{"token", token}}.dump();
  EXPECT_EQ(Call("RtcEngine_renewToken_3a2037f", params), Result(0));
  // Masking works on the logged text alone; the SDK gets all 200,000 characters.
  EXPECT_EQ(SdkArguments()[0], token);

  EXPECT_THAT(TakeLog(), HasSubstr(R"(params "{"token":"kkkk***************kkkk"}")"));
}

// What a log line shows at most of a text that it quotes.
constexpr std::size_t kShown = 4096;

// No line may push the log's history out of its rotation: of each text that it quotes, it shows a
// few KiB and says how much it left out.
TEST_F(CallTest, ALogLineQuotesNoMoreThanAFewKiBOfEachText) {
  // Builds the expected quote: the first bytes, then how many were dropped. For a text of 5,000
  // bytes that is 904 left out.
  const auto cut = [](const std::string& text, std::size_t shown = kShown) {
    return text.substr(0, shown) + "[... " + std::to_string(text.size() - shown) +
           " bytes left out]";
  };

  // Not a byte past the length that the host gave.
  const std::string text = R"({"mute":true})" + std::string(8 << 20, 'x');
  // A length of 0 logs empty params, 2 stops inside the first key and does not parse, and 13
  // covers the whole object. In no case may the 8 MiB behind it reach the log.
  for (const std::uint32_t length : {0u, 2u, 13u}) {
    ApiCallRecord record{kMute, text.c_str(), length, nullptr, nullptr, nullptr, 0};
    CallKaloApi(engine_, &record);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr(length == 2 ? "params of 2 bytes that do not parse\r\n"
                                           : "params \"" + text.substr(0, length) + "\"\r\n"))
        << length;
    EXPECT_LT(LongestLine(log), 1000) << length;
  }

  // The wrapping adds 11 bytes to the string, so the text is 9 under the limit and is accepted.
  const std::string note = Json{{"note", std::string(KALO_MAX_PARAMS_LENGTH - 20, 'n')}}.dump();
  Call("RtcEngine_enableAudio", note);
  EXPECT_THAT(TakeLog(), HasSubstr(R"(params ")" + cut(note) + "\"\r\n"));

  // Masked first, so that a long token leaves room for what follows it.
  const std::string token =
      Json{{"token", std::string(10'000, 'k')}, {"z", std::string(8000, 'z')}}.dump();
  // A cut made before the masking would spend all 4,096 bytes inside the 10,000 of the token, and
  // z would not show.
  Call("RtcEngine_renewToken_3a2037f", token);
  const std::string masked =
      R"({"token":"kkkk***************kkkk","z":")" + std::string(8000, 'z') + "\"}";
  EXPECT_THAT(TakeLog(), HasSubstr(R"(params ")" + cut(masked) + "\"\r\n"));

  // A cut falls where a character starts: here the last of the first 4,096 bytes starts an é.
  std::string utf8 = R"({"note":")";
  while (utf8.size() < 5000) utf8 += "é";
  // The opening takes 9 bytes and each é two, so every é starts at an odd offset, byte 4,095 among
  // them. Cutting at 4,096 would split that one, so one byte less is shown.
  utf8 += "\"}";
  Call("RtcEngine_enableAudio", utf8);
  EXPECT_THAT(TakeLog(), HasSubstr(R"(params ")" + cut(utf8, kShown - 1) + "\"\r\n"));

  const std::string name = "RtcEngine_" + std::string(16 << 20, 'n');
  EXPECT_EQ(Call(name.c_str()), Failure(-1009));
  EXPECT_THAT(TakeLog(), testing::AllOf(HasSubstr("api name " + cut(name) + R"( params "")"),
                                        HasSubstr("api name " + cut(name) + " result -1009")));

  const std::string description(60'000, 'd');
  Script("engine.getErrorDescription", description);
  const Outcome outcome = Call(kDescribe, R"({"code":1})");
  // The cut is for the log only; the host receives all 60,000 characters.
  EXPECT_EQ(outcome, Result(description));
  EXPECT_THAT(TakeLog(), HasSubstr("outdata " + cut(outcome.text) + "\r\n"));

  // The host's own lines.
  const std::string line(16 << 20, 'h');
  WriteKaloLog(KALO_LOG_LEVEL_INFO, "%s", line.c_str());
  EXPECT_THAT(TakeLog(), HasSubstr("[external] " + cut(line) + "\r\n"));

  // The bound holds for what is written, and no escape is cut: 682 of six bytes fill 4,092.
  const std::string controls(100'000, '\x01');
  // Each control byte is written as six characters, and 4,096 / 6 leaves room for 682 whole ones.
  // The number left out counts bytes of the host's text, 99,318, not of its escaped form.
  WriteKaloLog(KALO_LOG_LEVEL_INFO, "%s", controls.c_str());
  std::string escapes;
  for (int n = 0; n < 682; ++n) escapes += "\\u0001";
  EXPECT_THAT(TakeLog(), HasSubstr("[external] " + escapes + "[... " +
                                   std::to_string(100'000 - 682) + " bytes left out]\r\n"));
}

// Whatever a text holds, a line of the log is one record: no text that it quotes can end it early,
// start what looks like another, or leave the file other than UTF-8.
TEST_F(CallTest, EachQuotedTextIsOneRecordOnOneLineOfUtf8) {
  using namespace std::string_literals;
  // Unicode treats U+2028 and U+0085 as line breaks, although neither holds a newline byte.
  Script("engine.getErrorDescription", "a\u2028b\u0085c\x7f"s);
  const struct {
    std::function<void()> write;
    std::string shown;
  } cases[] = {
      {[this] { Call(kMute, "{\n  \"mute\": true\r\n}\t"); },
       R"(params "{\n  "mute": true\r\n}\t")"},
      {[this] { Call(kMute, "{\"mute\":true}\0\0"s); }, R"(params "{"mute":true}\u0000\u0000")"},
      {[this] { Call("RtcEngine_x\r\n[2026-01-01 00:00:00.000][1][E][kalo.cpp:1] forged"); },
       R"(api name RtcEngine_x\r\n[2026-01-01 00:00:00.000][1][E][kalo.cpp:1] forged result)"},
      {[this] { Call("RtcEngine_\xC3\xA9\xC3"); }, R"(api name RtcEngine_é\xc3 params)"},
      {[this] { Call(kDescribe, R"({"code":1})"); },
       R"(outdata {"result":"a\u2028b\u0085c\u007f"})"},
      {[] { WriteKaloLog(KALO_LOG_LEVEL_INFO, "%s", "host\r\nline\x01\x1b[2J"); },
       R"([external] host\r\nline\u0001\u001b[2J)"},
      // A length that cuts a character leaves its first byte, and an escape does not cut one.
      {[] { WriteKaloLog(KALO_LOG_LEVEL_INFO, "%.3s", "ab\xC3\xA9"); }, "[external] ab\\xc3\r\n"},
      {[] { WriteKaloLog(KALO_LOG_LEVEL_INFO, "%s", "\x80\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80"); },
       R"([external] \x80\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80)"},
  };
  for (const auto& [write, shown] : cases) {
    write();
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr(shown));
    EXPECT_EQ(log.find('\0'), log.npos) << shown;
    for (std::size_t at = 0, end; (end = log.find('\n', at)) != log.npos; at = end + 1) {
      const std::string_view line = std::string_view(log).substr(at, end - at);
      // A quoted line break that got through would leave a line without the timestamp at its start
      // or the \r at its end.
      EXPECT_TRUE(line.starts_with("[20") && line.ends_with('\r')) << line;
      EXPECT_EQ(line.find('\r'), line.size() - 1) << line;
    }
    // The JSON library refuses to write a text that is not UTF-8.
    EXPECT_NO_THROW(static_cast<void>(Json(log).dump())) << shown;
  }
}

TEST_F(CallTest, EnginesAreIndependent) {
  const KaloEngineHandle other = createKaloRtcEngine(nullptr);
  char bytes[600] = {};
  const Params packet = {{"metadata", {{"size", sizeof bytes}}}, {"source_type", 0}};
  // Only the second engine's limit is raised. Its 600-byte packet is then taken, while the first
  // engine answers the same packet with -114.
  CallEngine(other, "RtcEngine_setMaxMetadataSize", {{"size", 1000}});
  EXPECT_EQ(CallEngine(other, "RtcEngine_sendMetaData", packet, {bytes}), Result(0));
  destroyKaloRtcEngine(other);
  EXPECT_EQ(Call("RtcEngine_sendMetaData", packet, {bytes}), Result(-114));
}

}  // namespace
}  // namespace tavin::test
