/*
 * Implements the nodes that hold the settings tree: a parent owns its children, and a key's full
 * path is rebuilt from the chain of parents instead of being stored. Values enter in two ways, as
 * stored values that leave the change mark alone or as changed values that set it. Metadata passes
 * through one gate that decides whether a newcomer may replace what is there, and accepted
 * metadata recomputes the item flags. Changing a value notifies nobody by itself; the caller fires
 * the observers as a separate step.
 */
#include "qttoolkit/settings/SettingsModelTreeNode.h"

namespace kelQt {

namespace {

const Qt::ItemFlags PLAIN_FLAGS = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

}

// Sets the link to the parent only. The node is not in the parent's list until appendChild, and
// until then row() gives -1.
SettingsModel::TreeNode::TreeNode(const QIcon& icon, const QString& name, const QVariant& value, TreeNode* parent,
  bool isPrivate)
  : icon_(icon),
    itemData_{name, value},
    itemFlags_{PLAIN_FLAGS, PLAIN_FLAGS},
    parent_(parent),
    isPrivate_(isPrivate),
    metaDataSet_(false),
    valueChanged_(false),
    metaDataChanged_(false)
{
}

// Deletes the whole subtree, so children must be heap-allocated and belong to one parent only.
SettingsModel::TreeNode::~TreeNode()
{
  qDeleteAll(children_);
}

SettingsModel::TreeNode* SettingsModel::TreeNode::createKey(const QIcon& icon, const QString& name,
  const QVariant& value, TreeNode* parent, bool isPrivate)
{
  TreeNode* node = new TreeNode(icon, name, QVariant(), parent, isPrivate);
  node->setStoredValue(value);
  return node;
}

void SettingsModel::TreeNode::setStoredValue(const QVariant& value)
{
  itemData_[1] = value;
  // Undeclared keys report DEFAULT_METADATA, yet count as having none, so
  // that metadata stored in a settings file or declared later replaces it.
  setMetaData(DEFAULT_METADATA, true);
  // Clearing this lets a later setMetaData call with explicitMetaData false get past its check.
  metaDataSet_ = false;
  metaDataChanged_ = false;
}

QString SettingsModel::TreeNode::path() const
{
  // The root's name column holds the header text.
  return parent_ ? itemData_[0].toString() : QString();
}

// Recurses up to the root, whose empty path keeps a leading slash out: "b" below "A" gives "A/b",
// and "A" itself gives "A".
QString SettingsModel::TreeNode::fullPath() const
{
  if (!parent_)
    return QString();
  const QString parentPath = parent_->fullPath();
  return parentPath.isEmpty() ? path() : parentPath + '/' + path();
}

bool SettingsModel::TreeNode::isKey() const
{
  // A childless node counts even with an invalid value; a node with children counts only when it
  // holds a valid value of its own.
  return parent_ && (children_.isEmpty() || itemData_[1].isValid());
}

SettingsModel::TreeNode* SettingsModel::TreeNode::parent() const
{
  return parent_;
}

int SettingsModel::TreeNode::row() const
{
  return parent_ ? parent_->children_.indexOf(const_cast<TreeNode*>(this)) : 0;
}

int SettingsModel::TreeNode::childCount() const
{
  return children_.size();
}

SettingsModel::TreeNode* SettingsModel::TreeNode::child(int row) const
{
  // A row out of range, negative included, yields null.
  return children_.value(row, nullptr);
}

SettingsModel::TreeNode* SettingsModel::TreeNode::findChild(const QString& name) const
{
  for (TreeNode* child : children_)
  {
    if (child->path() == name)
      return child;
  }
  return nullptr;
}

// Takes ownership but does not set the child's parent, so the child must have been constructed
// with this node as its parent.
void SettingsModel::TreeNode::appendChild(TreeNode* child)
{
  children_.append(child);
}

int SettingsModel::TreeNode::columnCount() const
{
  return itemData_.size();
}

QVariant SettingsModel::TreeNode::data(int role, int column) const
{
  if (column < 0 || column >= itemData_.size())
    return QVariant();
  switch (role)
  {
  case Qt::DisplayRole:
    if (column == 1)
      return itemData_[1];
    // The root holds the column headers.
    return parent_ ? QVariant(path().replace('_', ' ')) : itemData_[0];
  case Qt::EditRole:
    return column == 1 ? itemData_[1] : QVariant();
  case Qt::DecorationRole:
    return (column == 0 && parent_) ? QVariant(icon_) : QVariant();
  case Qt::ToolTipRole:
    if (!parent_)
      return QVariant();
    if (children_.isEmpty() && !metaData_.toolTip().isEmpty())
      return metaData_.toolTip();
    return fullPath();
  case Qt::CheckStateRole:
    if (column != 1 || !(itemFlags_[1] & Qt::ItemIsUserCheckable))
      return QVariant();
    // A textual value converts too: the strings "false" and "0" and the empty string give an
    // unchecked box.
    return static_cast<int>(itemData_[1].toBool() ? Qt::Checked : Qt::Unchecked);
  case LEVEL_ROLE:
    if (isPrivate_)
      return static_cast<int>(Settings::PRIVATE);
    if (fullPath().startsWith(METADATA_GROUP))
      return static_cast<int>(METADATA_METADATA.level());
    return static_cast<int>(metaData_.level());
  case FULL_PATH_ROLE:
    return fullPath();
  case METADATA_ROLE:
    return QVariant::fromValue(metaData_);
  default:
    return QVariant();
  }
}

Qt::ItemFlags SettingsModel::TreeNode::flags(int column) const
{
  return itemFlags_.value(column, Qt::NoItemFlags);
}

QVariant SettingsModel::TreeNode::value() const
{
  return itemData_[1];
}

// Marks the value as changed even when it equals the old one.
void SettingsModel::TreeNode::setDataValue(const QVariant& value)
{
  itemData_[1] = value;
  valueChanged_ = true;
}

bool SettingsModel::TreeNode::valueChanged() const
{
  return valueChanged_;
}

// Returns 0 when the metadata was taken and 1 when the node stays as it was. Equal metadata
// returns before any mark is set. Otherwise explicit metadata always wins, while non-explicit
// metadata is refused once the node has metadata with a level other than UNKNOWN.
int SettingsModel::TreeNode::setMetaData(const Settings::MetaData& metaData, bool explicitMetaData)
{
  if (metaData == metaData_)
    return 1;
  if (explicitMetaData)
    metaDataChanged_ = true;
  else if (metaDataSet_ && metaData_.level() != Settings::UNKNOWN)
    return 1;
  metaDataSet_ = true;
  metaData_ = metaData;
  updateFlags_();
  return 0;
}

const Settings::MetaData& SettingsModel::TreeNode::metaData() const
{
  return metaData_;
}

bool SettingsModel::TreeNode::metaDataChanged() const
{
  return metaDataChanged_;
}

void SettingsModel::TreeNode::addObserver(Settings::ObserverPtr observer)
{
  if (observer && !hasObserver(observer.get()))
    observers_.append(std::move(observer));
}

bool SettingsModel::TreeNode::hasObserver(const Settings::Observer* observer) const
{
  for (const auto& registered : observers_)
  {
    if (registered.get() == observer)
      return true;
  }
  return false;
}

int SettingsModel::TreeNode::removeObserver(const Settings::Observer* observer)
{
  for (int i = 0; i < observers_.size(); ++i)
  {
    if (observers_[i].get() == observer)
    {
      // One removal is enough, as addObserver refuses duplicates.
      observers_.removeAt(i);
      return 0;
    }
  }
  return 1;
}

void SettingsModel::TreeNode::fireSettingChange(const Settings::Observer* skip) const
{
  // A copy of the round's observers and data: an observer may change the
  // registrations, or the tree, without breaking the round.
  const QList<Settings::ObserverPtr> observers = observers_;
  const QString name = fullPath();
  const QVariant value = itemData_[1];
  // An observer removed during the round is still called in it, and one added waits for the next.
  // If an observer changes the value again, the rest of this round still delivers the earlier
  // value.
  for (const auto& observer : observers)
  {
    if (observer.get() != skip)
      observer->onSettingChange(name, value);
  }
}

// Leaves the node untouched and only builds the command, or null when there is nothing to change.
// The command names the key by path, so it does not depend on this node staying alive.
std::unique_ptr<SettingsModel::UserEditCommand> SettingsModel::TreeNode::setValue(const QVariant& oldValue,
  const QVariant& newValue) const
{
  if (oldValue == newValue)
    return nullptr;
  return std::unique_ptr<UserEditCommand>(new UserEditCommand{fullPath(), oldValue, newValue});
}

void SettingsModel::TreeNode::updateFlags_()
{
  itemFlags_[0] = PLAIN_FLAGS;
  // A node with children gets no editor for its value, even when it is a key.
  if (!parent_ || !children_.isEmpty())
    itemFlags_[1] = PLAIN_FLAGS;
  else if (metaData_.type() == Settings::BOOLEAN)
    itemFlags_[1] = PLAIN_FLAGS | Qt::ItemIsUserCheckable;
  else
    itemFlags_[1] = PLAIN_FLAGS | Qt::ItemIsEditable;
}

}
