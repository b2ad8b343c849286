// How each kind of component field is written in a scene file, said once for both readers of
// the format: the quick reading (fast_tree_reader) and the full check (content_loader). Each
// reader brings its own access to the parsed JSON and its own way to stop at a fault (the
// quick reading gives up, the full check names the fault); what is read from which form is
// here, so that the two readers cannot come to different trees.
//
// A reader `R` of JSON values `V` offers:
//   isNull(v); boolean(v); int32(v); number(v, what); text(v, what) (a string);
//   numbers(v, min, max, what) (a vector of floats); list(v, fault) (the elements of an array,
//   `fault` the message when v is none); object(path) and component(path, field) (references
//   into the file's tree); templateFile(name); event(v); asset(field, v).
// `what` names the expected form in a message: "expected <what>, got ...".
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/object_template.h"
#include "platform/scene/registry.h"

namespace pa {

template <class R, class V>
DescValue readFieldValue(R& r, const FieldInfo& f, const V& value) {
  switch (f.kind) {
    case FieldKind::Bool:
      return r.boolean(value);
    case FieldKind::Int:
      return r.int32(value);
    case FieldKind::Float:
      return r.number(value, "a number");
    case FieldKind::String:
      return std::string(r.text(value, "a string"));
    case FieldKind::Vec2: {
      const std::vector<float> n = r.numbers(value, 2, 2, "an [x, y] array");
      return Vec2{n[0], n[1]};
    }
    case FieldKind::Vec3: {
      const std::vector<float> n = r.numbers(value, 3, 3, "an [x, y, z] array");
      return Vec3{n[0], n[1], n[2]};
    }
    case FieldKind::Color: {
      const std::vector<float> n = r.numbers(value, 3, 4, "an [r, g, b] or [r, g, b, a] array");
      return Color{n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
    }
    case FieldKind::Object:
      if (r.isNull(value)) return DescRef{};
      return r.object(r.text(value, "an object path"));
    case FieldKind::Component:
      if (r.isNull(value)) return DescRef{};
      return r.component(r.text(value, "an object path"), f);
    case FieldKind::ObjectList:
    case FieldKind::ComponentList: {
      std::vector<DescRef> refs;
      for (const auto& e : r.list(value, std::string("expected ") + fieldKindName(f.kind))) {
        if (r.isNull(e)) {
          refs.push_back({});
          continue;
        }
        const auto path = r.text(e, "an object path");
        refs.push_back(f.kind == FieldKind::ObjectList ? r.object(path) : r.component(path, f));
      }
      return refs;
    }
    case FieldKind::Template:
      if (r.isNull(value)) return TemplateRef{};
      return r.templateFile(r.text(value, "a template file name"));
    case FieldKind::Paths: {
      Paths paths;
      for (const auto& p : r.list(value, "expected a list of paths")) {
        std::vector<Vec2> points;
        for (const auto& pt : r.list(p, "each path must be an array of [x, y] points")) {
          const std::vector<float> n = r.numbers(pt, 2, 2, "an [x, y] array");
          points.push_back({n[0], n[1]});
        }
        paths.push_back(std::move(points));
      }
      return paths;
    }
    case FieldKind::Event:
      return r.event(value);
    case FieldKind::Asset:
      if (r.isNull(value)) return std::shared_ptr<const void>{};
      return r.asset(f, value);
    case FieldKind::AssetList: {
      std::vector<std::shared_ptr<const void>> list;
      for (const auto& e : r.list(value, "expected a list of asset file names"))
        list.push_back(r.isNull(e) ? std::shared_ptr<const void>{} : r.asset(f, e));
      return list;
    }
  }
  return {};
}

}  // namespace pa
