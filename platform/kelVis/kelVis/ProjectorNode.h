#pragma once

#include <osg/Geode>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"

namespace kelVis {

/// A projector on its host platform, looking along the host's body: its frustum, a square pyramid
/// with the field of view of its current update (or the override field of view) as its full
/// vertical and horizontal angle, kFrustumLength metres long, drawn as lines in the projector's
/// colour while the preferences' showFrustum is on.
class ProjectorNode : public EntityNode
{
public:
  /// How far the drawn frustum reaches, in metres.
  static constexpr double kFrustumLength = 10000.0;

  ProjectorNode(kelData::ObjectId id, EntityNode* host);

  const kelData::ProjectorPrefs& getPrefs() const { return prefs_; }
  /// The projector's current update from the data store (a copy held by the node), or null when it
  /// has none at the store's time.
  const kelData::ProjectorUpdate* getLastUpdateFromDS() const { return hasUpdate_ ? &update_ : nullptr; }
  /// The field of view in force, in radians.
  double getFov() const;

  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;

protected:
  ~ProjectorNode() override;

private:
  void rebuild_();

  osg::ref_ptr<LocatorNode> locatorNode_;
  osg::ref_ptr<osg::Geode> geode_;
  kelData::ProjectorPrefs prefs_;
  kelData::ProjectorUpdate update_;
  bool hasUpdate_ = false;
  double drawnFov_ = -1.0;
};

}
