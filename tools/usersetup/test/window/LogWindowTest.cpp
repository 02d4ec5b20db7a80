/*
 * Sends notifications while a log window exists and reads back the text, colours and weights from
 * its text widget, partly as a picture. Constructing the window is enough to route the streams
 * into it, and destroying it ends that. Lines about deleted files take another way, into a label
 * beside the Stop button. The last tests load reports into the validation window, which reuses the
 * same widgets without the removal row.
 */
#include "tools/usersetup/LogWindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextEdit>

#include "kelNotify/Notify.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "tools/usersetup/Installer.h"

namespace
{

using namespace UserSetup;

/// One run of text in the log with its colour and weight.
struct StyledText
{
  QString text;
  QColor color;
  int weight;
};

// Returns one entry for each stretch of equal format within a paragraph. Paragraph breaks belong
// to no fragment, so two error lines in a row give two entries, and an empty paragraph gives none.
std::vector<StyledText> runs(const QTextEdit& text)
{
  std::vector<StyledText> result;
  for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
    {
      const QTextCharFormat format = it.fragment().charFormat();
      result.push_back({it.fragment().text(), format.foreground().color(), format.fontWeight()});
    }
  return result;
}

/// The pixels of the picture whose colour is near the given one.
int pixelsNear(const QImage& picture, const QColor& color)
{
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      const QColor pixel = picture.pixelColor(x, y);
      // Allows 23 steps either way in each channel: for 0x80, which is 128, the values 105 to 151
      // count. This takes in slightly blended pixels and keeps the colours used here apart.
      if (std::abs(pixel.red() - color.red()) < 24 && std::abs(pixel.green() - color.green()) < 24 &&
        std::abs(pixel.blue() - color.blue()) < 24)
        ++count;
    }
  return count;
}

QString picturePath(const QString& name)
{
  const QString dir = QStringLiteral(ORVANE_BUILD_DIR "/test-artifacts");
  // The folder is created on demand, since QImage::save() does not create it.
  QDir().mkpath(dir);
  return QDir(dir).filePath(name);
}

/// The log window with the notification streams given back to the test's capture afterwards.
class LogWindowTest : public testing::Test
{
protected:
  QTextEdit& text() const
  {
    return *window_->findChild<QTextEdit*>(QStringLiteral("text"));
  }

  QLabel& fileLabel() const
  {
    return *window_->findChild<QLabel*>(QStringLiteral("fileLabel"));
  }

  QWidget& fileRow() const
  {
    return *window_->findChild<QWidget*>(QStringLiteral("fileRemovalWidget"));
  }

  // Declared before the window, so the window takes over the streams after the capture has and is
  // destroyed before it.
  kelTest::NotifyCapture capture_;
  std::unique_ptr<LogWindow> window_ = std::make_unique<LogWindow>();
};

TEST_F(LogWindowTest, EachSeverityHasItsColourAndWeight)
{
  // Bold and normal messages alternate in places, so a format carried over from the previous
  // message would show up.
  kelNotify::notify(kelNotify::NOTIFY_WARN) << "a warning\n";
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "then information\n";
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "an error\n";
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "and another\n";
  kelNotify::notify(kelNotify::NOTIFY_FATAL) << "fatal\n";
  kelNotify::notify(kelNotify::NOTIFY_DEBUG_INFO) << "debugging\n";
  kelNotify::notify(kelNotify::NOTIFY_ALWAYS) << "always\n";
  const std::vector<StyledText> expected = {
    {QStringLiteral("a warning"), QColor(0x80, 0x80, 0x00), 75},
    {QStringLiteral("then information"), QColor(Qt::black), 50},
    {QStringLiteral("an error"), QColor(0x80, 0x00, 0x00), 75},
    {QStringLiteral("and another"), QColor(0x80, 0x00, 0x00), 75},
    {QStringLiteral("fatal"), QColor(Qt::red), 75},
    {QStringLiteral("debugging"), QColor(0x80, 0x80, 0x80), 50},
    {QStringLiteral("always"), QColor(Qt::black), 75},
  };
  const std::vector<StyledText> actual = runs(text());
  // Fatal, because the loop below uses the same index for both lists.
  ASSERT_EQ(expected.size(), actual.size()) << text().toPlainText().toStdString();
  for (size_t i = 0; i < expected.size(); ++i)
  {
    EXPECT_EQ(expected[i].text, actual[i].text);
    EXPECT_EQ(expected[i].color, actual[i].color) << expected[i].text.toStdString();
    EXPECT_EQ(expected[i].weight, actual[i].weight) << expected[i].text.toStdString();
  }
  // The final line break opens an eighth, empty paragraph, which is why the list above still has
  // seven entries.
  EXPECT_EQ(QStringLiteral("a warning\nthen information\nan error\nand another\nfatal\ndebugging\nalways\n"),
    text().toPlainText());
}

