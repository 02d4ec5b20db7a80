#pragma once

#include <osg/Geode>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"

namespace kelVis {

/// A gate: the volume between its minimum and maximum range, its width about its azimuth and its
/// height about its elevation (plus the preferences' offsets), seen from the platform that hosts it
/// or that hosts its beam. A negative width or height (stored as -1 degree) is its beam's
/// horizontal or vertical width, followed as the beam's preferences change. A body-relative gate turns with that platform; an absolute one takes only
/// its position. Drawn filled (fill patterns solid and alpha) or as its edges, with its outline when
/// asked and a cross at its centroid range, in the gate's colour; its label stands at the centroid.
class GateNode : public EntityNode
{
public:
  GateNode(kelData::ObjectId id, EntityNode* host);

  /// The preferences in force (a copy).
  const kelData::GatePrefs& getPrefs() const { return prefs_; }
  /// The update in force (a copy); meaningful while active.
  const kelData::GateUpdate& getLastUpdate() const { return update_; }
  /// The world position of the gate's centroid (ECEF metres); 0 when active, else 1.
  int getCentroidPosition(osg::Vec3d* ecef) const;
  /// The centroid's position.
  osg::Vec3d labelPosition() const override;

  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;

protected:
  ~GateNode() override;
  const kelData::CommonPrefs& commonPrefs_() const override { return prefs_.commonprefs(); }
  std::string createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const override;

private:
  void rebuild_();
  /// The width and height drawn for the update: its own, or its beam's where it gives none.
  void drawnSize_(const kelData::DataStore& store, const kelData::GateUpdate& update, double& width,
    double& height) const;

  osg::ref_ptr<LocatorNode> locatorNode_;
  osg::ref_ptr<osg::Geode> geode_;
  kelData::GatePrefs prefs_;
  kelData::GateUpdate update_;
  double width_ = 0.0;
  double height_ = 0.0;
  kelData::GateProperties::GateType gateType_ = kelData::GateProperties::ABSOLUTE_POSITION;
};

}
