#pragma once

#include <memory>
#include <vector>
#include <osg/Referenced>
#include <osg/ref_ptr>
#include "kelData/kelData.pb.h"
#include "kelVis/EntityNode.h"
#include "kelVis/LocatorNode.h"
#include "kelVis/OverrideColor.h"

namespace kelVis {

/// A custom rendering: an entity whose drawing is made by outside code (an extension), hung under
/// its locator node. The node sits on its host's locator when it has a host, else on a locator of
/// its own that the drawing code places. On each update from the data store it calls the update
/// callback; the drawing code says with the custom-active flag whether there is something to show.
/// What hangs under the locator node is drawn in the custom rendering's colour (its override colour
/// when it uses one): its colours are multiplied by it, so that the drawing code draws in white what
/// takes the entity's colour. A point picker gives the points that make it pickable. Its label stands
/// at its locator's position.
class CustomRenderingNode : public EntityNode
{
public:
  /// Redraws the custom rendering when the node updates from the data store.
  class UpdateCallback : public osg::Referenced
  {
  public:
    /// `commands` are the entity's commands (may be null); `force` is set when the preferences changed.
    /// Answers whether the drawing changed.
    virtual bool update(const kelData::DataStore::CustomRenderingCommandSlice* commands, bool force) = 0;

  protected:
    ~UpdateCallback() override = default;
  };

  /// Gives the points (ECEF metres) at which the custom rendering can be picked.
  class AbstractPointPicker
  {
  public:
    virtual ~AbstractPointPicker() = default;
    /// Replaces the content of `points` with the picking points.
    virtual void getPickingPoints(std::vector<osg::Vec3d>& points) = 0;
  };

  /// A custom rendering on `host` (may be null: it places itself).
  CustomRenderingNode(kelData::ObjectId id, EntityNode* host);

  /// The node under which the drawing code hangs its drawing; cameras tether to it.
  LocatorNode* locatorNode() const { return locatorNode_.get(); }
  /// The host's node; null when the custom rendering has none.
  EntityNode* host() const { return getHost(); }

  void setUpdateCallback(UpdateCallback* callback) { updateCallback_ = callback; }
  UpdateCallback* updateCallback() const { return updateCallback_.get(); }

  /// Whether the drawing code has something to show now; the node is active only while it has.
  void setCustomActive(bool active) { customActive_ = active; }
  bool customActive() const { return customActive_; }
  /// Whether the drawing is a line (picked along it) rather than a shape.
  void setIsLine(bool isLine) { isLine_ = isLine; }
  bool isLine() const { return isLine_; }

  void setPointPicker(std::shared_ptr<AbstractPointPicker> picker) { pointPicker_ = std::move(picker); }
  /// The picking points: those of the point picker, else the locator's position.
  void getPickingPoints(std::vector<osg::Vec3d>& points) const;

  const kelData::CustomRenderingPrefs& getPrefs() const { return prefs_; }

  void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) override;

protected:
  ~CustomRenderingNode() override;
  const kelData::CommonPrefs& commonPrefs_() const override { return prefs_.commonprefs(); }
  std::string createLabelContent_(LabelContentCallback& content, const kelData::DisplayFields& fields) const override;

private:
  osg::ref_ptr<LocatorNode> locatorNode_;
  /// Colours what hangs under the locator node.
  osg::ref_ptr<OverrideColor> color_;
  osg::ref_ptr<UpdateCallback> updateCallback_;
  std::shared_ptr<AbstractPointPicker> pointPicker_;
  kelData::CustomRenderingPrefs prefs_;
  bool customActive_ = false;
  bool isLine_ = false;
};

}
