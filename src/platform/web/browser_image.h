// Pictures decoded by the browser: a PNG file of the page's file system handed to the
// browser's own image decoder (createImageBitmap), which works off the page's only thread,
// where libpng in the WebAssembly would hold it for every picture of the start. The picture
// then goes into a texture as it is, without a copy through the WebAssembly's memory. A file
// the browser declines is decoded with libpng after all, which names what is wrong with it.
#pragma once

#include <cstdint>
#include <string>

namespace pa::web {

enum class ImageState { Pending, Ready, Failed };

// Starts decoding the file at `path`; 0 when the browser has no way to (no createImageBitmap).
int startImageDecode(const std::string& path);
ImageState imageState(int image);
// The decoded picture's size, once it is Ready.
int imageWidth(int image);
int imageHeight(int image);
// Fills the texture bound to GL_TEXTURE_2D with the picture (rows from the top, alpha not
// premultiplied, as the files hold them) and lets the picture go.
void uploadImage(int image);
// Lets a picture go, decoded or not.
void dropImage(int image);

}  // namespace pa::web
