#pragma once

#include <GL/gl.h>

namespace PluginUtils
{

class GlFunctions;

/**
 * Owns one vertex-array object, made on first use. Destroy it with its context current before
 * deleting it: a vertex array deleted while it still owns its object writes a leak line to the
 * standard error stream and leaves the object to the context.
 */
class VertexArray
{
public:
  VertexArray() = default;
  virtual ~VertexArray();

  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  /// Makes the object on first use, then binds it.
  void bind(const GlFunctions& gl);
  /// Binds vertex array 0 and array buffer 0.
  void unbind(const GlFunctions& gl);
  /// Unbinds and deletes the object when there is one.
  void destroy(const GlFunctions& gl);

  /// The object's name; 0 while there is none.
  GLuint vao() const { return vao_; }

private:
  GLuint vao_ = 0;
};

}
