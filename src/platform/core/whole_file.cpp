/*
 * Sizes a file by seeking to its end and reads it in one go, or copies the stream when that gives
 * no complete result.
 */
#include "platform/core/whole_file.h"

#include <fstream>
#include <sstream>

namespace pa {

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t slack) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0 && in) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size) + slack);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(bytes.data(), size);
    if (in.gcount() == size) return bytes;
  }
  // A failed seek or short read leaves error bits set, and reading would fail until they are
  // cleared.
  in.clear();
  in.seekg(0, std::ios::beg);
  std::ostringstream s;
  s << in.rdbuf();
  std::string bytes = std::move(s).str();
  bytes.reserve(bytes.size() + slack);
  return bytes;
}

}  // namespace pa
