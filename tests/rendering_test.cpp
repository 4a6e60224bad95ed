// The rendering: its link to the SDK, the frame cache and the delegates.
#include <atomic>
#include <climits>

#include "tavin/rtc_engine.h"
#include "video_frames.h"

namespace tavin::test {

// From plain_delegate.cpp: keeps every field of a frame, in order, as a number.
std::unique_ptr<kalo::VideoFrameObserverDelegate> MakeFieldReader(std::vector<int64_t>& fields);

namespace {

using enum VideoSourceType;
using testing::Each;
using RenderingLifeTest = HostTest;
using RenderingTest = FramesTest;

// Drives the rendering from both of its ends. As the SDK, the tests fire frames at the attached
// renderer; as the host, they add delegates or cache keys and fetch frames. A frame goes to the
// keys of its stream, where delegates get it at once and a cache keeps a copy until the host
// fetches it into its own buffers. A key must therefore be added before the frame that it is to
// catch. The first tests cover how the rendering attaches to the SDK's media engine and lets go of
// it.
constexpr char kInitialize[] = "RtcEngine_initialize_0320339";
constexpr char kContext[] = R"({"context":{}})";

// Counts by firing a callback that does nothing at whatever is attached.
int AttachedRenderers() {
  return Fire<Renderer>("renderers", [](Renderer&) {});
}

Key WithMode(Key key, int mode) {
  key.mode = mode;
  return key;
}

TEST_F(RenderingLifeTest, AttachesOnlyWhenTheSdkInitializesAndGivesItsMediaEngine) {
  Script("engine.initialize", -3);
  EXPECT_EQ(Call(kInitialize, kContext), Result(-3));
  EXPECT_THAT(TakeLog(), Not(HasSubstr("initialize rendering")));

  // The query either fails with -3 or answers 0 without giving an object. Neither spoils the
  // result of the initialization, which stays 0; only the log tells that nothing was attached.
  for (const int answer : {-3, 0}) {
    standin::Reset();
    Script("engine.queryInterface", answer);
    EXPECT_EQ(Call(kInitialize, kContext), Result(0));
    EXPECT_THAT(TakeLog(), HasSubstr("initialize failed, media_engine is null"));
    EXPECT_EQ(AttachedRenderers(), 0);
  }

  // The fixture checks that the second query is released too.
  for (int round = 0; round < 2; ++round) {
    standin::Reset();
    Call(kInitialize, kContext);
    EXPECT_EQ(SdkCalls().back(), "media.addVideoFrameRenderer()");
  }
}

TEST_F(RenderingLifeTest, LetsGoOfASharedEngine) {
  Destroy();
  // The SDK engine is shared here, so destroying the api engine does not end it. The renderer must
  // be detached explicitly, or the count below would stay at 1.
  Recreate(rtc::createTavinRtcEngine());
  Initialize();
  EXPECT_EQ(AttachedRenderers(), 1);
  Destroy();
  EXPECT_EQ(AttachedRenderers(), 0);
  rtc::IRtcEngine::release(true);
}

// A shared engine that keeps the rendering calls it after the api engine has gone: the rendering
// lives on, and tells no one. The leak checker of the Linux build sees it freed at unload.
TEST_F(RenderingLifeTest, ARenderingThatTheSdkKeepsOutlivesItsEngineAndDoesNothing) {
  Recreate(rtc::createTavinRtcEngine());
  Initialize();
  Key remote = EmptyKaloRtcVideoFrameConfig;
  remote.type = static_cast<int>(kRemote);
  remote.uid = 7;
  Delegate delegate;
  KaloRenderingHandle rendering = CreateKaloRtcRendering(engine_);
  ASSERT_GT(rendering->AddVideoFrameObserverDelegate(remote, &delegate), 0);
  AddVideoFrameCacheKey(rendering, &EmptyKaloRtcVideoFrameConfig);
  // A refused removal leaves the renderer with the SDK, which is how the callbacks below can still
  // arrive after Destroy.
  Script("media.removeVideoFrameRenderer", -1);
  Destroy();
  EXPECT_THAT(TakeLog(), testing::ContainsRegex(R"(\[W\].*the SDK still holds rendering 0x)"));

  Picture picture;
  const int held = Fire<Renderer>("renderers", [&](Renderer& renderer) {
    EXPECT_TRUE(renderer.onCaptureVideoFrame(kCamera, picture.frame));
    EXPECT_TRUE(renderer.onRenderVideoFrame("", 7, picture.frame));
    EXPECT_EQ(renderer.getObservedPositionMask(), EmptyKaloRtcVideoFrameConfig.position);
  });
  EXPECT_EQ(held, 1);
  EXPECT_EQ(delegate.TakeCount(), 0);
  EXPECT_THAT(listener_.Take(), IsEmpty());
  // The handle outlives the api engine and is still the caller's to free, before the shared SDK
  // engine is released.
  FreeKaloRtcRendering(rendering);
  rtc::IRtcEngine::release(true);
}

TEST_F(RenderingTest, GivesTheMediaEngineBackBeforeTheSdkEngineGoes) {
  rendering_->AddVideoFrameCacheKey(camera_);
  rendering_->Initialize();
  Destroy();
  // The renderer is removed while the media engine is still held, then the media engine is
  // released, and the SDK engine goes last.
  EXPECT_THAT(SdkCalls(), ElementsAre("media.removeVideoFrameRenderer()", "media.release()",
                                      "sdk.release(true)"));
  EXPECT_THAT(TakeLog(), HasSubstr("destroy cacheable video frame renderer, "));
}

TEST_F(RenderingTest, UnboundHandlesAndNullArgumentsAreHarmless) {
  Picture picture;
  Canvas canvas(picture);
  Delegate delegate;
  bool is_new = false;
  const KaloRenderingHandle bound = rendering_.get();
  // A rendering made without an engine is a real object that has to be freed, but it has nothing
  // to work on: adding a delegate gives -7 and fetching gives 2.
  const KaloRenderingHandle unbound = CreateKaloRtcRendering(nullptr);
  EXPECT_EQ(unbound->AddVideoFrameObserverDelegate(camera_, &delegate), -7);
  unbound->RemoveVideoFrameObserverDelegate(1);
  // Runs the exports once with the unbound handle and once with a null one. The frame is delivered
  // after the key was added, so a key that had taken effect would show as something other than 2.
  for (const KaloRenderingHandle handle : {unbound, KaloRenderingHandle()}) {
    AddVideoFrameCacheKey(handle, &camera_);
    Deliver(camera_, picture.frame);
    EXPECT_EQ(GetVideoFrameCache(handle, &camera_, &canvas.frame, &is_new), 2);
    RemoveVideoFrameCacheKey(handle, &camera_);
    FreeKaloRtcRendering(handle);
  }

  AddVideoFrameCacheKey(bound, nullptr);
  AddVideoFrameCacheKey(bound, &camera_);
  RemoveVideoFrameCacheKey(bound, nullptr);
  Deliver(camera_, picture.frame);
  // None of these refused fetches uses up the frame: the last line still gets it as new. The null
  // keys above did not disturb the real one either.
  EXPECT_EQ(GetVideoFrameCache(bound, nullptr, &canvas.frame, &is_new), 2);
  EXPECT_EQ(GetVideoFrameCache(bound, &camera_, nullptr, &is_new), 2);
  EXPECT_EQ(GetVideoFrameCache(bound, &camera_, &canvas.frame, nullptr), 2);
  EXPECT_EQ(Fetch(camera_, canvas.frame), kNew);
}

// The exports reach a host's own rendering through its table, and free it through its destructor.
TEST(HostRenderingTest, TheExportsCallAndFreeAHostsOwnRendering) {
  // Records what comes in and answers 1 to a fetch, which shows that the exports pass on both the
  // key and the result. The flag is a reference to a local variable, so it can still be read once
  // the object is gone.
  class Own final : public kalo::KaloRtcRendering {
   public:
    explicit Own(bool& destroyed) : destroyed_(destroyed) {}
    ~Own() override { destroyed_ = true; }

    int AddVideoFrameObserverDelegate(const Key&, kalo::VideoFrameObserverDelegate*) override {
      return 0;
    }
    void RemoveVideoFrameObserverDelegate(const int&) override {}
    void AddVideoFrameCacheKey(const Key& key) override { added = key.position; }
    void RemoveVideoFrameCacheKey(const Key&) override {}
    int GetVideoFrameCache(const Key&, CachedVideoFrame*, bool*) override { return 1; }
    void Initialize() override {}

    uint32_t added = 0;

   private:
    bool& destroyed_;
  };

  bool destroyed = false, is_new = false;
  CachedVideoFrame frame{};
  // Made with new because FreeKaloRtcRendering deletes it. The recorded position has to be read
  // before that.
  Own* const own = new Own(destroyed);
  AddVideoFrameCacheKey(own, &EmptyKaloRtcVideoFrameConfig);
  EXPECT_EQ(own->added, EmptyKaloRtcVideoFrameConfig.position);
  EXPECT_EQ(GetVideoFrameCache(own, &EmptyKaloRtcVideoFrameConfig, &frame, &is_new), 1);
  FreeKaloRtcRendering(own);
  EXPECT_TRUE(destroyed);

  // The library's own: the leak checker of the Linux build sees whether this frees it.
  delete kalo::KaloRtcRendering::Create(nullptr);
}

TEST_F(RenderingTest, TheOldestKeyAnswersTheSdk) {
  // Puts the renderer's answers in a fixed order: format, rotation flag, position mask, process
  // mode, mirror flag, external. Without a key this gives 0, false and 6 at the front; the first
  // key turns that into 1, true and 6.
  const auto answers = [] {
    Json list;
    Fire<Renderer>("renderers", [&](Renderer& r) {
      list = {r.getVideoFormatPreference(), r.getRotationFlag(), r.getObservedPositionMask(),
              r.getFrameProcessMode(),      r.getMirrorFlag(),   r.isExternal()};
    });
    return list.dump();
  };
  Key second = camera_;
  second.format = 4;
  second.position = 1;
  EXPECT_EQ(answers(), "[0,false,6,0,false,true]");
  AddVideoFrameCacheKey(rendering_.get(), &camera_);
  AddVideoFrameCacheKey(rendering_.get(), &second);
  EXPECT_EQ(answers(), "[1,true,6,0,false,true]");
  EXPECT_THAT(TakeLog(), HasSubstr("add video frame cache key, config(type: 0, format: 1, uid: 0, "
                                   "channel: , mode: 0, position: 6)"));
  // Once the oldest key is gone the next one answers, so the format changes from 1 to 4 and the
  // mask from 6 to 1.
  RemoveVideoFrameCacheKey(rendering_.get(), &camera_);
  EXPECT_EQ(answers(), "[4,true,1,0,false,true]");
}

TEST_F(RenderingTest, EachFrameReachesOnlyTheKeysOfItsStream) {
  // The keys differ in one respect at a time. The first two share a stream and differ only in
  // position, so both get the camera's frame, while the same camera with uid 1 gets none.
  constexpr VideoSourceType kScreen{2};
  Key other_position = camera_;
  other_position.position = 1;
  const Key keys[] = {camera_,
                      other_position,
                      KeyOf(kCamera, 1),
                      KeyOf(kScreen, 0, "any"),
                      KeyOf(kMediaPlayer, 3),
                      KeyOf(kTranscoded),
                      KeyOf(kRemote, 3, "a"),
                      KeyOf(kRemote, 3, "ab"),
                      KeyOf(kRemote, 4, "a")};
  Delegate delegates[std::size(keys)];
  for (std::size_t i = 0; i < std::size(keys); ++i)
    rendering_->AddVideoFrameObserverDelegate(keys[i], &delegates[i]);

  Picture picture;
  RawVideoFrame& frame = picture.frame;
  // Fires one callback and returns one digit for each key, in the order of the array. "000010000"
  // means that only the fifth key, the media player with uid 3, was reached. Taking a count resets
  // it, so the calls do not add up.
  const auto reached = [&](auto callback) {
    Fire<Renderer>("renderers", [&](Renderer& renderer) { EXPECT_TRUE(callback(renderer)); });
    std::string counts;
    for (Delegate& delegate : delegates) counts += std::to_string(delegate.TakeCount());
    return counts;
  };
  EXPECT_EQ(reached([&](auto& r) { return r.onCaptureVideoFrame(kCamera, frame); }), "110000000");
  // The key for this source names the channel "any" and is reached all the same: captured frames
  // carry no channel to compare.
  EXPECT_EQ(reached([&](auto& r) { return r.onPreEncodeVideoFrame(kScreen, frame); }), "000100000");
  EXPECT_EQ(reached([&](auto& r) { return r.onMediaPlayerVideoFrame(frame, 3); }), "000010000");
  EXPECT_EQ(reached([&](auto& r) { return r.onMediaPlayerVideoFrame(frame, 4); }), "000000000");
  EXPECT_EQ(reached([&](auto& r) { return r.onTranscodedVideoFrame(frame); }), "000001000");
  EXPECT_EQ(reached([&](auto& r) { return r.onRenderVideoFrame("a", 3, frame); }), "000000100");
  // A null channel matches by uid alone, so both keys with uid 3 are reached, whatever their
  // channel, and the one with uid 4 is not.
  EXPECT_EQ(reached([&](auto& r) { return r.onRenderVideoFrame(nullptr, 3, frame); }), "000000110");
}

TEST_F(RenderingTest, FramesOfAnotherFormatAreDroppedWithTenErrorsAtMost) {
  Picture picture;
  Canvas canvas(picture);
  picture.frame.type = PixelFormat::kFourBytesPerPixel;
  rendering_->AddVideoFrameCacheKey(camera_);
  // Each round takes the log, so each delivery is judged alone: rounds 0 to 9 log the mismatch,
  // and rounds 10 and 11 drop the frame silently.
  for (int i = 0; i < 12; ++i) {
    Deliver(camera_, picture.frame);
    const bool logged = testing::Value(
        TakeLog(),
        HasSubstr("process pixel format 4 is not the same as in config(uid: 0, format: 1)"));
    EXPECT_EQ(logged, i < 10) << i;
  }
  EXPECT_EQ(Fetch(camera_, canvas.frame), kEmpty);
}

TEST_F(RenderingTest, AChannelWithoutANulEndsWithItsField) {
  // Fills the whole field and leaves no room for a terminator, so the code has to stop at the
  // field's size.
  const std::string channel(sizeof camera_.channel, 'c');
  Key key = WithMode(KeyOf(kRemote, 3), 0x41414141);
  channel.copy(key.channel, sizeof key.channel);
  rendering_->AddVideoFrameCacheKey(key);
  EXPECT_THAT(TakeLog(), HasSubstr("channel: " + channel + ", mode"));

  Picture picture;
  Canvas canvas(picture);
  Fire<Renderer>("renderers",
                 [&](Renderer& r) { r.onRenderVideoFrame(channel.c_str(), 3, picture.frame); });
  // A different mode still finds the cached frame, because the mode is not part of what identifies
  // a key.
  key.mode = 0x42424242;
  EXPECT_EQ(Fetch(key, canvas.frame), kNew);
  EXPECT_EQ(Fetch(key, canvas.frame), kNothingNew);
  EXPECT_EQ(listener_.WaitFor("onFirstRemoteVideoFrame").json()["connection"]["channelId"],
            channel);
}

TEST_F(RenderingTest, DelegatesGetTheSdksOwnFrameAndLearnOfNewSizes) {
  Delegate delegate;
  rendering_->AddVideoFrameObserverDelegate(KeyOf(kCamera, 0, "mine"), &delegate);
  // The second picture repeats the first one's size, the third changes it and the fourth changes
  // only the height from 2 to 4, hence true, false, true, true.
  Picture first, same, wider(6, 2), taller(6, 4);
  for (Picture* picture : {&first, &same, &wider, &taller}) Deliver(camera_, picture->frame);
  EXPECT_THAT(delegate.resized, ElementsAre(true, false, true, true));
  // The delegate sees the very frame that the SDK passed, without a copy. The key it gets is the
  // one it was added with, including a channel that the camera's frames do not have.
  EXPECT_EQ(delegate.last_frame, &taller.frame);
  EXPECT_STREQ(delegate.last_key.channel, "mine");
}

TEST_F(RenderingTest, AHostWithoutTheSdksHeadersReadsTheSameFields) {
  // Each field holds its own place in the order, from 1 to 21, so a field that the reader has
  // swapped, skipped or given the wrong width shows up as a wrong number.
  std::vector<int64_t> fields, expected(21);
  std::iota(expected.begin(), expected.end(), 1);
  const auto reader = MakeFieldReader(fields);
  rendering_->AddVideoFrameObserverDelegate(camera_, reader.get());
  const auto at = [](std::uintptr_t address) { return reinterpret_cast<std::uint8_t*>(address); };
  // The addresses are made up and must not be followed. That works because delegates get the frame
  // as it is; a cache key on this stream would try to copy from them.
  RawVideoFrame frame{PixelFormat{1},
                      2,
                      3,
                      4,
                      5,
                      6,
                      at(7),
                      at(8),
                      at(9),
                      10,
                      11,
                      12,
                      at(13),
                      14,
                      at(15),
                      16,
                      at(17),
                      {18},
                      at(19),
                      at(20),
                      reinterpret_cast<media::base::IVideoFrameMetaInfo*>(21)};
  Deliver(camera_, frame);
  EXPECT_EQ(fields, expected);
}

TEST_F(RenderingTest, TheModeReplacesAddsOrRefusesDelegates) {
  Picture picture;
  Delegate a, b;
  // Mode 0 replaces the delegates already there, 1 and the unknown 7 add to them, and 2 refuses
  // while there are some. An accepted delegate gets the next id.
  const auto add = [&](int mode, Delegate* delegate) {
    return rendering_->AddVideoFrameObserverDelegate(WithMode(camera_, mode), delegate);
  };
  const auto counts = [&] {
    Deliver(camera_, picture.frame);
    return std::vector{a.TakeCount(), b.TakeCount()};
  };
  const int first = add(0, &a);
  EXPECT_GT(first, 0);
  EXPECT_EQ(add(1, &a), first + 1);
  EXPECT_EQ(add(7, &b), first + 2);
  EXPECT_EQ(add(2, &b), -1);
  EXPECT_EQ(add(0, nullptr), -1);
  // The first delegate was added twice and is called twice. The null delegate was refused before
  // its mode 0 could replace anything.
  EXPECT_THAT(counts(), ElementsAre(2, 1));
  rendering_->RemoveVideoFrameObserverDelegate(first);
  EXPECT_THAT(counts(), ElementsAre(1, 1));

  // Replacing drops the earlier registrations, so their ids are stale. Removing stale or
  // impossible ids changes nothing, and the renderer is destroyed only when its last delegate
  // goes.
  const int last = add(0, &b);
  for (const int unused : {first + 1, first + 2, -1, 0})
    rendering_->RemoveVideoFrameObserverDelegate(unused);
  EXPECT_THAT(counts(), ElementsAre(0, 1));
  EXPECT_THAT(TakeLog(), Not(HasSubstr("destroy normal")));
  rendering_->RemoveVideoFrameObserverDelegate(last);
  EXPECT_THAT(TakeLog(), HasSubstr("destroy normal video frame renderer, "));
  EXPECT_THAT(counts(), ElementsAre(0, 0));
}

TEST_F(RenderingTest, AKeyHasEitherACacheOrDelegates) {
  Picture picture;
  Canvas canvas(picture);
  Delegate delegate;
  const int id = rendering_->AddVideoFrameObserverDelegate(camera_, &delegate);
  // The delegate came first, so this key gets no cache: the fetch finds nothing and the delegate
  // keeps its frames.
  rendering_->AddVideoFrameCacheKey(camera_);
  Deliver(camera_, picture.frame);
  EXPECT_EQ(Fetch(camera_, canvas.frame), kEmpty);
  EXPECT_EQ(delegate.TakeCount(), 1);

  // Removing the key clears it although a delegate held it, so adding it again makes a cache this
  // time. The delegate's old id then has nothing to remove, and a new delegate is refused with -1.
  rendering_->RemoveVideoFrameCacheKey(camera_);
  rendering_->AddVideoFrameCacheKey(camera_);
  rendering_->RemoveVideoFrameObserverDelegate(id);
  EXPECT_EQ(rendering_->AddVideoFrameObserverDelegate(camera_, &delegate), -1);
  Deliver(camera_, picture.frame);
  EXPECT_EQ(Fetch(camera_, canvas.frame), kNew);
  EXPECT_EQ(delegate.TakeCount(), 0);
}

// Adds the camera's key before each test, so that a delivered frame is kept. The canvas is built
// from the picture and must stay declared after it; their sizes agree, so a fetch brings the frame
// straight away unless a test changes a size.
class CacheTest : public FramesTest {
 protected:
  CacheTest() { AddVideoFrameCacheKey(rendering_.get(), &camera_); }

