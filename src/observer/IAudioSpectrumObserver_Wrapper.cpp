#include "observer/IAudioSpectrumObserver_Wrapper.h"

#include <vector>

#include "kalo_base.h"

namespace tavin::kalo::rtc {
namespace {

// For the JSON-array mode: puts the values where the codec wrote their address.
void SpellOut(const SpectrumData& spectrum, Json& json) {
  json["audioSpectrumData"] = Write(Elements(spectrum.audioSpectrumData, spectrum.dataLength));
}

}  // namespace

// The length beside a spectrum's buffer counts floats, not bytes.

bool IAudioSpectrumObserverWrapper::onLocalAudioSpectrum(const SpectrumData& spectrum) {
  constexpr RowName kName = "AudioSpectrumObserver_onLocalAudioSpectrum_5822fed";
  if (!UseJsonArray()) {
    return AskToKeep(kName, {{"data", spectrum}},
                     RawBuffer(spectrum.audioSpectrumData, spectrum.dataLength));
  }
  bool keep = true;
  Guarded([&] {
    Document data = Write(spectrum);
    SpellOut(spectrum, *data);
    keep = AskToKeep(kName, {{"data", *data}});
  });
  return keep;
}

bool IAudioSpectrumObserverWrapper::onRemoteAudioSpectrum(const UserSpectrumInfo* users,
                                                          uint32_t spectrumNumber) {
  const bool as_arrays = UseJsonArray();
  bool keep = true;
  Guarded([&] {
    Document spectrums = Json::array();
    std::vector<void*> buffers;
    std::vector<uint32_t> lengths;
    for (const UserSpectrumInfo& user : Elements(users, spectrumNumber)) {
      Json& json = WriteElement(*spectrums, user);
      if (as_arrays) {
        SpellOut(user.spectrumData, json["spectrumData"]);
      } else {
        buffers.push_back(const_cast<float*>(user.spectrumData.audioSpectrumData));
        lengths.push_back(user.spectrumData.dataLength);
      }
    }
    keep = AskToKeep("AudioSpectrumObserver_onRemoteAudioSpectrum_8ea2cde",
                     {{"spectrums", *spectrums}, {"spectrumNumber", spectrumNumber}},
                     {buffers.data(), lengths.data(), static_cast<uint32_t>(buffers.size())});
  });
  return keep;
}

}  // namespace tavin::kalo::rtc
