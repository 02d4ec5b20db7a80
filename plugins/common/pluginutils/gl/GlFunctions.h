#pragma once

#include <memory>
#include <GL/gl.h>

namespace PluginUtils
{

/**
 * The OpenGL entry points of vertex-array and buffer objects, looked up by name once and called
 * through the addresses found. An entry point the OpenGL library does not have makes its call do
 * nothing; glGetAttribLocation then answers 1282 (the value of GL_INVALID_OPERATION), which callers
 * take as a location. Make and call it on the thread whose drawing context is current.
 */
class GlFunctions
{
public:
  /// An entry point's address as a lookup gives it; null when there is none.
  using ProcAddress = void (*)();
  /// Finds an entry point's address by its name.
  using Lookup = ProcAddress (*)(const char* name);

  /// Looks the entry points up with glXGetProcAddress.
  GlFunctions();
  /// Looks the entry points up with the lookup given.
  explicit GlFunctions(Lookup lookup);
  virtual ~GlFunctions();

  GlFunctions(const GlFunctions&) = delete;
  GlFunctions& operator=(const GlFunctions&) = delete;

  void glUseProgram(GLuint program) const;
  void glGenVertexArrays(GLsizei count, GLuint* arrays) const;
  void glBindVertexArray(GLuint array) const;
  void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                             const void* pointer) const;
  void glEnableVertexAttribArray(GLuint index) const;
  void glDisableVertexAttribArray(GLuint index) const;
  void glDeleteVertexArrays(GLsizei count, const GLuint* arrays) const;
  void glGenBuffers(GLsizei count, GLuint* buffers) const;
  void glBindBuffer(GLenum target, GLuint buffer) const;
  void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) const;
  void glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) const;
  void glDeleteBuffers(GLsizei count, const GLuint* buffers) const;
  void glActiveTexture(GLenum texture) const;
  GLint glGetAttribLocation(GLuint program, const GLchar* name) const;

private:
  struct Table;
  std::unique_ptr<Table> table_;
};

}