  Fetched PassThrough() {
    Deliver(camera_, picture_.frame);
    return Fetch(camera_, canvas_.frame);
  }

  // An odd height, so that the halves are truncated.
  Picture picture_{4, 5};
  Canvas canvas_{picture_};
};

TEST_F(CacheTest, TheHostLearnsTheSizeAndThenGetsTheNewestFrameOnce) {
  CachedVideoFrame probe{};
  EXPECT_EQ(Fetch(camera_, probe), kEmpty);
  Deliver(camera_, Picture(8, 8).frame);
  picture_.frame.rotation = 90;
  picture_.frame.renderTimeMs = 1LL << 40;
  picture_.frame.avsync_type = 3;
  Deliver(camera_, picture_.frame);

  // Another handle shares the key, and adding it again keeps the frame.
  const KaloRenderingHandle other = kalo::KaloRtcRendering::Create(engine_);
  other->AddVideoFrameCacheKey(WithMode(camera_, 1));
  // The probe's sizes are all 0, so the fetch only reports the real ones. The rotation stays 0
  // although the frame has 90, and the frame is still there to be fetched.
  EXPECT_EQ(Fetch(camera_, probe), kResized);
  EXPECT_THAT((std::vector{probe.width, probe.height, probe.yStride, probe.uStride, probe.vStride,
                           probe.rotation}),
              ElementsAre(4, 5, 6, 3, 5, 0));

  CachedVideoFrame& frame = canvas_.frame;
  bool is_new = false;
  EXPECT_EQ(GetVideoFrameCache(other, &camera_, &frame, &is_new), 0);
  EXPECT_TRUE(is_new && canvas_.Shows(picture_));
  EXPECT_THAT(
      (std::vector<int64_t>{frame.type, frame.rotation, frame.renderTimeMs, frame.avsync_type}),
      ElementsAre(1, 90, 1LL << 40, 3));
  EXPECT_EQ(frame.yBuffer, canvas_.y.data());
  // Returns 0 again, as there is a frame; only the flag tells that the host already has it.
  EXPECT_EQ(GetVideoFrameCache(other, &camera_, &frame, &is_new), 0);
  EXPECT_FALSE(is_new);
  // Freeing this handle does not take the shared key away: the fetches below still work through
  // the other one.
  FreeKaloRtcRendering(other);

  using Frame = CachedVideoFrame;
  for (const auto size :
       {&Frame::width, &Frame::height, &Frame::yStride, &Frame::uStride, &Frame::vStride}) {
    // A size that is off by one in either the planes or their strides gives kResized. That fetch
    // also corrects the record, so the next one, with the same frame, succeeds.
    ++(frame.*size);
    EXPECT_EQ(PassThrough(), kResized);
    EXPECT_EQ(Fetch(camera_, frame), kNew);
  }
  RemoveVideoFrameCacheKey(rendering_.get(), &camera_);
  EXPECT_EQ(PassThrough(), kEmpty);
}

TEST_F(CacheTest, OtherFormatsHaveOnePlaneOrNone) {
  for (const auto& [format, copied] : {std::pair{4, true}, {2, false}}) {
    Key key = camera_;
    key.format = format;
    rendering_->AddVideoFrameCacheKey(key);
    // Four by five pixels of four bytes make 80 bytes. Format 4 copies them as a single plane,
    // while format 2 counts as new although nothing is copied.
    Bytes pixels = Counting(4 * 5 * 4, 1), shown(pixels.size());
    picture_.frame.type = PixelFormat{format};
    picture_.frame.yBuffer = pixels.data();
    canvas_.frame.yBuffer = shown.data();
    Deliver(key, picture_.frame);
    EXPECT_EQ(Fetch(key, canvas_.frame), kNew);
    EXPECT_EQ(shown, copied ? pixels : Bytes(pixels.size()));
    EXPECT_THAT(canvas_.u, Each(0));
  }
}

TEST_F(CacheTest, ASizeThatTheFormatDoesNotCopyMayBeNegative) {
  using Frame = RawVideoFrame;
  const struct {
    int format;
    std::int32_t Frame::*unused;
  } cases[] = {{4, &Frame::yStride}, {4, &Frame::uStride}, {4, &Frame::vStride},
               {2, &Frame::width},   {2, &Frame::height},  {2, &Frame::yStride}};
  for (const auto& [format, unused] : cases) {
    Key key = camera_;
    key.format = format;
    rendering_->AddVideoFrameCacheKey(key);
    Bytes pixels = Counting(4 * 5 * 4, 1), shown(pixels.size());
    // A copy for each row, so that one row's -1 does not carry over to the next.
    Frame frame = picture_.frame;
    frame.type = PixelFormat{format};
    frame.yBuffer = pixels.data();
    frame.*unused = -1;
    Deliver(key, frame);
    CachedVideoFrame record{};
    record.yBuffer = shown.data();
    // The record starts with sizes of 0, so the first fetch only fills them in, including the -1,
    // and the second brings the frame.
    EXPECT_EQ(Fetch(key, record), kResized) << format;
    EXPECT_EQ(Fetch(key, record), kNew) << format;
    EXPECT_EQ(shown, format == 4 ? pixels : Bytes(pixels.size()));
    rendering_->RemoveVideoFrameCacheKey(key);
  }
}

TEST_F(CacheTest, ASizeBesideWhatTheFrameLacksMayBeNegative) {
  using Frame = RawVideoFrame;
  const struct {
    std::int32_t Frame::*size;
    std::uint8_t* Frame::*lacked;
  } cases[] = {{&Frame::yStride, &Frame::yBuffer},
               {&Frame::uStride, &Frame::uBuffer},
               {&Frame::vStride, &Frame::vBuffer},
               {&Frame::metadata_size, &Frame::metadata_buffer}};
  Bytes metadata = Counting(4, 1);
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    const auto& [size, lacked] = cases[row];
    Frame frame = picture_.frame;
    frame.metadata_buffer = metadata.data();
    frame.metadata_size = metadata.size();
    // With the buffer gone, its size describes nothing, and -1 must not get the whole frame
    // rejected.
    frame.*lacked = nullptr;
    frame.*size = -1;
    Deliver(camera_, frame);
    Canvas canvas(picture_);
    Bytes shown_metadata(metadata.size());
    canvas.frame.metadata_buffer = shown_metadata.data();
    canvas.frame.metadata_size = shown_metadata.size();
    Fetched fetched = Fetch(camera_, canvas.frame);
    // The first fetch may only report the changed stride; the next one then copies.
    if (fetched == kResized) fetched = Fetch(camera_, canvas.frame);
    ASSERT_EQ(fetched, kNew) << row;
    // What the frame lacks must leave the host's buffer as zeros, and the other buffers must
    // arrive complete.
    const auto sent = [&](std::uint8_t* Frame::*buffer, const Bytes& bytes) {
      return buffer == lacked ? Bytes(bytes.size()) : bytes;
    };
    EXPECT_EQ(canvas.y, sent(&Frame::yBuffer, picture_.y)) << row;
    EXPECT_EQ(canvas.u, sent(&Frame::uBuffer, picture_.u)) << row;
    EXPECT_EQ(canvas.v, sent(&Frame::vBuffer, picture_.v)) << row;
    EXPECT_EQ(shown_metadata, sent(&Frame::metadata_buffer, metadata)) << row;
  }
}

TEST_F(CacheTest, WhatAFrameLacksDoesNotComeFromAnEarlierOne) {
  Bytes alpha = Counting(4 * 5, 1), shown_alpha(alpha.size());
  RawVideoFrame& frame = picture_.frame;
  frame.alphaBuffer = alpha.data();
  frame.textureId = 1;
  frame.matrix[15] = 2;
  EXPECT_EQ(PassThrough(), kNew);  // The host need not take every plane.
  canvas_.frame.alphaBuffer = shown_alpha.data();
  PassThrough();
  EXPECT_EQ(shown_alpha, alpha);
  EXPECT_EQ(canvas_.frame.matrix[15], 2);

  // Each missing part has its own outcome: alpha is filled with 0xFF, the matrix is zeroed once
  // the texture id is 0, and the host's u plane is left alone. That plane is cleared first, so
  // that bytes of the earlier frame would show.
  frame.alphaBuffer = frame.uBuffer = nullptr;
  frame.textureId = 0;
  std::fill(canvas_.u.begin(), canvas_.u.end(), 0);
  EXPECT_EQ(PassThrough(), kNew);
  EXPECT_THAT(shown_alpha, Each(0xFF));
  EXPECT_THAT(canvas_.frame.matrix, Each(0));
  EXPECT_THAT(canvas_.u, Each(0));
  EXPECT_EQ(canvas_.v, picture_.v);
}

TEST_F(CacheTest, MetadataIsCopiedWholeOrNotAtAll) {
  Bytes metadata = Counting(4, 1);
  // The four metadata bytes fit a capacity of 8 or 4 and are copied. With 3 or -1, or without a
  // buffer on either side, nothing is copied, not even a part.
  const struct {
    bool sent, taken;
    int capacity, copied;
  } cases[] = {{true, true, 8, 4},  {true, true, 4, 4},  {true, true, 3, 0},
               {true, true, -1, 0}, {true, false, 8, 0}, {false, true, 8, 0}};
  for (const auto& [sent, taken, capacity, copied] : cases) {
    Bytes shown(8), expected = Counting(copied, 1);
    expected.resize(8);
    picture_.frame.metadata_buffer = sent ? metadata.data() : nullptr;
    picture_.frame.metadata_size = metadata.size();
    canvas_.frame.metadata_buffer = taken ? shown.data() : nullptr;
    // The size goes in as the host's capacity and comes back as the number of bytes copied, so it
    // has to be set again for each row.
    canvas_.frame.metadata_size = capacity;
    EXPECT_EQ(PassThrough(), kNew);
    EXPECT_EQ(canvas_.frame.metadata_size, copied) << capacity;
    EXPECT_EQ(shown, expected) << capacity;
  }
}

TEST_F(CacheTest, AFrameWithImpossibleSizesLeavesThePreviousOne) {
  using Frame = RawVideoFrame;
  for (const auto size : {&Frame::width, &Frame::height, &Frame::yStride, &Frame::uStride,
                          &Frame::vStride, &Frame::metadata_size}) {
    for (const int value : {-1, INT_MAX}) {
      // A good frame goes in first, so the cache has something to lose. The bad one has other
      // pixels, and the fetch must still give the good one as new.
      Deliver(camera_, picture_.frame);
      Picture bad(4, 5, 50);
      // Without a metadata buffer its size would not be looked at, and that case would test
      // nothing.
      bad.frame.metadata_buffer = bad.y.data();
      bad.frame.*size = value;
      Deliver(camera_, bad.frame);
      EXPECT_EQ(Fetch(camera_, canvas_.frame), kNew);
      EXPECT_TRUE(canvas_.Shows(picture_));
    }
  }

  // Four bytes a pixel make this 2^32, which is 0 in 32 bits.
  Key key = camera_;
  key.format = 4;
  rendering_->AddVideoFrameCacheKey(key);
  // The buffer belongs to a picture of four by five, so the frame has to be refused before a
  // single row is copied.
  Frame huge{
      .type = PixelFormat{4}, .width = 1 << 15, .height = 1 << 15, .yBuffer = picture_.y.data()};
  Deliver(key, huge);
  EXPECT_EQ(Fetch(key, canvas_.frame), kEmpty);
}

TEST_F(RenderingTest, FramesOnSeveralThreadsMeetAHostThatAddsFetchesAndRemoves) {
  constexpr int kRounds = 40;
  const Key keys[] = {camera_, KeyOf(kRemote, 1, "a"), KeyOf(kRemote, 2, "a")};
  std::atomic<bool> done = false;
  std::vector<std::thread> sdk, host;
  for (const Key& key : keys) {
    sdk.emplace_back([&] {
      for (int n = 0; !done; ++n) {
        // The width alternates between 4 and 6, so the host keeps meeting new sizes, and n gives
        // each picture its own bytes. The picture is gone after this statement, so the cache must
        // have its own copy.
        Deliver(key, Picture(4 + n % 2 * 2, 4, n).frame);
        standin::FireHere<Renderer>("renderers", [](Renderer& r) { r.getObservedPositionMask(); });
        std::this_thread::yield();
      }
    });
    host.emplace_back([&] {
      for (int round = 0; round < kRounds; ++round) {
        // Once it is removed, the delegate is the host's alone.
        Delegate delegate;
        const int id = rendering_->AddVideoFrameObserverDelegate(key, &delegate);
        Call("RtcEngine_leaveChannel");
        // Removal has to wait for a callback in progress, as the delegate lives on this thread's
        // stack and ends with the round.
        rendering_->RemoveVideoFrameObserverDelegate(id);
        delegate.TakeCount();

        rendering_->AddVideoFrameCacheKey(key);
        // Buffers for the wider picture also hold the narrower one, so either can be fetched into
        // the same canvas.
        Picture wide(6, 4);
        Canvas canvas(wide);
        while (Fetch(key, canvas.frame) != kNew) std::this_thread::yield();
        // The first byte of y tells which picture arrived, and v must belong to the same one. A
        // frame mixed from two deliveries would fail here.
        EXPECT_TRUE(
            std::equal(canvas.v.begin(), canvas.v.end(), Picture(4, 4, canvas.y[0]).v.begin()));
        Fetch(key, canvas.frame);
        rendering_->RemoveVideoFrameCacheKey(key);
      }
    });
  }
  // The host threads must finish first: they wait for new frames, and would wait forever if the
  // SDK threads had already stopped.
  for (std::thread& thread : host) thread.join();
  done = true;
  for (std::thread& thread : sdk) thread.join();
}

}  // namespace
}  // namespace tavin::test
