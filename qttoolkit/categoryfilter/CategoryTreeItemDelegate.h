#pragma once

#include <QModelIndex>
#include <QRect>
#include <QStyledItemDelegate>

namespace kelQt {

/**
 * Paints the rows of the category filter tree and turns clicks on them into edits of the tree
 * model. A category row shows an expand arrow, its name and, at the right, an Exclude/Match
 * switch or, when the category has a regular expression, a "RegExp..." button; a value row
 * shows a check mark when checked and its text, bold when checked and underlined under the
 * mouse. A click anywhere on a value row toggles its check; the switch toggles on a press and a
 * release both on it; the arrow acts on the press. Locked categories take no clicks.
 */
class CategoryTreeItemDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  /// The parts of a row that hit testing tells apart.
  enum SubElement
  {
    SE_NONE = 0,
    SE_BACKGROUND,
    SE_CHECKBOX,
    SE_EXPAND_ICON,
    SE_TEXT,
    SE_EXCLUDE_TOGGLE,
    SE_REGEXP_BUTTON
  };

  explicit CategoryTreeItemDelegate(QObject* parent = nullptr);
  ~CategoryTreeItemDelegate() override;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index) override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
    const QModelIndex& index) override;

signals:
  /// The expand arrow of a category row was pressed.
  void expandClicked(const QModelIndex& index);
  /// The "RegExp..." button of a category row was clicked.
  void editRegExpClicked(const QModelIndex& index);

private:
  /// The places of a row's parts; absent parts are null rectangles.
  struct ChildRects
  {
    QRect background;
    QRect checkbox;
    QRect branch;
    QRect text;
    QRect excludeToggle;
    QRect regExpButton;
  };

  void calculateRects_(const QStyleOptionViewItem& option, const QModelIndex& index, ChildRects& rects) const;
  void paintCategory_(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index) const;
  void paintValue_(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index) const;
  bool categoryEvent_(QMouseEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index);
  bool valueEvent_(QMouseEvent* event, QAbstractItemModel* model, const QModelIndex& index);
  SubElement hit_(const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index) const;

  /// The row on which the current left press started.
  QModelIndex clickedIndex_;
  /// The part of a category row under the last press or double click.
  SubElement clickedElement_ = SE_NONE;
};

}
