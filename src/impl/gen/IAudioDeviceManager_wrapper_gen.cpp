/*
 * Registers the handlers of the audio device manager, tying each host call name to one SDK method
 * and to the parameter keys it takes. The constructor runs InitHandlers, so the entries exist
 * before the constructor body of a derived class runs. Plain strings name input values, while Out
 * and the OutText objects name values that the SDK writes. The keys follow the order of the SDK
 * method's parameters.
 */
#include "impl/gen/IAudioDeviceManager_wrapper_gen.h"

namespace tavin::kalo::rtc {

void tavin_rtc_IAudioDeviceManagerWrapperGen::InitHandlers() {
  // Shared by the getters below. Each stands for a char* parameter that the SDK fills, with its
  // size set by kDeviceTextSize, so it must not be replaced by a plain key, which names an input.
  const OutText<kDeviceTextSize> id("deviceId");
  const OutText<kDeviceTextSize> name("deviceName");
  const OutText<kDeviceTextSize> type_name("deviceTypeName");

  Bind("AudioDeviceManager_setPlaybackDevice_4ad5f6e", &IAudioDeviceManager::setPlaybackDevice,
       "deviceId");
  Bind("AudioDeviceManager_getPlaybackDevice_73b9872", &IAudioDeviceManager::getPlaybackDevice, id);
  // The method has a two-text and a three-text form, and a bare member pointer could not tell them
  // apart. Overload picks one by its parameter types; the suffix in the name lets the host pick
  // too.
  Bind("AudioDeviceManager_getPlaybackDeviceInfo_ed3a96d",
       Overload<char*, char*, char*>(&IAudioDeviceManager::getPlaybackDeviceInfo), id, name,
       type_name);
  Bind("AudioDeviceManager_getPlaybackDeviceInfo_5540658",
       Overload<char*, char*>(&IAudioDeviceManager::getPlaybackDeviceInfo), id, name);
  Bind("AudioDeviceManager_setPlaybackDeviceVolume_46f8ab7",
       &IAudioDeviceManager::setPlaybackDeviceVolume, "volume");
  // The volume comes back through a parameter, hence Out; the setter above reads the same key as
  // input.
  Bind("AudioDeviceManager_getPlaybackDeviceVolume_915cb25",
       &IAudioDeviceManager::getPlaybackDeviceVolume, Out("volume"));
  Bind("AudioDeviceManager_setRecordingDevice_4ad5f6e", &IAudioDeviceManager::setRecordingDevice,
       "deviceId");
  Bind("AudioDeviceManager_getRecordingDevice_73b9872", &IAudioDeviceManager::getRecordingDevice,
       id);
  Bind("AudioDeviceManager_getRecordingDeviceInfo_ed3a96d",
       Overload<char*, char*, char*>(&IAudioDeviceManager::getRecordingDeviceInfo), id, name,
       type_name);
  Bind("AudioDeviceManager_getRecordingDeviceInfo_5540658",
       Overload<char*, char*>(&IAudioDeviceManager::getRecordingDeviceInfo), id, name);
  Bind("AudioDeviceManager_setRecordingDeviceVolume_46f8ab7",
       &IAudioDeviceManager::setRecordingDeviceVolume, "volume");
  Bind("AudioDeviceManager_getRecordingDeviceVolume_915cb25",
       &IAudioDeviceManager::getRecordingDeviceVolume, Out("volume"));
  Bind("AudioDeviceManager_setLoopbackDevice_4ad5f6e", &IAudioDeviceManager::setLoopbackDevice,
       "deviceId");
  Bind("AudioDeviceManager_getLoopbackDevice_73b9872", &IAudioDeviceManager::getLoopbackDevice, id);
  Bind("AudioDeviceManager_setPlaybackDeviceMute_5039d15",
       &IAudioDeviceManager::setPlaybackDeviceMute, "mute");
  Bind("AudioDeviceManager_getPlaybackDeviceMute_d942327",
       &IAudioDeviceManager::getPlaybackDeviceMute, Out("mute"));
  Bind("AudioDeviceManager_setRecordingDeviceMute_5039d15",
       &IAudioDeviceManager::setRecordingDeviceMute, "mute");
  Bind("AudioDeviceManager_getRecordingDeviceMute_d942327",
       &IAudioDeviceManager::getRecordingDeviceMute, Out("mute"));

  Bind("AudioDeviceManager_startPlaybackDeviceTest_3a2037f",
       &IAudioDeviceManager::startPlaybackDeviceTest, "testAudioFilePath");
  // Takes no parameters, so it has neither keys nor a suffix in its name.
  Bind("AudioDeviceManager_stopPlaybackDeviceTest", &IAudioDeviceManager::stopPlaybackDeviceTest);
  Bind("AudioDeviceManager_startRecordingDeviceTest_46f8ab7",
       &IAudioDeviceManager::startRecordingDeviceTest, "indicationInterval");
  Bind("AudioDeviceManager_stopRecordingDeviceTest", &IAudioDeviceManager::stopRecordingDeviceTest);
  Bind("AudioDeviceManager_startAudioDeviceLoopbackTest_46f8ab7",
       &IAudioDeviceManager::startAudioDeviceLoopbackTest, "indicationInterval");
  Bind("AudioDeviceManager_stopAudioDeviceLoopbackTest",
       &IAudioDeviceManager::stopAudioDeviceLoopbackTest);

  Bind("AudioDeviceManager_followSystemPlaybackDevice_5039d15",
       &IAudioDeviceManager::followSystemPlaybackDevice, "enable");
  Bind("AudioDeviceManager_followSystemRecordingDevice_5039d15",
       &IAudioDeviceManager::followSystemRecordingDevice, "enable");
  Bind("AudioDeviceManager_followSystemLoopbackDevice_5039d15",
       &IAudioDeviceManager::followSystemLoopbackDevice, "enable");
}

}  // namespace tavin::kalo::rtc
