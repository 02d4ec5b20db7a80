/*
 * Lights the scene from where the sun stands at the clock's time. Setting a scene creates the
 * light and attaches it; each later time change computes a direction from the time alone and
 * stores it in that light. The scene is only observed, so once it is deleted, time changes do
 * nothing.
 */
#include "kelExamples/SkyNodeTimeUpdater.h"

#include <cmath>
#include <osg/Math>
#include "kelVis/SceneManager.h"

namespace kelExamples {

namespace {

/// Seconds from 1970-01-01 00:00 UTC to the J2000 epoch (2000-01-01 12:00 TT, as UTC).
constexpr double kJ2000 = 946728000.0;

}

SkyNodeTimeUpdater::SkyNodeTimeUpdater() = default;

void SkyNodeTimeUpdater::setSceneManager(kelVis::SceneManager* sceneManager)
{
  osg::ref_ptr<kelVis::SceneManager> old;
  // The light leaves the old scene before the pointers are replaced, otherwise it would stay
  // attached there.
  if (sceneManager_.lock(old) && sun_)
    old->getOrCreateAttachPoint("Sky")->removeChild(sun_);
  sceneManager_ = sceneManager;
  sun_ = nullptr;
  if (!sceneManager)
    return;
  sun_ = new osg::LightSource;
  sun_->setName("Sun");
  osg::Light* light = sun_->getLight();
  light->setLightNum(1);
  light->setAmbient(osg::Vec4(0.2f, 0.2f, 0.2f, 1.0f));
  light->setDiffuse(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  // Enabled on the scene's own state set, so the light reaches the whole scene and not just the
  // "Sky" branch.
  sun_->setStateSetModes(*sceneManager->getOrCreateStateSet(), osg::StateAttribute::ON);
  // The light has its default position until the next onSetTime().
  sceneManager->getOrCreateAttachPoint("Sky")->addChild(sun_);
}

osg::Vec3d SkyNodeTimeUpdater::sunDirection(double secondsSince1970)
{
  // Negative before the epoch; 1710936000 gives 764208000 / 86400 = 8845 days.
  const double days = (secondsSince1970 - kJ2000) / 86400.0;
  const double meanLongitude = osg::DegreesToRadians(280.460 + 0.9856474 * days);
  const double meanAnomaly = osg::DegreesToRadians(357.528 + 0.9856003 * days);
  const double eclipticLongitude =
    meanLongitude + osg::DegreesToRadians(1.915 * std::sin(meanAnomaly) + 0.020 * std::sin(2.0 * meanAnomaly));
  const double obliquity = osg::DegreesToRadians(23.439 - 0.0000004 * days);
  // Inertial direction, then turned by the sidereal angle into the earth-fixed frame.
  const osg::Vec3d inertial(std::cos(eclipticLongitude), std::cos(obliquity) * std::sin(eclipticLongitude),
    std::sin(obliquity) * std::sin(eclipticLongitude));
  // The earth turns slightly more than 360 degrees a day against the stars; fmod drops the whole
  // turns.
  const double sidereal = osg::DegreesToRadians(std::fmod(280.46061837 + 360.98564736629 * days, 360.0));
  return osg::Vec3d(std::cos(sidereal) * inertial.x() + std::sin(sidereal) * inertial.y(),
    -std::sin(sidereal) * inertial.x() + std::cos(sidereal) * inertial.y(), inertial.z());
}

void SkyNodeTimeUpdater::onSetTime(const kelCore::TimeStamp& time, bool)
{
  if (!sun_ || !sceneManager_.valid())
    return;
  const osg::Vec3d direction = sunDirection(time.secondsSinceRefYear(1970).toDouble() + hoursOffset_ * 3600.0);
  // With w = 0 the position is a direction, as from an infinitely distant light.
  sun_->getLight()->setPosition(osg::Vec4(osg::Vec3(direction), 0.0f));
}

}
