#pragma once

#include <vector>
#include <osg/observer_ptr>
#include <osgEarth/GeoExtent>

namespace kelVis
{
class FocusManager;
}

namespace kelUtil
{

/**
 * Points the focused view at geographic areas: the eye looks straight down
 * on the middle of the areas' common extent from a range at which the whole
 * extent fits the view (1.5 times its larger side in metres, at least 1 km).
 * Invalid extents are skipped; with none left, or no focused view, nothing moves.
 */
class RecenterEyeOnArea
{
public:
  /// Acts on the focused view of the focus manager (held weakly).
  explicit RecenterEyeOnArea(kelVis::FocusManager* focusManager);

  /// Moves the eye over the extents (degrees), flying there in `durationSeconds` (0 jumps).
  void centerOn(const std::vector<osgEarth::GeoExtent>& extents, double durationSeconds) const;

private:
  osg::observer_ptr<kelVis::FocusManager> focusManager_;
};

}
