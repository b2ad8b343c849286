/*
 * Turns the text of a scene or template file into an ObjectTree through simdjson, or returns
 * nothing. readTreeQuickly screens and parses the text, then hands the root element to a Builder.
 * The Builder first lays out the objects, then gives each its component classes, and last reads
 * the field values, since references are resolved against the finished layout. A fault throws
 * GiveUp from whatever depth it is met, and readTreeQuickly turns that into an empty result.
 * Without simdjson the same function is a stub with an empty result.
 */
#include "platform/scene/fast_tree_reader.h"

#ifdef PA_HAVE_SIMDJSON

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "platform/scene/content_json.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/field_reading.h"
#include "platform/scene/registry.h"

namespace pa {
namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Leaving the quick reading; the full check takes over.
struct GiveUp {};
// Being noreturn, it can end a function that must return a value. GiveUp is no ContentError, so
// the handlers around asset and template loading do not catch it.
[[noreturn]] void giveUp() {
  throw GiveUp{};
}

using Fields = std::vector<std::pair<std::string_view, element>>;

// An object's members in key order, the order in which the full check meets them.
Fields fieldsOf(element e) {
  simdjson::dom::object obj;
  if (e.get_object().get(obj)) giveUp();
  Fields out;
  for (auto member : obj) out.emplace_back(member.key, member.value);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Sorting has put equal keys side by side, so comparing neighbours finds every repeat.
  for (std::size_t i = 1; i < out.size(); ++i)
    if (out[i].first == out[i - 1].first) giveUp();
  return out;
}

// The pointer leads into `fields`, so that vector must outlive it.
const element* member(const Fields& fields, std::string_view key) {
  for (const auto& [k, v] : fields)
    if (k == key) return &v;
  return nullptr;
}

simdjson::dom::array arrayOf(element e) {
  simdjson::dom::array a;
  if (e.get_array().get(a)) giveUp();
  return a;
}

// The view points into the parser's buffers. Whatever goes into the tree is copied to a
// std::string, because the tree outlives the parser.
std::string_view text(element e) {
  std::string_view s;
  if (e.get_string().get(s)) giveUp();
  return s;
}

float number(element e) {
  std::optional<float> f;
  switch (e.type()) {
    case element_type::INT64:
      f = contentFloat(std::int64_t(e));
      break;
    case element_type::UINT64:
      f = contentFloat(std::uint64_t(e));
      break;
    case element_type::DOUBLE:
      f = contentFloat(double(e));
      break;
    // Strings, booleans, null and containers leave `f` empty and so give up below, as an overlarge
    // number does.
    default:
      break;
  }
  // Too large for a float: the full check names the field.
  if (!f) giveUp();
  return *f;
}

// Both bounds are inclusive: a colour passes 3 and 4, a vector the same number twice. Callers
// index the result without a further check.
std::vector<float> numbers(element e, std::size_t minCount, std::size_t maxCount) {
  const auto a = arrayOf(e);
  std::vector<float> out;
  for (element x : a) out.push_back(number(x));
  if (out.size() < minCount || out.size() > maxCount) giveUp();
  return out;
}

Vec3 vec3(element e) {
  const auto n = numbers(e, 3, 3);
  return {n[0], n[1], n[2]};
}

std::int32_t int32(element e) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  if (e.type() == element_type::INT64) {
    const auto i = std::int64_t(e);
    if (i < lo || i > hi) giveUp();
    return static_cast<std::int32_t>(i);
  }
  if (e.type() == element_type::UINT64) {
    const auto u = std::uint64_t(e);
    if (u > std::uint64_t(hi)) giveUp();
    return static_cast<std::int32_t>(u);
  }
  // Not an integer. A number written 3.0 is a DOUBLE to simdjson and ends here too.
  giveUp();
}

// State of one reading. componentJson runs parallel to tree.objects, one entry per object at the
// same index, and its arrays point into the parsed document, which must stay alive until read
// returns.
struct Builder {
  ContentLoader& loader;
  const Registry& registry;
  ObjectTree tree;
  std::vector<std::optional<simdjson::dom::array>> componentJson;
  std::map<std::string, int, std::less<>> byPath;  // -2 marks a path of several objects
  std::map<std::string, int, std::less<>> byId;

