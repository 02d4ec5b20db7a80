/*
 * Presents the views of a kelVis::ViewManager as a one-column Qt item model, either as a tree of
 * top-level views with their insets or as a flat list. bindTo fills one list for each shape and
 * registers callbacks on the manager and its views; their events then drive the notify methods,
 * which update the lists and signal the attached Qt views. Both lists are kept up in either mode,
 * so switching the shape needs no rebuild. Insets are not stored per host: the tree asks the host
 * view for them. Indexes carry a view pointer, which viewOf_ turns back into a live view or null.
 */
#include "qttoolkit/view/ViewManagerDataModel.h"

#include "kelNotify/Notify.h"

namespace kelQt {

/// Passes views added to and removed from the manager on to the model.
class ViewManagerDataModel::TopLevelViewChange : public kelVis::ViewManager::Callback
{
public:
  explicit TopLevelViewChange(ViewManagerDataModel* model) : model_(model) {}

  void operator()(kelVis::View* view, const EventType& event) override
  {
    if (event == VIEW_ADDED)
      model_->notifyViewAdded_(view);
    else if (event == VIEW_REMOVED)
      model_->notifyViewRemoved_(view);
  }

private:
  ViewManagerDataModel* model_;
};

/// Passes renames and visibility changes of a view on to the model.
class ViewManagerDataModel::ViewParameterChange : public kelVis::View::Callback
{
public:
  explicit ViewParameterChange(ViewManagerDataModel* model) : model_(model) {}

  void operator()(kelVis::View* view, const EventType& event) override
  {
    if (event == VIEW_NAME_CHANGE || event == VIEW_VISIBILITY_CHANGE)
      model_->notifyViewParamChange_(view);
  }

private:
  ViewManagerDataModel* model_;
};

ViewManagerDataModel::ViewManagerDataModel(QObject* parent)
  : QAbstractItemModel(parent),
    topLevelCallback_(new TopLevelViewChange(this)),
    viewCallback_(new ViewParameterChange(this)),
    hierarchical_(true),
    userCheckable_(true)
{
}

ViewManagerDataModel::~ViewManagerDataModel()
{
  // The callbacks hold a plain pointer to this model, so a manager that outlives it must not keep
  // them.
  unbind();
}

void ViewManagerDataModel::bindTo(kelVis::ViewManager* viewManager)
{
  if (!viewManager)
  {
    unbind();
    return;
  }
  beginResetModel();
  osg::ref_ptr<kelVis::ViewManager> previous;
  if (viewManager_.lock(previous))
  {
    // The old registrations go before the new ones are made, so binding again to the same manager
    // does not add the callbacks on top of the earlier ones.
    previous->removeCallback(topLevelCallback_.get());
    std::vector<kelVis::View*> views;
    previous->getViews(views);
    for (kelVis::View* view : views)
      view->removeCallback(viewCallback_.get());
  }
  viewManager_ = viewManager;
  viewManager->addCallback(topLevelCallback_.get());
  std::vector<kelVis::View*> views;
  viewManager->getViews(views);
  topLevelViews_.clear();
  allViews_.clear();
  for (kelVis::View* view : views)
  {
    // For example, a top-level view, an inset and a VIEW_SUPERHUD view leave one entry in
    // topLevelViews_ and two in allViews_, yet all three get the callback.
    if (view->type() == kelVis::View::VIEW_TOPLEVEL)
      topLevelViews_.emplace_back(view);
    if (view->type() != kelVis::View::VIEW_SUPERHUD)
      allViews_.emplace_back(view);
    view->addCallback(viewCallback_.get());
  }
  endResetModel();
}

void ViewManagerDataModel::unbind()
{
  osg::ref_ptr<kelVis::ViewManager> manager;
  // With no live manager there is nothing to detach, so a repeated unbind does nothing and signals
  // no reset.
  if (!viewManager_.lock(manager))
    return;
  beginResetModel();
  topLevelViews_.clear();
  allViews_.clear();
  manager->removeCallback(topLevelCallback_.get());
  std::vector<kelVis::View*> views;
  manager->getViews(views);
  for (kelVis::View* view : views)
    view->removeCallback(viewCallback_.get());
  viewManager_ = nullptr;
  endResetModel();
}

bool ViewManagerDataModel::isHierarchical() const
{
  return hierarchical_;
}

bool ViewManagerDataModel::isUserCheckable() const
{
  return userCheckable_;
}

void ViewManagerDataModel::setHierarchical(bool useHierarchy)
{
  if (useHierarchy == hierarchical_)
    return;
  // The same row and parent mean different views in the two shapes, so indexes held by Qt views
  // must be dropped; the reset does that.
  beginResetModel();
  hierarchical_ = useHierarchy;
  endResetModel();
}

void ViewManagerDataModel::setUserCheckable(bool isCheckable)
{
  if (isCheckable == userCheckable_)
    return;
  userCheckable_ = isCheckable;
  const int rows = rowCount();
  if (rows > 0)
    emit dataChanged(index(0, 0), index(rows - 1, 0));
}

int ViewManagerDataModel::columnCount(const QModelIndex&) const
{
  return 1;
}

QVariant ViewManagerDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return QString("Name");
  return QVariant();
}

