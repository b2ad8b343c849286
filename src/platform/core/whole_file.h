// A file's bytes read whole, in one read of the file's size: a stream copy, which goes a byte
// at a time, is only the fallback where the size cannot be told (a pipe, a file that changed
// size meanwhile). In the browser's build the difference is more than a picture's decoding.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace pa {

// The bytes of `path`, with room for `slack` more reserved after them (for parsers that may
// read a little past the end); nullopt when the file cannot be opened (or is a directory), errno
// saying why.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::size_t slack = 0);

// Why `path`, which is not a regular file, cannot be read as a `kind` file ("image"): "no such
// image file (PATH)", or "it is a directory (PATH)".
std::string notAFile(const std::filesystem::path& path, const std::string& kind);

// Why a read failed with `err`, for a message ("it is a directory", "No such file or directory").
std::string readFailure(int err);

}  // namespace pa
