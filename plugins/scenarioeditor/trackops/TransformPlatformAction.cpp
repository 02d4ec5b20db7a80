#include "plugins/scenarioeditor/trackops/TransformPlatformAction.h"

#include <cmath>
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriCoordSystem.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriCursors.h"
#include "plugins/scenarioeditor/scenariotools/AdjustScenarioTimes.h"
#include "plugins/scenarioeditor/scenariotools/CommonMerge.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/WorkedOutMarks.h"
#include "plugins/scenarioeditor/trackops/PlatformTransform.h"
#include "plugins/scenarioeditor/trackops/TrackRewrite.h"
#include "plugins/scenarioeditor/trackops/TransformPlatformDialog.h"
#include "utils/text/StringConversion.h"

namespace QtSep
{

namespace
{

const char TRANSFORM_ENTRY_TEXT[] = "Transform Platform...";
constexpr size_t COMPONENTS = 10;

/// Appends the host's children of one kind, listed by the host's call for that kind.
void appendChildren(int (*list)(DOVeri::UniqueID_t, std::vector<DOVeri::UniqueID_t>*), uint64_t host,
  std::vector<uint64_t>& children)
{
  std::vector<DOVeri::UniqueID_t> found;
  list(host, &found);
  children.insert(children.end(), found.begin(), found.end());
}

/// A scenario time in a message: seconds in fixed notation to the millisecond, without trailing zeros, as a time of
/// a day or more would otherwise be shown with an exponent.
std::string secondsText(double seconds)
{
  return UTILS::stringConvertToString(seconds, 3, true);
}

/// The first of the points that lies past a pole, where the system is geodetic, or none.
const DOVeri::PIPlatformPoint* pointPastAPole(const std::vector<DOVeri::PIPlatformPoint>& points,
  kelCore::CoordinateSystem system)
{
  if (system != kelCore::COORD_SYS_LLA)
    return nullptr;
  for (const DOVeri::PIPlatformPoint& point : points)
    if (std::fabs(point.position.x) > kelCore::HALF_PI)
      return &point;
  return nullptr;
}

}

TransformPlatformAction::TransformPlatformAction(QWidget* parentWidget)
  : PlatformAction(parentWidget, tr(TRANSFORM_ENTRY_TEXT).toStdString(), false)
{
}

int TransformPlatformAction::weight() const
{
  return 237;
}

void TransformPlatformAction::run_(const std::vector<EntityInfo>& platforms)
{
  TransformPlatformDialog dialog(parentWidget());
  if (dialog.exec() != QDialog::Accepted)
    return;
  std::vector<TransformPlatformDialog::Coefficients> coefficients;
  dialog.getCoefficients(coefficients);
  if (coefficients.size() != COMPONENTS)
    return;

  ZADezuri::beginWaitCursor();
  double clockTime = DOVeri::clockGetTime();
  const kelCore::CoordinateSystem system = dialog.coordinateSystem();
  const TransformPlatformDialog::Coefficients& time = coefficients[0];
  const auto transformed = [&time](double value) { return value * time.multiplication + time.addition; };
  std::vector<uint64_t> changed;
  for (const EntityInfo& platform : platforms)
  {
    if (time.ticked)
    {
      const double earliest = DOVeri::getEarliestTime(platform.id);
      if (earliest != -1.0 &&
          (isBadTime(transformed(earliest)) || isBadTime(transformed(DOVeri::getLatestTime(platform.id)))))
        continue;
    }
    // The whole track, points before 0 included, as the write-back replaces all of it.
    std::vector<DOVeri::PIPlatformPoint> points =
      wholeTrack(platform.id, DOVeri::PICoordReferenceFrame(DOVeri::toPICoordSystem(system)));
    if (points.empty())
      continue;
    // What the host worked out from the positions it works out again from the transformed ones, where the
    // transform leaves it as it is.
    const auto ticked = [&coefficients](size_t first) {
      return coefficients[first].ticked || coefficients[first + 1].ticked || coefficients[first + 2].ticked;
    };
    WorkedOutMarks(platform.id).leaveToHost(points, !ticked(7), !ticked(4));
    double referenceTime = points.front().referenceFrame.referenceTimeECI;
    if (time.ticked)
      referenceTime = fixReferenceTimeEci(transformed(referenceTime));
    for (DOVeri::PIPlatformPoint& point : points)
      transformPoint(point, coefficients, system, referenceTime);
    if (const DOVeri::PIPlatformPoint* pastPole = pointPastAPole(points, system))
    {
      // A latitude past a pole is no place: the reader refuses such a line, and the track is not folded over it.
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Transform Platform left platform " << platform.name
        << " as it was: its point at " << secondsText(pastPole->time) << " s would lie at latitude "
        << pastPole->position.x * kelCore::RAD2DEG << " degrees, past a pole\n";
      continue;
    }
    // A refused list puts the platform's own points back, with a warning, and moves nothing of it.
    if (CommonMerge::ReplaceDataPoints(platform.id, points, false) != 0)
      continue;
    changed.push_back(platform.id);
    if (time.ticked)
    {
      // The platform's category data, generic data and tables stay in line with its points.
      AdjustScenarioTimes::adjustEntityDataTime(platform.id, time.multiplication, time.addition);
      updateChildrenTimes_(platform.id, time.multiplication, time.addition, changed);
    }
  }

  if (time.ticked)
  {
    DOVeri::clockAutoConfigureBeginEnd();
    if (DOVeri::clockGetBegin() > clockTime)
      clockTime = DOVeri::clockGetBegin();
    if (clockTime > DOVeri::clockGetEnd())
      clockTime = DOVeri::clockGetEnd();
    DOVeri::clockSetTime(clockTime, 0.0);
  }
  if (!changed.empty())
    fireChangeCallback(changed);
  ZADezuri::endWaitCursor();
}

void TransformPlatformAction::updateChildrenTimes_(uint64_t platform, double scale, double offset,
  std::vector<uint64_t>& changed) const
{
  std::vector<uint64_t> beams;
  DOVeri::getBeamList(platform, &beams);
  std::vector<uint64_t> children = beams;
  for (uint64_t beam : beams)
  {
    appendChildren(&DOVeri::getGateList, beam, children);
    appendChildren(&DOVeri::getProjectorList, beam, children);
  }
  appendChildren(&DOVeri::getLaserList, platform, children);
  appendChildren(&DOVeri::getLobList, platform, children);
  appendChildren(&DOVeri::getProjectorList, platform, children);
  appendChildren(&DOVeri::getCustomRenderingList, platform, children);
  for (uint64_t child : children)
    AdjustScenarioTimes::adjustEntityTime(child, scale, offset);
  changed.insert(changed.end(), children.begin(), children.end());
}

}
