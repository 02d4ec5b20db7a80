#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>
#include <osg/Geometry>
#include <osg/Matrixd>
#include <osg/Vec4d>
#include <osg/PrimitiveSet>
#include <osg/Vec4ub>
#include <osg/Vec2f>
#include <osg/Vec3d>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "kelVis/SlidingWindow.h"

namespace kelVis {

/// Many small things drawn as one: each vertex is a world position (ECEF metres, kept in double)
/// moved by an offset in pixels on the screen, with its colour (and texture coordinate when
/// textured); primitives join vertices by their indices. At each draw the vertices are placed in
/// the camera's eye space in double precision, so that nothing jitters however near the camera is,
/// and the pixel offsets keep their size at any distance. Vertices at the position of the one before
/// share its place; a vertex that was in the filling before at the same position and offset, seen
/// by the same camera, keeps the place found for it then (a track moving on is placed only at its
/// new end), and the same filling seen the same way again draws what it drew. It is filled again whenever what it shows
/// changes (`clear`, `add` and `join`…, `finish`). Lines that continue one another are drawn as one
/// while that one passes within half a pixel of every vertex it joins on the screen, so that long
/// tracks seen from afar cost what their pixels cost; primitives whose vertices are all hidden behind
/// the earth's horizon are left out.
///
/// Vertices may be gathered in groups (such as the quads of one label), each with a priority. In a
/// view that avoids label overlap (View::labelOverlap) a group whose window rectangle overlaps that of
/// a group kept before it is left out: groups of negative priority are kept first and never left
/// out, then the others from the highest priority down, in the order added among equals. Groups
/// hidden behind the earth or off the view take no part.
///
/// Lines also hold polylines kept from one filling to the next (tracks): each is given again at every
/// filling, and only what changed at its ends is placed and joined anew while the camera stays (a
/// track moving on places and joins only its new points and drops its oldest ones).
///
/// Its bounds are those of its world positions; it is never culled, and
/// picked by nothing (what it draws is picked by position).
class ScreenBatchGeometry : public osg::Geometry
{
public:
  /// Draws primitives of `mode` (GL_POINTS, GL_LINES or GL_TRIANGLES), with texture coordinates on
  /// unit 0 when `textured`.
  ScreenBatchGeometry(GLenum mode, bool textured = false);

  void clear();
  /// Adds a vertex; returns its index.
  GLuint add(const osg::Vec3d& position, const osg::Vec2f& pixels, const osg::Vec4f& color,
    const osg::Vec2f& texCoord = osg::Vec2f());
  /// As above, with the colour at 8 bits per channel (see toColor).
  GLuint add(const osg::Vec3d& position, const osg::Vec2f& pixels, const osg::Vec4ub& color,
    const osg::Vec2f& texCoord = osg::Vec2f());
  /// Adds vertices at `positions` without pixel offsets, in one colour; returns the first one's index.
  GLuint add(const std::vector<osg::Vec3d>& positions, const osg::Vec4ub& color);
  /// A colour at the 8 bits per channel it is drawn at.
  static osg::Vec4ub toColor(const osg::Vec4f& color);
  /// Adds the vertex of `index` to the primitives.
  void join(GLuint index) { elements_->push_back(index); }
  /// Adds the vertices of `first` plus each of `indices` to the primitives.
  void join(GLuint first, const std::vector<GLuint>& indices);
  /// Starts a group: the vertices added from now on, until the next group, belong to it.
  void beginGroup(double priority);
  /// Ends the group: the vertices added from now on, until the next group, are never left out for
  /// overlapping and leave nothing out.
  void endGroup();
  /// Draws (lines only) the line through the `count` `points` of `key`'s owner, in one colour. `first` numbers
  /// points[0] among the points the owner gave in `epoch`; the first `stable` points keep their
  /// positions under their numbers while the epoch stays (a new epoch starts the line anew); the rest
  /// may be elsewhere at the next filling. Polylines not given again in a filling are dropped at its finish.
  void addPolyline(const void* key, std::uint64_t epoch, std::uint64_t first, size_t stable, const osg::Vec3d* points,
    size_t count, const osg::Vec4ub& color);
  /// Ends a filling: the next draw shows what was added.
  void finish();

  /// The vertices and indices given to the driver at the last draw: only the vertices drawn
  /// (in eye space), lines that continue one another joined (see above).
  const osg::Vec3Array* drawnVertices() const { return eyeVertices_.get(); }
  const osg::DrawElementsUInt* drawnElements() const { return drawn_.get(); }

  /// The number of vertices, and of indices joined into primitives (polylines' included).
  size_t size() const;
  size_t numElements() const;
  /// The vertices added one by one (not those of polylines), and the colour of one of them.
  const std::vector<osg::Vec3d>& positions() const { return positions_; }
  osg::Vec4f colorAt(size_t index) const;

  void drawImplementation(osg::RenderInfo& renderInfo) const override;
  osg::BoundingBox computeBoundingBox() const override;
  void accept(osg::PrimitiveFunctor&) const override {}
  void accept(osg::PrimitiveIndexFunctor&) const override {}

protected:
  ~ScreenBatchGeometry() override;

private:
  /// A group's first vertex, its priority and whether it takes part in the overlap test; it ends
  /// where the next begins.
  struct Group
  {
    size_t first;
    double priority;
    bool tested;
  };

