// The one kind of error that bad content raises: a file of the content folder (a scene, a
// template, a sound, a picture, a list) that cannot be read or fails its check. Its message
// names the file and what is wrong, so that a designer can find it; whoever loads content
// catches it, reports it and keeps the game running on what it had.
#pragma once

#include <stdexcept>

namespace pa {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pa
