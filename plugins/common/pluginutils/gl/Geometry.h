#pragma once

#include <cstddef>
#include <memory>
#include "plugins/common/pluginutils/gl/VertexArray.h"
#include "plugins/common/pluginutils/gl/VertexBuffer.h"

namespace PluginUtils
{

class GlFunctions;

/// The shader attributes the colours and the texture coordinates are bound to when the program in use has them.
inline constexpr char GL3_COLOR_ATTRIBUTE_NAME[] = "osg_Color";
inline constexpr char GL3_TEXCOORDS_ATTRIBUTE_NAME[] = "osg_MultiTexCoord0";

/**
 * A vertex array with a position buffer (attribute 0) and optional per-vertex colour and
 * texture-coordinate buffers, made when first needed. Activating it binds its vertex array and
 * uploads what changed; on the first activation the colours and texture coordinates are bound to the
 * program's "osg_Color" and "osg_MultiTexCoord0" attributes, or to attributes 3 and 8 when no program
 * is in use or it has none, and stay there. Built through its own operations, each present colour and
 * texture-coordinate buffer holds one entry per position. Destroy it with its context current before
 * deleting it, or its objects write leak lines to the standard error stream.
 */
class Geometry
{
public:
  Geometry();
  /// `count` vertices at (0, 0, 0, 0).
  explicit Geometry(size_t count);
  virtual ~Geometry();

  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;

  const VertexArray& vao() const { return *vao_; }
  const VertexBuffer& vertices() const { return *vertices_; }
  /// The colours; null until first needed.
  const VertexBuffer* colors() const { return colors_.get(); }
  /// The texture coordinates; null until first needed.
  const VertexBuffer* textureCoords() const { return textureCoords_.get(); }

  /// The colours, made with one entry of the current colour per vertex when absent.
  VertexBuffer& getOrCreateColors();
  /// The texture coordinates, made with one (0, 0, 0, 0) per vertex when absent.
  VertexBuffer& getOrCreateTextureCoords();

  /// Gives every vertex the colour (white after construction).
  void setColor(const Float4& color);
  /// Appends a vertex with the current colour and texture coordinate (0, 0, 0, 0) where those are present.
  void pushVertex(const Float4& position);
  /// Moves one vertex; an index beyond the vertices changes nothing.
  void setVertex(size_t index, const Float4& position);
  /// Sets one vertex's texture coordinate, making the texture coordinates when absent; an index beyond
  /// the vertices changes none.
  void setTexCoord(size_t index, const Float4& coordinate);
  /// Removes every vertex with its colour and texture coordinate.
  void clearVertices();

  /// Binds the vertex array and uploads what changed; binds the attributes on first use.
  void activate(const GlFunctions& gl);
  /// Unbinds the vertex array and the array buffer.
  void deactivate(const GlFunctions& gl);
  /// Deletes the OpenGL objects; the vertices in memory stay.
  void destroy(const GlFunctions& gl);

private:
  std::unique_ptr<VertexArray> vao_;
  std::unique_ptr<VertexBuffer> vertices_;
  std::unique_ptr<VertexBuffer> colors_;
  std::unique_ptr<VertexBuffer> textureCoords_;
  Float4 color_{1.f, 1.f, 1.f, 1.f};
  bool colorAttributeResolved_ = false;
  bool textureAttributeResolved_ = false;
};

}
