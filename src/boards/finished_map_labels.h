// A finished map teaches what was learnt: once the board's first completion object shows,
// every piece's name is written inside its piece, as large as fits (label_fit.h), and the
// country's capital is marked with a dot and its name. Names that fit nowhere, or only over
// the capital, a panel or the board's controls, are left out. The labels are interface
// objects made under this component's object, laid out again whenever the screen or the camera
// changes (the completion panels may move the map aside).
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object_ref.h"
#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace pa::boards {

inline constexpr float kCapitalDot = 12;       // screen pixels across
inline constexpr float kCapitalNameSize = 17;  // screen pixels

class FinishedMapLabels : public pa::Component {
 public:
  ObjectRef complete;                  // shows when the board is finished
  std::vector<ObjectRef> keepClearOf;  // panels and controls that no label may cover
  std::string capital;                 // the capital's name; none: no capital is marked
  Vec2 capitalAt;                      // world units

  void onFrame() override;

  struct Label {
    ObjectRef label;  // the Text object
    ObjectRef piece;  // the piece it names
  };
  // The labels written on pieces, for checks.
  const std::vector<Label>& labels() const { return labels_; }

 private:
  void layOut();
  std::vector<ScreenRect> clearOf() const;  // where the objects to keep clear of lie now
  GameObject& makeText(const std::string& name, float outline);

  bool shown_ = false;
  std::vector<Label> labels_;
  ObjectRef dot_, capitalName_;
  std::vector<float> lastKey_;  // what the last layout was made for
};

}  // namespace pa::boards
