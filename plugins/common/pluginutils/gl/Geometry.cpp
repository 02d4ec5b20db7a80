/*
 * Keeps positions, colours and texture coordinates in step in memory and feeds them to OpenGL
 * through one vertex array. Edits touch memory only and mark the buffers concerned; activate then
 * settles the attribute locations, binds the vertex array and lets each buffer upload what it
 * must. A drawing goes between activate and deactivate, and destroy ends the use of the OpenGL
 * objects.
 */
#include "plugins/common/pluginutils/gl/Geometry.h"

#include <GL/glext.h>
#include "plugins/common/pluginutils/gl/GlFunctions.h"

namespace PluginUtils
{

namespace
{

constexpr GLuint DEFAULT_COLOR_ATTRIBUTE = 3;
constexpr GLuint DEFAULT_TEXCOORDS_ATTRIBUTE = 8;

/// Whether the colours differ in any component; a component that is not a number always differs.
bool differ(const Float4& a, const Float4& b)
{
  return a.x != b.x || a.y != b.y || a.z != b.z || a.w != b.w;
}

/// The attribute's location in the program in use, or the default when none is in use or it has no such attribute.
GLuint attributeIndex(const GlFunctions& gl, const char* name, GLuint defaultIndex)
{
  GLint program = 0;
  glGetIntegerv(GL_CURRENT_PROGRAM, &program);
  if (program == 0)
    return defaultIndex;
  const GLint location = gl.glGetAttribLocation(static_cast<GLuint>(program), name);
  // OpenGL answers -1 for an unknown name; the 1282 of a missing entry point is not negative and
  // passes as a location.
  return location >= 0 ? static_cast<GLuint>(location) : defaultIndex;
}

}

Geometry::Geometry() : Geometry(0) {}

Geometry::Geometry(size_t count)
  : vao_(std::make_unique<VertexArray>()), vertices_(std::make_unique<VertexBuffer>(count))
{
}

Geometry::~Geometry() = default;

VertexBuffer& Geometry::getOrCreateColors()
{
  if (!colors_)
  {
    colors_ = std::make_unique<VertexBuffer>();
    for (size_t i = 0; i < vertices_->size(); ++i)
      colors_->push_back(color_);
  }
  return *colors_;
}

VertexBuffer& Geometry::getOrCreateTextureCoords()
{
  if (!textureCoords_)
    textureCoords_ = std::make_unique<VertexBuffer>(vertices_->size());
  return *textureCoords_;
}

void Geometry::setColor(const Float4& color)
{
  // The colours must exist for the early return: setting white on a new geometry still has to make
  // them.
  if (!differ(color, color_) && colors_)
    return;
  // Stored before the colours are made, so that they start with it and vertices pushed later take
  // it.
  color_ = color;
  VertexBuffer& colors = getOrCreateColors();
  for (size_t i = 0; i < colors.size(); ++i)
    colors[i] = color;
  // Writing through the index operator does not mark the buffer as changed.
  colors.setDirty();
}

void Geometry::pushVertex(const Float4& position)
{
  vertices_->push_back(position);
  if (colors_)
    colors_->push_back(color_);
  if (textureCoords_)
    textureCoords_->push_back(Float4());
}

void Geometry::setVertex(size_t index, const Float4& position)
{
  if (index >= vertices_->size())
    return;
  (*vertices_)[index] = position;
  vertices_->setDirty();
}

void Geometry::setTexCoord(size_t index, const Float4& coordinate)
{
  VertexBuffer& coordinates = getOrCreateTextureCoords();
  if (index >= coordinates.size())
    return;
  coordinates[index] = coordinate;
  coordinates.setDirty();
}

void Geometry::clearVertices()
{
  vertices_->clear();
  if (colors_)
    colors_->clear();
  if (textureCoords_)
    textureCoords_->clear();
}

void Geometry::activate(const GlFunctions& gl)
{
  // The flag is set only once colours exist, so colours made after the first activation are still
  // resolved at the next one.
  if (colors_ && !colorAttributeResolved_)
  {
    colors_->setVertexAttribIndex(attributeIndex(gl, GL3_COLOR_ATTRIBUTE_NAME, DEFAULT_COLOR_ATTRIBUTE));
    colorAttributeResolved_ = true;
  }
  if (textureCoords_ && !textureAttributeResolved_)
  {
    textureCoords_->setVertexAttribIndex(
      attributeIndex(gl, GL3_TEXCOORDS_ATTRIBUTE_NAME, DEFAULT_TEXCOORDS_ATTRIBUTE));
    textureAttributeResolved_ = true;
  }
  // Comes before the renders, because attribute pointers are recorded in the vertex array bound at
  // the time.
  vao_->bind(gl);
  vertices_->render(gl);
  if (colors_)
    colors_->render(gl);
  if (textureCoords_)
    textureCoords_->render(gl);
}

void Geometry::deactivate(const GlFunctions& gl)
{
  vao_->unbind(gl);
}

void Geometry::destroy(const GlFunctions& gl)
{
  // Disabling an attribute acts on the bound vertex array, so it is bound first and deleted last.
  vao_->bind(gl);
  vertices_->destroy(gl);
  if (colors_)
    colors_->destroy(gl);
  if (textureCoords_)
    textureCoords_->destroy(gl);
  vao_->destroy(gl);
}

}
