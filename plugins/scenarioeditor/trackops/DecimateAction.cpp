/*
 * Runs the thinning of the selected platforms from the dialog to the audit entry. run_ fills the
 * dialog from the registry, shows it, and on acceptance stores the choices before getAlgorithm_
 * turns them into one algorithm object. That object then serves each platform in turn, so the
 * whole selection is thinned with the same settings. A platform that is skipped or fails only
 * gives a warning, and the loop goes on to the next.
 */
#include "plugins/scenarioeditor/trackops/DecimateAction.h"

#include <utility>
#include "core/time/Angle.h"
#include "kelNotify/Notify.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/PIProgressDialog.h"
#include "plugins/common/pluginutils/PURegistry.h"
#include "plugins/scenarioeditor/trackops/DecimateDialog.h"
#include "plugins/scenarioeditor/trackops/DecimationAlgorithms.h"

namespace QtSep
{

namespace
{

const char DECIMATE_ENTRY_TEXT[] = "Decimate...";
// These keys are shared by loadFromRegistry_ and saveToRegistry_. A changed text makes the value a
// user has stored under the old one unreachable, and the default is taken again.
const char DECIMATE_TYPE_KEY[] = "Decimate Type";
const char KEEP_LAST_POINT_KEY[] = "Keep Last Point";
const char APPEND_SUFFIX_KEY[] = "Append Suffix";
const char EVERY_N_POINT_KEY[] = "Every N Point";
const char INTERPOLATE_KEY[] = "Interpolate";
const char TIME_INTERVAL_KEY[] = "Time Interval";
const char ANGLE_KEY[] = "Angle";
const char DISTANCE_KEY[] = "Distance";
const char PERCENTAGE_KEY[] = "Percentage";

}

DecimateAction::DecimateAction(QWidget* parentWidget) : PlatformAction(parentWidget, DECIMATE_ENTRY_TEXT)
{
}

int DecimateAction::weight() const
{
  return 225;
}

void DecimateAction::run_(const std::vector<EntityInfo>& platforms)
{
  DecimateDialog dialog(parentWidget());
  // The stored values must be in place before exec shows the dialog. A cancelled dialog returns
  // ahead of the save, so the registry keeps what it had.
  loadFromRegistry_(dialog);
  if (dialog.exec() != QDialog::Accepted)
    return;
  saveToRegistry_(dialog);
  const std::unique_ptr<DecimateAlgorithm> algorithm = getAlgorithm_(dialog);
  // Null comes back for a type that getAlgorithm_ does not know, and then no platform is touched.
  if (!algorithm)
    return;

  const int count = static_cast<int>(platforms.size());
  PIGUI::PIProgressDialog progress(nullptr, "Decimating", "Decimating platforms...", true, count);
  progress.setMaximum(count);
  progress.show();
  for (int i = 0; i < count; ++i)
  {
    const EntityInfo& platform = platforms[i];
    // An earliest time of -1 marks a platform without a time-based track, which leaves nothing to
    // thin. The test stands before execute, so no copy is made and no call sign changes.
    if (DOVeri::getEarliestTime(platform.id) == -1.0)
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Decimation skipping static platform " << platform.name << "\n";
      continue;
    }
    // execute writes the id of the new platform here, and the audit entry goes to that copy, not
    // to the source. The final false leaves out the record on the copy that the source supplies
    // its data.
    unsigned long copy = 0;
    if (algorithm->execute(platform.id, &copy, false) == 0)
      addAudit(copy, algorithm->auditText(platform.name));
    else
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Decimation of platform " << platform.name
                                              << " failed; the scenario is unchanged.\n";
    progress.setValue(i);
    progress.runWhileEvents();
    // Tested after a platform is finished, so a cancel never leaves a half-made copy. Copies
    // completed before it stay in the scenario.
    if (progress.isCanceled())
      break;
  }
}

