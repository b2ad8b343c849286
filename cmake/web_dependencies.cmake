# What the web build links instead of the system's libraries: the compiler for the web has
# its own system folder, so header-only dependencies get a folder of their own (links to
# their Debian headers), and libogg, libvorbis, zlib and libpng are compiled from their Debian
# sources (scripts/fetch_web_deps).
set(PA_WEB_INCLUDE ${CMAKE_BINARY_DIR}/deps/include)
file(MAKE_DIRECTORY ${PA_WEB_INCLUDE})
foreach(dir nlohmann stb boost)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${PA_WEB_INCLUDE}/${dir} SYMBOLIC)
endforeach()

add_library(pa_web_headers INTERFACE)
target_include_directories(pa_web_headers SYSTEM INTERFACE ${PA_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS pa_web_headers)
add_library(Boost::headers ALIAS pa_web_headers)

set(PA_LIBOGG_SOURCE "" CACHE PATH "libogg's source folder (scripts/fetch_web_deps prints it)")
if(NOT EXISTS ${PA_LIBOGG_SOURCE}/src/framing.c)
  message(FATAL_ERROR "PA_LIBOGG_SOURCE (${PA_LIBOGG_SOURCE}) holds no libogg source: "
                      "run scripts/fetch_web_deps")
endif()
# libogg's configure writes config_types.h; its types are fixed on wasm32.
set(PA_OGG_CONFIG ${CMAKE_BINARY_DIR}/deps/ogg-config)
file(MAKE_DIRECTORY ${PA_OGG_CONFIG}/ogg)
file(WRITE ${PA_OGG_CONFIG}/ogg/config_types.h
     "#ifndef __CONFIG_TYPES_H__\n#define __CONFIG_TYPES_H__\n#include <stdint.h>\n"
     "typedef int16_t ogg_int16_t;\ntypedef uint16_t ogg_uint16_t;\ntypedef int32_t ogg_int32_t;\n"
     "typedef uint32_t ogg_uint32_t;\ntypedef int64_t ogg_int64_t;\ntypedef uint64_t ogg_uint64_t;\n"
     "#endif\n")
enable_language(C)
add_library(pa_ogg STATIC ${PA_LIBOGG_SOURCE}/src/framing.c ${PA_LIBOGG_SOURCE}/src/bitwise.c)
target_include_directories(pa_ogg SYSTEM PUBLIC ${PA_OGG_CONFIG} ${PA_LIBOGG_SOURCE}/include)
target_compile_options(pa_ogg PRIVATE -w)

set(PA_LIBVORBIS_SOURCE "" CACHE PATH "libvorbis's source folder (scripts/fetch_web_deps prints it)")
if(NOT EXISTS ${PA_LIBVORBIS_SOURCE}/lib/vorbisfile.c)
  message(FATAL_ERROR "PA_LIBVORBIS_SOURCE (${PA_LIBVORBIS_SOURCE}) holds no libvorbis source: "
                      "run scripts/fetch_web_deps")
endif()
# The decoder and vorbisfile; the encoder's files stay out.
set(PA_VORBIS_FILES
    mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0
    mapping0 registry codebook sharedbook lookup bitrate vorbisfile)
list(TRANSFORM PA_VORBIS_FILES PREPEND ${PA_LIBVORBIS_SOURCE}/lib/)
list(TRANSFORM PA_VORBIS_FILES APPEND .c)
add_library(pa_vorbis STATIC ${PA_VORBIS_FILES})
target_include_directories(pa_vorbis SYSTEM PUBLIC ${PA_LIBVORBIS_SOURCE}/include)
target_include_directories(pa_vorbis PRIVATE ${PA_LIBVORBIS_SOURCE}/lib)
target_link_libraries(pa_vorbis PUBLIC pa_ogg)
target_compile_options(pa_vorbis PRIVATE -w)

# pa_web_c_library(<target> <source option> <marker file> <folder below the source> <files...>)
function(pa_web_c_library target option marker subdir)
  set(${option} "" CACHE PATH "${target}'s source folder (scripts/fetch_web_deps prints it)")
  set(source ${${option}})
  if(NOT EXISTS ${source}/${marker})
    message(FATAL_ERROR "${option} (${source}) holds no ${marker}: run scripts/fetch_web_deps")
  endif()
  set(files ${ARGN})
  list(TRANSFORM files PREPEND ${source}/${subdir})
  list(TRANSFORM files APPEND .c)
  add_library(${target} STATIC ${files})
  target_include_directories(${target} SYSTEM PUBLIC ${source})
  target_compile_options(${target} PRIVATE -w)
endfunction()

pa_web_c_library(pa_zlib PA_ZLIB_SOURCE inflate.c ""
                 adler32 crc32 deflate inffast inflate inftrees trees zutil uncompr)
# libpng (its simplified reader refers to the writer too); its build options are the ones its
# source ships ready-made.
pa_web_c_library(pa_png PA_LIBPNG_SOURCE pngread.c ""
                 png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset
                 pngtrans pngwio pngwrite pngwtran pngwutil)
set(PA_PNG_CONFIG ${CMAKE_BINARY_DIR}/deps/png-config)
file(MAKE_DIRECTORY ${PA_PNG_CONFIG})
configure_file(${PA_LIBPNG_SOURCE}/scripts/pnglibconf.h.prebuilt ${PA_PNG_CONFIG}/pnglibconf.h
               COPYONLY)
target_include_directories(pa_png SYSTEM PUBLIC ${PA_PNG_CONFIG})
target_link_libraries(pa_png PUBLIC pa_zlib)

# The libraries' own files were never written to be compiled as one (their file-local names
# repeat), so they stay out of unity batches.
set_target_properties(pa_ogg pa_vorbis pa_zlib pa_png PROPERTIES UNITY_BUILD OFF)
