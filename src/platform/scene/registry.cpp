/*
 * Finds classes by name, and fields, methods and operations within a class, and supplies wording
 * for messages. Each ClassInfo sits behind its own unique_ptr, so pointers from Registry::find()
 * stay valid while more classes are added. Pointers to a field, method or operation lead into the
 * class's vectors, so they hold only once its ClassBuilder has added its last entry.
 */
#include "platform/scene/registry.h"

#include <cxxabi.h>  // Required for: abi::__cxa_demangle()

#include <cstdlib>
#include <stdexcept>

namespace pa {

const char* fieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "a boolean";
    case FieldKind::Int:
      return "a 32-bit integer";
    case FieldKind::Float:
      return "a number";
    case FieldKind::String:
      return "a string";
    case FieldKind::Vec2:
      return "an [x, y] array";
    case FieldKind::Vec3:
      return "an [x, y, z] array";
    case FieldKind::Color:
      return "an [r, g, b, a] array";
    case FieldKind::Object:
      return "an object path";
    case FieldKind::ObjectList:
      return "a list of object paths";
    case FieldKind::Component:
      return "an object path to a component";
    case FieldKind::ComponentList:
      return "a list of object paths to components";
    case FieldKind::Template:
      return "a template file name";
    case FieldKind::Paths:
      return "a list of paths of [x, y] points";
    case FieldKind::Event:
      return "a list of calls {\"target\", \"component\", \"method\", \"argument\"}";
    case FieldKind::Asset:
      return "an asset file name";
    case FieldKind::AssetList:
      return "a list of asset file names";
  }
  return "a value";
}

std::string readableTypeName(const std::type_info& type) {
  int status = 0;
  // Given no buffer, the call allocates the name with malloc, hence the std::free below. On
  // failure the raw type name is used.
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type.name();
  std::free(name);
  // Only a leading namespace is cut: "pa::Button" becomes "Button", but a "pa::" inside template
  // arguments stays.
  if (out.rfind("pa::", 0) == 0) out.erase(0, 4);
  return out;
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
  for (const auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view n) const {
  for (const auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

const ClassOperation* ClassInfo::operation(std::string_view n) const {
  for (const auto& o : operations)
    if (o.name == n) return &o;
  return nullptr;
}

void Registry::insert(std::string name, std::unique_ptr<ClassInfo> info) {
  // The name is copied into the map rather than moved, because the message still needs it.
  if (!classes_.emplace(name, std::move(info)).second)
    throw std::logic_error("class registered twice: " + name);
}

// The map's std::less<> lets a string_view be looked up without building a std::string.
const ClassInfo* Registry::find(std::string_view name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, info] : classes_) out.push_back(name);
  return out;
}

}  // namespace pa