  // Adds an object and its descendants in pre-order and returns its index. With root A holding B
  // and D, and B holding C, the indices are A 0, B 1, C 2, D 3, and A's children are 1 and 3.
  int add(element obj, const std::string& parentPath) {
    const Fields fields = fieldsOf(obj);
    const element* nameValue = member(fields, "name");
    if (!nameValue) giveUp();
    const std::string name(text(*nameValue));
    if (name.empty() || name.find('/') != std::string::npos) giveUp();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    const int index = static_cast<int>(tree.objects.size());
    tree.objects.emplace_back();
    componentJson.emplace_back();
    auto [it, fresh] = byPath.emplace(path, index);
    // Two siblings of one name are allowed; only a reference to their shared path gives up, in
    // findObject.
    if (!fresh) it->second = -2;

    // Children wait until all fields are read: adding one grows tree.objects, which could move the
    // object that `d` refers to.
    std::vector<element> children;
    for (const auto& [key, value] : fields) {
      ObjectDesc& d = tree.objects[index];
      if (key == "name") {
        d.name = name;
      } else if (key == "id") {
        // Unlike a path, an id may occur only once in the file, even if nothing refers to it.
        if (!byId.emplace(std::string(text(value)), index).second) giveUp();
      } else if (key == "tag") {
        d.tag = std::string(text(value));
      } else if (key == "layer") {
        d.layer = int32(value);
        if (d.layer < 0 || d.layer > 31) giveUp();
      } else if (key == "active") {
        if (value.get_bool().get(d.active)) giveUp();
      } else if (key == "position") {
        d.position = vec3(value);
      } else if (key == "rotation") {
        d.rotation = Quat::fromEulerDegrees(vec3(value));
      } else if (key == "scale") {
        d.scale = vec3(value);
      } else if (key == "components") {
        componentJson[index] = arrayOf(value);
      } else if (key == "children") {
        for (element c : arrayOf(value)) children.push_back(c);
      } else {
        giveUp();
      }
    }
    for (element c : children) {
      const int child = add(c, path);
      // The parent is looked up by index again, as the call to add may have moved the objects.
      tree.objects[index].children.push_back(child);
    }
    return index;
  }

  // "#door" is looked up as the id door, anything else as the full path from a root, such as
  // "A/B". An empty reference matches nothing, since names are never empty.
  int findObject(std::string_view ref) const {
    if (!ref.empty() && ref[0] == '#') {
      const auto it = byId.find(ref.substr(1));
      if (it == byId.end()) giveUp();
      return it->second;
    }
    const auto it = byPath.find(ref);
    if (it == byPath.end() || it->second == -2) giveUp();
    return it->second;
  }

  // Takes the first component, in file order, whose class prototype the field accepts. Every
  // object must already have its component classes, which the first component loop in read sees
  // to.
  DescRef findComponent(std::string_view ref, const FieldInfo& f) const {
    const int obj = findObject(ref);
    const auto& comps = tree.objects[obj].components;
    for (std::uint32_t slot = 0; slot < comps.size(); ++slot)
      if (f.accepts(*comps[slot].cls->prototype)) return {obj, slot};
    giveUp();
  }

  DescEvent event(element value) const {
    DescEvent out;
    for (element call : arrayOf(value)) {
      const Fields keys = fieldsOf(call);
      for (const auto& [key, v] : keys)
        if (key != "target" && key != "component" && key != "method" && key != "argument") giveUp();
      const element* target = member(keys, "target");
      const element* component = member(keys, "component");
      const element* method = member(keys, "method");
      if (!target || !component || !method) giveUp();
      const int obj = findObject(text(*target));
      const std::string_view cls = text(*component);
      const auto& comps = tree.objects[obj].components;
      std::optional<std::uint32_t> slot;
      // With several components of the named class on the target, the first one gets the call.
      for (std::uint32_t i = 0; i < comps.size() && !slot; ++i)
        if (comps[i].cls->name == cls) slot = i;
      if (!slot) giveUp();
      const MethodInfo* m = comps[*slot].cls->method(text(*method));
      if (!m) giveUp();
      std::optional<std::int32_t> argument;
      if (const element* a = member(keys, "argument")) argument = int32(*a);
      // An argument must be present exactly when the method takes an int; one too many gives up
      // just as a missing one does.
      if (m->takesInt != argument.has_value()) giveUp();
      out.push_back({{obj, *slot}, m, argument});
    }
    return out;
  }

  // Only a ContentError becomes giving up; other exceptions pass through to the caller of
  // readTreeQuickly.
  std::shared_ptr<const void> asset(const FieldInfo& f, element value) const {
    try {
      return f.loadAsset(loader, std::string(text(value)));
    } catch (const ContentError&) {
      giveUp();
    }
  }

