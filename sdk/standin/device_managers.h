#pragma once

#include <span>

#include "object.h"
#include "tavin/device_managers.h"

namespace tavin::standin {

inline std::span<char> DeviceText(char* buffer) { return {buffer, rtc::kDeviceTextSize}; }

// The collections are labelled "speaker", "microphone" and "camera", and hold two devices unless
// their getCount is scripted. Each device is scripted on its own, by its index:
// "camera1.getDevice".
class AudioDeviceManager final : public Queried<rtc::IAudioDeviceManager> {
 public:
  AudioDeviceManager() : Queried("audioDevices") {}

  rtc::IAudioDeviceCollection* enumeratePlaybackDevices() override;
  rtc::IAudioDeviceCollection* enumerateRecordingDevices() override;

  int setPlaybackDevice(const char* deviceId) override { return NOTE(deviceId); }
  int getPlaybackDevice(char* deviceId) override { return NOTE().Fill(DeviceText(deviceId)); }
  int getPlaybackDeviceInfo_2(char* deviceId, char* deviceName) override {
    return NOTE().Fill(DeviceText(deviceId), DeviceText(deviceName));
  }
  int getPlaybackDeviceInfo_1(char* deviceId, char* deviceName, char* deviceTypeName) override {
    return NOTE().Fill(DeviceText(deviceId), DeviceText(deviceName), DeviceText(deviceTypeName));
  }
  int setPlaybackDeviceVolume(int volume) override { return NOTE(volume); }
  int getPlaybackDeviceVolume(int* volume) override { return NOTE().Fill(*volume); }
  int setRecordingDevice(const char* deviceId) override { return NOTE(deviceId); }
  int getRecordingDevice(char* deviceId) override { return NOTE().Fill(DeviceText(deviceId)); }
  int getRecordingDeviceInfo_2(char* deviceId, char* deviceName) override {
    return NOTE().Fill(DeviceText(deviceId), DeviceText(deviceName));
  }
  int getRecordingDeviceInfo_1(char* deviceId, char* deviceName, char* deviceTypeName) override {
    return NOTE().Fill(DeviceText(deviceId), DeviceText(deviceName), DeviceText(deviceTypeName));
  }
  int setRecordingDeviceVolume(int volume) override { return NOTE(volume); }
  int getRecordingDeviceVolume(int* volume) override { return NOTE().Fill(*volume); }
  int setLoopbackDevice(const char* deviceId) override { return NOTE(deviceId); }
  int getLoopbackDevice(char* deviceId) override { return NOTE().Fill(DeviceText(deviceId)); }
  int setPlaybackDeviceMute(bool mute) override { return NOTE(mute); }
  int getPlaybackDeviceMute(bool* mute) override { return NOTE().Fill(*mute); }
  int setRecordingDeviceMute(bool mute) override { return NOTE(mute); }
  int getRecordingDeviceMute(bool* mute) override { return NOTE().Fill(*mute); }
  int startPlaybackDeviceTest(const char* testAudioFilePath) override {
    return NOTE(testAudioFilePath);
  }
  int stopPlaybackDeviceTest() override { return NOTE(); }
  int startRecordingDeviceTest(int indicationInterval) override { return NOTE(indicationInterval); }
  int stopRecordingDeviceTest() override { return NOTE(); }
  int startAudioDeviceLoopbackTest(int indicationInterval) override {
    return NOTE(indicationInterval);
  }
  int stopAudioDeviceLoopbackTest() override { return NOTE(); }
  int followSystemPlaybackDevice(bool enable) override { return NOTE(enable); }
  int followSystemRecordingDevice(bool enable) override { return NOTE(enable); }
  int followSystemLoopbackDevice(bool enable) override { return NOTE(enable); }
};

class VideoDeviceManager final : public Queried<rtc::IVideoDeviceManager> {
 public:
  VideoDeviceManager() : Queried("videoDevices") {}

  rtc::IVideoDeviceCollection* enumerateVideoDevices() override;

  int setDevice(const char* deviceIdUTF8) override { return NOTE(deviceIdUTF8); }
  int getDevice(char* deviceIdUTF8) override { return NOTE().Fill(DeviceText(deviceIdUTF8)); }
  int numberOfCapabilities(const char* deviceIdUTF8) override { return NOTE(deviceIdUTF8); }
  int getCapability(const char* deviceIdUTF8, uint32_t deviceCapabilityNumber,
                    CaptureFormat* capability) override {
    return NOTE(deviceIdUTF8, deviceCapabilityNumber).Fill(*capability);
  }
  int startDeviceTest(void* hwnd) override { return NOTE(hwnd); }
  int stopDeviceTest() override { return NOTE(); }
};

}  // namespace tavin::standin
