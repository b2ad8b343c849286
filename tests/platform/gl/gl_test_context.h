// A GL context for drawing tests: a hidden window on the display. Without a display the tests
// are skipped, unless PA_REQUIRE_DISPLAY is set (as in the Xvfb stage of scripts/test), where
// a missing display is a failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/desktop/desktop_window.h"

namespace pa::test {

inline std::unique_ptr<DesktopWindow> openGlContext() {
  std::string why;
  auto window = DesktopWindow::open({.width = 64, .height = 64, .visible = false}, why);
  if (!window && std::getenv("PA_REQUIRE_DISPLAY")) ADD_FAILURE() << "no GL context: " << why;
  return window;
}

#define PA_NEED_GL_CONTEXT(window)           \
  auto window = ::pa::test::openGlContext(); \
  if (!window) GTEST_SKIP() << "no display to draw on";

}  // namespace pa::test
