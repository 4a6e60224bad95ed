#include <string>

#include "device_managers.h"

namespace tavin::standin {
namespace {

constexpr int kDevicesOfAKind = 2;

template <class Interface>
class Collection : public Interface, public Object {
 public:
  using Object::Object;

  int getCount() override {
    const Reply reply = NOTE();
    return reply.scripted() ? static_cast<int>(reply) : kDevicesOfAKind;
  }
  void release() override {
    NOTE();
    delete this;
  }

 protected:
  std::string IdOf(int index) const { return label() + std::to_string(index); }
  Reply NoteDevice(int index) const { return NoteCall(IdOf(index), "getDevice"); }

  void Describe(int index, char* name, char* id) const {
    CopyText((index == 0 ? "Built-in " : "External ") + label(), DeviceText(name));
    CopyText(IdOf(index), DeviceText(id));
  }
};

class AudioCollection final : public Collection<rtc::IAudioDeviceCollection> {
 public:
  using Collection::Collection;

  int getDevice(int index, char* deviceName, char* deviceTypeName, char* deviceId) override {
    return Answer(NoteDevice(index), index, deviceName, deviceTypeName, deviceId);
  }
  int getDefaultDevice(char* deviceName, char* deviceTypeName, char* deviceId) override {
    return Answer(NOTE(), 0, deviceName, deviceTypeName, deviceId);
  }

 private:
  int Answer(const Reply& reply, int index, char* name, char* type_name, char* id) const {
    if (!reply.scripted()) {
      Describe(index, name, id);
      CopyText(index == 0 ? "Internal" : "USB", DeviceText(type_name));
    }
    return reply.Fill(DeviceText(name), DeviceText(type_name), DeviceText(id));
  }
};

class VideoCollection final : public Collection<rtc::IVideoDeviceCollection> {
 public:
  using Collection::Collection;

  int setDevice(const char* deviceIdUTF8) override { return NOTE(deviceIdUTF8); }
  int getDevice(int index, char* deviceNameUTF8, char* deviceIdUTF8) override {
    const Reply reply = NoteDevice(index);
    if (!reply.scripted()) Describe(index, deviceNameUTF8, deviceIdUTF8);
    return reply.Fill(DeviceText(deviceNameUTF8), DeviceText(deviceIdUTF8));
  }
};

}  // namespace

rtc::IAudioDeviceCollection* AudioDeviceManager::enumeratePlaybackDevices() {
  return NOTE().scripted() ? nullptr : new AudioCollection("speaker");
}

rtc::IAudioDeviceCollection* AudioDeviceManager::enumerateRecordingDevices() {
  return NOTE().scripted() ? nullptr : new AudioCollection("microphone");
}

rtc::IVideoDeviceCollection* VideoDeviceManager::enumerateVideoDevices() {
  return NOTE().scripted() ? nullptr : new VideoCollection("camera");
}

}  // namespace tavin::standin
