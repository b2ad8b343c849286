// Where two checked object trees of one file differ: how the tests and the differential fuzz
// target hold the two scene readers to one answer.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/math.h"
#include "platform/scene/object_template.h"
#include "platform/scene/registry.h"

namespace pa::test {

namespace tree_difference_detail {

// Everything else compares as a value; templates and assets come from the loader's caches, so
// one file is one pointer.
template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}
// Floats are compared to the bit: 0 and -0 are two answers.
inline bool same(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
inline bool same(Vec2 a, Vec2 b) {
  return same(a.x, b.x) && same(a.y, b.y);
}
inline bool same(Vec3 a, Vec3 b) {
  return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}
inline bool same(Quat a, Quat b) {
  return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z) && same(a.w, b.w);
}
inline bool same(Color a, Color b) {
  return same(a.r, b.r) && same(a.g, b.g) && same(a.b, b.b) && same(a.a, b.a);
}
inline bool same(const DescRef& a, const DescRef& b) {
  return a.object == b.object && a.slot == b.slot;
}
inline bool same(const DescCall& a, const DescCall& b) {
  return same(a.target, b.target) && a.method == b.method && a.argument == b.argument &&
         a.operation == b.operation;
}
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) return false;
  return true;
}

inline bool sameValue(const DescValue& a, const DescValue& b) {
  if (a.index() != b.index()) return false;
  return std::visit([&](const auto& x) { return same(x, std::get<std::decay_t<decltype(x)>>(b)); },
                    a);
}

}  // namespace tree_difference_detail

// The first difference between `a` and `b` as a phrase, or "" when they are the same.
inline std::string treeDifference(const ObjectTree& a, const ObjectTree& b) {
  using tree_difference_detail::same;
  if (a.file != b.file) return "file names " + a.file + " and " + b.file;
  if (a.roots != b.roots) return "roots";
  if (a.objects.size() != b.objects.size())
    return std::to_string(a.objects.size()) + " and " + std::to_string(b.objects.size()) +
           " objects";
  for (std::size_t i = 0; i < a.objects.size(); ++i) {
    const ObjectDesc& p = a.objects[i];
    const ObjectDesc& q = b.objects[i];
    const std::string where = "object " + std::to_string(i) + " (" + q.name + "): ";
    if (p.name != q.name) return where + "name";
    if (p.tag != q.tag) return where + "tag";
    if (p.layer != q.layer) return where + "layer";
    if (p.active != q.active) return where + "active";
    if (!same(p.position, q.position)) return where + "position";
    if (!same(p.rotation, q.rotation)) return where + "rotation";
    if (!same(p.scale, q.scale)) return where + "scale";
    if (p.children != q.children) return where + "children";
    if (p.components.size() != q.components.size()) return where + "number of components";
    for (std::size_t c = 0; c < p.components.size(); ++c) {
      const ComponentDesc& pc = p.components[c];
      const ComponentDesc& qc = q.components[c];
      const std::string in = where + "component " + std::to_string(c) + ": ";
      if (pc.cls != qc.cls) return in + "class";
      if (pc.fields.size() != qc.fields.size()) return in + "number of fields";
      for (std::size_t k = 0; k < pc.fields.size(); ++k) {
        if (pc.fields[k].first != qc.fields[k].first) return in + "field " + std::to_string(k);
        if (!tree_difference_detail::sameValue(pc.fields[k].second, qc.fields[k].second))
          return in + "field \"" + qc.fields[k].first->name + "\"";
      }
    }
  }
  return "";
}

}  // namespace pa::test
