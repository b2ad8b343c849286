/*
 * Checks a web address and hands it to the subclass's launcher: openUrl calls launch only after
 * isWebAddress accepts the text, so the launchers do not check again. The desktop launcher keeps
 * the process id of each child it starts, and reapFinished collects those that have ended, at the
 * next launch and at destruction.
 */
#include "platform/device/app_services.h"

#include <algorithm>
#include <cctype>

#include <spawn.h>     // Required for: posix_spawnp()
#include <sys/wait.h>  // Required for: waitpid()

extern char** environ;

namespace pa {

bool isWebAddress(std::string_view url) {
  auto startsWithNoCase = [&](std::string_view prefix) {
    return url.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
             // Only the address's character is lowered, so the prefix itself must be given in
             // lower case.
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  std::size_t rest = 0;
  if (startsWithNoCase("https://"))
    rest = 8;
  else if (startsWithNoCase("http://"))
    rest = 7;
  else
    return false;
  // A host must follow; spaces, control characters and non-ASCII bytes belong percent-encoded.
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
  return std::all_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f;
  });
}

bool AppServices::openUrl(std::string_view url) {
  if (!isWebAddress(url)) return false;
  return launch(std::string(url));
}

bool RecordingAppServices::launch(const std::string& url) {
  opened_.push_back(url);
  return true;
}

DesktopAppServices::~DesktopAppServices() {
  reapFinished();
}

bool DesktopAppServices::launch(const std::string& url) {
  reapFinished();
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Zero tells only that the child was started, not that it managed to open the address.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

void DesktopAppServices::reapFinished() {
  // With WNOHANG, 0 means the child still runs and stays listed; its pid or an error removes it.
  std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace pa