TEST_F(LogWindowTest, ThePictureShowsTheSeveritiesColours)
{
  window_->resize(665, 300);
  window_->show();
  // Several lines of both kinds, so that each colour clears the threshold of 100 pixels by its
  // text.
  for (int i = 0; i < 3; ++i)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to remove file [/home/user/.config/settings.ini]\n";
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "WARNING WARNING WARNING WARNING WARNING WARNING WARNING\n";
  }
  const QImage withoutInformation = window_->grab().toImage();
  withoutInformation.save(picturePath(QStringLiteral("usersetup-log.png")));
  EXPECT_GT(pixelsNear(withoutInformation, QColor(0x80, 0x00, 0x00)), 100);
  EXPECT_GT(pixelsNear(withoutInformation, QColor(0x80, 0x80, 0x00)), 100);
  // Taken before any black text is logged. It shows that frame and background add hardly any
  // black, so the rise after the information line comes from that line.
  EXPECT_LT(pixelsNear(withoutInformation, QColor(Qt::black)), 20);

  kelNotify::notify(kelNotify::NOTIFY_INFO) << "INFORMATION INFORMATION INFORMATION INFORMATION INFORMATION\n";
  EXPECT_GT(pixelsNear(window_->grab().toImage(), QColor(Qt::black)), 100);
}

TEST_F(LogWindowTest, FileRemovalProgressGoesIntoTheLabelShortenedInTheMiddle)
{
  // Narrow enough that the path of more than 200 characters below cannot fit into the label.
  window_->resize(400, 300);
  // Switching the row on also writes the hint about the stop button into the log, which is the
  // text compared below.
  window_->setFileDeletionWidgetsEnabled(true);
  window_->show();
  EXPECT_TRUE(fileRow().isVisible());
  const QString before = text().toPlainText();
  EXPECT_EQ(QStringLiteral("If you wish to stop file removal process, press the stop button below\n"), before);

  const QString path = QStringLiteral("/home/user/.config/Tarnwick/") + QString(200, QLatin1Char('x')) +
    QStringLiteral("/last-file.ini");
  // As the installer writes it: the whole line in one piece.
  kelNotify::notify(kelNotify::NOTIFY_INFO) << (FILE_DELETION_PREFIX + path + QLatin1Char('\n')).toStdString();
  // The line is recognised by its prefix and diverted, so the log text stays as it was.
  EXPECT_EQ(before, text().toPlainText());
  const QString shown = fileLabel().text();
  EXPECT_TRUE(shown.startsWith(FILE_DELETION_PREFIX + QStringLiteral("/home/"))) << shown.toStdString();
  // Trimmed because the line break at the end of the message is still part of the label's text.
  EXPECT_TRUE(shown.trimmed().endsWith(QStringLiteral("last-file.ini"))) << shown.toStdString();
  // U+2026 is the ellipsis that Qt puts in place of the removed middle; the start of the path and
  // the file name both stay readable.
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_LE(fileLabel().fontMetrics().horizontalAdvance(shown), fileLabel().width() - 20);

  window_->setFileDeletionWidgetsEnabled(false);
  EXPECT_FALSE(fileRow().isVisible());
}

TEST_F(LogWindowTest, StopIsAskedForThroughItsSignal)
{
  // The window merely emits the signal; ending the process is up to whoever is connected to it.
  QSignalSpy stop(window_.get(), &LogWindow::stopProcessRequested);
  window_->findChild<QPushButton*>(QStringLiteral("stopButton"))->click();
  EXPECT_EQ(1, stop.count());
}