  /// How the vertices are seen: the camera's matrices, the viewport (x, y, width, height) and
  /// whether the view avoids label overlap.
  struct Camera
  {
    osg::Matrixd modelView, projection;
    osg::Vec4d viewport;
    bool labelOverlap = false;
    bool operator==(const Camera& other) const;
  };
  /// Where a vertex is drawn: in eye space, whether the earth hides it, and (lines only) whether it
  /// is in front of the camera and its window position (pixels).
  struct Placement
  {
    osg::Vec3f eye;
    bool behindEarth = false;
    bool inFront = false;
    osg::Vec2d window;
  };

  /// The last line drawn, as far as it may be drawn on: the window position it starts at, the
  /// directions from there (radians from `reference`) that pass within half a pixel of every vertex
  /// it joins, and the farthest of those from its start.
  struct Run
  {
    bool open = false;
    osg::Vec2d start;
    bool directed = false;
    double reference = 0.0, low = 0.0, high = 0.0, reach = 0.0;
    /// Starts a run with the line from `from` to `to`.
    void begin(const Placement& from, const Placement& to);
    /// Whether the run's line drawn on to `to` passes near all its vertices; if so it takes `to` in.
    bool extend(const Placement& to);
  };

  /// A polyline kept between fillings: its points (numbered from `first`, the first `stable` of
  /// them kept under their numbers) with their placements for the camera placed for, made for the
  /// first `placed` of the stable points, the lines drawn through those (pairs of point numbers, short
  /// ones joined) and the box round its points.
  struct Polyline
  {
    const void* key = nullptr;
    std::uint64_t epoch = 0, first = 0;
    size_t stable = 0;
    SlidingWindow<osg::Vec3d> positions;
    osg::Vec4ub color;
    mutable SlidingWindow<Placement> placements;
    mutable size_t placed = 0;
    mutable std::vector<std::pair<std::uint64_t, std::uint64_t>> lines;
    mutable Run run;
    osg::BoundingBox box;
    /// The number of the first point in the box, and the filling that last gave the line.
    std::uint64_t boxedFrom = 0;
    unsigned long filling = 0;
  };

  /// Places vertices for a camera.
  class Placing;

  /// Places every vertex for `camera`.
  void place_(const Camera& camera) const;
  /// Places the polylines' points not placed yet (all of them unless `sameCamera` places as the
  /// last draw did), joins them into lines and gives those to the driver after what compact_ gave it.
  void drawPolylines_(const Camera& camera, bool sameCamera) const;
  /// Makes what the driver is given for `camera`.
  void prepare_(const Camera& camera, const osg::Viewport& viewport) const;
  void leaveOutOverlaps_(const osg::Matrixd& projection, const osg::Viewport& viewport) const;
  /// Adds a line to those drawn, joined with the last one drawn while their run allows (run_).
  void drawLine_(GLuint from, GLuint to) const;
  void compact_() const;

  bool textured_;
  std::vector<osg::Vec3d> positions_;
  std::vector<osg::Vec2f> pixels_;
  std::vector<osg::Vec4ub> colors_;
  std::vector<osg::Vec2f> texCoords_;
  std::vector<Group> groups_;
  /// The box round the positions added.
  osg::BoundingBox bounds_;
  osg::ref_ptr<osg::DrawElementsUInt> elements_;
  /// What the last draw gave the driver.
  osg::ref_ptr<osg::Vec3Array> eyeVertices_;
  osg::ref_ptr<osg::Vec4ubArray> drawnColors_;
  osg::ref_ptr<osg::Vec2Array> drawnTexCoords_;
  osg::ref_ptr<osg::DrawElementsUInt> drawn_;
  /// The filling before this one, and whether it was placed at its last draw (by placedFor_).
  std::vector<osg::Vec3d> previousPositions_;
  std::vector<osg::Vec2f> previousPixels_;
  mutable bool previousPlaced_ = false;
  /// Counts the fillings (every clear and finish); which one was placed last, and how.
  unsigned long generation_ = 1;
  mutable unsigned long placedGeneration_ = 0;
  mutable Camera placedFor_;
  /// At the last draw: each vertex's placement (and those of the filling before, while placing).
  mutable std::vector<Placement> placements_;
  mutable std::vector<Placement> previousPlacements_;
  /// At the last draw in a view avoiding label overlap: whether each vertex was hidden (behind the
  /// earth, or in a group left out).
  mutable std::vector<char> hidden_;
  mutable std::vector<GLuint> renumbered_;
  /// The run of the last line drawn, while drawing lines.
  mutable Run run_;
  /// The polylines by their owners, and those of the current filling and of the one before in the
  /// order given (mostly the same: looked up there first).
  std::unordered_map<const void*, Polyline> polylines_;
  std::vector<Polyline*> polylineOrder_;
  std::vector<Polyline*> previousPolylineOrder_;
  unsigned long filling_ = 1;
  /// Scratch space: the lines through a polyline's last stable point and the points after it.
  mutable std::vector<std::pair<std::uint64_t, std::uint64_t>> headLines_;
};

}
