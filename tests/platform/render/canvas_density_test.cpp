// A canvas's density: the device's, under the page's cap, and never more pixels in all than a
// 4K screen holds, whatever the size and density.
#include "platform/render/canvas_density.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

TEST(CanvasDensity, FollowsTheDeviceUnderTheCapAndKeepsTheTotalOfPixels) {
  struct Case {
    double width, height, device, cap, ratio;
  };
  const Case cases[] = {
      {844, 390, 3, 2, 2},      // a phone: the density cap
      {1280, 720, 1, 2, 1},     // a desktop at 1x
      {1920, 1080, 2, 2, 2},    // exactly a 4K screen's pixels
      {3840, 2160, 2, 2, 1},    // a 4K screen at 2x: 1x
      {2560, 1440, 2, 2, 1.5},  // 8.3 million at 1.5
      {7680, 4320, 1, 2, 0.5},  // an 8K screen: under 1
      {844, 390, 0, 2, 1},      // a browser that gives no density
      {0, 0, 2, 2, 2},          // no size yet
  };
  for (const Case& c : cases) {
    const double r = canvasPixelRatio(c.width, c.height, c.device, c.cap);
    EXPECT_NEAR(r, c.ratio, 1e-9) << c.width << "x" << c.height << " at " << c.device;
    EXPECT_LE(c.width * r * c.height * r, kMaxCanvasPixels * (1 + 1e-9));
  }
}

}  // namespace
}  // namespace pa
