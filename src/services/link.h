// The store-link buttons: four click handlers, each opening one fixed app-store page.
//
// Whatever their names say, all four open store pages: the first three the details pages of
// the maker's other apps, the fourth the maker's developer page. The addresses come from the
// build settings; the outcome of opening is not looked at.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace pa::services {

class Link : public Component {
 public:
  void facebook();
  void twitter();
  void instagram();
  void youtube();

 private:
  void openAppPage(std::size_t app);
};

}  // namespace pa::services
