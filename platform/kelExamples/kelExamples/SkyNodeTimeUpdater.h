#pragma once

#include <osg/LightSource>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "core/time/Clock.h"

namespace kelVis { class SceneManager; }

namespace kelExamples {

/// Keeps the scene's sun at the visualization clock's time plus an hours offset: as a time observer
/// of the clock it moves the sun light (light 1, under the scene manager's attach point "Sky") to the
/// direction of the sun at that moment. The sun's place is the low-precision solar position
/// (mean anomaly, ecliptic longitude, obliquity; within about 0.01 degrees this century), turned to
/// the earth-fixed frame by the Greenwich mean sidereal time.
class SkyNodeTimeUpdater : public kelCore::Clock::TimeObserver
{
public:
  /// An updater without a scene: it moves nothing until given one.
  SkyNodeTimeUpdater();

  /// The scene whose sun it moves (not held); null stops it.
  void setSceneManager(kelVis::SceneManager* sceneManager);
  /// Hours added to the clock's time (for a clock that is not on UTC).
  void setHoursOffset(double hours) { hoursOffset_ = hours; }
  double hoursOffset() const { return hoursOffset_; }

  /// The sun's direction (a unit ECEF vector) at a time in seconds since 1970 UTC.
  static osg::Vec3d sunDirection(double secondsSince1970);
  /// The sun light; null without a scene.
  osg::LightSource* sun() const { return sun_.get(); }

  void onSetTime(const kelCore::TimeStamp& time, bool isJump) override;
  void onTimeLoop() override {}
  void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

private:
  osg::observer_ptr<kelVis::SceneManager> sceneManager_;
  osg::ref_ptr<osg::LightSource> sun_;
  double hoursOffset_ = 0.0;
};

}
