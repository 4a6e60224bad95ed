/* Shows that the header stands alone in C, and that C passes its records as the library takes them.
 */
#include "kalo/kalo_direct.h"

int UpdateSelfPositionFromC(void* engine) {
  return ILocalSpatialAudioEngine_UpdateSelfPositionEx(
      engine, (KaloVector3){{1, 2, 3}}, (KaloVector3){{4, 5, 6}}, (KaloVector3){{7, 8, 9}},
      (KaloVector3){{10, 11, 12}}, (KaloChannelConnection){"c", 13});
}
