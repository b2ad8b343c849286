/*
 * Loads scenes and templates from the content folder into object trees, checking every name,
 * reference and value on the way. A file is read as text, tried with the quick reader and, if that
 * gives no tree, parsed and checked in full so that a fault is reported with its place. Fields
 * that name templates or assets lead back into the loader, so loads nest; the stack of files being
 * read, reading_, is what detects cycles and overlong chains. Finished scenes and templates are
 * cached by file name and shared.
 */
#include "platform/scene/content_loader.h"

#include <algorithm>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/whole_file.h"
#include "platform/scene/content_json.h"
#include "platform/scene/fast_tree_reader.h"
#include "platform/scene/field_reading.h"
#include "platform/scene/registry.h"

namespace pa {

using nlohmann::json;

namespace {

// Where in a file a fault is, built up as the check descends.
struct Where {
  std::string file;
  // The object's full path; this and the two parts below stay empty until the check has descended
  // that far, and fail leaves empty parts out.
  std::string object;
  std::string component;
  std::string field;

  // Builds a message such as: a.json: object "Board/Piece": component C: field "f": expected true
  // or false, got 3. It never returns, so callers go on as if their check had held.
  [[noreturn]] void fail(const std::string& what) const {
    std::string msg = file;
    if (!object.empty()) msg += ": object \"" + object + "\"";
    if (!component.empty()) msg += ": component " + component;
    if (!field.empty()) msg += ": field \"" + field + "\"";
    throw ContentError(msg + ": " + what);
  }
};

float number(const json& v, const Where& w, const char* what) {
  if (!v.is_number()) w.fail(std::string("expected ") + what + ", got " + quoteJson(v));
  // Unsigned is asked first because nlohmann counts an unsigned number as an integer too, and a
  // value above the int64 range would wrap if it were read as signed.
  const std::optional<float> f = v.is_number_unsigned()  ? contentFloat(v.get<std::uint64_t>())
                                 : v.is_number_integer() ? contentFloat(v.get<std::int64_t>())
                                                         : contentFloat(v.get<double>());
  if (!f) w.fail(std::string("expected ") + what + ", got " + quoteJson(v) + ", too large");
  return *f;
}

std::vector<float> numbers(const json& v, std::size_t minCount, std::size_t maxCount,
                           const Where& w, const char* what) {
  // The count is checked before any element is read, so a caller may index the result up to
  // minCount - 1 without looking at its size.
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
    w.fail(std::string("expected ") + what + ", got " + quoteJson(v));
  std::vector<float> out;
  for (const auto& e : v) out.push_back(number(e, w, what));
  return out;
}

Vec3 vec3(const json& v, const Where& w) {
  auto n = numbers(v, 3, 3, w, "an [x, y, z] array");
  return {n[0], n[1], n[2]};
}

std::int32_t int32(const json& v, const Where& w) {
  if (!v.is_number_integer()) w.fail("expected a 32-bit integer, got " + quoteJson(v));
  const auto i = v.get<std::int64_t>();
  // The unsigned value is tested by itself because the signed copy above may have wrapped:
  // 18446744073709551615 reads as -1 there and would pass the range check below.
  if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
    w.fail("integer out of 32-bit range: " + quoteJson(v));
  if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max())
    w.fail("integer out of 32-bit range: " + quoteJson(v));
  return static_cast<std::int32_t>(i);
}

// Returns a reference into the document, not a copy, so it holds only as long as the JSON value
// does.
const std::string& text(const json& v, const Where& w, const char* what) {
  if (!v.is_string()) w.fail(std::string("expected ") + what + ", got " + quoteJson(v));
  return v.get_ref<const std::string&>();
}

// The objects of one file, with their paths for reference lookup.
struct TreeBuilder {
  ObjectTree tree;
  // Runs parallel to tree.objects, as componentJson does: entry i of each belongs to object i.
  std::vector<std::string> paths;
  std::vector<const json*> componentJson;  // per object: its "components" array or null
  std::map<std::string, int> byPath;       // -2 marks a path that names several objects
  // Ids are stored without the '#' that marks them in a reference.
  std::map<std::string, int> byId;

