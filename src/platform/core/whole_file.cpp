/*
 * Reads a file in one block when its size can be told, with a stream copy as fallback, and words
 * the reasons for a failed read.
 */
#include "platform/core/whole_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace pa {

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t slack) {
  // A folder opens as a stream here, and its "size" would be taken for the length to read.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    // No call has failed at this point, so errno is set by hand for readFailure to word.
    errno = EISDIR;
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  // A size of 0 or -1 goes to the copy below, which reads until the stream ends.
  if (size > 0 && in) {
    std::string bytes;
    // Reserving first lets the length and the slack share one allocation.
    bytes.reserve(static_cast<std::size_t>(size) + slack);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), size);
    if (in.gcount() == size) return bytes;
  }
  // A short read leaves the stream failed, and seeking does nothing until that is cleared.
  in.clear();
  in.seekg(0, std::ios::beg);
  std::ostringstream s;
  s << in.rdbuf();
  std::string bytes = std::move(s).str();
  bytes.reserve(bytes.size() + slack);
  return bytes;
}

std::string notAFile(const std::filesystem::path& path, const std::string& kind) {
  std::error_code ec;
  const bool folder = std::filesystem::is_directory(path, ec);
  return (folder ? std::string("it is a directory") : "no such " + kind + " file") + " (" +
         path.string() + ")";
}

std::string readFailure(int err) {
  return err == EISDIR ? "it is a directory" : std::strerror(err);
}

}  // namespace pa
