#pragma once

#include <string>
#include <osg/Group>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelData/DataStore.h"
#include "kelData/ObjectType.h"
#include "kelVis/EntityLabelNode.h"
#include "kelVis/LabelContentCallback.h"
#include "kelVis/Locator.h"

namespace kelVis {

class ProjectorNode;

/// The scene node of one entity of a data store. The scenario manager makes one per entity and, on
/// each update, lets it read the store's current records: it copies what it draws, so it never keeps
/// pointers into the store. It is shown while it is active (it has data at the current time, and its
/// host is active), its preferences' draw and dataDraw are on, and its host is shown; then its node
/// mask is its kind's DisplayMask bit, else 0. Every entity has a label: its name, and below it the
/// label content of its kind for its current update, made again at each update that shows it; the
/// scenario's platform batch draws the labels of all entities at their label positions.
class EntityNode : public osg::Group
{
public:
  /// The kind of entity.
  kelData::ObjectType type() const { return type_; }
  /// The entity's id in its store.
  kelData::ObjectId getId() const { return id_; }
  /// The entity's name, or its alias when its preferences say to use one.
  const std::string& getEntityName() const { return name_; }
  /// The node of the entity that hosts this one; null for platforms (or when the host went away).
  EntityNode* getHost() const { return host_.get(); }

  /// Whether the entity has data at the store's current time (and its host is active).
  bool isActive() const { return active_; }
  /// Whether the entity is drawn now.
  bool isVisible() const { return visible_; }

  /// Where the entity stands and how it is turned.
  Locator* getLocator() const { return locator_.get(); }
  /// The entity's world position (ECEF metres); 0 when it is active, 1 (unchanged) otherwise.
  int getPosition(osg::Vec3d* ecef) const;

  /// The text added to the label below the name; null for none.
  void setLabelContentCallback(LabelContentCallback* callback);
  LabelContentCallback* labelContentCallback() const { return labelContent_.get(); }

  /// The entity's label, drawn by the scenario's platform batch.
  EntityLabelNode* getLabel() const { return label_.get(); }
  /// Makes the label text again (name and label content); `prefsChanged` restyles it too.
  void labelUpdate(bool prefsChanged = false);
  /// Where the label stands (ECEF metres): the entity's position, unless its kind says otherwise;
  /// meaningful while active.
  virtual osg::Vec3d labelPosition() const;

  /// The text a pop-up tells of the entity below its name: the label content for the label's hover
  /// display fields.
  std::string hoverText() const;

  /// Lets the projector cast its image on this entity from now on; again changes nothing.
  void acceptProjector(ProjectorNode* projector);
  /// Stops the projector casting its image on this entity.
  void removeProjector(ProjectorNode* projector);
  /// The node that projectors cast their images on: the entity's whole drawing here.
  virtual osg::Node* projectorSurface() { return this; }

  /// Reads the entity's current records from the store and redraws what changed; `prefsChanged` makes
  /// it take the preferences again. The scenario manager calls it on each update, hosts first.
  virtual void updateFromDataStore(const kelData::DataStore& store, bool prefsChanged) = 0;
  /// Asks for the memory that the next updateFromDataStore() reads (the node's members and what they
  /// point to) ahead of the call, changing nothing; the scenario manager calls it a few nodes ahead
  /// of their updates. Nothing by default.
  virtual void prefetchUpdate() const {}
  /// Asks for the memory of the node itself that is read first (the members of every entity node
  /// and the first members of its kind, which point to its parts) ahead of its use, changing
  /// nothing; the loops over many nodes call it a few nodes ahead of prefetchUpdate() and their work.
  void prefetchNode() const;
  /// As prefetchNode(), but only from the node mask on (the node mask and state set, the members of
  /// every entity node and the first members of its kind): what a loop over the nodes' states reads,
  /// without the scene-graph members before them that only updates read.
  void prefetchState() const;

  /// The entity node that `node` belongs to (the node itself or an ancestor); null when none.
  static EntityNode* findAncestor(osg::Node* node);

protected:
  EntityNode(kelData::ObjectType type, kelData::ObjectId id, Locator* locator, EntityNode* host = nullptr);
  ~EntityNode() override;

  /// Sets the active and shown states from the data and the common preferences, and the node mask.
  void applyVisibility_(bool active, const kelData::CommonPrefs& prefs);
  /// The same, with whether the common preferences draw the entity (draw and dataDraw on) given.
  void applyVisibility_(bool active, bool drawn);
  /// Whether the common preferences draw the entity.
  static bool drawnBy_(const kelData::CommonPrefs& prefs) { return prefs.draw() && prefs.datadraw(); }
  /// Takes the entity's display name from the common preferences.
  void applyName_(const kelData::CommonPrefs& prefs);
  /// Makes the label again after an update: while the entity is shown, when the preferences changed
  /// since it was last made (`prefsChanged` says they did now) or a label content may change with the
  /// update. Each kind calls it at the end of its updateFromDataStore().
  void updateLabel_(bool prefsChanged);

  /// The common preferences in force.
  virtual const kelData::CommonPrefs& commonPrefs_() const = 0;
  /// The kind's label content, from `content`, for its preferences and update in force.
  virtual std::string createLabelContent_(LabelContentCallback& content,
    const kelData::DisplayFields& fields) const = 0;

private:
  // What the loops over every node read first lies together, next to the node mask and state set
  // of the scene-graph node: the kind, the states and the locator, then the host.
  kelData::ObjectType type_;
  bool active_ = false;
  bool visible_ = false;
  kelData::ObjectId id_;
  osg::ref_ptr<Locator> locator_;
  osg::observer_ptr<EntityNode> host_;
  osg::ref_ptr<LabelContentCallback> labelContent_;
  osg::ref_ptr<EntityLabelNode> label_;
  /// Whether preferences were taken since the label was last made.
  bool labelDirty_ = true;
  std::string name_;
};

}