void DecimateAction::loadFromRegistry_(DecimateDialog& dialog) const
{
  // The stored number is cast unchecked, because setType ignores a value outside the five types
  // and the dialog then stays on the page it was built with. The second argument of each call is
  // the key, the first the value used when nothing is stored.
  dialog.setType(static_cast<DecimateDialog::Type>(PURegistry::loadReg(0, DECIMATE_TYPE_KEY)));
  dialog.setKeepLastPoint(PURegistry::loadReg(true, KEEP_LAST_POINT_KEY));
  dialog.setAppendSuffix(PURegistry::loadReg(false, APPEND_SUFFIX_KEY));
  dialog.setEveryNPoint(PURegistry::loadReg(10, EVERY_N_POINT_KEY));
  dialog.setInterpolate(PURegistry::loadReg(false, INTERPOLATE_KEY));
  dialog.setTimeInterval(PURegistry::loadReg(10, TIME_INTERVAL_KEY));
  dialog.setAngle(PURegistry::loadReg(0.1, ANGLE_KEY));
  dialog.setDistance(PURegistry::loadReg(1000.0, DISTANCE_KEY));
  dialog.setPercentage(PURegistry::loadReg(0.75, PERCENTAGE_KEY));
}

void DecimateAction::saveToRegistry_(const DecimateDialog& dialog) const
{
  PURegistry::saveReg(DECIMATE_TYPE_KEY, static_cast<int>(dialog.type()));
  PURegistry::saveReg(KEEP_LAST_POINT_KEY, dialog.keepLastPoint());
  PURegistry::saveReg(APPEND_SUFFIX_KEY, dialog.appendSuffix());
  // Only the settings of the chosen method are written. If the user edits the angle and then
  // accepts By Time, the stored angle stays as it was and comes back the next time. The three
  // settings above are written for every method.
  switch (dialog.type())
  {
  case DecimateDialog::BY_POINT:
    PURegistry::saveReg(EVERY_N_POINT_KEY, dialog.everyNPoint());
    break;
  case DecimateDialog::BY_TIME:
    PURegistry::saveReg(INTERPOLATE_KEY, dialog.interpolate());
    PURegistry::saveReg(TIME_INTERVAL_KEY, dialog.timeInterval());
    break;
  case DecimateDialog::BY_ANGLE:
    PURegistry::saveReg(ANGLE_KEY, dialog.angle());
    break;
  case DecimateDialog::BY_DISTANCE:
    PURegistry::saveReg(DISTANCE_KEY, dialog.distance());
    break;
  case DecimateDialog::BY_AREA:
    PURegistry::saveReg(PERCENTAGE_KEY, dialog.percentage());
    break;
  }
}

std::unique_ptr<DecimateAlgorithm> DecimateAction::getAlgorithm_(const DecimateDialog& dialog) const
{
  std::unique_ptr<DecimateAlgorithm> algorithm;
  switch (dialog.type())
  {
  case DecimateDialog::BY_POINT:
  {
    auto byPoint = std::make_unique<ByPointDecimation>();
    byPoint->setKeepEveryNumPoints(static_cast<unsigned long>(dialog.everyNPoint()));
    byPoint->setKeepLastPoint(dialog.keepLastPoint());
    algorithm = std::move(byPoint);
    break;
  }
  case DecimateDialog::BY_TIME:
  {
    auto byTime = std::make_unique<ByTimeDecimation>();
    byTime->setMinimumDataInterval(dialog.timeInterval());
    byTime->setInterpolate(dialog.interpolate());
    byTime->setKeepLastPoint(dialog.keepLastPoint());
    algorithm = std::move(byTime);
    break;
  }
  case DecimateDialog::BY_ANGLE:
  {
    auto byAngle = std::make_unique<CullAngleDecimation>();
    // The dialog works in degrees and the algorithm in radians: the default of 0.1 degrees becomes
    // about 0.001745.
    byAngle->setCullAngle(dialog.angle() * kelCore::DEG2RAD);
    byAngle->setKeepLastPoint(dialog.keepLastPoint());
    algorithm = std::move(byAngle);
    break;
  }
  case DecimateDialog::BY_DISTANCE:
  {
    auto byDistance = std::make_unique<DistanceDecimation>();
    byDistance->setDistance(dialog.distance());
    byDistance->setKeepLastPoint(dialog.keepLastPoint());
    algorithm = std::move(byDistance);
    break;
  }
  case DecimateDialog::BY_AREA:
  {
    // Keep-last-point is not passed on, since this algorithm always keeps both ends of the track.
    auto byArea = std::make_unique<VisvalingamDecimation>();
    byArea->setPercentageDrop(dialog.percentage());
    algorithm = std::move(byArea);
    break;
  }
  default:
    return nullptr;
  }
  // Set on the base class for all five. It decides which platform gets the "_orig" call sign and
  // whether the audit text drops that ending.
  algorithm->setAppendToSource(dialog.appendSuffix());
  return algorithm;
}

}
