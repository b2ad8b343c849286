/*
 * Builds quaternions from Euler angles, turns them back and applies them to vectors.
 */
#include "platform/core/math.h"

namespace pa {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

Quat axisAngle(float ax, float ay, float az, float radians) {
  const float s = std::sin(radians * 0.5f);
  return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}
}  // namespace

// The product a * b turns by b first, then by a, which is why fromEulerDegrees multiplies y * x *
// z to apply z first.
Quat operator*(Quat a, Quat b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::fromEulerDegrees(Vec3 e) {
  const Quat qx = axisAngle(1, 0, 0, e.x * kDegToRad);
  const Quat qy = axisAngle(0, 1, 0, e.y * kDegToRad);
  const Quat qz = axisAngle(0, 0, 1, e.z * kDegToRad);
  return qy * qx * qz;
}

Vec3 Quat::toEulerDegrees() const {
  // Inverse of fromEulerDegrees (y * x * z order).
  const float sinX = 2.0f * (w * x - y * z);
  Vec3 e;
  // Near 90 degrees about x, the y and z turns share one axis and cannot be told apart, so z is
  // set to 0 and y takes up both: (90, 30, 10) comes back as about (90, 20, 0). The branch also
  // keeps asin from a value that rounding pushed past 1.
  if (std::fabs(sinX) >= 0.99999f) {
    e.x = std::copysign(90.0f, sinX);
    e.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
    e.z = 0;
  } else {
    e.x = std::asin(sinX) * kRadToDeg;
    e.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
    e.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
  }
  return e;
}

// Measures where the x axis ends up in the xy plane, between -pi and pi.
float Quat::zAngleRadians() const {
  const Vec3 right = rotate({1, 0, 0});
  return std::atan2(right.y, right.x);
}

Vec3 Quat::rotate(Vec3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  const Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  const Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

}  // namespace pa
