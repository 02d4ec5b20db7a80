#include <gtest/gtest.h>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include "qttoolkit/helpers/CloseableItemDelegate.h"
#include "testing/QtTestApplication.h"

namespace
{

using kelQt::CloseableItemDelegate;

class CloseableItemDelegateTest : public testing::Test
{
protected:
  CloseableItemDelegateTest()
  {
    model_.appendRow(new QStandardItem("Red"));
    model_.appendRow(new QStandardItem("Blue"));
    model_.item(1)->setData(true, CloseableItemDelegate::ALT_FILL_ROLE);
    option_.rect = QRect(10, 5, 120, 20);
  }

  /// The delegate's answer to a mouse event at the point over the item of the row.
  bool mouse(QEvent::Type type, QPointF point, int row, Qt::MouseButton button = Qt::LeftButton)
  {
    QMouseEvent event(type, point, button, type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    return delegate_.editorEvent(&event, &model_, option_, model_.index(row, 0));
  }

  /// The middle of the close button of the option's cell.
  QPointF closeButton() const { return delegate_.closeButtonRect(option_.rect).center(); }

  QStandardItemModel model_;
  CloseableItemDelegate delegate_;
  QStyleOptionViewItem option_;
};

TEST_F(CloseableItemDelegateTest, DefaultsSizeAndHitRectangle)
{
  const CloseableItemDelegate::Style& style = delegate_.style();
  EXPECT_EQ(QColor(195, 225, 240), style.fillColor);
  EXPECT_EQ(QColor(161, 212, 237), style.altFillColor);
  EXPECT_EQ(1.5, style.outlinePen.widthF());
  EXPECT_EQ(QSize(11, 11), style.iconSize);
  EXPECT_FALSE(style.closeIcon.isNull());

  const QSize base = delegate_.QStyledItemDelegate::sizeHint(option_, model_.index(0, 0));
  EXPECT_EQ(base + QSize(25, 4), delegate_.sizeHint(option_, model_.index(0, 0)));

  const QRectF hit = delegate_.closeButtonRect(option_.rect);
  EXPECT_EQ(QSizeF(13, 13), hit.size());
  EXPECT_EQ(option_.rect.right() - 18, hit.left());
  EXPECT_DOUBLE_EQ(5 + 0.5 * (20 - 11) - 1.0, hit.top());
}

TEST_F(CloseableItemDelegateTest, PaintsBubblesWithTheirFills)
{
  for (int row : {0, 1})
  {
    QImage image(140, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      delegate_.paint(&painter, option_, model_.index(row, 0));
    }
    // Inside the bubble, right of the text and left of the close button.
    const QColor fill = image.pixelColor(95, 15);
    EXPECT_EQ(row == 1 ? delegate_.style().altFillColor : delegate_.style().fillColor, fill) << row;
    // Outside the bubble's margins the image is untouched.
    EXPECT_EQ(QColor(Qt::white), image.pixelColor(10, 5));
    // The text is drawn in the text colour somewhere left of the close button.
    bool dark = false;
    for (int x = 14; x < 60 && !dark; ++x)
      for (int y = 8; y < 22 && !dark; ++y)
        dark = image.pixelColor(x, y).lightness() < 80;
    EXPECT_TRUE(dark) << row;
  }
  // A model that does not answer the role gives the plain fill.
  QImage image(140, 30, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  delegate_.paint(&painter, option_, QModelIndex());
  painter.end();
  EXPECT_EQ(delegate_.style().fillColor, image.pixelColor(95, 15));
}

TEST_F(CloseableItemDelegateTest, LeftClickOnTheCloseButton)
{
  QSignalSpy closed(&delegate_, &CloseableItemDelegate::closeClicked);
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, closeButton(), 0));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, closeButton(), 0));
  ASSERT_EQ(1, closed.count());
  EXPECT_EQ(model_.index(0, 0), closed.takeFirst().at(0).value<QModelIndex>());

  // Released outside, over another item, or with the right button: nothing.
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, closeButton(), 0));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, QPointF(20, 15), 0));
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, closeButton(), 0));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, closeButton(), 1));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, closeButton(), 0));
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, closeButton(), 0, Qt::RightButton));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, closeButton(), 0, Qt::RightButton));
  // A press on the text sets no pressed item.
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, QPointF(20, 15), 0));
  EXPECT_TRUE(mouse(QEvent::MouseButtonRelease, closeButton(), 0));
  EXPECT_EQ(0, closed.count());

  // Double clicks and other events are not handled.
  EXPECT_FALSE(mouse(QEvent::MouseButtonDblClick, closeButton(), 0));
  QEvent other(QEvent::KeyPress);
  EXPECT_FALSE(delegate_.editorEvent(&other, &model_, option_, model_.index(0, 0)));
}

TEST_F(CloseableItemDelegateTest, HoverFollowsTheMouse)
{
  EXPECT_FALSE(mouse(QEvent::MouseMove, QPointF(20, 15), 0));
  EXPECT_TRUE(mouse(QEvent::MouseMove, closeButton(), 0));
  EXPECT_FALSE(mouse(QEvent::MouseMove, closeButton() + QPointF(1, 1), 0));
  EXPECT_TRUE(mouse(QEvent::MouseMove, closeButton(), 1));
  EXPECT_TRUE(mouse(QEvent::MouseMove, QPointF(20, 15), 1));
  EXPECT_FALSE(mouse(QEvent::MouseMove, QPointF(21, 15), 1));
}

}
