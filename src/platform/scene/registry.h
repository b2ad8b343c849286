// The registry: from a class name in a scene file to a factory, its settable fields and the
// methods that designer data may call by name.
//
// A role that the game gives many names (a piece class per country and board) is one C++
// class registered many times, each row with its own factory parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/object_ref.h"
#include "platform/scene/asset.h"
#include "platform/scene/bound_event.h"
#include "platform/scene/component.h"
#include "platform/scene/content_loader.h"
#include "platform/scene/object_template.h"

namespace pa {

class ContentLoader;
class Runtime;
class World;

enum class FieldKind {
  Bool,
  Int,
  Float,
  String,
  Vec2,
  Vec3,
  Color,
  Object,         // an object path in the same file
  ObjectList,     // a list of object paths
  Component,      // an object path; the first component of the field's type on it
  ComponentList,  // a list of such paths
  Template,       // a template file, relative to the content folder
  Paths,          // a list of closed paths of [x, y] points
  Event,          // designer-bound calls: [{"target", "component", "method", "argument"}]
  Asset,          // a sound, video, sprite or other asset file, relative to the content folder
  AssetList,      // a list of such files
};

const char* fieldKindName(FieldKind kind);
// A readable C++ type name, for messages about component references.
std::string readableTypeName(const std::type_info& type);

// A resolved value, as the factory-built component receives it.
struct ComponentHandle {
  ObjectRef object;
  std::uint32_t slot = 0;
};
using FieldValue =
    std::variant<bool, std::int32_t, float, std::string, Vec2, Vec3, Color, ObjectRef,
                 std::vector<ObjectRef>, ComponentHandle, std::vector<ComponentHandle>, TemplateRef,
                 Paths, BoundEvent, std::shared_ptr<const void>,
                 std::vector<std::shared_ptr<const void>>>;

struct FieldInfo {
  std::string name;
  FieldKind kind;
  // For component references: whether a component is of the field's type.
  std::function<bool(const Component&)> accepts;
  std::string acceptsName;  // the C++ type a component reference expects, for messages
  // For assets: loads (or finds in the cache) the file; throws ContentError.
  std::function<std::shared_ptr<const void>(ContentLoader&, const std::string&)> loadAsset;
  std::function<void(Component&, const FieldValue&)> assign;
};

struct MethodInfo {
  std::string name;
  bool takesInt = false;
  std::function<void(Component&, std::int32_t)> call;
};

// A class-level operation: called on the runtime, with no object of the class needed.
struct ClassOperation {
  std::string name;
  bool takesInt = false;
  std::function<void(Runtime&, std::int32_t)> call;
};

struct ClassInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<ClassOperation> operations;
  // One instance, never part of a scene: lets the scene check test a component reference's
  // type before anything is built.
  std::unique_ptr<Component> prototype;

  const FieldInfo* field(std::string_view n) const;
  const MethodInfo* method(std::string_view n) const;
  const ClassOperation* operation(std::string_view n) const;
};

