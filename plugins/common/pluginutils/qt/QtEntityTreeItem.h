#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <QString>
#include "pluginapi/DOVeriTypes.h"
#include "qttoolkit/entitytree/AbstractEntityTreeItem.h"

namespace PluginUtils
{

/**
 * One row of the plug-ins' entity tree model: an entity of the host with the texts and numbers the
 * row shows, read through the client calls. The item owns its children; a child's position in the
 * list is its row. The root and the scenario row have type 0 and read nothing of the host.
 */
class QtEntityTreeItem : public kelQt::AbstractEntityTreeItem
{
public:
  /// An item of the entity (not yet a child of the parent: the model appends it); reads the entity at once.
  QtEntityTreeItem(uint64_t id, DOVeri::PIScenarioObjectType_t type, QtEntityTreeItem* parent);
  /// Deletes the children with their own.
  ~QtEntityTreeItem() override;
  QtEntityTreeItem(const QtEntityTreeItem&) = delete;
  QtEntityTreeItem& operator=(const QtEntityTreeItem&) = delete;

  /// Reads the entity's values from the host again; a failing header call keeps the name.
  void refresh();

  uint64_t id() const override;
  DOVeri::PIScenarioObjectType_t type() const;
  QtEntityTreeItem* parent() const;
  QString name() const;
  /// The alias, or the name when the alias is empty.
  QString alias() const;
  /// The alias when the host says to show it, else the name.
  QString displayName() const;
  uint64_t originalId() const;
  /// The number of points; -1 while unknown.
  int numberOfPoints() const;
  QString typeString() const;
  QString typeStringAbv() const;
  /// Seconds since the reference year; the scenario row (id 0) gives the host clock's begin time.
  double startTime() const;
  /// Seconds since the reference year; the scenario row (id 0) gives the host clock's end time.
  double endTime() const;

  /// The child at the row; null for a row out of range.
  QtEntityTreeItem* child(int row) const;
  int childCount() const;
  /// The position among the parent's children: 0 without parent, -1 when the parent does not hold it.
  int row() const;
  /// Appends the child, which the item owns from then on.
  void appendChild(std::unique_ptr<QtEntityTreeItem> child);
  /// Takes the child out of the list and hands it back; null when the item does not hold it.
  [[nodiscard]] std::unique_ptr<QtEntityTreeItem> removeChild(QtEntityTreeItem* child);
  /// Appends the ids of all descendants, each child followed by its own descendants.
  void getChildrenIds(std::vector<uint64_t>& ids) const;

private:
  /// Reads the name from the entity's header; false when the call fails or the type has none.
  bool readName_(QString& name) const;
  double readStartTime_() const;

  QtEntityTreeItem* parent_;
  uint64_t id_;
  DOVeri::PIScenarioObjectType_t type_;
  QString name_;
  QString alias_;
  QString typeString_;
  QString typeStringAbv_;
  uint64_t originalId_ = 0;
  int numberOfPoints_ = -1;
  double startTime_ = 0.0;
  double endTime_ = 0.0;
  bool useAlias_ = false;
  std::vector<std::unique_ptr<QtEntityTreeItem>> children_;
  /// The position in the parent's children once appended; kept so that row() takes no search.
  int row_ = -1;
};

}
