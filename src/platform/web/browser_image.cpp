/*
 * Keeps each decode as an entry in a page-side map, keyed by an id counted from 1 so that 0 can
 * mean no decoder. startImageDecode adds the entry, the promise later stores its bitmap or marks
 * it failed, and imageState polls it. The entry lives until uploadImage or dropImage closes the
 * bitmap and deletes it, so sizes have to be read before the upload.
 */
#include "platform/web/browser_image.h"

#include <emscripten/emscripten.h>

namespace pa::web {
namespace {

// The bodies below are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, pa_image_start, (const char* path), {
  if (typeof createImageBitmap !== "function" || typeof Blob !== "function") return 0;
  const images = Module.paImages || (Module.paImages = {next: 1, all: new Map()});
  const id = images.next++;
  const image = {state: 0, bitmap: null};
  images.all.set(id, image);
  let bytes;
  try {
    bytes = FS.readFile(UTF8ToString(path));
  } catch (e) {
    // An unreadable file still gets an id, so its failure shows through imageState and not as 0.
    image.state = 2;
    return id;
  }
  // The pixels exactly as the file holds them: no colour management, alpha not premultiplied.
  createImageBitmap(new Blob([bytes], {type: "image/png"}),
                    {premultiplyAlpha: "none", colorSpaceConversion: "none"}).then(
    (bitmap) => {
      if (images.all.get(id) !== image) return bitmap.close();  // dropped meanwhile
      image.bitmap = bitmap;
      image.state = 1;
    },
    () => (image.state = 2));
  return id;
});
// An id already uploaded or dropped reads as 2, Failed.
EM_JS(int, pa_image_state, (int id), {
  const image = Module.paImages && Module.paImages.all.get(id);
  return image ? image.state : 2;
});
EM_JS(int, pa_image_size, (int id, int height), {
  const image = Module.paImages.all.get(id);
  return image && image.bitmap ? (height ? image.bitmap.height : image.bitmap.width) : 0;
});
// Colour conversion is off for this upload only, then back at the default for other textures.
// Without a bitmap, texture and entry stay as they are.
EM_JS(void, pa_image_upload, (int id), {
  const image = Module.paImages.all.get(id);
  if (!image || !image.bitmap) return;
  GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, image.bitmap);
  GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.BROWSER_DEFAULT_WEBGL);
  image.bitmap.close();
  Module.paImages.all.delete(id);
});
// A pending decode is not stopped: its callback finds the entry gone and closes the late bitmap.
EM_JS(void, pa_image_drop, (int id), {
  const images = Module.paImages;
  const image = images && images.all.get(id);
  if (!image) return;
  if (image.bitmap) image.bitmap.close();
  images.all.delete(id);
});
// clang-format on

}  // namespace

int startImageDecode(const std::string& path) {
  return pa_image_start(path.c_str());
}

ImageState imageState(int image) {
  switch (pa_image_state(image)) {
    case 0:
      return ImageState::Pending;
    case 1:
      return ImageState::Ready;
    default:
      return ImageState::Failed;
  }
}

int imageWidth(int image) {
  return pa_image_size(image, 0);
}

int imageHeight(int image) {
  return pa_image_size(image, 1);
}

void uploadImage(int image) {
  pa_image_upload(image);
}

void dropImage(int image) {
  pa_image_drop(image);
}

}  // namespace pa::web
