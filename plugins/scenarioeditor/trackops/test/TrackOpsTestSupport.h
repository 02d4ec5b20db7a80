#pragma once

// Tracks made and read through the client calls, over the host of the editor's shell tests.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>
#include <QAction>
#include <gtest/gtest.h>
#include "core/geodesy/CoordinateConverter.h"
#include "core/time/Angle.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/shell/Action.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "qttoolkit/widgets/Toast.h"
#include "utils/qt/ConfirmDialogApi.h"

namespace TrackOpsTest
{

/// Radians in a degree. These tests include the host's FOX headers, whose PI macro keeps the core's angle
/// constants out of them.
inline constexpr double DEG = kelCore::DEG2RAD;

/// A platform without points, made with a first point that is flushed again.
inline uint64_t emptyPlatform(const std::string& name)
{
  const uint64_t id = ShellTest::platform(name);
  DOVeri::flushEntityData(id, DOVeri::FLUSH_TSPI);
  return id;
}

/// A platform holding the points.
inline uint64_t platform(const std::string& name, const std::vector<DOVeri::PIPlatformPoint>& points)
{
  const uint64_t id = emptyPlatform(name);
  DOVeri::addDataPoints(id, &points);
  return id;
}

/// A geodetic point (radians, metres) with a yaw, pitch and roll.
inline DOVeri::PIPlatformPoint llaPoint(double time, double latitude, double longitude, double altitude,
  const DOVeri::PIPoint& orientation = DOVeri::PIPoint(0.0, 0.0, 0.0))
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(latitude, longitude, altitude), orientation,
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
}

/// An earth-centred point (metres) without orientation or velocity.
inline DOVeri::PIPlatformPoint ecefPoint(double time, const kelCore::Vec3& position)
{
  return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(position.x(), position.y(), position.z()),
    DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
    DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_ECEF));
}

/// Every point of the entity, of its kind; platforms in the frame.
template <typename Point>
std::vector<Point> points(uint64_t id)
{
  std::vector<Point> result;
  DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &result);
  return result;
}

inline std::vector<DOVeri::PIPlatformPoint> track(uint64_t id,
  const DOVeri::PICoordReferenceFrame& frame = DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA))
{
  std::vector<DOVeri::PIPlatformPoint> result;
  DOVeri::getDataPoints(id, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), &result,
    frame);
  return result;
}

template <typename Point>
std::vector<double> times(const std::vector<Point>& points)
{
  std::vector<double> result;
  for (const Point& point : points)
    result.push_back(point.time);
  return result;
}

/// Answers every confirmation with Yes or No and counts the questions.
class CountedConfirmation : public UTILS::ConfirmDialogApi
{
public:
  bool confirm(QWidget*, const QString&, const QString&, const QString&, bool&, bool) override
  {
    ++asked;
    return yes;
  }

  bool yes = true;
  int asked = 0;
};

/// Keeps the toasts shown, each as its text.
class RecordingToast : public kelQt::Toast
{
public:
  void showText(const QString& text, Duration duration) override
  {
    shown.push_back(text.toStdString());
    durations.push_back(duration);
  }

  std::vector<std::string> shown;
  std::vector<Duration> durations;
};

/// The texts of the entity's audit entries, in their order.
inline std::vector<std::string> audits(uint64_t id)
{
  std::vector<DOVeri::PIGenericDataPoint> points;
  DOVeri::getDataPoints(id, &points);
  std::vector<std::string> texts;
  for (const DOVeri::PIGenericDataPoint& point : points)
    if (point.tag.rfind(QtSep::AUDIT_TAG_PREFIX, 0) == 0)
      texts.push_back(point.data);
  return texts;
}

inline QtSep::EntityInfo info(uint64_t id)
{
  return {id, QtSep::getEntityType(id), QtSep::getEntityName(id)};
}

inline std::vector<QtSep::EntityInfo> infos(const std::vector<uint64_t>& ids)
{
  std::vector<QtSep::EntityInfo> result;
  for (uint64_t id : ids)
    result.push_back(info(id));
  return result;
}

/// The text of the entry the action offers in the editor's menu for the entities, at its weight; empty
/// when it offers none.
inline QString entryFor(QtSep::Action& action, const std::vector<uint64_t>& ids)
{
  std::vector<QtSep::MenuInfo*> records;
  action.menuRequested(infos(ids), records);
  QString text;
  if (!records.empty())
  {
    text = static_cast<QtSep::ActionInfo*>(records[0])->action->text();
    EXPECT_EQ(action.weight(), records[0]->weight);
  }
  for (QtSep::MenuInfo* record : records)
    delete record;
  return text;
}

/// Refuses platform points while armed; counts what it saw.
struct Veto
{
  static int call(DOVeri::UniqueID_t, DOVeri::PIPlatformPoint* point, void* self)
  {
    auto* veto = static_cast<Veto*>(self);
    ++veto->seen;
    if (veto->refuses(*point))
    {
      veto->armed = veto->once ? false : veto->armed;
      return 1;
    }
    return 0;
  }

  bool refuses(const DOVeri::PIPlatformPoint& point) const { return armed && point.time == time; }

  double time;
  bool once;
  bool armed = true;
  int seen = 0;
};

}
