// The JSON forms of the SDK's structures, used through Read and Write.
//
// Reading sets the fields whose keys are present and leaves the others, except that an absent
// address, or an absent array behind a pointer, becomes null. A member of the wrong type throws.
//
// A structure that was read points into its document: texts at the document's strings, arrays at
// storage that reading adds under "_kalo_data". They stay valid when the document is moved, and end
// when it is destroyed, changed or read again. That storage is raw memory, so a document that has
// been read can no longer be serialized.
#pragma once

#include "codec/values.h"
#include "tavin/types.h"

// Declared beside the structures, where argument-dependent lookup finds them.
namespace tavin {

#define KALO_WRITTEN_FIELDS(Type, ...) void to_json(kalo::Json& json, const Type& value)
#define KALO_FIELDS(Type, ...)                   \
  void from_json(kalo::Json& json, Type& value); \
  KALO_WRITTEN_FIELDS(Type)
#include "codec/structures.inc"
#undef KALO_FIELDS
#undef KALO_WRITTEN_FIELDS

// Both keys are required.
void from_json(kalo::Json& json, PreviewImageSize& value);

namespace media::base {

// Leaves `json` as it is when the frame has no face capture.
void to_json(kalo::Json& json, const IVideoFrameMetaInfo& value);

}  // namespace media::base
}  // namespace tavin
