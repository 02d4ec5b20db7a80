#pragma once

#include <vector>
#include <osg/Geometry>
#include <osg/Group>
#include <osg/ref_ptr>

namespace kelRF { class RFPropagationFacade; }

namespace kelVis {

/// The RF propagation coverage of a beam, drawn from its facade while the facade's display is on, in
/// the local east-north-up frame at the beam's origin. Each cell of a profile's ranges (and heights)
/// is coloured by the value of the facade's threshold type there against its threshold value, as the
/// colour mode says: 0 the cells below the threshold in the below colour, 1 those at or above it in
/// the above colour, 2 both, 3 every cell in the colour of the colour map's greatest threshold at or
/// under its value (none without a map). Cells without data are left out. The draw mode says what is
/// drawn:
/// - 0 a horizontal layer over every profile's sector at the facade's height (above the ground when
///   AGL is active, else above the ellipsoid; the ground being the ellipsoid), following the earth's
///   curve;
/// - 1 a vertical slice over the heights and ranges of the profile at the beam's azimuth;
/// - 3 the volume over every profile's sector, its ranges and heights: the surfaces that enclose the
///   cells of each colour, so that a region of one colour shows as a closed solid seen from outside;
/// - 6 the same volume in cells of slant range and elevation seen from the beam's origin (shells of
///   equal range and cones of equal elevation), over the ranges and elevations that reach the data;
/// - any other mode the layer and the slice.
/// The facade's transparency (percent) fades the colours; while every colour drawn is opaque the
/// cells hide what lies behind them, else they are blended without hiding each other. A change of the facade shows at the next
/// update; everything is one drawable, rebuilt only when what it was drawn from changed.
class RFCoverageNode : public osg::Group
{
public:
  /// The kinds of volume drawn.
  enum Volume
  {
    NO_VOLUME,
    RANGE_HEIGHT_VOLUME,     ///< cells of ground range and height
    RANGE_ELEVATION_VOLUME   ///< cells of slant range and elevation from the beam's origin
  };

  /// Cells along a range or height axis at most.
  static constexpr unsigned kMaxCells = 100;
  /// The widest angle (radians) of one cell across a sector.
  static constexpr double kMaxCellAngle = 0.5 * 3.14159265358979323846 / 180.0;
  /// Cells of a volume along each of its two axes across a sector at most.
  static constexpr unsigned kMaxVolumeCells = 40;
  /// The widest angle (radians) of one cell of a volume across a sector.
  static constexpr double kMaxVolumeCellAngle = 2.0 * 3.14159265358979323846 / 180.0;

  RFCoverageNode();

  /// Draws the facade's coverage (null: nothing) for a beam at `altitude` metres above the ellipsoid
  /// pointing at `azimuth` radians true; rebuilt only when something drawn changed.
  void update(const kelRF::RFPropagationFacade* facade, double altitude, double azimuth);

  /// The cells drawn (two triangles each, with their colours); null when nothing is.
  osg::Geometry* getCells() const { return cells_.get(); }

protected:
  ~RFCoverageNode() override;

private:
  void rebuild_(const kelRF::RFPropagationFacade& facade, double altitude, double azimuth);

  osg::ref_ptr<osg::Geode> geode_;
  osg::ref_ptr<osg::Geometry> cells_;
  /// What the cells were drawn from.
  std::vector<double> drawnFrom_;
};

}
