/*
 * Defines the conversions that codec.h declares, by including the same field lists with macros
 * that now expand to function bodies. Reading runs a list twice, first to fill the fields and then
 * to limit the counts, while writing runs it once.
 */
#include "codec/codec.h"

#include "codec/field_rules.h"

namespace tavin {

#define KALO_FIELD(name) pass.Field(#name, value.name)
#define KALO_ARRAY(name, count) pass.Array(#name, value.name, value.count)
#define KALO_POINTEE(name) pass.Pointee(#name, value.name)

// The entries are joined by the comma operator, which takes them from left to right.
#define KALO_RUN_PASS(Pass, ...) [&](const kalo::Pass pass) { __VA_ARGS__; }({json})

#define KALO_WRITTEN_FIELDS(Type, ...) \
  void to_json(kalo::Json& json, const Type& value) { KALO_RUN_PASS(WritePass, __VA_ARGS__); }

// If the JSON gives a count of 5 but the array behind the pointer has three elements, the second
// pass lowers the count to 3.
#define KALO_FIELDS(Type, ...)                    \
  void from_json(kalo::Json& json, Type& value) { \
    KALO_RUN_PASS(ReadPass, __VA_ARGS__);         \
    KALO_RUN_PASS(HoldCountsPass, __VA_ARGS__);   \
  }                                               \
  KALO_WRITTEN_FIELDS(Type, __VA_ARGS__)

#include "codec/structures.inc"

void from_json(kalo::Json& json, PreviewImageSize& value) {
  value.width = kalo::ReadMember<int32_t>(json, "width");
  value.height = kalo::ReadMember<int32_t>(json, "height");
}

void media::base::to_json(kalo::Json& json, const IVideoFrameMetaInfo& value) {
  if (const char* text = value.getMetaInfoStr(MetaInfoKey::kFaceCapture)) {
    json["KEY_FACE_CAPTURE"] = text;
  }
}

}  // namespace tavin
