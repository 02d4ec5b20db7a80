#pragma once

#include <vector>
#include <QAbstractItemModel>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "kelVis/View.h"
#include "kelVis/ViewManager.h"

namespace kelQt {

/**
 * A one-column model of the 3-D views of a view manager: the top-level views
 * with their insets below them (hierarchical, the default), or every view in
 * one flat list; HUD views are left out. It follows views being added,
 * removed, renamed, shown and hidden. Insets can be renamed (edit role) and,
 * while the model is user-checkable, shown or hidden (check state). The
 * views and the manager are only observed: when they go, their rows read as
 * empty. GUI thread only.
 */
class ViewManagerDataModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  explicit ViewManagerDataModel(QObject* parent = nullptr);
  ~ViewManagerDataModel() override;

  /// Lists the manager's views; null unbinds.
  void bindTo(kelVis::ViewManager* viewManager);
  /// Forgets the manager and its views.
  void unbind();
  bool isHierarchical() const;
  bool isUserCheckable() const;

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  /// The name (display: "[empty name]" for an empty one), an inset's visibility, the view's address.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  /// Renames an inset when its host accepts the name, or shows or hides a view.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
  /// Lists insets below their host views (true) or every view in one list.
  void setHierarchical(bool useHierarchy);
  /// Whether insets offer a check box that shows and hides them.
  void setUserCheckable(bool isCheckable);

private:
  class TopLevelViewChange;
  class ViewParameterChange;
  typedef std::vector<osg::observer_ptr<kelVis::View>> ViewList;

  void notifyViewAdded_(kelVis::View* view);
  void notifyViewRemoved_(kelVis::View* view);
  void notifyViewParamChange_(kelVis::View* view);
  /// The index of the view; invalid when it is not listed.
  QModelIndex indexOfView_(kelVis::View* view) const;
  /// The view of the index, or null.
  kelVis::View* viewOf_(const QModelIndex& index) const;
  /// The view's position in the list; -1 when not listed.
  static int positionIn_(const ViewList& list, const kelVis::View* view);

  osg::observer_ptr<kelVis::ViewManager> viewManager_;
  osg::ref_ptr<TopLevelViewChange> topLevelCallback_;
  ViewList topLevelViews_;
  ViewList allViews_;
  osg::ref_ptr<ViewParameterChange> viewCallback_;
  bool hierarchical_;
  bool userCheckable_;
};

}