  // Adds an object and then its descendants, and returns its index. An object is numbered before
  // its children, so Board with children A (itself with a child X) and B gives Board 0, A 1, X 2,
  // B 3. Components are only noted here; parseJson reads them once all objects are known.
  int add(const json& obj, const std::string& parentPath, const Where& where) {
    Where w = where;
    if (!obj.is_object()) w.fail("an object must be a JSON object, got " + quoteJson(obj));
    if (!obj.contains("name")) w.fail("an object without a \"name\"");
    const std::string name = text(obj["name"], w, "a string name");
    // A '/' in a name would make it look like a step in a path, and paths are how references find
    // objects.
    if (name.empty() || name.find('/') != std::string::npos)
      w.fail("object name \"" + name + "\" must be non-empty and free of '/'");
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    w.object = path;

    const int index = static_cast<int>(tree.objects.size());
    tree.objects.emplace_back();
    paths.push_back(path);
    componentJson.push_back(nullptr);
    auto [it, fresh] = byPath.emplace(path, index);
    // Two objects may share a path as long as nothing refers to them by it; findObject fails on
    // the mark.
    if (!fresh) it->second = -2;

    // Children wait until all keys are read. Adding one grows tree.objects, which may move its
    // elements and leave the reference d below dangling.
    std::vector<const json*> children;
    for (const auto& [key, value] : obj.items()) {
      ObjectDesc& d = tree.objects[index];
      if (key == "name") {
        d.name = name;
      } else if (key == "id") {
        const std::string& id = text(value, w, "a string id");
        // Unlike a path, an id must be unique even if nothing refers to it.
        if (!byId.emplace(id, index).second) w.fail("id \"" + id + "\" is used twice");
      } else if (key == "tag") {
        d.tag = text(value, w, "a string tag");
      } else if (key == "layer") {
        d.layer = int32(value, w);
        if (d.layer < 0 || d.layer > 31) w.fail("layer must be from 0 to 31");
      } else if (key == "active") {
        if (!value.is_boolean()) w.fail("\"active\" must be true or false");
        d.active = value.get<bool>();
      } else if (key == "position") {
        d.position = vec3(value, w);
      } else if (key == "rotation") {
        d.rotation = Quat::fromEulerDegrees(vec3(value, w));
      } else if (key == "scale") {
        d.scale = vec3(value, w);
      } else if (key == "components") {
        if (!value.is_array()) w.fail("\"components\" must be an array");
        // Points into the parsed document, which must therefore outlive this builder's use of it.
        componentJson[index] = &value;
      } else if (key == "children") {
        if (!value.is_array()) w.fail("\"children\" must be an array");
        for (const auto& c : value) children.push_back(&c);
      } else {
        w.fail("unknown key \"" + key + "\"");
      }
    }
    for (const json* c : children) {
      // The index is taken into a variable first: add may reallocate tree.objects, so the parent
      // must be looked up again only after it returns.
      const int child = add(*c, path, w);
      tree.objects[index].children.push_back(child);
    }
    return index;
  }

  // Resolves "#id" through byId and anything else as a full path from a root, such as
  // "Board/Piece". A reference that starts with '#' is never tried as a path.
  int findObject(const std::string& ref, const Where& w) const {
    if (!ref.empty() && ref[0] == '#') {
      auto it = byId.find(ref.substr(1));
      if (it == byId.end())
        w.fail("dangling reference: no object with id \"" + ref.substr(1) + "\"");
      return it->second;
    }
    auto it = byPath.find(ref);
    if (it == byPath.end()) w.fail("dangling reference: no object at path \"" + ref + "\"");
    if (it->second == -2)
      w.fail("reference \"" + ref +
             "\" is ambiguous: several objects have that path; give one an id");
    return it->second;
  }

