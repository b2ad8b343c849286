// Small value types of the runtime: vectors, rotations and colours.
//
// Everything is 32-bit float, in world units unless a name says otherwise. Rotations are unit
// quaternions; scene files write them as Euler angles in degrees (z is the 2D rotation).
#pragma once

#include <cmath>

namespace pa {

struct Vec2 {
  float x = 0, y = 0;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
  constexpr Vec2 xy() const { return {x, y}; }
};

// Component-wise product and quotient, for scales.
constexpr Vec3 scaled(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3 unscaled(Vec3 a, Vec3 b) {
  auto div = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

inline float distance(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat identity() { return {}; }
  // Euler angles in degrees, applied z, then x, then y (the usual order for 2D-first scenes).
  static Quat fromEulerDegrees(Vec3 e);
  Vec3 toEulerDegrees() const;
  // The rotation about z in radians, which is all that 2D physics and drawing use.
  float zAngleRadians() const;

  Quat inverse() const { return {-x, -y, -z, w}; }
  Vec3 rotate(Vec3 v) const;
  friend Quat operator*(Quat a, Quat b);
  friend constexpr bool operator==(Quat, Quat) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace pa
