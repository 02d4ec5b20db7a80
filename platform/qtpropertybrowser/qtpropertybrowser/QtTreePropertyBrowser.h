#pragma once

#include <QMap>
#include "qtpropertybrowser/QtPropertyBrowser.h"

class QTreeWidget;
class QTreeWidgetItem;

/// A tree of browser items: the property name in column 0, its value text in column 1, where the
/// current item's editor opens in place.
class QtTreePropertyBrowser : public QtAbstractPropertyBrowser
{
  Q_OBJECT

public:
  explicit QtTreePropertyBrowser(QWidget* parent = nullptr);
  ~QtTreePropertyBrowser() override;

  /// Makes the item current and opens its editor, closing the one open before.
  void editItem(QtBrowserItem* item);
  /// The open editor, or null.
  QWidget* editor() const;
  QTreeWidget* treeWidget() const;
  QTreeWidgetItem* treeItem(QtBrowserItem* item) const;

protected:
  void itemInserted(QtBrowserItem* item, QtBrowserItem* afterItem) override;
  void itemRemoved(QtBrowserItem* item) override;
  void itemChanged(QtBrowserItem* item) override;

private slots:
  void slotCurrentTreeItemChanged_(QTreeWidgetItem* current);

private:
  void closeEditor_();

  QTreeWidget* tree_;
  QMap<QtBrowserItem*, QTreeWidgetItem*> rows_;
  QMap<QTreeWidgetItem*, QtBrowserItem*> items_;
  QtBrowserItem* editedItem_ = nullptr;
  QWidget* editor_ = nullptr;
};