  // [{"target": path, "component": class, "method": name, "argument": n}, ...]: the method
  // must exist on that class, and take an integer exactly when an argument is given. A call
  // {"class": class, "method": name} is a class-level operation of that class instead.
  DescEvent event(const json& value, const Where& w, const Registry& registry) const {
    if (!value.is_array()) w.fail(std::string("expected ") + fieldKindName(FieldKind::Event));
    DescEvent out;
    for (const auto& call : value) {
      if (!call.is_object()) w.fail("each call must be an object");
      const bool classLevel = call.contains("class");
      // "method" and "argument" fit both forms, and the remaining keys belong to one form each. A
      // call with both "class" and "target" counts as class-level, so its "target" is refused as
      // unknown.
      for (const auto& [key, v] : call.items())
        if (key != "method" && key != "argument" &&
            (classLevel ? key != "class" : key != "target" && key != "component"))
          w.fail("unknown key \"" + key + "\" in a" + (classLevel ? " class-level" : "") + " call");
      if (classLevel) {
        out.push_back(operationCall(call, w, registry));
        continue;
      }
      for (const char* key : {"target", "component", "method"})
        if (!call.contains(key)) w.fail(std::string("a call needs \"") + key + "\"");
      const std::string& target = text(call["target"], w, "an object path");
      const std::string& cls = text(call["component"], w, "a class name");
      const std::string& method = text(call["method"], w, "a method name");
      // The target's component list must be complete by now, which is why parseJson reads fields
      // only after it has filled in every object's components.
      const int obj = findObject(target, w);
      const auto& comps = tree.objects[obj].components;
      std::optional<std::uint32_t> slot;
      // The first component of that class wins when the object has several; a call cannot name a
      // later one.
      for (std::uint32_t i = 0; i < comps.size() && !slot; ++i)
        if (comps[i].cls->name == cls) slot = i;
      if (!slot) w.fail("object \"" + target + "\" has no component " + cls);
      const MethodInfo* m = comps[*slot].cls->method(method);
      if (!m) w.fail(cls + " has no method \"" + method + "\" to call");
      std::optional<std::int32_t> argument;
      if (call.contains("argument")) argument = int32(call["argument"], w);
      // Both directions are checked, so the presence of an argument in a finished call always
      // agrees with the method's takesInt.
      if (m->takesInt && !argument) w.fail(cls + "." + method + " needs an integer \"argument\"");
      if (!m->takesInt && argument) w.fail(cls + "." + method + " takes no argument");
      out.push_back({{obj, *slot}, m, argument});
    }
    return out;
  }

  // Looks the class up in the registry, not in the tree, so the class need not be attached to any
  // object in the file. The result has an empty target and a null method; op says what to call.
  DescCall operationCall(const json& call, const Where& w, const Registry& registry) const {
    if (!call.contains("method")) w.fail("a call needs \"method\"");
    const std::string& cls = text(call["class"], w, "a class name");
    const std::string& name = text(call["method"], w, "an operation name");
    const ClassInfo* info = registry.find(cls);
    if (!info) w.fail("unknown class \"" + cls + "\" in a call");
    const ClassOperation* op = info->operation(name);
    if (!op) w.fail(cls + " has no class-level operation \"" + name + "\" to call");
    std::optional<std::int32_t> argument;
    if (call.contains("argument")) argument = int32(call["argument"], w);
    if (op->takesInt && !argument) w.fail(cls + "." + name + " needs an integer \"argument\"");
    if (!op->takesInt && argument) w.fail(cls + "." + name + " takes no argument");
    return {{}, nullptr, argument, op};
  }

