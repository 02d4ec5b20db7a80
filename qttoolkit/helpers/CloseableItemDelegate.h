#pragma once

#include <QIcon>
#include <QMargins>
#include <QPen>
#include <QStyledItemDelegate>

namespace kelQt
{

/**
 * Draws each item of a view as a rounded, filled and outlined bubble holding the item's text and,
 * at its right end, a close button with hover and pressed looks. A left click on the close button
 * emits closeClicked with the item's index; what closing means is the owner's affair. Items whose
 * Qt::UserRole + 4 data is true get the alternate fill. GUI thread only.
 */
class CloseableItemDelegate : public QStyledItemDelegate
{
  Q_OBJECT

public:
  /// The look of the bubbles; a change shows at the next paint and layout.
  struct Style
  {
    Style();

    double rectangleRadiusX = 4.0;
    double rectangleRadiusY = 4.0;
    QPen outlinePen;
    QColor fillColor;
    QColor altFillColor;
    QColor textColor;
    QMargins itemMargins;  ///< between the item's cell and its bubble
    QMargins textPadding;  ///< between the bubble and the text
    QMargins iconPadding;  ///< around the close button
    QIcon closeIcon;
    QSize iconSize;
  };

  /// The item data role whose true value asks for the alternate fill.
  static constexpr int ALT_FILL_ROLE = Qt::UserRole + 4;

  explicit CloseableItemDelegate(QObject* parent = nullptr);

  Style& style();
  const Style& style() const;

  /// The close button's hit rectangle in an item's cell.
  QRectF closeButtonRect(const QRect& cell) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
    const QModelIndex& index) override;

signals:
  void closeClicked(const QModelIndex& index);

private:
  Style style_;
  QModelIndex hoverIndex_;
  QModelIndex pressedIndex_;
};

}
