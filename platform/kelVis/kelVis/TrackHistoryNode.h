#pragma once

#include <cfloat>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#include <osg/GL>
#include <osg/Group>
#include <osg/Vec3d>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include <osgText/Text>
#include "kelData/DataStore.h"
#include "kelVis/SlidingWindow.h"

namespace kelVis {

/// The track behind a platform: its positions from the update slice over the track length up to the
/// current time, drawn as the track preferences' mode says: points, a line, a ribbon (a band of
/// the line's width times 10 m on each side, level with the ground) or a bridge (the line with a
/// drop line from each point to the ellipsoid), in the track colour (the override colour, else the
/// platform's colour when asked, else the track colour). It holds what is drawn as world vertices and
/// the indices joining them into primitives, which the scenario's platform batch draws with every
/// other track.
///
/// Time ticks mark the track at every whole multiple of the ticks' interval (from time 0), where
/// the platform was then (between its records, in a straight line); every large-interval-factor-th
/// tick is a large one. Ticks are points of the ticks' line width in pixels (large ones times the
/// large size factor), or lines across the track, level with the ground, of the ticks' line length
/// in metres (large ones times the large size factor) and of their line width in pixels; in the
/// ticks' colour. At most kMaxTicks of the newest are drawn. Every label-interval-factor-th large
/// tick is labelled with its time since time 0 in the labels' time format (seconds, minutes or
/// hours), in the labels' font and size and the ticks' colour, left aligned 8 pixels right of it.
///
/// Played forwards, the window only takes the new records and drops the old, and its records keep
/// their numbers (a line track is drawn from them as a polyline that moves on at its ends); played
/// back, it keeps the records still in it and reads only those before them, under new numbers; the
/// vertices of the other modes are made again only when the points, the ticks passed or the
/// preferences change.
class TrackHistoryNode : public osg::Group
{
public:
  /// One part of the drawing: its primitive (GL_POINTS, GL_LINES or GL_TRIANGLES), its line width or
  /// point size in pixels, its colour, and its vertices (ECEF metres) with the indices joining them.
  struct Primitives
  {
    GLenum mode = GL_LINES;
    float width = 1.0f;
    /// Whether the track's points (getPoints()) are drawn as a line through them, each joined to the
    /// next; no vertices nor elements are held then.
    bool polyline = false;
    osg::Vec4f color;
    std::vector<osg::Vec3d> vertices;
    std::vector<GLuint> elements;
  };

  /// A time tick's label: where the tick is (ECEF metres) and its text.
  struct TickLabel
  {
    osg::Vec3d position;
    osgText::String text;
  };

  /// The most time ticks drawn on one track.
  static constexpr size_t kMaxTicks = 10000;

  TrackHistoryNode();

  /// Takes the track preferences and the platform's colour; drawn at the next update.
  void setPrefs(const kelData::TrackPrefs& prefs, const osg::Vec4f& platformColor);
  /// Moves each stored position drawn (ECEF metres) as the platform's clamping does; empty draws them
  /// as stored. Taken at the next update.
  void setPointClamp(std::function<void(osg::Vec3d&)> clamp);
  /// Whether a point clamp is set.
  bool clampsPoints() const { return static_cast<bool>(pointClamp_); }
  /// Draws the track up to `time`, ending at `current` (the platform's position now).
  /// Asks for the memory that the next update() reads and writes first (the oldest time of the
  /// window, where the newest record and point go) ahead of the call, changing nothing.
  void prefetchUpdate() const;
  /// Asks for the memory of the node's own state that update() reads and writes (the node mask, the
  /// window and its numbering, what is drawn, the preferences it follows) ahead of the call,
  /// changing nothing.
  void prefetchState() const;
  /// Asks for the memory that the accessors of what is drawn read (from getPoints() to
  /// getTickLabels(), with the node mask) ahead of their use, changing nothing.
  void prefetchDrawing() const;
  void update(const kelData::DataStore::PlatformUpdateSlice& slice, double time, const osg::Vec3d& current);
  /// Hides the track.
  void clear();

  /// The number of positions drawn.
  unsigned int getNumPoints() const { return static_cast<unsigned int>(points_.size()); }
  /// The positions drawn (ECEF metres), oldest first.
  const SlidingWindow<osg::Vec3d>& getPoints() const { return points_; }
  /// How the points are numbered: the first `getNumRecords()` of them are the stored records in the
  /// window (the rest is where the platform is now), and a record keeps its place and its number
  /// (getFirstNumber() for the first point) from one update to the next until the epoch changes (the
  /// window read again).
  size_t getNumRecords() const { return times_.size(); }
  std::uint64_t getFirstNumber() const { return firstNumber_; }
  std::uint64_t getEpoch() const { return epoch_; }
  /// The track drawn.
  const Primitives& getTrack() const { return track_; }
  /// The time ticks drawn: the small ones, then the large ones (without vertices when none).
  const std::vector<Primitives>& getTicks() const { return ticks_; }
  /// The labels of the time ticks drawn, and the text that styles them all (font, size, colour,
  /// alignment and pixel offset).
  const std::vector<TickLabel>& getTickLabels() const { return tickLabels_; }
  osgText::Text* getTickLabelStyle() const { return tickLabelStyle_.get(); }

protected:
  ~TrackHistoryNode() override;

private:
  void rebuild_();
  void rebuildTicks_();
  /// The number of the last tick passed at `time`.
  double tickAt_(double time) const;

  // What the platform batch reads lies first, next to the node mask: the window with its numbering
  // and what is drawn; then what every update reads besides: the mode and length and where the
  // window was read to.
  SlidingWindow<osg::Vec3d> points_;
  /// The times of the stored records in the window; their positions are the first points.
  SlidingWindow<double> times_;
  std::uint64_t firstNumber_ = 0;
  std::uint64_t epoch_ = 0;
  Primitives track_;
  std::vector<Primitives> ticks_;
  std::vector<TickLabel> tickLabels_;
  kelData::TrackPrefs::Mode mode_ = kelData::TrackPrefs::OFF;
  int trackLength_ = -1;
  bool prefsChanged_ = true;
  /// What the track's indices were made for: the mode and the number of points.
  kelData::TrackPrefs::Mode builtMode_ = kelData::TrackPrefs::OFF;
  GLuint builtCount_ = 0;
  /// The cursor after the records read into the window.
  kelData::DataStore::PlatformUpdateSlice::Iterator unread_;
  /// What the window was read from: the time it ends at and the slice's revision (0: none yet).
  double windowEnd_ = -DBL_MAX;
  std::uint64_t readRevision_ = 0;
  osg::Vec3d head_;
  double lastTick_ = 0.0;
  std::function<void(osg::Vec3d&)> pointClamp_;
  osg::ref_ptr<osgText::Text> tickLabelStyle_;
  double lineWidth_ = 1.0;
  kelData::TrackPrefs::TimeTickPrefs tickPrefs_;
  /// Scratch space: the records kept from the window while it is read again.
  std::vector<double> keptTimes_;
  std::vector<osg::Vec3d> keptPoints_;
};

}