  // The field kinds' forms (field_reading.h), read from simdjson's elements; any fault gives up.
  struct Values {
    Builder& b;
    bool isNull(element e) const { return e.is_null(); }
    bool boolean(element e) const {
      bool v = false;
      if (e.get_bool().get(v)) giveUp();
      return v;
    }
    // The pa:: prefix is needed: inside Values the plain name would find this member and call
    // itself.
    std::int32_t int32(element e) const { return pa::int32(e); }
    float number(element e, const char*) const { return pa::number(e); }
    std::string_view text(element e, const char*) const { return pa::text(e); }
    std::vector<float> numbers(element e, std::size_t lo, std::size_t hi, const char*) const {
      return pa::numbers(e, lo, hi);
    }
    simdjson::dom::array list(element e, const std::string&) const { return arrayOf(e); }
    // The slot has no meaning for an object reference and stays 0.
    DescRef object(std::string_view path) const { return {b.findObject(path), 0}; }
    DescRef component(std::string_view path, const FieldInfo& f) const {
      return b.findComponent(path, f);
    }
    TemplateRef templateFile(std::string_view name) const {
      try {
        return b.loader.loadTemplate(std::string(name));
      } catch (const ContentError&) {
        giveUp();
      }
    }
    DescEvent event(element e) const { return b.event(e); }
    std::shared_ptr<const void> asset(const FieldInfo& f, element e) const { return b.asset(f, e); }
  };

  DescValue field(const FieldInfo& f, element value) {
    Values values{*this};
    return readFieldValue(values, f, value);
  }

  void read(element doc) {
    const Fields top = fieldsOf(doc);
    // "objects" must be the only key at the top. Its list may be empty, which gives a tree without
    // roots.
    if (top.size() != 1 || top[0].first != "objects") giveUp();
    for (element obj : arrayOf(top[0].second)) tree.roots.push_back(add(obj, ""));

    // Components first, so that component references can be checked against their types.
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
      if (!componentJson[i]) continue;
      for (element c : *componentJson[i]) {
        const Fields keys = fieldsOf(c);
        const element* type = member(keys, "type");
        if (!type) giveUp();
        const ClassInfo* cls = registry.find(text(*type));
        if (!cls) giveUp();
        tree.objects[i].components.push_back({cls, {}});
      }
    }
    for (std::size_t i = 0; i < tree.objects.size(); ++i) {
      if (!componentJson[i]) continue;
      std::size_t slot = 0;
      for (element c : *componentJson[i]) {
        // The first loop pushed one component per array element, so counting through the same
        // array again meets the matching slot. No component is added here, so the reference stays
        // valid.
        ComponentDesc& cd = tree.objects[i].components[slot++];
        for (const auto& [key, value] : fieldsOf(c)) {
          // The class was already resolved from this key in the first loop.
          if (key == "type") continue;
          const FieldInfo* f = cd.cls->field(key);
          if (!f) giveUp();
          cd.fields.emplace_back(f, field(*f, value));
        }
      }
    }
  }
};

}  // namespace

std::optional<ObjectTree> readTreeQuickly(ContentLoader& loader, const Registry& registry,
                                          const std::string& text, const std::string& file) {
  // Escapes are left to the full check, which is strict about lone surrogates.
  if (text.find("\\u") != std::string::npos) return std::nullopt;
  // Nesting is refused where the full check refuses it, by the same count.
  if (jsonNestingDepth(text, kMaxContentDepth) > kMaxContentDepth) return std::nullopt;
  // A parser of its own: a template named in this file is read while these elements are still
  // in use. Its buffers go with the call, so a large file leaves no memory behind.
  simdjson::dom::parser parser;
  // Elements refer to the parser's memory, so the parser is declared before both `doc` and the
  // Builder and outlives them.
  element doc;
  // Text with room after it (as the content loader reads files) is parsed where it lies.
  if (parser.parse(text).get(doc)) return std::nullopt;
  try {
    Builder b{loader, registry, {}, {}, {}, {}};
    b.tree.file = file;
    b.read(doc);
    // A member of a local is not moved by a plain return, so without std::move the whole tree
    // would be copied.
    return std::move(b.tree);
  } catch (const GiveUp&) {
    return std::nullopt;
  }
}

}  // namespace pa

#else

namespace pa {

// Without the fast parser every file goes to the full check.
std::optional<ObjectTree> readTreeQuickly(ContentLoader&, const Registry&, const std::string&,
                                          const std::string&) {
  return std::nullopt;
}

}  // namespace pa

#endif