int ViewManagerDataModel::rowCount(const QModelIndex& parent) const
{
  // Once the manager is gone the model reports no rows, whatever the lists still hold.
  if (!viewManager_.valid())
    return 0;
  if (!hierarchical_)
    return parent.isValid() ? 0 : static_cast<int>(allViews_.size());
  if (!parent.isValid())
    return static_cast<int>(topLevelViews_.size());
  const kelVis::View* view = viewOf_(parent);
  return view ? static_cast<int>(view->getNumInsets()) : 0;
}

QModelIndex ViewManagerDataModel::index(int row, int column, const QModelIndex& parent) const
{
  // hasIndex checks row and column against rowCount and columnCount, which keeps the list accesses
  // below in range.
  if (!hasIndex(row, column, parent))
    return QModelIndex();
  if (!hierarchical_)
    return parent.isValid() ? QModelIndex() : createIndex(row, column, allViews_[row].get());
  if (!parent.isValid())
    return createIndex(row, column, topLevelViews_[row].get());
  const kelVis::View* host = viewOf_(parent);
  return host ? createIndex(row, column, host->getInset(row)) : QModelIndex();
}

QModelIndex ViewManagerDataModel::parent(const QModelIndex& index) const
{
  if (!index.isValid() || !viewManager_.valid() || !hierarchical_)
    return QModelIndex();
  const kelVis::View* view = viewOf_(index);
  // The host's own position becomes the parent: an inset of the second top-level view gets row 1.
  // A view without a host gives the invalid index, Qt's mark for a top-level item.
  return view ? indexOfView_(view->getHostView()) : QModelIndex();
}

Qt::ItemFlags ViewManagerDataModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  const kelVis::View* view = viewOf_(index);
  // Only a view with a host can be renamed or toggled, and userCheckable_ governs both abilities.
  if (userCheckable_ && view && view->getHostView())
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ViewManagerDataModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid())
    return QVariant();
  kelVis::View* view = viewOf_(index);
  // Answered before the null check, so an index whose view is gone gives a variant holding a null
  // pointer, not an empty variant.
  if (role == Qt::UserRole)
    return QVariant::fromValue(static_cast<void*>(view));
  if (!view)
    return QVariant();
  switch (role)
  {
  case Qt::DisplayRole:
  case Qt::EditRole:
  {
    const QString name = QString::fromStdString(view->getName());
    // The placeholder is for display only; an editor gets the real, empty name, so the placeholder
    // cannot be saved as a name by accident.
    return (role == Qt::DisplayRole && name.isEmpty()) ? QString("[empty name]") : name;
  }
  case Qt::CheckStateRole:
    if (userCheckable_ && view->getHostView())
      return view->isVisible() ? Qt::Checked : Qt::Unchecked;
    break;
  default:
    break;
  }
  return QVariant();
}

bool ViewManagerDataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  kelVis::View* view = index.isValid() ? viewOf_(index) : nullptr;
  if (!view)
    return QAbstractItemModel::setData(index, value, role);
  if (role == Qt::EditRole)
  {
    const kelVis::View* host = view->getHostView();
    if (!host)
      return false;
    // Surrounding blanks are dropped before the host judges the name, so " Left " is tested and
    // stored as "Left".
    const std::string name = value.toString().trimmed().toStdString();
    if (host->isValidNewInsetName(name, view))
    {
      // No dataChanged is emitted here; it follows from notifyViewParamChange_ when the view
      // reports the rename to its callback.
      view->setName(name);
      return true;
    }
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "The inset name \"" << name << "\" is invalid\n";
    return false;
  }
  if (role == Qt::CheckStateRole)
  {
    // Qt::Unchecked is 0 and reads as false; Qt::Checked is 2 and reads as true.
    view->setVisible(value.toBool());
    return true;
  }
  return QAbstractItemModel::setData(index, value, role);
}

