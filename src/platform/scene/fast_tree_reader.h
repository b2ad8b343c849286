// A quick first reading of a scene or template file: the checked object tree straight from the
// parsed text, without building a JSON document on the way.
//
// It takes only files that pass every check. At the first thing it does not take (any fault,
// or a form it leaves alone: repeated keys, \u escapes, deep nesting) it gives up, and the
// content loader's full check reads the file again and reports the fault with its message.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/object_template.h"

namespace pa {

class ContentLoader;
class Registry;

// The tree of `text`, or none when the full check must read it.
std::optional<ObjectTree> readTreeQuickly(ContentLoader& loader, const Registry& registry,
                                          const std::string& text, const std::string& file);

}  // namespace pa
