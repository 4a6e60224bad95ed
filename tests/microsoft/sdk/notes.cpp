/*
 * Collects text about calls in one fixed buffer, which Take copies out and empties. The writers
 * for strings, integers and decimals all go through Put, so its bound covers each of them.
 */
#include "notes.h"

#include "microsoft_sdk.h"

namespace microsoft_sdk {

Notes notes;

const char* Notes::Take() {
  static char taken[sizeof text_];
  for (unsigned i = 0; i < length_; ++i) taken[i] = text_[i];
  taken[length_] = '\0';
  length_ = 0;
  return taken;
}

void Notes::Put(char c) {
  // Keeps one byte free for the terminator that Take adds; characters beyond that are dropped.
  if (length_ + 1 < sizeof text_) text_[length_++] = c;
}

void Notes::Write(const char* text) {
  while (*text) Put(*text++);
}

// Without the runtime's 64-bit division: the number is divided by ten in 16-bit pieces.
void Notes::PutNumber(int64_t value) {
  if (value < 0) Put('-');
  // Negating as unsigned also works for the lowest int64_t, which has no positive counterpart.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  uint32_t pieces[4];
  for (int i = 0; i < 4; ++i)
    pieces[i] = static_cast<uint32_t>(magnitude >> (48 - 16 * i)) & 0xFFFF;
  char digits[20];
  int count = 0;
  bool zero;
  do {
    uint32_t remainder = 0;
    zero = true;
    for (uint32_t& piece : pieces) {
      // The remainder is at most 9, so this stays below 655360 and fits in 32 bits.
      const uint32_t current = remainder << 16 | piece;
      piece = current / 10;
      remainder = current % 10;
      zero = zero && piece == 0;
    }
    digits[count++] = static_cast<char>('0' + remainder);
  } while (!zero);
  while (count) Put(digits[--count]);
}

// Three decimals at most, which is all that the tests pass.
void Notes::PutFloating(double value) {
  const int thousandths = static_cast<int>(value * 1000 + (value < 0 ? -0.5 : 0.5));
  if (thousandths < 0) Put('-');
  const int magnitude = thousandths < 0 ? -thousandths : thousandths;
  PutNumber(magnitude / 1000);
  int rest = magnitude % 1000;
  if (!rest) return;
  Put('.');
  // Stops when nothing is left, so -1.25 gives "-1.25" without a trailing zero.
  for (int unit = 100; rest; unit /= 10) {
    Put(static_cast<char>('0' + rest / unit));
    rest %= unit;
  }
}

}  // namespace microsoft_sdk

const char* MicrosoftSdkTakeNotes(void) { return microsoft_sdk::notes.Take(); }
