// Decoding a video clip's pictures: an Ogg Theora file read forward frame by frame (libogg for
// the pages, libtheora for the pictures) into an RGBA image for a texture.
//
// showAt(t) makes the image the frame on screen at t seconds into the clip: frames are decoded
// forward as far as t, and a step back in time (a video that loops or restarts) reads the file
// again from the start. Theora has no seek table, so that is how every player of it seeks.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace pa {

class VideoClip;

class VideoFrames {
 public:
  // Opens the clip's file and reads its headers; throws ContentError naming the clip.
  explicit VideoFrames(const VideoClip& clip);
  ~VideoFrames();
  VideoFrames(const VideoFrames&) = delete;
  VideoFrames& operator=(const VideoFrames&) = delete;

  // Brings the image to the frame showing at `seconds`; true when the image changed.
  bool showAt(double seconds);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }  // rows from the top
  // The index of the frame in the image, -1 before the first.
  long frame() const { return frame_; }

 private:
  struct Stream;
  void open();
  void convertPicture();

  std::string name_, path_;
  double frameRate_ = 0;
  int width_ = 0, height_ = 0;
  std::unique_ptr<Stream> stream_;
  std::vector<std::uint8_t> rgba_;
  long frame_ = -1;
};

}  // namespace pa
