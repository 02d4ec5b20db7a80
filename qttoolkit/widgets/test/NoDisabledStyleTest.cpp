/*
 * Compares icon pixmaps made by the style with those of other styles, pixel by pixel. A disabled
 * icon must come back unchanged, where the application style alters it; the remaining icon modes
 * must match the base style.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QPixmap>
#include <QStyleOption>
#include "qttoolkit/widgets/NoDisabledStyle.h"
#include "testing/QtTestApplication.h"

namespace {

TEST(NoDisabledStyleTest, DisabledIconsKeepTheirColours)
{
  QPixmap pixmap(8, 8);
  // A strong colour is needed: a grey pixmap might look the same after greying, and the comparison
  // below would prove nothing.
  pixmap.fill(Qt::red);
  QStyleOption option;
  kelQt::NoDisabledStyle style;

  const QImage disabled = style.generatedIconPixmap(QIcon::Disabled, pixmap, &option).toImage();
  EXPECT_EQ(pixmap.toImage(), disabled);
  // The application style greys the same icon.
  EXPECT_NE(disabled, QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option).toImage());
}

TEST(NoDisabledStyleTest, OtherModesAreLeftToTheBaseStyle)
{
  QPixmap pixmap(8, 8);
  pixmap.fill(QColor(10, 120, 200));
  QStyleOption option;
  kelQt::NoDisabledStyle style;
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
    EXPECT_EQ(style.baseStyle()->generatedIconPixmap(mode, pixmap, &option).toImage(),
      style.generatedIconPixmap(mode, pixmap, &option).toImage())
      << mode;
}

}
