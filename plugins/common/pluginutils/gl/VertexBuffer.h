#pragma once

#include <cstddef>
#include <vector>
#include <GL/gl.h>
#include "plugins/common/pluginutils/gl/Float4.h"

namespace PluginUtils
{

class GlFunctions;

/**
 * An array of four-float vertices in memory and the buffer object that mirrors it for one vertex
 * attribute. Rendering uploads only what changed: the first render, and any growth beyond the
 * buffer's storage, specifies the storage anew; a change within it rewrites the content; with no
 * change render makes no OpenGL call. A buffer that shrank keeps its larger storage. Destroy it with
 * its context current before deleting it, or it writes a leak line to the standard error stream.
 */
class VertexBuffer
{
public:
  VertexBuffer() = default;
  /// `count` vertices, all (0, 0, 0, 0).
  explicit VertexBuffer(size_t count);
  virtual ~VertexBuffer();

  VertexBuffer(const VertexBuffer&) = delete;
  VertexBuffer& operator=(const VertexBuffer&) = delete;

  /// The vertex at the index, which must be below size(). A change through it needs setDirty().
  Float4& operator[](size_t index) { return vertices_[index]; }
  const Float4& operator[](size_t index) const { return vertices_[index]; }

  void push_back(const Float4& vertex);
  void clear();
  /// Marks the vertices as changed since the last upload.
  void setDirty() { dirty_ = true; }
  size_t size() const { return vertices_.size(); }

  /// The vertex attribute the buffer feeds; 0 until set.
  void setVertexAttribIndex(GLuint index);
  GLuint vertexAttribIndex() const { return attribIndex_; }

  /// Uploads what changed and attaches the buffer to its attribute, in the vertex array bound.
  void render(const GlFunctions& gl);
  /// Deletes the buffer object when there is one; the vertices in memory stay.
  void destroy(const GlFunctions& gl);

  /// The buffer object's name; 0 while there is none.
  GLuint vbo() const { return vbo_; }

private:
  /// Specifies the buffer's storage with all vertices, then attaches it.
  void allocate_(const GlFunctions& gl, size_t floats);
  /// Points the attribute at the bound buffer as four floats a vertex and enables it.
  void attach_(const GlFunctions& gl);

  std::vector<Float4> vertices_;
  bool dirty_ = true;
  GLuint vbo_ = 0;
  GLuint attribIndex_ = 0;
  /// The buffer object's storage in floats; 0 while there is none.
  size_t allocated_ = 0;
};

}
