// The font widget over the staged label fonts: friendly names, files that are not fonts left
// out, selection by file name with its warning, and the size and colour parts.
#include <set>
#include <string>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QSpinBox>
#include "qttoolkit/widgets/FontWidget.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace {

using kelQt::FontWidget;

// The build has to define this macro. File names are joined to the directory with a slash below.
const QString FONT_DIR = ORVANE_FONT_DIR;
// Two faces that the staged directory lacks are copied from here, so the machine running the test
// needs them installed.
const QString SYSTEM_FONT_DIR = "/usr/share/fonts/truetype/liberation";

// Returning a set makes the comparisons independent of row order; equal texts fold into one entry.
std::set<std::string> listed(const FontWidget& widget)
{
  std::set<std::string> names;
  // The box is found by its object name, so the tests depend on that name as well as on the class.
  const QComboBox* box = widget.findChild<QComboBox*>("fontNameComboBox");
  for (int row = 0; row < box->count(); ++row)
    names.insert(box->itemText(row).toStdString());
  return names;
}

// The fatal assertion ends just this helper, and the calling test carries on after it. QFile::copy
// does not overwrite, so the target name must not exist yet.
void copyFile(const QString& from, const std::string& to)
{
  ASSERT_TRUE(QFile::copy(from, QString::fromStdString(to))) << to;
}

TEST(FontWidgetTest, ListsTheStagedLabelFontsByFriendlyName)
{
  FontWidget widget;
  // The spy has to exist before the directory is set, because filling the list already emits the
  // first report.
  QSignalSpy chosen(&widget, &FontWidget::fontFileChanged);
  widget.setFontDir(FONT_DIR);
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ((std::set<std::string>{"Liberation Sans", "Liberation Sans Bold", "Liberation Serif"}), listed(widget));
  // The first row became current as it was added, and was reported.
  ASSERT_EQ(1, chosen.count());
  // Which font comes first is left open: the widget is compared with what it reported, not with a
  // fixed name.
  EXPECT_EQ(widget.fontFile(), chosen.at(0).at(0).toString());
  EXPECT_EQ(FONT_DIR + "/" + widget.fontFile(), widget.fontFullPathFile());

  widget.setFontFile("arialbd.ttf");
  EXPECT_EQ("arialbd.ttf", widget.fontFile().toStdString());
  // Looking at the last report holds even if this font was already the current one and nothing new
  // was emitted.
  EXPECT_EQ("arialbd.ttf", chosen.last().at(0).toString().toStdString());
  widget.setFontFile(FONT_DIR + "/times.ttf");  // an absolute name
  EXPECT_EQ("times.ttf", widget.fontFile().toStdString());
}

TEST(FontWidgetTest, LeavesOutFilesThatAreNotFontsAndKeepsTheFirstOfEachName)
{
  const kelTest::ScratchDirectory directory;
  copyFile(FONT_DIR + "/arial.ttf", directory.file("arial.ttf"));
  // The copy gets a file name unlike the font's own name, which shows that the listed text comes
  // from the font's contents.
  copyFile(SYSTEM_FONT_DIR + "/LiberationSans-BoldItalic.ttf", directory.file("sansbi.ttf"));
  copyFile(SYSTEM_FONT_DIR + "/LiberationSerif-Italic.ttf", directory.file("serifi.ttf"));
  directory.write("broken.ttf", "this is not a font");
  directory.write("empty.ttf", "");
  // The explicit length keeps the NUL bytes; without it the string would end at its first byte and
  // repeat the empty file case.
  directory.write("truncated.ttf", std::string("\0\1\0\0\0\x10", 6));
  copyFile(FONT_DIR + "/times.ttf", directory.file("times.txt"));  // not named as a font file

  FontWidget widget;
  widget.setFontDir(QString::fromStdString(directory.path()));
  // Of the seven files three remain: the broken, empty and truncated ones and the one with the
  // .txt ending are left out.
  EXPECT_EQ((std::set<std::string>{"Liberation Sans", "Liberation Sans Bold Italic", "Liberation Serif Italic"}),
    listed(widget));

  // A second file of the same friendly name is not listed; choosing it selects the first.
  copyFile(FONT_DIR + "/arial.ttf", directory.file("another.ttf"));
  // The directory is set again so that the list is built with the added file present.
  widget.setFontDir(QString::fromStdString(directory.path()));
  EXPECT_EQ(3u, listed(widget).size());
  // Moving to another row first makes the next choice visible; otherwise Liberation Sans might
  // already be current and an ignored name would go unnoticed.
  widget.setFontFile("sansbi.ttf");
  widget.setFontFile("another.ttf");
  EXPECT_EQ("Liberation Sans", widget.findChild<QComboBox*>("fontNameComboBox")->currentText().toStdString());
}