TEST_F(LogWindowTest, NewMessagesGoToTheEndWhateverIsSelected)
{
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "first line\n";
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "second line\n";
  QTextCursor selection(text().document());
  // Selects "rst li" in the first line. Inserting at the widget's own cursor would replace it and
  // give "fithird line", so the window has to append through a separate position.
  selection.setPosition(2);
  selection.setPosition(8, QTextCursor::KeepAnchor);
  text().setTextCursor(selection);
  kelNotify::notify(kelNotify::NOTIFY_INFO) << "third line\n";
  EXPECT_EQ(QStringLiteral("first line\nsecond line\nthird line\n"), text().toPlainText());
}

TEST_F(LogWindowTest, MessagesAfterTheWindowIsGoneAreDropped)
{
  window_.reset();
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "nobody reads this\n";
  // Both routes are tried, the one into the text and the one into the label, as either would reach
  // for a widget that no longer exists.
  kelNotify::notify(kelNotify::NOTIFY_INFO) << (FILE_DELETION_PREFIX + QStringLiteral("/tmp/file\n")).toStdString();
  // The messages do not fall back to the capture that was in place before the window either.
  EXPECT_EQ("", capture_.text());
}

/// The validation window's text after it loaded the report.
QString shown(const ValidationReport& report, std::vector<StyledText>* formats = nullptr)
{
  ValidationWindow window;
  window.loadReport(report);
  QTextEdit* text = window.findChild<QTextEdit*>(QStringLiteral("text"));
  // Assigned, not appended, so a vector passed in twice holds only the latest report's runs.
  if (formats)
    *formats = runs(*text);
  // Asked relative to the window, which is not shown here.
  EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("fileRemovalWidget"))->isVisibleTo(&window));
  EXPECT_EQ(QStringLiteral("Validation Results"), window.windowTitle());
  return text->toPlainText();
}

TEST(ValidationWindowTest, ShowsTheReportsSectionsSeparatedByOneEmptyParagraph)
{
  const QStringList none;
  struct Case
  {
    ValidationReport report;
    QString text;
  };
  // The lists are the missing, extra and modified files, followed by whether the validation was
  // canceled. An empty list leaves out its section with its title; if all three are empty, one
  // sentence replaces them. A cancelation adds its own paragraph in either case, so an empty
  // canceled report has both sentences.
  const Case cases[] = {
    {ValidationReport(none, none, none, false), QStringLiteral("No file modification detected.")},
    {ValidationReport(none, none, {QStringLiteral("bin/a"), QStringLiteral("doc/b.pdf")}, false),
      QStringLiteral("Modified Files\nbin/a\ndoc/b.pdf")},
    {ValidationReport(none, none, none, true),
      QStringLiteral("No file modification detected.\n\nOperation canceled, results are incomplete.")},
    {ValidationReport({QStringLiteral("m")}, none, {QStringLiteral("../outside")}, true),
      QStringLiteral("Missing Files\nm\n\nModified Files\n../outside\n\nOperation canceled, results are incomplete.")},
    {ValidationReport({QStringLiteral("m")}, {QStringLiteral("e1"), QStringLiteral("e2")}, {QStringLiteral("c")}, false),
      QStringLiteral("Missing Files\nm\n\nExtra Files\ne1\ne2\n\nModified Files\nc")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, shown(c.report));
}

TEST(ValidationWindowTest, TitlesAreBoldAndFilesNormal)
{
  std::vector<StyledText> formats;
  shown(ValidationReport({}, {}, {QStringLiteral("bin/a"), QStringLiteral("doc/b.pdf")}, false), &formats);
  // One title and two files. The empty paragraphs between sections would not count here, as they
  // hold no fragment.
  ASSERT_EQ(3u, formats.size());
  EXPECT_EQ(75, formats[0].weight);
  EXPECT_EQ(50, formats[1].weight);
  EXPECT_EQ(50, formats[2].weight);
  shown(ValidationReport({}, {}, {}, false), &formats);
  ASSERT_EQ(1u, formats.size());
  // The sentence for an unmodified installation has the weight of a title.
  EXPECT_EQ(75, formats[0].weight);
}

}
