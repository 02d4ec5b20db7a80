#pragma once

#include <cstddef>
#include <deque>
#include <string>

class ScenarioUD;

/// One point of a GPX track or waypoint. Angles in radians; the altitude and speed as the file gives
/// them (the altitude 0 where the file gives none); the time in seconds from the start of the point's own year (-1
/// for a waypoint).
struct PosInfo
{
  double latitude = 0.0;
  double longitude = 0.0;
  double altitude = 0.0;
  double time = 0.0;
  double course = 0.0;
  double speed = 0.0;
  bool hasCourse = false;
  bool hasSpeed = false;
  bool hasAltitude = false;
  /// The year the time counts from.
  int year = 0;
};

/**
 * The points of one GPX track or waypoint, collected before they become a platform of the scenario:
 * one point per distinct time (a later point at the same time replaces the earlier one), sent in
 * ascending time, with the track name, platform type, icon name and the earliest year of any point.
 * Points are ordered by their year first, so a track that runs into a later year keeps its order.
 * The points are kept as they come, in a record each of a few dozen bytes, and ordered once when they
 * are sent, so that a track of a long logging run takes little more memory than its platform will.
 */
class TrackData
{
public:
  /// The earliest year while no point is stored.
  static constexpr int NO_YEAR = 2147483647;

  TrackData(ScenarioUD* scenario, bool append, const std::string& trackName, const std::string& platformType);
  TrackData(const TrackData&) = delete;
  TrackData& operator=(const TrackData&) = delete;

  /// Stores a point under its time; altitude, course and speed only when flagged.
  void addData(double time, int year, double latitude, double longitude, double altitude, double course,
    double speed, bool hasCourse, bool hasSpeed, bool hasAltitude);
  /// Latitude, longitude and altitude of the earliest point into lla[0..2]; nothing without points.
  void getOriginLLA(double* lla) const;
  /// Turns the points into a platform of the scenario, with the categories "Platform Type" (the platform
  /// type) and "Data Format" ("GPX") before every state, or with the append flag adds them to the platform
  /// last numbered; nothing without points. A point gives its state an orientation only with a course and
  /// a velocity only with a speed, so that a track of positions only is taken as every such track is: its
  /// velocities and headings are worked out from its points when it is sent to the host. Where other points
  /// give the platform velocities or orientations, a point that lacks a course or a speed gets what its fixes
  /// show instead of zeros, sent as not given for the host to work out again, and a speed without a course runs
  /// along the course of the fixes. A point without an
  /// altitude, whose height is unknown, lies on the line in time between the nearest points before and after it
  /// that have one, at the nearest one's altitude before the first or after the last of them, and at 0 where no
  /// point has one. The points are let go once sent.
  void sendToASI();

  void setTrackName(const std::string& name) { trackName_ = name; }
  void setIconName(const std::string& name) { iconName_ = name; }
  int earliestYear() const { return earliestYear_; }

private:
  /// A point with its place among the points added, which decides between two points of one time.
  struct Entry
  {
    PosInfo point;
    std::size_t sequence;
  };

  std::deque<Entry> points_;
  std::string trackName_;
  std::string platformType_;
  std::string iconName_ = "x";
  int earliestYear_ = NO_YEAR;
  ScenarioUD* scenario_;
  bool append_;
};
