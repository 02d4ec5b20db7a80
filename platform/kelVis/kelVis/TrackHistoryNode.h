#pragma once

#include <cfloat>
#include <deque>
#include <utility>
#include <vector>
#include <osg/GL>
#include <osg/Group>
#include <osg/Vec3d>
#include <osg/Vec4f>
#include "kelData/DataStore.h"

namespace kelVis {

/// The track behind a platform: its positions from the update slice over the track length up to the
/// current time, drawn as the track preferences' mode says: points, a line, a ribbon (a band of
/// the line's width times 10 m on each side, level with the ground) or a bridge (the line with a
/// drop line from each point to the ellipsoid), in the track colour (the override colour, else the
/// platform's colour when asked, else the track colour). It holds what is drawn as world vertices and
/// the indices joining them into primitives, which the scenario's platform batch draws with every
/// other track. Played
/// forwards, the window only takes the new records and drops the old; the vertices are made again
/// only when the points or preferences change.
class TrackHistoryNode : public osg::Group
{
public:
  TrackHistoryNode();

  /// Takes the track preferences and the platform's colour; drawn at the next update.
  void setPrefs(const kelData::TrackPrefs& prefs, const osg::Vec4f& platformColor);
  /// Draws the track up to `time`, ending at `current` (the platform's position now).
  void update(const kelData::DataStore::PlatformUpdateSlice& slice, double time, const osg::Vec3d& current);
  /// Hides the track.
  void clear();

  /// The number of positions drawn.
  unsigned int getNumPoints() const { return static_cast<unsigned int>(points_.size()); }
  /// The positions drawn (ECEF metres), oldest first.
  const std::vector<osg::Vec3d>& getPoints() const { return points_; }
  /// The colour drawn.
  const osg::Vec4f& getColor() const { return color_; }
  /// What is drawn: the primitive (GL_POINTS, GL_LINES or GL_TRIANGLES), the vertices (ECEF metres)
  /// with the indices that join them, and the line width or point size in pixels.
  GLenum getPrimitiveMode() const { return primitiveMode_; }
  const std::vector<osg::Vec3d>& getVertices() const { return vertices_; }
  const std::vector<GLuint>& getElements() const { return elements_; }
  float getLineWidth() const { return static_cast<float>(lineWidth_); }

protected:
  ~TrackHistoryNode() override;

private:
  void rebuild_();

  std::vector<osg::Vec3d> points_;
  std::vector<osg::Vec3d> vertices_;
  std::vector<GLuint> elements_;
  GLenum primitiveMode_ = GL_LINES;
  /// The stored records in the window: time and position.
  std::deque<std::pair<double, osg::Vec3d>> records_;
  /// What the window was read from: the time it ends at, the slice's size and first time.
  double windowEnd_ = -DBL_MAX;
  size_t sliceSize_ = 0;
  double sliceFirstTime_ = DBL_MAX;
  osg::Vec3d head_;
  kelData::TrackPrefs::Mode mode_ = kelData::TrackPrefs::OFF;
  int trackLength_ = -1;
  double lineWidth_ = 1.0;
  osg::Vec4f color_;
  bool prefsChanged_ = true;
};

}
