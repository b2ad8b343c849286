// Object descriptions: what a scene file or a template file says, checked and ready to build.
//
// A scene is a list of root object descriptions; a template is one root description that the
// game copies at run time (an edge effect, a category button). Descriptions hold registry
// pointers and resolved reference indices, so building one never fails.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace pa {

struct ClassInfo;
struct FieldInfo;
struct ObjectTemplate;

// A reference inside a description: the index of an object in the same description (pre-order)
// and, for component references, the component's slot on it.
struct DescRef {
  int object = -1;
  std::uint32_t slot = 0;
};

using Paths = std::vector<std::vector<Vec2>>;

struct MethodInfo;
struct ClassOperation;
// A designer-bound call in a description: the target component and the method to call.
struct DescCall {
  DescRef target;
  const MethodInfo* method = nullptr;
  std::optional<std::int32_t> argument;
  const ClassOperation* operation = nullptr;  // instead of a target and a method
};
using DescEvent = std::vector<DescCall>;
using TemplateRef = std::shared_ptr<const ObjectTemplate>;

using DescValue =
    std::variant<bool, std::int32_t, float, std::string, Vec2, Vec3, Color, DescRef,
                 std::vector<DescRef>, TemplateRef, Paths, DescEvent, std::shared_ptr<const void>,
                 std::vector<std::shared_ptr<const void>>>;

struct ComponentDesc {
  const ClassInfo* cls = nullptr;
  std::vector<std::pair<const FieldInfo*, DescValue>> fields;
};

// What an object is made from, the way a file describes it: the world sets it in one go
// (World::createObject), before any of the object's components exists.
struct ObjectDef {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};
};

struct ObjectDesc : ObjectDef {
  std::vector<ComponentDesc> components;
  std::vector<int> children;  // indices into the description's object list
};

// A tree of object descriptions in pre-order: objects[0] is the first root.
struct ObjectTree {
  std::string file;  // where it came from, for messages
  std::vector<ObjectDesc> objects;
  std::vector<int> roots;
};

struct ObjectTemplate {
  ObjectTree tree;  // exactly one root
  Vec3 position() const { return tree.objects.at(0).position; }
  Quat rotation() const { return tree.objects.at(0).rotation; }
};

}  // namespace pa
