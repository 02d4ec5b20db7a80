#pragma once

#include <QItemDelegate>

namespace QtSep
{

/// The table's item delegate: an edit that leaves the cell's text as it was is not written, so that
/// opening and closing an editor never marks a cell dirty.
class AvoidNoopEditsDelegate : public QItemDelegate
{
  Q_OBJECT

public:
  using QItemDelegate::QItemDelegate;

  /// The standard editor, remembering the cell's text as it was shown.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  /// Writes the editor's value only when it differs from the remembered text.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}