  DescRef findComponent(const std::string& ref, const FieldInfo& f, const Where& w) const {
    const int obj = findObject(ref, w);
    const auto& comps = tree.objects[obj].components;
    // Tests each component's prototype against the field's type and takes the lowest matching
    // slot, so the order of components in the file decides between two that fit.
    for (std::uint32_t slot = 0; slot < comps.size(); ++slot)
      if (f.accepts(*comps[slot].cls->prototype)) return {obj, slot};
    w.fail("object \"" + ref + "\" has no component of type " + f.acceptsName);
  }
};

}  // namespace

ContentLoader::ContentLoader(const Registry& registry, std::filesystem::path root)
    : registry_(registry), root_(std::move(root)) {}

// Joins the file to the root and checks by text alone that it stays below. With root "content",
// "templates/../scenes/a.json" becomes "content/scenes/a.json" and passes, while "a/../../x"
// becomes "x", which is "../x" seen from the root, and is refused. The context only starts the
// error message.
std::filesystem::path ContentLoader::resolve(const std::string& file,
                                             const std::string& context) const {
  const std::filesystem::path rel(file);
  if (file.empty() || rel.is_absolute())
    throw ContentError(context + ": \"" + file + "\" must be a path inside the content folder");
  const auto full = (root_ / rel).lexically_normal();
  const auto back = full.lexically_relative(root_.lexically_normal());
  // An empty result means that no relative path leads from the root to the file.
  if (back.empty() || *back.begin() == "..")
    throw ContentError(context + ": \"" + file + "\" climbs out of the content folder");
  return full;
}

namespace {
constexpr std::size_t kTextPadding = 64;  // what a vectorised parser may read past the end
}  // namespace

std::string ContentLoader::readText(const std::string& file, const std::string& context) const {
  const auto path = resolve(file, context);
  // Room after the text lets the quick reading parse it where it lies.
  std::optional<std::string> text = readWholeFile(path, kTextPadding);
  if (!text) {
    // errno is turned into text at once, before the work of building the message can overwrite it.
    const std::string why = readFailure(errno);
    throw ContentError(context + ": cannot read \"" + file + "\": " + why + " (" + path.string() +
                       ")");
  }
  // Moved because a copy need not keep the spare room after the text.
  return std::move(*text);
}

namespace {

// Adds `file` to the files being read for as long as it is read.
class Reading {
 public:
  Reading(std::vector<std::string>& files, const std::string& file) : files_(files) {
    files_.push_back(file);
  }
  // Popping in the destructor keeps the stack right when a read ends by an exception. Nested reads
  // end before the one that started them, so the last entry is this one's.
  ~Reading() { files_.pop_back(); }
  // A copy would pop a second entry.
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

 private:
  std::vector<std::string>& files_;
};

}  // namespace

// Returns the cached tree if there is one. A scene that fails throws before it is stored, so the
// next call reads its file afresh.
std::shared_ptr<const ObjectTree> ContentLoader::loadScene(const std::string& file) {
  if (auto it = scenes_.find(file); it != scenes_.end()) return it->second;
  // A template that failed may have been mended since the last load.
  if (reading_.empty()) failedTemplates_.clear();
  // The scene goes on the stack too, so it is the front entry while its templates load.
  Reading reading(reading_, file);
  auto tree = std::make_shared<const ObjectTree>(parseTree(readText(file, file), file));
  scenes_.emplace(file, tree);
  return tree;
}

// Answers from the finished templates, then from the recorded failures, and only then reads the
// file. Asking again for a failed template rethrows the stored error without another read.
TemplateRef ContentLoader::loadTemplate(const std::string& file) {
  if (auto it = templates_.find(file); it != templates_.end()) return it->second;
  if (auto it = failedTemplates_.find(file); it != failedTemplates_.end())
    std::rethrow_exception(it->second);
  // A template enters templates_ only once it is fully read, so one that is still being read is
  // found here instead. If A names B and B names A, the second request for A ends here rather than
  // recursing without end.
  if (std::find(reading_.begin(), reading_.end(), file) != reading_.end())
    throw ContentError(file + ": template refers to itself through its fields");
  try {
    return readTemplate(file);
  } catch (const ContentError&) {
    // The template's users fail in turn as the error passes up through them, and each template on
    // the way is recorded with its own message.
    failedTemplates_.emplace(file, std::current_exception());
    throw;
  }
}

