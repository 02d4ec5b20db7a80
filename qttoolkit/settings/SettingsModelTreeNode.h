#pragma once

#include <memory>
#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>
#include "qttoolkit/settings/SettingsModel.h"

namespace kelQt {

/// One group or key of the settings tree; destroying a node destroys its children.
class SettingsModel::TreeNode
{
public:
  /// A group or root node with the node placeholder metadata; not editable.
  TreeNode(const QIcon& icon, const QString& name, const QVariant& value, TreeNode* parent, bool isPrivate);
  virtual ~TreeNode();

  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  /// A key node holding the value, with DEFAULT_METADATA that stored or declared metadata may still replace.
  static TreeNode* createKey(const QIcon& icon, const QString& name, const QVariant& value, TreeNode* parent,
    bool isPrivate);

  /// Takes a value read from a settings file, as a new key node does: not marked for saving, with
  /// DEFAULT_METADATA that stored or declared metadata may still replace.
  void setStoredValue(const QVariant& value);

  /// The node's own name; empty for the root.
  QString path() const;
  /// The names from the top-level group down to this node, joined by "/"; empty for the root.
  QString fullPath() const;

  /// Whether the node is a key: below the root, without children or holding a value beside them.
  bool isKey() const;
  /// Null only for the root.
  TreeNode* parent() const;
  /// Position among the parent's children; 0 for the root.
  int row() const;
  int childCount() const;
  /// The child at the row; null when out of range.
  TreeNode* child(int row) const;
  /// The first child with exactly this name; null when there is none.
  TreeNode* findChild(const QString& name) const;
  /// Takes ownership of the child and puts it last.
  void appendChild(TreeNode* child);

  /// Number of columns (name and value).
  int columnCount() const;
  /// What the item model shows for the role in the column.
  QVariant data(int role, int column) const;
  /// Item flags of the column; none beyond the columns.
  Qt::ItemFlags flags(int column) const;

  /// The stored value; invalid for groups.
  QVariant value() const;
  /// Stores the value and marks it for saving.
  void setDataValue(const QVariant& value);
  /// Whether a value was stored after the node was built.
  bool valueChanged() const;

  /// Applies metadata: explicit metadata whenever it differs; stored metadata only over placeholders. 0 when applied, 1 when unchanged.
  int setMetaData(const Settings::MetaData& metaData, bool explicitMetaData);
  const Settings::MetaData& metaData() const;
  /// Whether explicit metadata that differed was applied, so that saving writes it.
  bool metaDataChanged() const;

  /// Adds a non-null observer not yet registered (by address).
  void addObserver(Settings::ObserverPtr observer);
  /// Whether the object is among the observers.
  bool hasObserver(const Settings::Observer* observer) const;
  /// Removes the first registration of the object; 0 when removed, 1 when not found.
  int removeObserver(const Settings::Observer* observer);
  /// Calls every observer except the skipped one with the full path and the stored value.
  void fireSettingChange(const Settings::Observer* skip) const;

  /// The edit from the old to the new value of this key; null when they are equal.
  std::unique_ptr<UserEditCommand> setValue(const QVariant& oldValue, const QVariant& newValue) const;

private:
  /// Rebuilds the item flags from the node kind and the metadata type.
  void updateFlags_();

  QIcon icon_;
  QList<TreeNode*> children_;
  QList<QVariant> itemData_;
  QList<Qt::ItemFlags> itemFlags_;
  TreeNode* parent_;
  bool isPrivate_;
  Settings::MetaData metaData_;
  bool metaDataSet_;
  QList<Settings::ObserverPtr> observers_;
  bool valueChanged_;
  bool metaDataChanged_;
};

/// One recorded user edit of a key's value.
struct SettingsModel::UserEditCommand
{
  QString name;
  QVariant oldValue;
  QVariant newValue;
};

}