TEST(FontWidgetTest, WarnsOfAFontFileThatIsNotListed)
{
  FontWidget widget;
  widget.setFontDir(FONT_DIR);
  // A known selection is made first, to show below that a failed choice leaves it in place.
  widget.setFontFile("times.ttf");
  const kelTest::NotifyCapture capture;
  widget.setFontFile("missing.ttf");
  EXPECT_EQ("WARNING: FontWidget: could not find font file: missing.ttf", capture.text());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, capture.messages().at(0).severity);
  EXPECT_EQ("times.ttf", widget.fontFile().toStdString());
  // An empty name is no failed search: the message count stays at the one warning from before.
  widget.setFontFile(QString());
  EXPECT_EQ(1u, capture.messages().size());
}

TEST(FontWidgetTest, AnEmptyOrMissingDirectoryGivesAnEmptyList)
{
  FontWidget widget;
  widget.setFontDir("/nonexistent/fonts");
  EXPECT_TRUE(listed(widget).empty());
  EXPECT_TRUE(widget.fontFile().isEmpty());
  // Without a chosen file the full path is empty too, not the directory with a slash after it.
  EXPECT_TRUE(widget.fontFullPathFile().isEmpty());
}

TEST(FontWidgetTest, SizeAndColourParts)
{
  FontWidget widget;
  EXPECT_EQ(4, widget.fontSize());
  QSignalSpy sizes(&widget, &FontWidget::fontSizeChanged);
  // Setting the size it already has is no change, so no signal follows.
  widget.setFontSize(4);
  EXPECT_EQ(0, sizes.count());
  widget.setFontSize(12);
  ASSERT_EQ(1, sizes.count());
  EXPECT_EQ(12, sizes.at(0).at(0).toInt());
  // Sizes are limited to 4 to 500 rather than refused: 2 becomes 4 and 600 becomes 500.
  widget.setFontSize(2);
  EXPECT_EQ(4, widget.fontSize());
  widget.setFontSize(600);
  EXPECT_EQ(500, widget.fontSize());

  QSignalSpy colours(&widget, &FontWidget::fontColorChanged);
  widget.setFontColor(Qt::red);
  EXPECT_EQ(QColor(Qt::red), widget.fontColor());
  // Unlike the size, a colour set from code is stored without a signal.
  EXPECT_EQ(0, colours.count());

  widget.setShowFontSize(true);
  EXPECT_FALSE(widget.showFontSize());  // the widget itself is not shown
  widget.show();
  // The getter reports real visibility, so the request made before show() takes effect here
  // without being repeated.
  EXPECT_TRUE(widget.showFontSize());
  widget.setShowFontSize(false);
  widget.setShowFontColor(false);
  EXPECT_FALSE(widget.showFontSize());
  EXPECT_FALSE(widget.showFontColor());
  EXPECT_TRUE(widget.customFontsAvailable());
  widget.setFontNameEnabled(false);
  EXPECT_FALSE(widget.findChild<QComboBox*>("fontNameComboBox")->isEnabled());
}

}
