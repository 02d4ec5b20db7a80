#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>
#include <osg/Drawable>
#include <osg/Geometry>
#include <osg/Matrixd>
#include <osg/Vec4d>
#include <osg/PrimitiveSet>
#include <osg/RenderInfo>
#include <osg/Vec4ub>
#include <osg/Vec2f>
#include <osg/Vec3d>
#include <osg/Vec4f>
#include <osg/Viewport>
#include <osg/ref_ptr>
#include "kelVis/SlidingWindow.h"

namespace osgUtil { class CullVisitor; }

namespace kelVis {

/// Many small things drawn as one, in world positions (ECEF metres, kept in double): vertices at
/// world positions joined by their indices into primitives, figures and polylines, drawn in that
/// order. At the cull of each camera that sees it everything is placed in that camera's eye space in
/// double precision, so that nothing jitters however near the camera is, and the camera's draw only
/// gives the driver what its cull placed. A vertex that was in the filling before at the same
/// position, seen by the same camera, keeps the place found for it then, and the same filling seen
/// the same way again draws what it drew. It is filled again whenever what it shows changes (`clear`,
/// `add` and `join`, `moveFigure` and `addFigure`, `addPolyline`, `finish`). Lines that continue one
/// another are drawn as one while that one passes within half a pixel of every vertex it joins on the
/// screen, so that long tracks seen from afar cost what their pixels cost; primitives whose vertices
/// are all hidden behind the earth's horizon are left out.
///
/// A figure (a symbol, a label) is a shape of vertices at offsets in pixels round one world position,
/// which keep their size at any distance and face the screen; a figure whose position lies behind
/// the horizon of the WGS-84 ellipsoid is left out whole (its drawing is not depth-tested against the
/// globe, see PlatformBatch). Figures of an owner are kept from one filling to the next: one given again
/// unchanged is only moved to its new position, and only a figure that moved, or all of them once
/// the camera moved, is placed again; the rest of its shape follows its one placed point.
///
/// Each figure may be a group of a priority. In a view that avoids label overlap (View::labelOverlap)
/// a figure whose window rectangle overlaps that of a figure kept before it is left out: figures of
/// negative priority are kept first and never left out, then the others from the highest priority
/// down, in the order given among equals. Figures hidden behind the earth or off the view, and those
/// of no group, take no part.
///
/// Lines also hold polylines kept from one filling to the next (tracks): each is given again at every
/// filling, and only what changed at its ends is placed and joined anew while the camera stays (a
/// track moving on places and joins only its new points and drops its oldest ones).
///
/// Each primitive is drawn in one colour, that of its last vertex (flat shading): the renderer then
/// fills its pixels without blending colours across it.
///
/// Each camera (each way of seeing it, as matrices, viewport and overlap avoidance tell) draws from
/// arrays of its own, which its cull fills and hands to the draw in the batch's place, with the
/// batch's state: several cameras may see it in one frame, and one camera's draw may run while the
/// next camera is culled. Arrays that a draw may still read are never filled again: none culled in
/// the same frame, nor, where the viewer draws in threads of its own while it culls the next frame,
/// in the frame before; so the viewer need not wait for the batch's draw before its next frame.
///
/// Figures and polylines are placed in pieces on several threads at once (ParallelLoop): each is
/// placed on its own, and what they draw keeps the order they were given in.
///
/// Its bounds are those of its world positions; it is never culled, and
/// picked by nothing (what it draws is picked by position).
class ScreenBatchGeometry : public osg::Drawable
{
public:
  /// Draws primitives of `mode` (GL_POINTS, GL_LINES or GL_TRIANGLES), with texture coordinates on
  /// unit 0 when `textured`. A textured batch draws pictures a texel to a pixel: each of its figures
  /// is drawn from the whole pixel nearest its window position, so that offsets of whole pixels put
  /// its corners on pixel corners.
  ScreenBatchGeometry(GLenum mode, bool textured = false);

