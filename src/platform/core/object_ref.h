// References to scene objects and their components: ids with a generation.
//
// A reference never owns what it names. Resolving it through the world yields nothing once the
// object has been destroyed, so "a destroyed object counts as absent" holds everywhere a
// reference is used. Index 0 is never handed out: a default-constructed reference is null.
#pragma once

#include <cstdint>

namespace pa {

struct ObjectRef {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  explicit operator bool() const { return index != 0; }
  friend bool operator==(ObjectRef, ObjectRef) = default;
};

inline constexpr ObjectRef kNullObject{};

// A component of type T on an object, named by the object and the component's slot on it.
template <class T>
struct Ref {
  ObjectRef object;
  std::uint32_t slot = 0;

  explicit operator bool() const { return static_cast<bool>(object); }
  friend bool operator==(const Ref&, const Ref&) = default;
};

}  // namespace pa
