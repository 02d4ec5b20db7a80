/*
 * Checks the rich text built for a tooltip: a bold title that carries the hotkey marker, followed
 * by the description in an indented block. The block is left out when there is no description.
 */
#include <gtest/gtest.h>
#include "qttoolkit/widgets/FormatTooltip.h"
#include "testing/QtTestPrinters.h"

namespace {

TEST(FormatTooltipTest, BoldTitleHotKeyMarkerAndIndentedDescription)
{
  EXPECT_EQ("<strong>Dock<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
            "<p>Dock the window to the main window</p></div>",
    kelQt::formatTooltip("Dock", "Dock the window to the main window"));
}

TEST(FormatTooltipTest, EmptyDescriptionGivesOnlyTheTitleAndMarker)
{
  EXPECT_EQ("<strong>Close<hotkey /></strong>", kelQt::formatTooltip("Close", ""));
}

// The texts themselves contain QString::arg place markers. Filling a template with chained arg
// calls would replace the %2 of the title with the description, so both texts have to be inserted
// without being scanned again.
TEST(FormatTooltipTest, PercentSignsInTheTextsStayLiteral)
{
  EXPECT_EQ("<strong>Rate %1<hotkey /></strong>", kelQt::formatTooltip("Rate %1", QString()));
  EXPECT_EQ("<strong>%2<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\"><p>100% of %3</p></div>",
    kelQt::formatTooltip("%2", "100% of %3"));
}

}