TemplateRef ContentLoader::readTemplate(const std::string& file) {
  // Checked before this file is pushed. The stack holds the file that started the load as well, so
  // with a limit of 3 a scene and three templates make 4 entries, and a fourth template is
  // refused.
  if (reading_.size() > static_cast<std::size_t>(kMaxTemplateChain)) failChainTooDeep(file);
  Reading reading(reading_, file);
  ObjectTree tree = parseTree(readText(file, file), file);
  if (tree.roots.size() != 1)
    throw ContentError(file + ": a template must have exactly one root object, it has " +
                       std::to_string(tree.roots.size()));
  auto t = std::make_shared<ObjectTemplate>();
  t->tree = std::move(tree);
  // Stored only after the parse and the root check; the cycle test in loadTemplate relies on
  // unfinished templates being absent here.
  templates_.emplace(file, t);
  return t;
}

// Expects a non-empty stack, which the check in readTemplate guarantees.
void ContentLoader::failChainTooDeep(const std::string& file) const {
  // The front entry is left out because the message already begins with it.
  std::vector<std::string> chain(reading_.begin() + 1, reading_.end());
  chain.push_back(file);
  // The first templates and the last say where the chain starts and where it was cut.
  std::string names;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    // Up to 7 names are listed in full. With 10, names 0 to 2 are followed by "(4 more)", and i
    // jumps to 6 so that the loop's increment goes on with 7, 8 and 9.
    if (i == 3 && chain.size() > 7) {
      names += " -> ... (" + std::to_string(chain.size() - 6) + " more)";
      i = chain.size() - 4;
      continue;
    }
    names += (i ? " -> " : "") + chain[i];
  }
  throw TemplateChainError(reading_.front() + ": templates name templates more than " +
                           std::to_string(kMaxTemplateChain) + " deep: " + names);
}

ObjectTree ContentLoader::parseTree(const std::string& textIn, const std::string& file) {
  // No tree from the quick reader is not yet an error: the full check below decides, and either
  // builds the tree or throws with the place of the fault.
  if (auto tree = readTreeQuickly(*this, registry_, textIn, file)) return std::move(*tree);
  return checkTree(textIn, file);
}

// Takes the full path directly, without trying the quick reader.
ObjectTree ContentLoader::checkTree(const std::string& textIn, const std::string& file) {
  return parseJson(parseContentJson(textIn, file), file);
}

namespace {

// The field kinds' forms (field_reading.h), read from nlohmann's document; a fault is named
// with where it is.
struct FullValues {
  // These are borrowed from parseJson while it reads one field; w already names the object,
  // component and field, so a fault needs only to say what is wrong.
  TreeBuilder& b;
  const Where& w;
  ContentLoader& loader;
  const Registry& registry;