  /// A vertex of a figure: its offset in pixels from the figure's position on the screen, its colour
  /// (8 bits per channel, see toColor) and its texture coordinate (used when textured).
  struct FigureVertex
  {
    osg::Vec2f pixels;
    osg::Vec4ub color;
    osg::Vec2f texCoord;
  };
  /// What a figure draws: its vertices and the primitives of the geometry's mode joining them by
  /// their indices among them.
  struct Shape
  {
    std::vector<FigureVertex> vertices;
    std::vector<GLuint> elements;
  };

  void clear();
  /// Adds vertices at `positions` in one colour; returns the first one's index.
  GLuint add(const std::vector<osg::Vec3d>& positions, const osg::Vec4ub& color);
  /// A colour at the 8 bits per channel it is drawn at.
  static osg::Vec4ub toColor(const osg::Vec4f& color);
  /// Adds the vertices of `first` plus each of `indices` to the primitives.
  void join(GLuint first, const std::vector<GLuint>& indices);
  /// Draws the figure kept for `key`'s owner (given in the filling before, or already in this one) at
  /// `position`, as a group of `priority` (none: never left out, and leaves nothing out); false,
  /// drawing nothing, when none is kept.
  bool moveFigure(const void* key, const osg::Vec3d& position, std::optional<double> priority);
  /// Draws a figure made anew at `position`, as above, and returns its shape, empty, to be filled
  /// before the filling's finish. It is kept for `key`'s owner (none: for this filling only); given
  /// again in the same filling, it is made anew in its place.
  Shape& addFigure(const void* key, const osg::Vec3d& position, std::optional<double> priority);
  /// Draws (lines only) the line through the `count` `points` of `key`'s owner, in one colour. `first` numbers
  /// points[0] among the points the owner gave in `epoch`; the first `stable` points keep their
  /// positions under their numbers while the epoch stays (a new epoch starts the line anew); the rest
  /// may be elsewhere at the next filling. Polylines not given again in a filling are dropped at its finish.
  /// The points are read at the filling's finish (the polylines of a filling are taken in side by side
  /// there): they must stay until then. Given again in the same filling, the line is drawn once, as
  /// given last.
  void addPolyline(const void* key, std::uint64_t epoch, std::uint64_t first, size_t stable, const osg::Vec3d* points,
    size_t count, const osg::Vec4ub& color);
  /// Ends a filling: the next cull places what was added.
  void finish();

  /// The vertices and indices the last camera culled gives the driver: only the vertices drawn
  /// (in eye space), lines that continue one another joined (see above).
  const osg::Vec3Array* drawnVertices() const { return lastCulled_->vertices.get(); }
  const osg::DrawElementsUInt* drawnElements() const { return lastCulled_->elements.get(); }

  /// The number of vertices, and of indices joined into primitives (figures' and polylines' included).
  size_t size() const;
  size_t numElements() const;
  /// The world position and the colour of a vertex, numbered among the vertices added and those of the
  /// figures, in their order (not those of polylines).
  osg::Vec3d positionAt(size_t index) const;
  osg::Vec4f colorAt(size_t index) const;

  osg::BoundingBox computeBoundingBox() const override;
  /// As a drawable's, and those of the arrays each camera draws from.
  void resizeGLObjectBuffers(unsigned int maxSize) override;
  void releaseGLObjects(osg::State* state = nullptr) const override;

protected:
  ~ScreenBatchGeometry() override;

private:
  /// A figure: its owner (none for one of a filling only), position, group (none: not in the overlap
  /// test) and shape, and the last filling that gave it; where it was placed at the last cull: its
  /// eye-space point, for which position and camera (counted by cameras_; none, 0, since it was made),
  /// whether the earth hides it and, when in front of the camera, its window position (pixels from
  /// the viewport's low corner); and the box round its offsets, made at its first cull.
  struct Figure
  {
    const void* key = nullptr;
    osg::Vec3d position;
    std::optional<double> priority;
    Shape shape;
    osg::Vec2f low, high;
    unsigned long filling = 0;
    osg::Vec3d placedPosition, eye;
    unsigned long placedCamera = 0;
    bool behindEarth = false, inFront = false;
    osg::Vec2d window;
  };

