// The name a piece shows while it is held and when it snaps: the region or regions it is cut
// from ("Texas and Oklahoma", "Texas (north)"), or the macro-region it is ("Midwest") with the
// regions inside as a second line. The boards tool writes it beside the piece's own
// component; the piece's behaviour never reads it.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace pa::boards {

class PieceName : public pa::Component {
 public:
  std::string text;     // shown as it stands; empty for a piece with no name
  std::string regions;  // the regions inside, under the name; empty for most pieces
};

}  // namespace pa::boards
