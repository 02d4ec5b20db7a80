/*
 * Paints list items as bubbles with a close button and turns mouse events on that button into
 * closeClicked. One Style drives the size hint, the painting and the hit test, so a change to a
 * margin must be carried through all three. closeButtonRect is shared by paint and editorEvent,
 * which keeps the drawn button and the clickable area together. editorEvent records the hovered
 * and pressed indexes, and paint reads them to choose the button's look.
 */
#include "qttoolkit/helpers/CloseableItemDelegate.h"

#include <cmath>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace kelQt
{

// Takes the close icon from the application's style, so a QApplication must exist before a
// delegate is created.
CloseableItemDelegate::Style::Style()
  : outlinePen(QBrush(QColor(188, 195, 199)), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin),
    fillColor(195, 225, 240),
    altFillColor(161, 212, 237),
    textColor(Qt::black),
    itemMargins(2, 2, 2, 2),
    textPadding(2, 0, 2, 0),
    iconPadding(2, 2, 4, 2),
    closeIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarCloseButton)),
    iconSize(11, 11)
{
}

CloseableItemDelegate::CloseableItemDelegate(QObject* parent)
  : QStyledItemDelegate(parent)
{
}

CloseableItemDelegate::Style& CloseableItemDelegate::style()
{
  return style_;
}

const CloseableItemDelegate::Style& CloseableItemDelegate::style() const
{
  return style_;
}

QRectF CloseableItemDelegate::closeButtonRect(const QRect& cell) const
{
  // With the default style, a 100 by 20 cell at the origin has right() = 99, so x0 = 99 - 2 - 4 -
  // 11 = 82 and y0 = 4.5. The one pixel border added below gives a 13 by 13 rectangle at (81,
  // 3.5).
  const double x0 = cell.right() - style_.itemMargins.right() - style_.iconPadding.right() - style_.iconSize.width();
  const double y0 = cell.top() + 0.5 * (cell.height() - style_.iconSize.height()) +
    (style_.iconPadding.top() - style_.iconPadding.bottom());
  return QRectF(x0 - 1.0, y0 - 1.0, style_.iconSize.width() + 2.0, style_.iconSize.height() + 2.0);
}

void CloseableItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
  const QModelIndex& index) const
{
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);

  const QRect bubble = option.rect.marginsRemoved(style_.itemMargins);
  QPainterPath path;
  path.addRoundedRect(bubble, style_.rectangleRadiusX, style_.rectangleRadiusY, Qt::AbsoluteSize);
  painter->setPen(style_.outlinePen);
  // Filled before the outline is drawn, since the fill would otherwise cover the inner half of the
  // line.
  painter->fillPath(path, QBrush(index.data(ALT_FILL_ROLE).toBool() ? style_.altFillColor : style_.fillColor));
  painter->drawPath(path);

  QStyleOptionViewItem text = option;
  initStyleOption(&text, index);
  text.showDecorationSelected = false;
  text.palette.setBrush(QPalette::Text, style_.textColor);
  // The text ends where the button begins. In a 100 by 20 cell with the default style the bubble
  // is 96 wide at x = 2, so the text starts at 4 and is 96 - 2 - 2 - 4 - 11 = 77 wide, reaching
  // the button's left edge at 81.
  text.rect = QRect(bubble.left() + style_.textPadding.left(), bubble.top() + style_.textPadding.top(),
    bubble.width() - style_.textPadding.right() - style_.iconPadding.left() - style_.iconPadding.right() -
      style_.iconSize.width(),
    bubble.height() - style_.textPadding.top() - style_.textPadding.bottom());
  // Keeps the style from drawing a focus frame inside the bubble.
  text.state &= ~QStyle::State_HasFocus;
  QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &text, painter, nullptr);

  const QRectF button = closeButtonRect(option.rect);
  // Halves go up, for negative values too: 3.5 becomes 4 and -3.5 becomes -3.
  const auto rounded = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
  QStyleOptionToolButton close;
  close.rect = QRect(rounded(button.x()), rounded(button.y()), rounded(button.width()), rounded(button.height()));
  close.icon = style_.closeIcon;
  close.iconSize = style_.iconSize;
  close.features = QStyleOptionToolButton::None;
  close.subControls = QStyle::SC_ToolButton;
  close.toolButtonStyle = Qt::ToolButtonIconOnly;
  // The item's own mouse-over state is removed because it covers the whole cell; the button should
  // light up only when the pointer is on the button itself.
  close.state = (option.state & ~QStyle::State_MouseOver) | QStyle::State_AutoRaise;
  if (index == hoverIndex_)
  {
    close.state |= QStyle::State_MouseOver;
    // Raised while nothing is pressed, sunken while this item's button is. If the press began on
    // another item, neither is added.
    if (!pressedIndex_.isValid())
      close.state |= QStyle::State_Raised;
    else if (pressedIndex_ == index)
      close.state |= QStyle::State_Sunken;
  }
  QApplication::style()->drawComplexControl(QStyle::CC_ToolButton, &close, painter, nullptr);
  painter->restore();
}

// Adds room for the button and paddings to the plain item's size. The defaults add 11 + 4 + 4 + 6
// = 25 to the width and 4 to the height; the icon's height does not count.
QSize CloseableItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
  const QSize base = QStyledItemDelegate::sizeHint(option, index);
  const int wider = style_.iconSize.width() + style_.itemMargins.left() + style_.itemMargins.right() +
    style_.textPadding.left() + style_.textPadding.right() + style_.iconPadding.left() + style_.iconPadding.right();
  const int taller = style_.itemMargins.top() + style_.itemMargins.bottom() + style_.textPadding.top() +
    style_.textPadding.bottom();
  return base + QSize(wider, taller);
}

bool CloseableItemDelegate::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
  const QModelIndex& index)
{
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const bool hit = closeButtonRect(option.rect).contains(QPointF(mouse->pos()));
  if (type == QEvent::MouseButtonPress)
  {
    // A press beside the button clears the index, so dragging onto the button and releasing there
    // is no click.
    pressedIndex_ = hit ? index : QModelIndex();
    return true;
  }
  if (type == QEvent::MouseButtonRelease)
  {
    // A click needs press and release on the same item's button, with the left button released.
    const bool click = index == pressedIndex_ && index.isValid() && hit && mouse->button() == Qt::LeftButton;
    // Reset before the signal, because a receiver may remove the row that the index points to.
    pressedIndex_ = QModelIndex();
    if (click)
      emit closeClicked(index);
    return true;
  }
  // Moves count as handled only when the hovered button changes.
  if (hit)
  {
    if (index == hoverIndex_)
      return false;
    hoverIndex_ = index;
    return true;
  }
  if (hoverIndex_.isValid())
  {
    hoverIndex_ = QModelIndex();
    return true;
  }
  return false;
}

}
