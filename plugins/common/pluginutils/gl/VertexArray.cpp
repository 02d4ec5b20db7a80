/*
 * Makes, binds and deletes one vertex-array object, whose name is 0 while there is none.
 * Destroying sets the name back to 0, so a later bind makes a new object.
 */
#include "plugins/common/pluginutils/gl/VertexArray.h"

#include <iostream>
#include "plugins/common/pluginutils/gl/GlFunctions.h"

namespace PluginUtils
{

VertexArray::~VertexArray()
{
  // The destructor can only report, having no GlFunctions to delete with.
  if (vao_ != 0)
    std::cerr << "PluginUtils::VertexArray (" << static_cast<const void*>(this)
              << "): Detected leaking OpenGL resources.  Use destroy() to fix.\n";
}

void VertexArray::bind(const GlFunctions& gl)
{
  if (vao_ == 0)
    gl.glGenVertexArrays(1, &vao_);
  gl.glBindVertexArray(vao_);
}

void VertexArray::unbind(const GlFunctions& gl)
{
  gl.glBindVertexArray(0);
  gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void VertexArray::destroy(const GlFunctions& gl)
{
  if (vao_ == 0)
    return;
  unbind(gl);
  gl.glDeleteVertexArrays(1, &vao_);
  vao_ = 0;
}

}
