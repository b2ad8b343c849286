// Video: clips (Ogg Theora files of the content folder) and the video player component.
//
// Loading a clip checks the file and reads its metadata from the stream headers; decoding the
// frames into a texture is the drawing backend's work. The player's state advances with game
// time, so a headless run plays a video as a window would.
#pragma once

#include <string>

#include "platform/scene/asset.h"
#include "platform/scene/component.h"

namespace pa {

class VideoClip {
 public:
  // Reads an Ogg Theora (.ogv) file's headers; throws ContentError naming the file.
  static Asset<VideoClip> load(ContentLoader& content, const std::string& file);
  // Whether the clip is there to load: a file of the content folder on the desktop, the page's
  // copy in a browser (which plays clips from copies of its own, not from the files).
  static bool exists(ContentLoader& content, const std::string& file);

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frameRate_; }
  double length() const { return length_; }  // seconds

 private:
  friend class VideoClipReader;
  std::string name_, path_;
  int width_ = 0, height_ = 0;
  double frameRate_ = 0, length_ = 0;
};

class VideoPlayer : public Component {
 public:
  Asset<VideoClip> clip;
  bool playOnAwake = false;
  bool isLooping = false;

  void onCreate() override;
  void onFrame() override;

  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return playing_; }
  double time() const { return time_; }  // seconds into the clip

 private:
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace pa
