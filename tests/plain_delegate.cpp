// A host's delegate, compiled without the SDK's headers in reach.
#include <memory>
#include <vector>

#include "kalo/kalo_rendering.h"

#if __has_include("tavin/base.h")
#error "this file must be built without the SDK's headers"
#endif

namespace tavin::test {
namespace {

// Flattens selected fields of a received video frame into a vector that the caller owns, in the
// fixed order of the argument list. The factory returns the reader as the delegate interface, so
// callers need no more than that type.
class FieldReader final : public kalo::VideoFrameObserverDelegate {
 public:
  explicit FieldReader(std::vector<int64_t>& fields) : fields_(fields) {}

  void OnVideoFrameReceived(const RawVideoFrame* f, const KaloRtcVideoFrameConfig*, bool) override {
    Keep(f->type, f->width, f->height, f->yStride, f->uStride, f->vStride, f->yBuffer, f->uBuffer,
         f->vBuffer, f->rotation, f->renderTimeMs, f->avsync_type, f->metadata_buffer,
         f->metadata_size, f->sharedContext, f->textureId, f->d3d11Texture2d, f->matrix[0],
         f->alphaBuffer, f->pixelBuffer, f->metaInfo);
  }

 private:
  // The cast lets pointers and numbers share one list. Assigning replaces the values of the
  // previous frame.
  void Keep(auto... values) { fields_ = {intptr_t(values)...}; }

  // A reference, so the vector must outlive the reader.
  std::vector<int64_t>& fields_;
};

}  // namespace

std::unique_ptr<kalo::VideoFrameObserverDelegate> MakeFieldReader(std::vector<int64_t>& fields) {
  return std::make_unique<FieldReader>(fields);
}

}  // namespace tavin::test
