// Application services that reach outside the game: opening a web address, and a short
// vibration of the device where it has one.
//
// Only http and https addresses are handed on, as one argument and never through a shell, so a
// setting or a designer value cannot make the device run anything else. The headless service
// records what it was asked to open; the desktop one passes the address to the desktop's opener
// (xdg-open).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>  // Required for: pid_t

namespace pa {

// True for an http or https address of printable ASCII with a host: what openUrl accepts.
bool isWebAddress(std::string_view url);

class AppServices {
 public:
  virtual ~AppServices() = default;
  // Hands `url` to the app that handles it; false (and nothing opened) when it is not a web
  // address or the hand-over failed.
  bool openUrl(std::string_view url);
  // Asks for a vibration of `milliseconds`; devices without one (the desktop) ignore it.
  virtual void vibrate(int /*milliseconds*/) {}

 protected:
  virtual bool launch(const std::string& url) = 0;
};

// Headless: opens nothing and keeps the addresses it accepted, in order.
class RecordingAppServices final : public AppServices {
 public:
  const std::vector<std::string>& openedUrls() const { return opened_; }
  // The vibrations asked for, in milliseconds, in order.
  const std::vector<int>& vibrations() const { return vibrations_; }
  void vibrate(int milliseconds) override { vibrations_.push_back(milliseconds); }

 protected:
  bool launch(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
  std::vector<int> vibrations_;
};

// Desktop: starts `xdg-open URL` (argv, no shell) and reaps it later without waiting.
class DesktopAppServices final : public AppServices {
 public:
  ~DesktopAppServices() override;

 protected:
  bool launch(const std::string& url) override;

 private:
  void reapFinished();
  std::vector<pid_t> children_;
};

}  // namespace pa
