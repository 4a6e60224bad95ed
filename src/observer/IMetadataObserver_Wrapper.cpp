#include "observer/IMetadataObserver_Wrapper.h"

#include <algorithm>
#include <optional>

#include "kalo_base.h"

namespace tavin::kalo::rtc {

int MetadataQueue::push(VideoSourceType source, const SideMetadataPacket& packet) {
  if (packet.size == 0 || !packet.buffer) return KALO_ERROR_INVALID_ARGUMENT;
  const std::uint32_t maximum = max_size_;
  if (packet.size > maximum) {
    KALO_LOG_ERROR("metadata packet of {} bytes refused, larger than the maximum, {}", packet.size,
                   maximum);
    return kTooLarge;
  }
  // The SDK asks once, and a packet that its buffer cannot take would be dropped at its pull.
  if (const int told = sdk_told_; told >= 0 && packet.size > static_cast<std::uint32_t>(told)) {
    KALO_LOG_ERROR(
        "metadata packet of {} bytes refused, larger than the {} that the SDK was told when it "
        "asked for the maximum",
        packet.size, told);
    return kTooLarge;
  }
  // Copied before the lock, which the SDK's pulls wait for.
  std::optional<Packet> bytes;
  if (packet.size <= kMaxBytes) bytes.emplace(packet.buffer, packet.buffer + packet.size);
  const std::lock_guard lock(mutex_);
  const auto queue = queues_.find(source);
  const bool fits = queue == queues_.end() ? queues_.size() < kMaxSources
                                           : queue->second.packets.size() < kMaxPackets &&
                                                 packet.size <= kMaxBytes - queue->second.bytes;
  if (!bytes || !fits) {
    KALO_LOG_ERROR(
        "metadata packet of {} bytes for source {} refused, beyond the queue's bound: {} packets "
        "and {} bytes for each of {} sources",
        packet.size, static_cast<int>(source), kMaxPackets, kMaxBytes, kMaxSources);
    return kFull;
  }
  Source& queued = queue == queues_.end() ? queues_[source] : queue->second;
  queued.packets.push_back(std::move(*bytes));
  queued.bytes += packet.size;
  return 0;
}

int MetadataQueue::popForSend(VideoSourceType source, SideMetadataPacket& metadata) {
  std::unique_lock lock(mutex_);
  const auto queue = queues_.find(source);
  // A source whose first push ran out of memory can be empty.
  if (queue == queues_.end() || queue->second.packets.empty()) return -1;
  const Packet bytes = std::move(queue->second.packets.front());
  queue->second.packets.pop_front();
  queue->second.bytes -= bytes.size();
  if (queue->second.packets.empty()) queues_.erase(queue);
  lock.unlock();

  const std::uint32_t limit =
      metadata.buffer ? std::min<std::uint32_t>(getMaxMetadataSize(), getSdkBufferSize()) : 0;
  if (bytes.size() > limit) {
    KALO_LOG_ERROR("metadata packet dropped, size: {}, limit: {}", bytes.size(), limit);
    return -1;
  }
  std::copy(bytes.begin(), bytes.end(), metadata.buffer);
  metadata.size = bytes.size();
  return 0;
}

int MetadataQueue::setMaxMetadataSize(int size) {
  if (size < 0) {
    KALO_LOG_ERROR("metadata maximum of {} refused, below 0; it stays {}", size, max_size_.load());
    return KALO_ERROR_INVALID_ARGUMENT;
  }
  max_size_ = size;
  return 0;
}

int IMetadataObserverWrapper::getMaxMetadataSize() {
  int size = inner_.getMaxMetadataSize();
  if (GetAppType() != kAppTypeOffThreadEvents) {
    size = Ask("MetadataObserver_getMaxMetadataSize", std::nullopt, {}, size, size);
  }
  queue_.setSdkBufferSize(size);
  return size;
}

bool IMetadataObserverWrapper::onReadyToSendMetadata(SideMetadataPacket& metadata,
                                                     VideoSourceType source_type) {
  bool send = inner_.onReadyToSendMetadata(metadata, source_type);
  if (GetAppType() == kAppTypeOffThreadEvents) return send;

  const auto read_reply = [&](Json& reply) {
    send = ReadMember(reply, "result", send);
    if (!FindMember(reply, "metadata")) return;
    auto packet = ReadMember<SideMetadataPacket>(reply, "metadata");
    // A size without bytes of the host's own speaks of what it wrote into the SDK's buffer.
    if (packet.size > 0 && (!packet.buffer || packet.buffer == metadata.buffer)) {
      packet.buffer = metadata.buffer;
      packet.size = packet.buffer ? std::min(packet.size, queue_.getSdkBufferSize()) : 0;
    }
    metadata = packet;
  };
  EmitForReply("MetadataObserver_onReadyToSendMetadata_cbf4b59", KALO_ARGS(metadata, source_type),
               RawBuffer(metadata.buffer, metadata.size), std::ref(read_reply));
  return send;
}

void IMetadataObserverWrapper::onMetadataReceived(const SideMetadataPacket& metadata) {
  inner_.onMetadataReceived(metadata);
  EmitByAppType("MetadataObserver_onMetadataReceived_cb7661d", KALO_ARGS(metadata),
                RawBuffer(metadata.buffer, metadata.size));
}

}  // namespace tavin::kalo::rtc
