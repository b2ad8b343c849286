// Speaking a short text aloud: a piece's name as it is tapped or snaps home.
//
// The game shows every text it speaks, so speech only adds to what is on the screen: where
// there is no voice (no speech engine, no voice data, a browser without voices) the text alone
// tells it. The base class is the headless speech: silent, keeping what it was asked to say so
// that the driver can tell; the desktop and the browser speak through a voice of their own.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace pa {

class Speech {
 public:
  struct Said {
    std::string text;
    bool brief = false;
  };
  // How many of the latest texts said() keeps.
  static constexpr std::size_t kKept = 64;

  virtual ~Speech() = default;
  // Says `text`, cutting short whatever was still being said; `brief` says it quicker (a name
  // at a snap). Kept in said() whether or not a voice spoke it. False when no voice spoke.
  bool say(const std::string& text, bool brief);
  // Stops whatever is being said (sound turned off).
  virtual void silence() {}
  // The latest texts asked for, oldest first.
  const std::deque<Said>& said() const { return said_; }

 protected:
  // Hands the text to the voice; the headless speech has none and says nothing.
  virtual bool voice(const std::string& /*text*/, bool /*brief*/) { return false; }

 private:
  std::deque<Said> said_;
};

}  // namespace pa
