/*
 * Mirrors vertices in memory into an OpenGL buffer. Edits mark the mirror as out of date, and
 * render compares sizes and that mark to choose between new storage, a rewrite or nothing. The
 * vertex array has to be bound before render, since the attachment is recorded there.
 */
#include "plugins/common/pluginutils/gl/VertexBuffer.h"

#include <iostream>
#include "plugins/common/pluginutils/gl/GlFunctions.h"

namespace PluginUtils
{

VertexBuffer::VertexBuffer(size_t count) : vertices_(count) {}

VertexBuffer::~VertexBuffer()
{
  if (vbo_ != 0)
    std::cerr << "PluginUtils::VertexBuffer (" << static_cast<const void*>(this)
              << "): Detected leaking OpenGL resources.  Use destroy() to fix.\n";
}

void VertexBuffer::push_back(const Float4& vertex)
{
  vertices_.push_back(vertex);
  dirty_ = true;
}

void VertexBuffer::clear()
{
  vertices_.clear();
  dirty_ = true;
}

void VertexBuffer::setVertexAttribIndex(GLuint index)
{
  if (index == attribIndex_)
    return;
  attribIndex_ = index;
  // The vertices are the same, but the next render has to attach the buffer to the new attribute.
  dirty_ = true;
}

void VertexBuffer::render(const GlFunctions& gl)
{
  if (vertices_.empty())
    return;
  const size_t floats = vertices_.size() * 4;
  if (vbo_ == 0)
  {
    gl.glGenBuffers(1, &vbo_);
    allocate_(gl, floats);
    return;
  }
  // Tested before the mark, as a rewrite cannot enlarge storage: five vertices need 20 floats
  // where four allocated 16.
  if (allocated_ < floats)
  {
    allocate_(gl, floats);
    return;
  }
  if (!dirty_)
    return;
  gl.glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl.glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(floats * sizeof(float)), vertices_.data());
  attach_(gl);
}

void VertexBuffer::destroy(const GlFunctions& gl)
{
  if (vbo_ != 0)
  {
    // Acts on the vertex array bound, so the owner binds its own first.
    gl.glDisableVertexAttribArray(attribIndex_);
    gl.glDeleteBuffers(1, &vbo_);
    vbo_ = 0;
  }
  allocated_ = 0;
}

void VertexBuffer::allocate_(const GlFunctions& gl, size_t floats)
{
  allocated_ = floats;
  gl.glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floats * sizeof(float)), vertices_.data(), GL_STATIC_DRAW);
  attach_(gl);
}

void VertexBuffer::attach_(const GlFunctions& gl)
{
  // Stride 0 means tightly packed, and the null pointer is offset 0 in the bound buffer.
  gl.glVertexAttribPointer(attribIndex_, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  gl.glEnableVertexAttribArray(attribIndex_);
  dirty_ = false;
}

}