  /// A window rectangle, in pixels.
  struct Rect
  {
    osg::Vec2d low, high;
    bool overlaps(const Rect& other) const;
  };
  /// A figure as the overlap test sees it: its priority (0 for none), whether it takes part and its
  /// window rectangle; and what it draws: whether the earth hides it, and its numbers of vertices and
  /// indices.
  struct Candidate
  {
    double priority = 0.0;
    bool takesPart = false;
    Rect rect;
    bool behindEarth = false;
    GLuint vertices = 0, elements = 0;
  };

  /// How the vertices are seen: the camera's matrices, the viewport (x, y, width, height) and
  /// whether the view avoids label overlap.
  struct Camera
  {
    osg::Matrixd modelView, projection;
    osg::Vec4d viewport;
    bool labelOverlap = false;
    /// How a camera of these matrices and viewport sees, in the view `renderInfo` draws; none for
    /// a viewport of no pixels.
    static std::optional<Camera> of(const osg::Matrixd& modelView, const osg::Matrixd& projection,
      const osg::Viewport* viewport, const osg::RenderInfo& renderInfo);
    bool operator==(const Camera& other) const;
  };
  /// What a camera draws: the arrays given to the driver (in a geometry of their own, drawn in the
  /// batch's place) and, to find them, the camera they were placed for, the filling placed (0 while
  /// placed anew) and the frame of that camera's last cull.
  struct Drawing
  {
    Drawing(GLenum mode, bool textured);
    Camera camera;
    unsigned long generation = 0;
    unsigned int frame = 0;
    osg::ref_ptr<osg::Vec3Array> vertices;
    osg::ref_ptr<osg::Vec4ubArray> colors;
    osg::ref_ptr<osg::Vec2Array> texCoords;
    osg::ref_ptr<osg::DrawElementsUInt> elements;
    osg::ref_ptr<osg::Geometry> geometry;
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

  /// A point of a polyline: its world position and where it was placed, side by side (a polyline
  /// moving on writes both of its newest points and reads both of its oldest).
  struct PolylinePoint
  {
    osg::Vec3d position;
    Placement placement;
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
    SlidingWindow<PolylinePoint> points;
    osg::Vec4ub color;
    size_t placed = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> lines;
    Run run;
    osg::BoundingBox box;
    /// The number of the first point in the box, and the filling that last gave the line.
    std::uint64_t boxedFrom = 0;
    unsigned long filling = 0;
    /// What that filling gave (see addPolyline), taken in at its finish.
    struct Given
    {
      std::uint64_t epoch = 0, first = 0;
      size_t stable = 0;
      const osg::Vec3d* points = nullptr;
      size_t count = 0;
    } given;
  };
  /// Takes in what the filling gave of a polyline: its points, with the places and lines of those kept.
  static void takeGiven_(Polyline& line);

  /// Places vertices for a camera.
  class Placing;
  /// Places the batch at the cull of each camera that sees it.
  class Culling;

