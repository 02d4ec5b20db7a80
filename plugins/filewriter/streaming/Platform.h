#pragma once

#include <string>
#include <vector>
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/filewriter/streaming/Entity.h"

namespace FileWriterLib
{

/**
 * A host platform in the streaming model, the only top-level entity besides the scenario. It buffers the
 * points it cannot write yet, is made in the current file once it has a point in its window or a hosted
 * entity needs it, writes an end point when the file closes and is made again in the next file. Category
 * data "Live Logging" makes it a Marker platform (two points from the host's store at every close), ignores
 * it with all it hosts, or holds it pending until it is set Active.
 */
class Platform : public Entity
{
public:
  enum State
  {
    NotMade = 0,
    Made = 1,
    StaticMade = 2,     ///< a static point was written with an open end
    StaticAtClose = 3,  ///< a static point was written at the file close
    Marker = 4,         ///< written from the host's stored points at every close; live points are ignored
    StaticNextFile = 5, ///< a static point arrived during a transition; nothing goes into the old file
    Ignore = 6,         ///< everything of the platform and its children is ignored
    Pending = 7         ///< not made until set Active
  };

  Platform(FileFormat& format, unsigned long uniqueId, double dataStartTime);

  void close(double t0, double t1) override;
  void remove(double t, std::vector<Entity*>& removed) override;
  bool ignoringTopLevelHost() const override { return state_ == Ignore; }
  double startTime() const override { return startTime_; }
  double endTime() const override;
  double toplevelStartTime() const override { return startTime(); }
  void addChild(ChildEntity* child) override;
  void addDelay(std::unique_ptr<Delay> delay) override;
  void updateInitial(std::unique_ptr<Delay> delay) override;
  void configure(double t, bool keepActive) override;
  /// Whether the platform has anything to write in the window; the file's close skips it otherwise.
  virtual bool pending(double t0, double t1) const;

  /// A live point that the host reported at its scenario time now.
  void addData(const DOVeri::PIPlatformPoint& point, double now);
  /// A hosted entity has data at t while the platform is not made.
  void createIfPossible(double t);
  /// After a file transition: makes the platform in the new file with the points held for it up to t, or with its fix
  /// at the new file's start, which would otherwise stay in memory or out of the file until its next point came.
  void writeHeldPoints(double t);
  /// The host flushed the platform's data.
  void flush(PluginClient::Interfaces::LiveLoggingInterface::FlushType type);
  State state() const { return state_; }

private:
  void addPoint_(const DOVeri::PIPlatformPoint& point);
  void writePoint_(const DOVeri::PIPlatformPoint& point);
  /// Writes the point after the held points that lie at or before its time.
  void writeInTimeOrder_(const DOVeri::PIPlatformPoint& point);
  void writePoints_(double t0, double t1);
  void makePlatform_(double t);
  void makeStaticPlatform_(double t0, double t1);
  void makeMarkerPlatform_(double t0, double t1);
  /// Applies the platform's "Live Logging" command when the delay carries one.
  void checkForCategoryCommands_(const Delay* delay);
  std::string name_() const;
  /// The host's point at time by method, in latitude, longitude and altitude; whether one was delivered.
  bool hostPoint_(double time, DOVeri::DOVeriRetrievalMethod_t method, DOVeri::PIPlatformPoint& point) const;
  /// The host's point at the time, interpolated, dated there; whether one was delivered.
  bool hostPointAt_(double time, DOVeri::PIPlatformPoint& point) const;
  /// Whether the host stores a fix of the platform at the time.
  bool hasFixAt_(double time) const;
  void createChildren_(double t0, double t1);
  /// Whether the platform, made in an earlier file of the run and not in this one, is drawn by the host at this
  /// file's start.
  bool drawnFromAnEarlierFile_() const;
  /// Makes such a platform from the host's points at this file's start and at t1.
  void makeFromTheHost_(double t1);

  /// The points not yet written, ascending by time. A live feed's fix that lies ahead of the scenario time waits here
  /// for the next: the room stays from fix to fix, where a deque's would be given back and taken again.
  std::vector<DOVeri::PIPlatformPoint> points_;
  DOVeri::PIPlatformPoint staticPoint_;
  State state_ = NotMade;
  State savedState_ = NotMade;
  double dataStartTime_;
  double startTime_ = -1.0;
  double endTime_ = -1.0;
  int pointsWritten_ = 0;
};

}
