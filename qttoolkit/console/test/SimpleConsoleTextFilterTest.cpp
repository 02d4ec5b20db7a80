/*
 * Checks which console lines a text filter lets through. A line is rejected when it contains one
 * of the filter's texts, compared case-sensitively, and accepted otherwise.
 */
#include <gtest/gtest.h>
#include "qttoolkit/console/SimpleConsoleTextFilter.h"

using kelQt::ConsoleDataModel;
using kelQt::SimpleConsoleTextFilter;

namespace {

// The entry is handed over as a modifiable variable, so its fields are compared afterwards to show
// that filtering only judges a line and does not change it.
bool accepts(const SimpleConsoleTextFilter& filter, const QString& text)
{
  ConsoleDataModel::ConsoleEntry entry{0.0, kelNotify::NOTIFY_WARN, "Chan", text};
  const bool accepted = filter.acceptEntry(entry);
  EXPECT_EQ(entry.text, text);
  EXPECT_EQ(entry.severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(entry.channel, "Chan");
  return accepted;
}

}

TEST(SimpleConsoleTextFilter, WithoutTextsAcceptsEveryLine)
{
  SimpleConsoleTextFilter filter;
  filter.setShowInDebugMode(true);
  EXPECT_TRUE(accepts(filter, "anything"));
}

TEST(SimpleConsoleTextFilter, RejectsLinesContainingAKnownTextCaseSensitively)
{
  SimpleConsoleTextFilter filter;
  // Both sets go into the same filter, so a line is rejected when a text from either one matches.
  filter.addCommonQtPngFilters();
  filter.addCommonOsgEarthFilters();

  // The first row has words around the known text, so a match may lie anywhere in the line. The
  // second is the same warning in capitals and passes. The two "SQID100kmCell" rows differ only in
  // the spaces after the bracket: two are rejected, one is accepted.
  const struct
  {
    const char* text;
    bool accepted;
  } cases[] = {
    {"before libpng warning: iCCP: known incorrect sRGB profile after", false},
    {"LIBPNG WARNING: ICCP: KNOWN INCORRECT SRGB PROFILE", true},
    {"swapBuffers() called with non-exposed window, behavior is undefined", false},
    {"QWindowsWindow::setGeometryDp: Attempt to set a size (640x480)", false},
    {"Warning: detected OpenGL error 'invalid enumerant' at after Renderer::compile", false},
    {"Interlace handling should be turned on when using png_read_image", false},
    {"QXcbConnection: XCB error: 8 (BadMatch), sequence: 1", false},
    {"[osgEarth]* [MGRSGraticule] Empty SQID geom at 12", false},
    {"[osgEarth]  SQID100kmCell SW=1", false},
    {"[osgEarth] SQID100kmCell SW=1", true},
    {"an ordinary line", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(accepts(filter, c.text), c.accepted) << c.text;
}

TEST(SimpleConsoleTextFilter, AnEmptyFilterTextRejectsEveryLine)
{
  SimpleConsoleTextFilter filter;
  filter.addFilter("");
  EXPECT_FALSE(accepts(filter, "anything"));
}
