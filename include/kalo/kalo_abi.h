// How one declaration of a C++ class that crosses between host and library gives it Microsoft's
// virtual table under either compiler, so that the library, which MinGW builds, and a host of
// either compiler call each other's objects by the same slots.
#pragma once

// Microsoft's compiler gives a virtual destructor one slot, whose entry destroys the object and,
// when bit 0 of its flags is set, frees it: that is what `delete` calls. GCC gives the destructor
// two slots, so for GCC the first slot is a function of that contract, which a class does not
// override, and the destructor comes after Microsoft's last slot. A class declares
// KALO_DELETING_SLOT first and KALO_GCC_DESTRUCTOR after its last virtual function; the library
// destroys such an object through the first slot alone. KALO_INLINE_DESTRUCTORS defines both
// functions for a class that its header defines whole.
#ifdef _MSC_VER
#define KALO_DELETING_SLOT(Class) virtual ~Class()
#define KALO_GCC_DESTRUCTOR(Class) static_assert(true, "")
#define KALO_INLINE_DESTRUCTORS(Class) inline Class::~Class() = default
#else
#define KALO_DELETING_SLOT(Class) virtual void* DeleteSelf(unsigned flags)
#define KALO_GCC_DESTRUCTOR(Class) virtual ~Class()
#define KALO_INLINE_DESTRUCTORS(Class)                        \
  inline void* Class::DeleteSelf(unsigned flags) {            \
    return ::tavin::kalo::DeleteAsMicrosoftDoes(this, flags); \
  }                                                           \
  inline Class::~Class() = default

namespace tavin::kalo {

// The first slot's contract, for GCC's DeleteSelf. Through the virtual destructor, so that a
// derived class's destructor and operator delete run.
template <class T>
void* DeleteAsMicrosoftDoes(T* self, unsigned flags) {
  if (flags & 1) {
    delete self;
  } else {
    self->~T();
  }
  return self;
}

}  // namespace tavin::kalo
#endif
