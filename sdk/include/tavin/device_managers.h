// The audio and video devices of this machine.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "tavin/types.h"

namespace tavin::rtc {

// The size of every buffer that receives a device's id, name or type name.
inline constexpr size_t kDeviceTextSize = 512;

class IAudioDeviceCollection {
 public:
  virtual void reserved0() {}
  virtual int getCount() = 0;  // slot 1
  virtual int getDevice(int index, char* deviceName, char* deviceTypeName,
                        char* deviceId) = 0;  // slot 2
  virtual void reserved3() {}
  virtual void reserved4() {}
  virtual int getDefaultDevice(char* deviceName, char* deviceTypeName,
                               char* deviceId) = 0;  // slot 5
  virtual void reserved6() {}
  virtual void reserved7() {}
  virtual void reserved8() {}
  virtual void reserved9() {}
  virtual void reserved10() {}
  virtual void release() = 0;  // slot 11

 protected:
  ~IAudioDeviceCollection() = default;
};

// Queried with InterfaceId::kAudioDeviceManager and given back with release().
class IAudioDeviceManager {
 public:
  virtual void reserved0() {}
  virtual void reserved1() {}
  virtual void reserved2() {}
  virtual void reserved3() {}

  // The caller releases the collection, which is null on failure.
  virtual IAudioDeviceCollection* enumeratePlaybackDevices() = 0;   // slot 4
  virtual IAudioDeviceCollection* enumerateRecordingDevices() = 0;  // slot 5

  // The devices in use.
  virtual int setPlaybackDevice(const char* deviceId) = 0;  // slot 6
  virtual int getPlaybackDevice(char* deviceId) = 0;        // slot 7
  virtual int getPlaybackDeviceInfo_1(char* deviceId, char* deviceName,
                                      char* deviceTypeName) = 0;              // slot 8
  virtual int getPlaybackDeviceInfo_2(char* deviceId, char* deviceName) = 0;  // slot 9
  int getPlaybackDeviceInfo(char* deviceId, char* deviceName) {
    return getPlaybackDeviceInfo_2(deviceId, deviceName);
  }
  int getPlaybackDeviceInfo(char* deviceId, char* deviceName, char* deviceTypeName) {
    return getPlaybackDeviceInfo_1(deviceId, deviceName, deviceTypeName);
  }
  virtual int setPlaybackDeviceVolume(int volume) = 0;       // slot 10
  virtual int getPlaybackDeviceVolume(int* volume) = 0;      // slot 11
  virtual int setRecordingDevice(const char* deviceId) = 0;  // slot 12
  virtual int getRecordingDevice(char* deviceId) = 0;        // slot 13
  virtual int getRecordingDeviceInfo_1(char* deviceId, char* deviceName,
                                       char* deviceTypeName) = 0;              // slot 14
  virtual int getRecordingDeviceInfo_2(char* deviceId, char* deviceName) = 0;  // slot 15
  int getRecordingDeviceInfo(char* deviceId, char* deviceName) {
    return getRecordingDeviceInfo_2(deviceId, deviceName);
  }
  int getRecordingDeviceInfo(char* deviceId, char* deviceName, char* deviceTypeName) {
    return getRecordingDeviceInfo_1(deviceId, deviceName, deviceTypeName);
  }
  virtual int setRecordingDeviceVolume(int volume) = 0;     // slot 16
  virtual int getRecordingDeviceVolume(int* volume) = 0;    // slot 17
  virtual int setLoopbackDevice(const char* deviceId) = 0;  // slot 18
  virtual int getLoopbackDevice(char* deviceId) = 0;        // slot 19
  virtual int setPlaybackDeviceMute(bool mute) = 0;         // slot 20
  virtual int getPlaybackDeviceMute(bool* mute) = 0;        // slot 21
  virtual int setRecordingDeviceMute(bool mute) = 0;        // slot 22
  virtual int getRecordingDeviceMute(bool* mute) = 0;       // slot 23

  // Device tests.
  virtual int startPlaybackDeviceTest(const char* testAudioFilePath) = 0;  // slot 24
  virtual int stopPlaybackDeviceTest() = 0;                                // slot 25
  virtual int startRecordingDeviceTest(int indicationInterval) = 0;        // slot 26
  virtual int stopRecordingDeviceTest() = 0;                               // slot 27
  virtual int startAudioDeviceLoopbackTest(int indicationInterval) = 0;    // slot 28
  virtual int stopAudioDeviceLoopbackTest() = 0;                           // slot 29

  // Following the system's default devices.
  virtual int followSystemPlaybackDevice(bool enable) = 0;   // slot 30
  virtual int followSystemRecordingDevice(bool enable) = 0;  // slot 31
  virtual int followSystemLoopbackDevice(bool enable) = 0;   // slot 32

  virtual void release() = 0;  // slot 33

 protected:
  ~IAudioDeviceManager() = default;
};

class IVideoDeviceCollection {
 public:
  virtual void reserved0() {}
  virtual int getCount() = 0;                                                      // slot 1
  virtual int setDevice(const char* deviceIdUTF8) = 0;                             // slot 2
  virtual int getDevice(int index, char* deviceNameUTF8, char* deviceIdUTF8) = 0;  // slot 3
  virtual void release() = 0;                                                      // slot 4

 protected:
  ~IVideoDeviceCollection() = default;
};

// Queried with InterfaceId::kVideoDeviceManager and given back with release().
class IVideoDeviceManager {
 public:
  virtual void reserved0() {}

  // The caller releases the collection, which is null on failure.
  virtual IVideoDeviceCollection* enumerateVideoDevices() = 0;  // slot 1

  virtual int setDevice(const char* deviceIdUTF8) = 0;             // slot 2
  virtual int getDevice(char* deviceIdUTF8) = 0;                   // slot 3
  virtual int numberOfCapabilities(const char* deviceIdUTF8) = 0;  // slot 4
  virtual int getCapability(const char* deviceIdUTF8, uint32_t deviceCapabilityNumber,
                            CaptureFormat* capability) = 0;  // slot 5
  virtual int startDeviceTest(void* hwnd) = 0;               // slot 6
  virtual int stopDeviceTest() = 0;                          // slot 7
  virtual void release() = 0;                                // slot 8

 protected:
  ~IVideoDeviceManager() = default;
};

}  // namespace tavin::rtc