void ViewManagerDataModel::notifyViewAdded_(kelVis::View* view)
{
  view->addCallback(viewCallback_.get());
  const bool hud = view->type() == kelVis::View::VIEW_SUPERHUD;
  const bool inset = view->getHostView() != nullptr;
  if (hierarchical_)
  {
    if (!hud)
      allViews_.emplace_back(view);
    if (inset)
    {
      // The inset rows come from the host's own count, which this model does not change itself, so
      // it cannot bracket the change with beginInsertRows; a reset makes the Qt views read the
      // tree again.
      beginResetModel();
      endResetModel();
      return;
    }
    // The size before the append is the new row: with two views listed, row 2 is announced and
    // then filled.
    const int row = static_cast<int>(topLevelViews_.size());
    beginInsertRows(QModelIndex(), row, row);
    topLevelViews_.emplace_back(view);
    endInsertRows();
    return;
  }
  // The tree's list is not on display in flat mode, so it changes without a row signal.
  if (!inset)
    topLevelViews_.emplace_back(view);
  if (hud)
  {
    beginResetModel();
    endResetModel();
    return;
  }
  const int row = static_cast<int>(allViews_.size());
  beginInsertRows(QModelIndex(), row, row);
  allViews_.emplace_back(view);
  endInsertRows();
}

void ViewManagerDataModel::notifyViewRemoved_(kelVis::View* view)
{
  // A view that left the manager is no longer unbound with it, so it lets go of the model now.
  view->removeCallback(viewCallback_.get());
  const bool inset = view->getHostView() != nullptr;
  if (hierarchical_)
  {
    if (view->type() != kelVis::View::VIEW_SUPERHUD)
    {
      // Tree indexes are resolved through allViews_, so after this erase an index still held for
      // the view yields null in viewOf_.
      const int position = positionIn_(allViews_, view);
      if (position >= 0)
        allViews_.erase(allViews_.begin() + position);
    }
    if (inset)
    {
      beginResetModel();
      endResetModel();
      return;
    }
    // The row has to be looked up while the view is still listed, because beginRemoveRows must be
    // told it before the erase.
    const int row = positionIn_(topLevelViews_, view);
    if (row < 0)
      return;
    beginRemoveRows(QModelIndex(), row, row);
    topLevelViews_.erase(topLevelViews_.begin() + row);
    endRemoveRows();
    return;
  }
  if (!inset)
  {
    const int position = positionIn_(topLevelViews_, view);
    if (position >= 0)
      topLevelViews_.erase(topLevelViews_.begin() + position);
  }
  const int row = positionIn_(allViews_, view);
  // A view that has no row in the flat list, such as a VIEW_SUPERHUD one, leaves nothing to
  // announce.
  if (row < 0)
    return;
  beginRemoveRows(QModelIndex(), row, row);
  allViews_.erase(allViews_.begin() + row);
  endRemoveRows();
}

void ViewManagerDataModel::notifyViewParamChange_(kelVis::View* view)
{
  const QModelIndex changed = indexOfView_(view);
  if (changed.isValid())
    emit dataChanged(changed, changed);
}

QModelIndex ViewManagerDataModel::indexOfView_(kelVis::View* view) const
{
  if (!view)
    return QModelIndex();
  // The row is taken from the same source that index() reads in the current mode, so both methods
  // produce equal indexes for a view.
  int row = -1;
  if (!hierarchical_)
    row = positionIn_(allViews_, view);
  else if (const kelVis::View* host = view->getHostView())
    row = host->getIndexOfInset(view);
  else
    row = positionIn_(topLevelViews_, view);
  return row < 0 ? QModelIndex() : createIndex(row, 0, view);
}

kelVis::View* ViewManagerDataModel::viewOf_(const QModelIndex& index) const
{
  const auto* pointer = static_cast<const kelVis::View*>(index.internalPointer());
  if (!pointer)
    return nullptr;
  // An index kept from before a view went is never dereferenced: only listed, live views are returned.
  if (hierarchical_)
  {
    const int position = positionIn_(allViews_, pointer);
    return position < 0 ? nullptr : allViews_[position].get();
  }
  if (index.row() < 0 || index.row() >= static_cast<int>(allViews_.size()))
    return nullptr;
  // In flat mode the row selects the view; the stored pointer has served only as the null check
  // above.
  return allViews_[index.row()].get();
}

int ViewManagerDataModel::positionIn_(const ViewList& list, const kelVis::View* view)
{
  // Compares addresses only, so the pointer sought may belong to a view that no longer exists.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == view)
      return static_cast<int>(i);
  return -1;
}

}
