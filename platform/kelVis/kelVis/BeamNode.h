#pragma once

#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"
#include "kelVis/RFCoverageNode.h"

namespace kelRF { class RFPropagationFacade; }

namespace kelVis {

/// A beam on its host platform: a cone from the host (moved by the beam's position offset, given
/// north, west, up) along the beam's azimuth and elevation (plus the preferences' offsets), as long
/// as its range times the beam scale, with an elliptical cross-section of the horizontal and
/// vertical widths. A body-relative beam turns with its host; an absolute one takes only the host's
/// position. Drawn in the beam's colour, as a wire frame, solid, or both, blended when asked; its
/// label stands at the end of its boresight.
///
/// Its gain follows a Gaussian beam shape, exact at the 3 dB points: gain(az, el) =
/// G - 12 ((az / horizontalWidth)^2 + (el / verticalWidth)^2) dB, G the preferences' gain, so that
/// half a width off the boresight the gain is 3 dB down. Its RF propagation coverage is drawn from its
/// origin, level with the ground there, while the scenario's RF propagation manager shows it.
class BeamNode : public EntityNode
{
public:
  BeamNode(kelData::ObjectId id, EntityNode* host);

  /// The gain in dB at an azimuth and elevation (radians) off the boresight.
  double gain(double azimuth, double elevation) const;
  /// The preferences in force (a copy).
  const kelData::BeamPrefs& getPrefs() const { return prefs_; }
  /// The update in force (a copy); meaningful while active.
  const kelData::BeamUpdate& getLastUpdate() const { return update_; }
  /// The drawn length of the beam in metres (range times the beam scale).
  double drawnLength() const { return length_; }

  /// The end of the boresight, drawnLength() from the beam's origin.
  osg::Vec3d labelPosition() const override;
  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;

  /// Draws the coverage of the beam's RF propagation facade (null: none) where the beam is now.
  void updateRFCoverage(const kelRF::RFPropagationFacade* facade);
  RFCoverageNode* getRFCoverage() const { return coverage_.get(); }

protected:
  ~BeamNode() override;
  const kelData::CommonPrefs& commonPrefs_() const override { return prefs_.commonprefs(); }
  std::string createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const override;

private:
  void rebuild_();

  osg::ref_ptr<LocatorNode> locatorNode_;
  osg::ref_ptr<osg::MatrixTransform> scale_;
  osg::ref_ptr<osg::Geode> geode_;
  osg::ref_ptr<RFCoverageNode> coverage_;
  kelData::BeamPrefs prefs_;
  kelData::BeamUpdate update_;
  kelData::BeamProperties::BeamType beamType_ = kelData::BeamProperties::ABSOLUTE_POSITION;
  double length_ = 0.0;
};

}
