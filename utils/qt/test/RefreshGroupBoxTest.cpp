/*
 * Checks a group box with a title row, a refresh button and a replaceable content widget. The
 * tests look up the child widgets by object name and compare their state with what the box's own
 * accessors report. The first covers the row and its click signal, the second who owns the content
 * widget and where it sits in the layout.
 */
#include <gtest/gtest.h>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include "testing/QtTestApplication.h"
#include "utils/qt/RefreshGroupBox.h"

namespace
{

using UTILS::RefreshGroupBox;

TEST(RefreshGroupBoxTest, TitleRowAndButton)
{
  RefreshGroupBox box;
  box.show();
  auto* title = box.findChild<QLabel*>("titleLabel");
  auto* suffix = box.findChild<QLabel*>("suffixLabel");
  auto* button = box.findChild<QPushButton*>("refreshPushButton");
  ASSERT_TRUE(title && suffix && button);
  EXPECT_EQ("Stored Data Points", box.title());
  EXPECT_EQ("(# points)", box.suffix());
  EXPECT_FALSE(button->icon().isNull());
  EXPECT_TRUE(button->text().isEmpty());
  EXPECT_EQ(QSize(240, 150), box.sizeHint());
  EXPECT_EQ(QSizePolicy::GroupBox, box.sizePolicy().controlType());

  const struct
  {
    // Pointers to members let title and suffix go through the same checks.
    void (RefreshGroupBox::*set)(const QString&);
    QString (RefreshGroupBox::*get)() const;
    QLabel* label;
  } labels[] = {{&RefreshGroupBox::setTitle, &RefreshGroupBox::title, title},
    {&RefreshGroupBox::setSuffix, &RefreshGroupBox::suffix, suffix}};
  for (const auto& test : labels)
  {
    (box.*test.set)("");
    // An empty text hides the whole label. isVisible() is true only inside a shown parent, which
    // is why the box is shown first.
    EXPECT_FALSE(test.label->isVisible());
    (box.*test.set)("All Generic Data");
    EXPECT_TRUE(test.label->isVisible());
    EXPECT_EQ("All Generic Data", (box.*test.get)());
  }
  box.setTitleToolTip("t");
  box.setButtonToolTip("b");
  box.setSuffixToolTip("s");
  EXPECT_EQ("t", title->toolTip());
  EXPECT_EQ("b", button->toolTip());
  EXPECT_EQ("s", box.suffixToolTip());

  QSignalSpy clicked(&box, &RefreshGroupBox::refreshClicked);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(1, clicked.count());
  box.setRefreshEnabled(false);
  EXPECT_FALSE(box.isRefreshEnabled());
  // The disabled button ignores the click, so the count stays at 1.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(1, clicked.count());
  EXPECT_FALSE(box.property("refreshEnabled").toBool());
}

TEST(RefreshGroupBoxTest, ContentBetweenTheSideLines)
{
  RefreshGroupBox box;
  // QPointer turns null when its widget is deleted, which makes ownership visible here.
  QPointer<QWidget> canvas = box.widget();
  ASSERT_TRUE(canvas);
  EXPECT_EQ("canvas", canvas->objectName());
  // Setting the widget already in place must keep it, although replacing it deletes the old one.
  box.setWidget(canvas);
  EXPECT_TRUE(canvas);

  box.setWidget(nullptr);
  EXPECT_FALSE(canvas);
  EXPECT_EQ(nullptr, box.widget());

  QPointer<QWidget> table = new QWidget;
  box.setWidget(table);
  EXPECT_EQ(&box, table->parent());
  EXPECT_TRUE(table->autoFillBackground());
  QLayout* container = box.findChild<QLayout*>("canvasContainerLayout");
  ASSERT_NE(nullptr, container);
  ASSERT_EQ(3, container->count());
  EXPECT_EQ("line_3", container->itemAt(0)->widget()->objectName());
  EXPECT_EQ(table, container->itemAt(1)->widget());
  EXPECT_EQ("line_4", container->itemAt(2)->widget()->objectName());

  box.setWidget(new QWidget);
  EXPECT_FALSE(table);
}

}
