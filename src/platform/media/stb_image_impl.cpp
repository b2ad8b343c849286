// The one translation unit that compiles stb_image's implementation; sprite loading reads
// image headers with it and drawing backends decode pixels with stbi_load.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