  /// Places what the cull's camera draws, unless placed for this filling already, and gives it to
  /// the cull to draw.
  void cull_(osgUtil::CullVisitor& cull, const osg::RenderInfo& renderInfo);
  /// The drawing of `camera` culled in `frame`: the one placed for it and this filling, or else the
  /// one of the oldest frame that no draw may still read (the frame before may be read when the
  /// viewer `drawsAhead`, drawing it while it culls this one), or a new one.
  Drawing& drawingFor_(const Camera& camera, unsigned int frame, bool drawsAhead);
  /// Places every vertex for `camera`.
  void place_(const Camera& camera);
  /// Places the polylines' points not placed yet (all of them unless `sameCamera` places as the
  /// last cull did), joins them into lines and adds those to `drawing` after what compact_ added.
  void drawPolylines_(const Camera& camera, bool sameCamera, Drawing& drawing);
  /// What a piece of the polylines placed on one thread draws, numbered from its first vertex, and
  /// its scratch space: the lines through a polyline's last stable point and the points after it.
  struct PolylinePiece
  {
    std::vector<osg::Vec3f> vertices;
    std::vector<osg::Vec4ub> colors;
    std::vector<GLuint> elements;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> headLines;
  };
  /// Places and joins one polyline as drawPolylines_ says, and adds its lines to `piece`.
  void drawPolyline_(Polyline& line, bool sameCamera, Placing& placing, PolylinePiece& piece);
  /// Makes what the driver is given for `camera`.
  void prepare_(const Camera& camera, const osg::Viewport& viewport, Drawing& drawing);
  /// Places the figures that moved (all of them when the camera moved) and adds those shown to `drawing`.
  void drawFigures_(const Camera& camera, const osg::Viewport& viewport, Drawing& drawing);
  /// Marks in figureHidden_ the figures left out for overlapping, from their candidates_ in `window`.
  void leaveOutOverlaps_(const Rect& window);
  /// Adds a line to those drawn, joined with the last one drawn while their run allows (run_).
  void drawLine_(GLuint from, GLuint to, osg::DrawElementsUInt& drawn);
  /// Keeps in `drawing` only the vertices its elements draw.
  void compact_(Drawing& drawing);

  bool textured_;
  std::vector<osg::Vec3d> positions_;
  std::vector<osg::Vec4ub> colors_;
  /// The box round the positions added.
  osg::BoundingBox bounds_;
  osg::ref_ptr<osg::DrawElementsUInt> elements_;
  /// What each camera draws (each lives apart: a draw reads its own while the table grows), and the
  /// one of the last camera culled; the identity, the model-view matrix of what is drawn (placed in
  /// eye space).
  std::vector<std::unique_ptr<Drawing>> drawings_;
  const Drawing* lastCulled_ = nullptr;
  osg::ref_ptr<osg::RefMatrix> eyeSpace_;
  /// The filling before this one, and whether it was placed at its last cull (by placedFor_).
  std::vector<osg::Vec3d> previousPositions_;
  bool previousPlaced_ = false;
  /// Counts the fillings (every clear and finish); which one was placed last, and how.
  unsigned long generation_ = 1;
  unsigned long placedGeneration_ = 0;
  Camera placedFor_;
  /// At the last cull: each vertex's placement (and those of the filling before, while placing).
  std::vector<Placement> placements_;
  std::vector<Placement> previousPlacements_;
  /// Counts the cameras placed for (each one that differs from the one before).
  unsigned long cameras_ = 0;
  std::vector<GLuint> renumbered_;
  /// The run of the last line drawn, while placing lines.
  Run run_;
  /// The polylines by their owners, and those of the current filling and of the one before in the
  /// order given (mostly the same: looked up there first).
  std::unordered_map<const void*, Polyline> polylines_;
  std::vector<Polyline*> polylineOrder_;
  std::vector<Polyline*> previousPolylineOrder_;
  unsigned long filling_ = 1;
  /// The figures kept by their owners, those of one filling only (the first `transientCount_` of
  /// them in use; a deque keeps them in place), and those of the current filling and of the one
  /// before in the order given (mostly the same: looked up there first).
  std::unordered_map<const void*, Figure> figures_;
  std::deque<Figure> transientFigures_;
  size_t transientCount_ = 0;
  std::vector<Figure*> figureOrder_;
  std::vector<Figure*> previousFigureOrder_;
  /// Scratch space: the figures given as the overlap test sees them and whether each is left out for
  /// overlapping, the order the test takes them in and those it kept by the cells of the window they
  /// cover (row by row), where each figure's vertices and indices go among those drawn, and what each
  /// piece of the polylines draws, and the box round each piece's polylines.
  std::vector<Candidate> candidates_;
  std::vector<char> figureHidden_;
  std::vector<size_t> overlapOrder_;
  std::vector<std::vector<size_t>> overlapCells_;
  std::vector<std::pair<GLuint, size_t>> figureStarts_;
  std::vector<PolylinePiece> polylinePieces_;
  std::vector<osg::BoundingBox> pieceBoxes_;
};

}
