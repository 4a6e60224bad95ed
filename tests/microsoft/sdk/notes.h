// What reached the SDK, written down without a library: one line a call, the arguments in order.
#pragma once

#include <stdint.h>

namespace microsoft_sdk {

class Notes {
 public:
  // `method(a,b,...)`. A text is quoted, null is "null", an enumeration is its number.
  template <class... Args>
  int Add(const char* method, const Args&... arguments) {
    Write(method);
    Put('(');
    bool first = true;
    ((first ? void(first = false) : Put(','), Argument(arguments)), ...);
    Write(")\n");
    return 0;
  }

  // Everything since the last time, as one text.
  const char* Take();

 private:
  void Put(char c);
  void Write(const char* text);
  void PutNumber(int64_t value);
  void PutFloating(double value);

  template <class T>
  void Argument(const T& value) {
    if constexpr (__is_same(T, const char*) || __is_same(T, char*)) {
      if (!value) return Write("null");
      Put('"');
      Write(value);
      Put('"');
    } else if constexpr (__is_same(T, bool)) {
      Write(value ? "true" : "false");
    } else if constexpr (__is_floating_point(T)) {
      PutFloating(value);
    } else if constexpr (__is_pointer(T)) {
      Write(value ? "pointer" : "null");
    } else {
      PutNumber(static_cast<int64_t>(value));
    }
  }

  char text_[1 << 16];
  unsigned length_ = 0;
};

extern Notes notes;

// Notes the calling method under its own name, with `arguments`, and answers 0.
#define NOTE(...) notes.Add(__func__ __VA_OPT__(, ) __VA_ARGS__)

}  // namespace microsoft_sdk