  bool isNull(const json& v) const { return v.is_null(); }
  bool boolean(const json& v) const {
    if (!v.is_boolean()) w.fail("expected true or false, got " + quoteJson(v));
    return v.get<bool>();
  }
  std::int32_t int32(const json& v) const { return pa::int32(v, w); }
  float number(const json& v, const char* what) const { return pa::number(v, w, what); }
  const std::string& text(const json& v, const char* what) const { return pa::text(v, w, what); }
  std::vector<float> numbers(const json& v, std::size_t lo, std::size_t hi,
                             const char* what) const {
    return pa::numbers(v, lo, hi, w, what);
  }
  // The caller words the whole fault, as only it knows what the list should hold.
  const json& list(const json& v, const std::string& fault) const {
    if (!v.is_array()) w.fail(fault);
    return v;
  }
  DescRef object(const std::string& path) const { return {b.findObject(path, w), 0}; }
  DescRef component(const std::string& path, const FieldInfo& f) const {
    return b.findComponent(path, f, w);
  }
  // Loads the named template in the middle of reading this file. That file gets its own
  // TreeBuilder, so the two reads share only the loader's stack and caches.
  TemplateRef templateFile(const std::string& name) const {
    try {
      return loader.loadTemplate(name);
    } catch (const TemplateChainError&) {
      // Passed on as it is, since its message already lists the chain; wrapping it would add a
      // prefix at each level.
      throw;
    } catch (const ContentError& e) {
      // Puts the place of the use before the template's own message, so the text leads from the
      // outer file to the inner fault.
      w.fail(std::string("template \"") + name + "\" failed: " + e.what());
    }
  }
  DescEvent event(const json& v) const { return b.event(v, w, registry); }
  std::shared_ptr<const void> asset(const FieldInfo& f, const json& v) const {
    const std::string& name = text(v, "an asset file name");
    try {
      return f.loadAsset(loader, name);
    } catch (const ContentError& e) {
      w.fail(std::string("asset \"") + name + "\" failed: " + e.what());
    }
  }
};

}  // namespace

// Builds the tree in three passes: objects, then the classes of their components, then field
// values. A field may refer to an object or component that comes later in the file, so the earlier
// passes must have covered the whole file first.
ObjectTree ContentLoader::parseJson(const json& doc, const std::string& file) {
  Where top{file, {}, {}, {}};
  if (!doc.is_object()) top.fail("the file must hold a JSON object with \"objects\"");
  for (const auto& [key, value] : doc.items())
    if (key != "objects") top.fail("unknown key \"" + key + "\" at the top level");
  // The contains test comes first because operator[] on a const json must not be given a missing
  // key.
  if (!doc.contains("objects") || !doc["objects"].is_array())
    top.fail("\"objects\" must be an array of objects");

  TreeBuilder b;
  b.tree.file = file;
  for (const auto& obj : doc["objects"]) b.tree.roots.push_back(b.add(obj, "", top));

  // Components first, so that component references can be checked against their types.
  for (std::size_t i = 0; i < b.tree.objects.size(); ++i) {
    if (!b.componentJson[i]) continue;
    Where w{file, b.paths[i], {}, {}};
    for (const auto& c : *b.componentJson[i]) {
      if (!c.is_object() || !c.contains("type"))
        w.fail("a component must be an object with a \"type\"");
      const std::string& type = text(c["type"], w, "a class name");
      const ClassInfo* cls = registry_.find(type);
      if (!cls) w.fail("unknown component \"" + type + "\"");
      // Each array element adds one entry or throws, so a component's slot equals its position in
      // the "components" array.
      b.tree.objects[i].components.push_back({cls, {}});
    }
  }

  for (std::size_t i = 0; i < b.tree.objects.size(); ++i) {
    if (!b.componentJson[i]) continue;
    std::size_t slot = 0;
    for (const auto& c : *b.componentJson[i]) {
      // Steps through the slots in the same order as the pass above filled them, so cd is the
      // entry made from c.
      ComponentDesc& cd = b.tree.objects[i].components[slot++];
      Where w{file, b.paths[i], cd.cls->name, {}};
      for (const auto& [key, value] : c.items()) {
        if (key == "type") continue;
        // Set before the lookup, so that an unknown field is named in the error as well.
        w.field = key;
        const FieldInfo* f = cd.cls->field(key);
        if (!f) w.fail("unknown field");
        FullValues values{b, w, *this, registry_};
        DescValue v = readFieldValue(values, *f, value);
        // Fields are stored in the sorted order of their keys, which is how nlohmann's default
        // object keeps them, not in the order of the file.
        cd.fields.emplace_back(f, std::move(v));
      }
    }
  }
  // A member of a local is not moved on return by itself; without std::move the whole tree would
  // be copied.
  return std::move(b.tree);
}

}  // namespace pa
