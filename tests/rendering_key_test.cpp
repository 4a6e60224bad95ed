// The frame cache finds a key's renderer by its hash, which no export shows: keys that share one
// are all compared with each other, and thousands of them slow every call on the rendering.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <unordered_set>

#include "rendering/kalo_rtc_rendering_renderer.h"

namespace tavin::kalo::rtc {
namespace {

KaloRtcVideoFrameConfig Key(std::int32_t type, std::int32_t format, std::uint32_t uid,
                            std::uint32_t position, const char* channel = "") {
  KaloRtcVideoFrameConfig key{};
  key.type = type;
  key.format = format;
  key.uid = uid;
  key.position = position;
  std::strncpy(key.channel, channel, sizeof key.channel);
  return key;
}

// Families of keys in which the hashes of two fields once cancelled or swapped places.
TEST(RenderingKeyTest, NoTwoFieldsCancelOrSwap) {
  const struct {
    const char* family;
    KaloRtcVideoFrameConfig (*key)(std::uint32_t n);
  } families[] = {
      {"uid equal to its position", [](std::uint32_t n) { return Key(9, 1, n, n); }},
      {"format equal to its uid", [](std::uint32_t n) { return Key(9, n, n, 2); }},
      {"uid and position swapped",
       [](std::uint32_t n) { return n % 2 ? Key(9, 1, n / 2, 7) : Key(9, 1, 7, n / 2); }},
      {"type and format swapped",
       [](std::uint32_t n) { return n % 2 ? Key(n / 2, 3, 1, 2) : Key(3, n / 2, 1, 2); }},
  };
  constexpr std::uint32_t kKeys = 20'000;
  for (const auto& [family, key] : families) {
    std::unordered_set<std::size_t> hashes;
    for (std::uint32_t n = 0; n < kKeys; ++n) hashes.insert(KaloRtcVideoFrameConfigHash()(key(n)));
    // Pairs of the swapped families, such as 7 and 7, are one key.
    EXPECT_GE(hashes.size(), kKeys - 2) << family;
  }
}

TEST(RenderingKeyTest, EveryFieldButTheModeCounts) {
  const KaloRtcVideoFrameConfigHash hash;
  const KaloRtcVideoFrameConfig key = Key(9, 1, 42, 2, "lobby");
  KaloRtcVideoFrameConfig moded = key;
  moded.mode = KALO_DELEGATE_REFUSE;
  EXPECT_EQ(hash(moded), hash(key));
  EXPECT_TRUE(SameStream()(moded, key));
  for (const auto& other :
       {Key(10, 1, 42, 2, "lobby"), Key(9, 4, 42, 2, "lobby"), Key(9, 1, 43, 2, "lobby"),
        Key(9, 1, 42, 4, "lobby"), Key(9, 1, 42, 2, "lobbz"), Key(9, 1, 42, 2, "")}) {
    EXPECT_NE(hash(other), hash(key));
    EXPECT_FALSE(SameStream()(other, key));
  }
}

}  // namespace
}  // namespace tavin::kalo::rtc
