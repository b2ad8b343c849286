/*
 * Compiles two shaders, links them into a program and returns its name, which the caller then
 * owns. Each failure deletes the GL objects made so far before it throws with the driver's log.
 */
#include "platform/gl/gl_program.h"

#include <GLES2/gl2.h>

#include <stdexcept>
#include <string>

namespace pa {
namespace {

GLuint compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetShaderInfoLog(s, sizeof message, nullptr, message);
    glDeleteShader(s);
    throw std::runtime_error(std::string("shader does not compile: ") + message);
  }
  return s;
}

}  // namespace

std::uint32_t linkProgram(const char* vertexShader, const char* fragmentShader) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexShader);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentShader);
  } catch (...) {
    // The vertex shader already exists and no program holds it yet, so it would leak if the
    // exception passed straight through.
    glDeleteShader(vs);
    throw;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Locations take effect at linking, so they are bound before glLinkProgram.
  glBindAttribLocation(p, kPositionAttribute, "aPosition");
  glBindAttribLocation(p, kUvAttribute, "aUv");
  glBindAttribLocation(p, kColorAttribute, "aColor");
  glLinkProgram(p);
  // An attached shader is only marked for deletion here; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetProgramInfoLog(p, sizeof message, nullptr, message);
    glDeleteProgram(p);
    throw std::runtime_error(std::string("shaders do not link: ") + message);
  }
  return p;
}

}  // namespace pa
