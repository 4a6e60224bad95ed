// Video effects, watermarks and content inspection.
#pragma once

#include <stdint.h>

#include "tavin/enums.h"
#include "tavin/types/video.h"

namespace tavin {

struct FaceRetouchSettings {
  ContrastLevel lighteningContrastLevel{1};
  float lighteningLevel = 0;
  float smoothnessLevel = 0;
  float rednessLevel = 0;
  float sharpnessLevel = 0;
};

struct ColorBoostSettings {
  float strengthLevel = 0;
  float skinProtectLevel = 1;
};

struct LowLightSettings {
  LowLightMode mode{};
  LowLightLevel level{};
};

struct DenoiseSettings {
  DenoiseMode mode{};
  DenoiseLevel level{};
};

// How a person is told from the background.
struct MattingProperties {
  MattingModel modelType{1};
  float greenCapacity = 0.5f;
};

// What replaces the real background.
struct BackdropSettings {
  BackdropSource background_source_type{1};
  uint32_t color = 0xFFFFFF;
  const char* source = nullptr;
  BlurDegree blur_degree{3};
};

// A watermark's place and width as fractions of the frame.
struct OverlayMarkRatio {
  float xRatio = 0;
  float yRatio = 0;
  float widthRatio = 0;
};

struct OverlayMarkSettings {
  bool visibleInPreview = true;
  RectArea positionInLandscapeMode{};
  RectArea positionInPortraitMode{};
  OverlayMarkRatio watermarkRatio{};
  OverlayFitMode mode{};
};

struct InspectionModule {
  InspectionType type{};
  uint32_t interval = 0;
  VideoPipelinePosition position{4};
};

struct InspectionSettings {
  const char* extraInfo = nullptr;
  const char* serverConfig = nullptr;
  InspectionModule modules[32]{};
  int32_t moduleCount = 0;
};

}  // namespace tavin