namespace detail {
template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldTraits<std::int32_t> {
  static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldTraits<Vec2> {
  static constexpr FieldKind kind = FieldKind::Vec2;
};
template <>
struct FieldTraits<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
};
template <>
struct FieldTraits<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
};
template <>
struct FieldTraits<ObjectRef> {
  static constexpr FieldKind kind = FieldKind::Object;
};
template <>
struct FieldTraits<std::vector<ObjectRef>> {
  static constexpr FieldKind kind = FieldKind::ObjectList;
};
template <>
struct FieldTraits<TemplateRef> {
  static constexpr FieldKind kind = FieldKind::Template;
};
template <>
struct FieldTraits<Paths> {
  static constexpr FieldKind kind = FieldKind::Paths;
};
template <>
struct FieldTraits<BoundEvent> {
  static constexpr FieldKind kind = FieldKind::Event;
};
template <AssetType T>
struct FieldTraits<std::shared_ptr<const T>> {
  static constexpr FieldKind kind = FieldKind::Asset;
  using Target = T;
};
template <AssetType T>
struct FieldTraits<std::vector<std::shared_ptr<const T>>> {
  static constexpr FieldKind kind = FieldKind::AssetList;
  using Target = T;
};
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr FieldKind kind = FieldKind::Component;
  using Target = T;
};
template <class T>
struct FieldTraits<std::vector<Ref<T>>> {
  static constexpr FieldKind kind = FieldKind::ComponentList;
  using Target = T;
};
}  // namespace detail

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class M, class C>
  requires std::is_base_of_v<C, T> ClassBuilder& field(std::string name, M C::*member) {
    using Traits = detail::FieldTraits<M>;
    FieldInfo f;
    f.name = std::move(name);
    f.kind = Traits::kind;
    if constexpr (Traits::kind == FieldKind::Component) {
      using Target = typename Traits::Target;
      f.accepts = [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; };
      f.acceptsName = readableTypeName(typeid(Target));
      f.assign = [member](Component& c, const FieldValue& v) {
        const auto& h = std::get<ComponentHandle>(v);
        static_cast<T&>(c).*member = Ref<Target>{h.object, h.slot};
      };
    } else if constexpr (Traits::kind == FieldKind::ComponentList) {
      using Target = typename Traits::Target;
      f.accepts = [](const Component& c) { return dynamic_cast<const Target*>(&c) != nullptr; };
      f.acceptsName = readableTypeName(typeid(Target));
      f.assign = [member](Component& c, const FieldValue& v) {
        auto& out = static_cast<T&>(c).*member;
        out.clear();
        for (const auto& h : std::get<std::vector<ComponentHandle>>(v))
          out.push_back(Ref<Target>{h.object, h.slot});
      };
    } else if constexpr (Traits::kind == FieldKind::Asset || Traits::kind == FieldKind::AssetList) {
      using Target = typename Traits::Target;
      f.acceptsName = readableTypeName(typeid(Target));
      f.loadAsset = [](ContentLoader& content, const std::string& file) {
        return std::shared_ptr<const void>(content.loadAsset<Target>(file));
      };
      if constexpr (Traits::kind == FieldKind::Asset) {
        f.assign = [member](Component& c, const FieldValue& v) {
          static_cast<T&>(c).*member =
              std::static_pointer_cast<const Target>(std::get<std::shared_ptr<const void>>(v));
        };
      } else {
        f.assign = [member](Component& c, const FieldValue& v) {
          auto& out = static_cast<T&>(c).*member;
          out.clear();
          for (const auto& a : std::get<std::vector<std::shared_ptr<const void>>>(v))
            out.push_back(std::static_pointer_cast<const Target>(a));
        };
      }
    } else {
      f.assign = [member](Component& c, const FieldValue& v) {
        static_cast<T&>(c).*member = std::get<M>(v);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C>
  requires std::is_base_of_v<C, T> ClassBuilder& method(std::string name, void (C::*fn)()) {
    info_.methods.push_back(
        {std::move(name), false, [fn](Component& c, std::int32_t) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  template <class C>
  requires std::is_base_of_v<C, T> ClassBuilder& method(std::string name, void (C::*fn)(int)) {
    info_.methods.push_back({std::move(name), true,
                             [fn](Component& c, std::int32_t a) { (static_cast<T&>(c).*fn)(a); }});
    return *this;
  }
  ClassBuilder& operation(std::string name, void (*fn)(Runtime&)) {
    info_.operations.push_back(
        {std::move(name), false, [fn](Runtime& runtime, std::int32_t) { fn(runtime); }});
    return *this;
  }
  ClassBuilder& operation(std::string name, void (*fn)(Runtime&, int)) {
    info_.operations.push_back(
        {std::move(name), true, [fn](Runtime& runtime, std::int32_t a) { fn(runtime, a); }});
    return *this;
  }

 private:
  ClassInfo& info_;
};

class Registry {
 public:
  // Registers `name`, built with T's default constructor.
  template <class T>
  ClassBuilder<T> add(std::string name) {
    return add<T>(std::move(name), [] { return std::make_unique<T>(); });
  }
  // Registers `name`; `factory` builds one instance with this row's parameters.
  template <class T>
  ClassBuilder<T> add(std::string name, std::function<std::unique_ptr<T>()> factory) {
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->create = [factory] { return std::unique_ptr<Component>(factory()); };
    info->prototype = info->create();
    ClassInfo& ref = *info;
    insert(std::move(name), std::move(info));
    return ClassBuilder<T>(ref);
  }

  const ClassInfo* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  void insert(std::string name, std::unique_ptr<ClassInfo> info);
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
};

}  // namespace pa
