#pragma once

#include <vector>
#include "core/geodesy/CoordinateSystem.h"
#include "pluginapi/PIPlatformPoint.h"
#include "plugins/scenarioeditor/trackops/TransformPlatformDialog.h"

namespace QtSep
{

/**
 * The point rules of "Transform Platform...": each ticked component of a point becomes its value times
 * the multiplication plus the addition, with the coefficients in the dialog's component order (time,
 * position, orientation, velocity). Additions to angles, and to latitude and longitude in LLA, are in
 * degrees. A static point keeps its time -1 and its frame; a transformed time takes the reference time
 * of the inertial frame given. A component the host holds no value for stays unset.
 */
void transformPoint(DOVeri::PIPlatformPoint& point, const std::vector<TransformPlatformDialog::Coefficients>& coefficients,
  kelCore::CoordinateSystem system, double referenceTimeEci);

/// A time that a transformed platform may not take: below 0 (a NaN is not).
bool isBadTime(double time);
/// The time within one day, [0, 86400) seconds.
double fixReferenceTimeEci(double time);

}
