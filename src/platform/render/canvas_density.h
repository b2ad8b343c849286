// How many pixels a page's canvas gets per CSS pixel: the device's ratio, at most the page's
// cap on density, and at most what keeps the whole canvas within a total of pixels.
//
// Every pixel costs filling, multisampling and compositing on every drawn frame: a 4K screen
// at twice the density would ask for 33 million of them, and drags at a few frames a second.
// Past about a 4K screen's worth (8.3 million pixels) a player sees no more detail, so a
// larger canvas is drawn at a lower density and the browser scales it up.
#pragma once

namespace pa {

inline constexpr double kMaxCanvasPixels = 3840.0 * 2160.0;

// The ratio for a canvas of `cssWidth` x `cssHeight` CSS pixels on a device of `deviceRatio`.
double canvasPixelRatio(double cssWidth, double cssHeight, double deviceRatio, double maxPixelRatio,
                        double maxPixels = kMaxCanvasPixels);

}  // namespace pa
