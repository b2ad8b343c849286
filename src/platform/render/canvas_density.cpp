#include "platform/render/canvas_density.h"

#include <algorithm>
#include <cmath>

namespace pa {

double canvasPixelRatio(double cssWidth, double cssHeight, double deviceRatio, double maxPixelRatio,
                        double maxPixels) {
  double ratio = std::min(deviceRatio, maxPixelRatio);
  if (!(ratio > 0)) ratio = 1;  // a browser that says nothing (or nonsense) of its density
  const double area = cssWidth * cssHeight;
  if (area > 0 && area * ratio * ratio > maxPixels) ratio = std::sqrt(maxPixels / area);
  return ratio;
}

}  // namespace pa
