// Reads scene and template files (JSON) and checks them against the registry.
//
// Every fault in a file is a ContentError whose message names the file, the object path, the
// component and the field, so that a designer can find it. Nothing is built from a file that
// failed its check. Template files are read once and shared; one that failed is not read again
// while the same scene loads, so a chain of templates costs one reading of each. Templates may
// name templates at most kMaxTemplateChain deep below the file that starts the chain.
#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/content_error.h"
#include "platform/scene/object_template.h"

namespace pa {

class Registry;
struct FieldInfo;

// A chain of templates, each naming the next, longer than kMaxTemplateChain. Its one line names
// the chain already, so it is passed on as it is rather than prefixed by every file of it.
class TemplateChainError : public ContentError {
 public:
  using ContentError::ContentError;
};

// How many templates one chain may hold: the game's own name none from another, and each file
// of a chain holds the stack while the next is read.
inline constexpr int kMaxTemplateChain = 16;

class ContentLoader {
 public:
  ContentLoader(const Registry& registry, std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // A scene file, relative to the content folder.
  std::shared_ptr<const ObjectTree> loadScene(const std::string& file);
  // A template file (one root object), relative to the content folder; cached.
  TemplateRef loadTemplate(const std::string& file);
  // An asset of type T (see asset.h), loaded once per file and shared.
  template <class T>
  std::shared_ptr<const T> loadAsset(const std::string& file) {
    const auto key = std::make_pair(std::type_index(typeid(T)), file);
    if (auto it = assets_.find(key); it != assets_.end())
      return std::static_pointer_cast<const T>(it->second);
    std::shared_ptr<const T> asset = T::load(*this, file);
    assets_.emplace(key, asset);
    return asset;
  }

  // Checks a tree given as JSON text; `file` names it in messages. A well-formed file is read
  // quickly (fast_tree_reader.h); any other goes to checkTree, which names its fault.
  ObjectTree parseTree(const std::string& text, const std::string& file);
  // The full check alone, through a JSON document.
  ObjectTree checkTree(const std::string& text, const std::string& file);

  // Resolves a content-relative name to a path inside the content folder; throws when the
  // name is absolute or climbs out of the folder.
  std::filesystem::path resolve(const std::string& file, const std::string& context) const;
  // Reads a whole content file, or throws naming it.
  std::string readText(const std::string& file, const std::string& context) const;

 private:
  ObjectTree parseJson(const nlohmann::json& doc, const std::string& file);
  TemplateRef readTemplate(const std::string& file);
  [[noreturn]] void failChainTooDeep(const std::string& file) const;

  const Registry& registry_;
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<const ObjectTemplate>> templates_;
  // What the templates that failed threw; forgotten when the next scene load starts.
  std::map<std::string, std::exception_ptr> failedTemplates_;
  // The files being read, from the one that started the reading to the innermost template.
  std::vector<std::string> reading_;
  std::map<std::string, std::shared_ptr<const ObjectTree>> scenes_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets_;
};

}  // namespace pa
