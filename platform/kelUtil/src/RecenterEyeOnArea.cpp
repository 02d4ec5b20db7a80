#include "kelUtil/RecenterEyeOnArea.h"

#include <algorithm>
#include <cmath>
#include <osg/ref_ptr>
#include "core/geodesy/EarthConstants.h"
#include "core/time/Angle.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"

namespace kelUtil
{

namespace
{

/// Metres per degree of latitude on a sphere of the WGS-84 equatorial radius.
constexpr double METRES_PER_DEGREE = kelCore::WGS_A * kelCore::DEG2RAD;
/// The range as a multiple of the extent's larger side, and its least value (m).
constexpr double RANGE_FACTOR = 1.5;
constexpr double MINIMUM_RANGE = 1000.0;

}

RecenterEyeOnArea::RecenterEyeOnArea(kelVis::FocusManager* focusManager)
  : focusManager_(focusManager)
{
}

void RecenterEyeOnArea::centerOn(const std::vector<osgEarth::GeoExtent>& extents, double durationSeconds) const
{
  osg::ref_ptr<kelVis::FocusManager> focus;
  if (!focusManager_.lock(focus))
    return;
  kelVis::View* view = focus->getFocusedView();
  if (!view)
    return;
  osgEarth::GeoExtent area;
  for (const osgEarth::GeoExtent& extent : extents)
    if (extent.isValid())
      area.expandToInclude(extent);
  if (!area.isValid())
    return;
  const double latitude = 0.5 * (area.south() + area.north());
  const double longitude = 0.5 * (area.west() + area.east());
  const double width = area.width() * METRES_PER_DEGREE * std::cos(latitude * kelCore::DEG2RAD);
  const double height = area.height() * METRES_PER_DEGREE;
  const double range = std::max(MINIMUM_RANGE, RANGE_FACTOR * std::max(width, height));
  view->lookAt(latitude, longitude, 0.0, 0.0, -90.0, range, durationSeconds);
}

}
