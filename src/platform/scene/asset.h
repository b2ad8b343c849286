// Assets: files of the content folder that components refer to by name (sounds, videos,
// sprites, quiz categories), loaded once and shared.
//
// An asset type T provides
//   static std::shared_ptr<const T> load(ContentLoader& content, const std::string& file);
// which throws ContentError naming the file and what is wrong with it. A component field of
// type Asset<T> is then set from a file name in a scene file, and the scene's check loads it,
// so that a missing or malformed asset is found when the scene loads, not when it is used.
#pragma once

#include <memory>
#include <string>

namespace pa {

class ContentLoader;

template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
concept AssetType = requires(ContentLoader& c, const std::string& f) {
  { T::load(c, f) } -> std::convertible_to<std::shared_ptr<const T>>;
};

}  // namespace pa
