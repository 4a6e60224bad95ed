// Metadata that travels with the video. The SDK pulls packets: from the queue that the host has
// filled, unless the host answers the pull itself.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "kalo_observer.h"
#include "tavin/engine_observers.h"

namespace tavin::kalo::rtc {

// Outgoing packets, first in first out for each source. Thread-safe.
class MetadataQueue {
 public:
  static constexpr int kTooLarge = -114;
  static constexpr int kFull = KALO_ERROR_BUFFER_TOO_SMALL;
  // Only the SDK's pulls empty a source, and it pulls none for a source that it does not send: a
  // host that pushes on must run into these, not out of a 32-bit address space.
  static constexpr std::size_t kMaxPackets = 1024;
  static constexpr std::size_t kMaxBytes = 8 << 20;
  // Sources that hold packets at once, as each may take the two above.
  static constexpr std::size_t kMaxSources = 16;

  // Copies the packet's bytes. Gives 0, KALO_ERROR_INVALID_ARGUMENT for no bytes, kTooLarge for
  // more than the maximum or than the SDK was told, or kFull when it would go beyond a bound.
  // Packets already queued stay.
  int push(VideoSourceType source, const SideMetadataPacket& packet);
  // Moves the oldest packet into the SDK's buffer and gives 0. Gives -1 when there is none, and
  // when it is dropped for exceeding the maximum or that buffer.
  int popForSend(VideoSourceType source, SideMetadataPacket& metadata);

  int getMaxMetadataSize() const { return max_size_; }
  // Gives KALO_ERROR_INVALID_ARGUMENT, and keeps the maximum, for a negative size, which the SDK
  // would be told as it stands.
  int setMaxMetadataSize(int size);

  // What the SDK's buffer takes: the size that the SDK was last told, which can differ from the
  // maximum, or its own default until it asks.
  std::uint32_t getSdkBufferSize() const {
    const int told = sdk_told_;
    return told < 0 ? kDefaultSize : told;
  }
  // Below 0, the SDK takes nothing.
  void setSdkBufferSize(int size) { sdk_told_ = std::max(size, 0); }

 private:
  static constexpr int kDefaultSize = 512;

  using Packet = std::vector<std::uint8_t>;
  struct Source {
    std::deque<Packet> packets;
    std::size_t bytes = 0;
  };

  std::mutex mutex_;
  // Only sources that hold a packet.
  std::map<VideoSourceType, Source> queues_;
  std::atomic<int> max_size_ = kDefaultSize;
  // What the SDK was last told, or -1 before it asks. Until then a packet is held to the maximum
  // alone at the send, since the SDK asks before it pulls, but also to the SDK's default at a pull.
  std::atomic<int> sdk_told_ = -1;
};

// Answers the SDK's questions from the queue alone.
class KaloInternalMetadataObserver final : public IMetadataObserver {
 public:
  explicit KaloInternalMetadataObserver(MetadataQueue& queue) : queue_(queue) {}

  int getMaxMetadataSize() override { return queue_.getMaxMetadataSize(); }
  bool onReadyToSendMetadata(SideMetadataPacket& metadata, VideoSourceType source) override {
    return queue_.popForSend(source, metadata) == 0;
  }
  void onMetadataReceived(const SideMetadataPacket&) override {}

 private:
  MetadataQueue& queue_;
};

// Offers the inner observer's answers to the host, whose reply may override them.
class IMetadataObserverWrapper final : public IMetadataObserver, public KaloObserverBase {
 public:
  MetadataQueue& queue() { return queue_; }

  int getMaxMetadataSize() override;
  bool onReadyToSendMetadata(SideMetadataPacket& metadata, VideoSourceType source_type) override;
  void onMetadataReceived(const SideMetadataPacket& metadata) override;

 private:
  // Both are its own, since an abandoned observer still answers the SDK.
  MetadataQueue queue_;
  KaloInternalMetadataObserver inner_{queue_};
};

}  // namespace tavin::kalo::rtc
