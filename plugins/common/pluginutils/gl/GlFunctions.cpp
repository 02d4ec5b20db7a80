/*
 * Looks OpenGL functions up by name once, at construction, and forwards each member call through
 * the address kept in the table. The default constructor asks GLX; the other takes a lookup of the
 * caller's, which may supply functions of its own or none. Each forwarder tests its address before
 * the call, so a missing function is skipped, and only the attribute lookup has to make up an
 * answer.
 */
#include "plugins/common/pluginutils/gl/GlFunctions.h"

#include <GL/glx.h>

namespace PluginUtils
{

namespace
{

/// What glGetAttribLocation answers without its entry point: the value of GL_INVALID_OPERATION.
constexpr GLint NO_ATTRIB_LOCATION_FUNCTION = 1282;

// GLX takes the name as unsigned bytes, hence the cast. An address that is not null does not prove
// that the current context supports the function.
GlFunctions::ProcAddress glxLookup(const char* name)
{
  return glXGetProcAddress(reinterpret_cast<const GLubyte*>(name));
}

}

/// The entry points' addresses, null where the OpenGL library has none.
struct GlFunctions::Table
{
  // In each entry the type and the name must describe the same function, since the cast in find
  // hides a mismatch from the compiler.
  explicit Table(Lookup lookup)
    : useProgram(find<PFNGLUSEPROGRAMPROC>(lookup, "glUseProgram")),
      genVertexArrays(find<PFNGLGENVERTEXARRAYSPROC>(lookup, "glGenVertexArrays")),
      bindVertexArray(find<PFNGLBINDVERTEXARRAYPROC>(lookup, "glBindVertexArray")),
      vertexAttribPointer(find<PFNGLVERTEXATTRIBPOINTERPROC>(lookup, "glVertexAttribPointer")),
      enableVertexAttribArray(find<PFNGLENABLEVERTEXATTRIBARRAYPROC>(lookup, "glEnableVertexAttribArray")),
      disableVertexAttribArray(find<PFNGLDISABLEVERTEXATTRIBARRAYPROC>(lookup, "glDisableVertexAttribArray")),
      deleteVertexArrays(find<PFNGLDELETEVERTEXARRAYSPROC>(lookup, "glDeleteVertexArrays")),
      genBuffers(find<PFNGLGENBUFFERSPROC>(lookup, "glGenBuffers")),
      bindBuffer(find<PFNGLBINDBUFFERPROC>(lookup, "glBindBuffer")),
      bufferData(find<PFNGLBUFFERDATAPROC>(lookup, "glBufferData")),
      bufferSubData(find<PFNGLBUFFERSUBDATAPROC>(lookup, "glBufferSubData")),
      deleteBuffers(find<PFNGLDELETEBUFFERSPROC>(lookup, "glDeleteBuffers")),
      activeTexture(find<PFNGLACTIVETEXTUREPROC>(lookup, "glActiveTexture")),
      getAttribLocation(find<PFNGLGETATTRIBLOCATIONPROC>(lookup, "glGetAttribLocation"))
  {
  }

  // The caller chooses the type; a null address stays null through the cast, which the forwarders'
  // tests rely on.
  template <typename Function>
  static Function find(Lookup lookup, const char* name)
  {
    return reinterpret_cast<Function>(lookup(name));
  }

  // The addresses are fixed once looked up. Another function needs a member here, an entry in the
  // constructor and a forwarder.
  const PFNGLUSEPROGRAMPROC useProgram;
  const PFNGLGENVERTEXARRAYSPROC genVertexArrays;
  const PFNGLBINDVERTEXARRAYPROC bindVertexArray;
  const PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer;
  const PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray;
  const PFNGLDISABLEVERTEXATTRIBARRAYPROC disableVertexAttribArray;
  const PFNGLDELETEVERTEXARRAYSPROC deleteVertexArrays;
  const PFNGLGENBUFFERSPROC genBuffers;
  const PFNGLBINDBUFFERPROC bindBuffer;
  const PFNGLBUFFERDATAPROC bufferData;
  const PFNGLBUFFERSUBDATAPROC bufferSubData;
  const PFNGLDELETEBUFFERSPROC deleteBuffers;
  const PFNGLACTIVETEXTUREPROC activeTexture;
  const PFNGLGETATTRIBLOCATIONPROC getAttribLocation;
};

GlFunctions::GlFunctions() : GlFunctions(glxLookup) {}

// The lookup is used during construction only and is not kept.
GlFunctions::GlFunctions(Lookup lookup) : table_(std::make_unique<Table>(lookup)) {}

// Defined here, where Table is complete, because the unique_ptr needs the whole type to delete it.
GlFunctions::~GlFunctions() = default;

void GlFunctions::glUseProgram(GLuint program) const
{
  if (table_->useProgram)
    table_->useProgram(program);
}

// Without the entry point the names are left untouched: a VertexArray keeps its 0 and has nothing
// to delete.
void GlFunctions::glGenVertexArrays(GLsizei count, GLuint* arrays) const
{
  if (table_->genVertexArrays)
    table_->genVertexArrays(count, arrays);
}

void GlFunctions::glBindVertexArray(GLuint array) const
{
  if (table_->bindVertexArray)
    table_->bindVertexArray(array);
}

// With an array buffer bound, OpenGL reads the pointer as a byte offset into it, so a null pointer
// means its start.
void GlFunctions::glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                        const void* pointer) const
{
  if (table_->vertexAttribPointer)
    table_->vertexAttribPointer(index, size, type, normalized, stride, pointer);
}

void GlFunctions::glEnableVertexAttribArray(GLuint index) const
{
  if (table_->enableVertexAttribArray)
    table_->enableVertexAttribArray(index);
}

void GlFunctions::glDisableVertexAttribArray(GLuint index) const
{
  if (table_->disableVertexAttribArray)
    table_->disableVertexAttribArray(index);
}

void GlFunctions::glDeleteVertexArrays(GLsizei count, const GLuint* arrays) const
{
  if (table_->deleteVertexArrays)
    table_->deleteVertexArrays(count, arrays);
}

// Without the entry point a VertexBuffer keeps the name 0 and asks again at its next render with
// vertices.
void GlFunctions::glGenBuffers(GLsizei count, GLuint* buffers) const
{
  if (table_->genBuffers)
    table_->genBuffers(count, buffers);
}

void GlFunctions::glBindBuffer(GLenum target, GLuint buffer) const
{
  if (table_->bindBuffer)
    table_->bindBuffer(target, buffer);
}

void GlFunctions::glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) const
{
  if (table_->bufferData)
    table_->bufferData(target, size, data, usage);
}

void GlFunctions::glBufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data) const
{
  if (table_->bufferSubData)
    table_->bufferSubData(target, offset, size, data);
}

void GlFunctions::glDeleteBuffers(GLsizei count, const GLuint* buffers) const
{
  if (table_->deleteBuffers)
    table_->deleteBuffers(count, buffers);
}

void GlFunctions::glActiveTexture(GLenum texture) const
{
  if (table_->activeTexture)
    table_->activeTexture(texture);
}

GLint GlFunctions::glGetAttribLocation(GLuint program, const GLchar* name) const
{
  // A caller that tests for a location of 0 or more takes 1282 as found, unlike the -1 for an
  // unknown name.
  return table_->getAttribLocation ? table_->getAttribLocation(program, name) : NO_ATTRIB_LOCATION_FUNCTION;
}

}
