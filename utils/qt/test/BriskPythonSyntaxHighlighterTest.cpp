/*
 * Checks the looks and block states that the highlighter leaves in a text document. The fixture
 * sets a text, runs a full pass and reads the formats back from the layout of a block, one block
 * per line and counted from 0. A look is found by searching the block for a piece of text, so that
 * piece must be the first match in its line. The block state carries an unfinished triple-quoted
 * string to the next line: 1 for apostrophes, 2 for double quotes, 0 for none.
 */
#include <gtest/gtest.h>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include "testing/QtTestApplication.h"
#include "utils/qt/BriskPythonSyntaxHighlighter.h"

namespace
{

/// The colour and looks that the highlighter gave to one character of a block.
struct Look
{
  QColor color;  ///< invalid for an unformatted character
  bool bold = false;
  bool italic = false;
};

class BriskPythonSyntaxHighlighterTest : public testing::Test
{
protected:
  /// The document's text, highlighted.
  void setText(const QString& text)
  {
    document_.setPlainText(text);
    // Runs the pass at once, so the looks can be read without an event loop.
    highlighter_->rehighlight();
  }

  /// The look of the first occurrence of `part` (at `offset` within it) in block `block`.
  Look look(int block, const QString& part, int offset = 0) const
  {
    const QTextBlock textBlock = document_.findBlockByNumber(block);
    const int position = textBlock.text().indexOf(part) + offset;
    // Missing text gives -1 from indexOf, which puts the position below the offset: with offset 2
    // it is 1, and the check fails.
    EXPECT_GE(position, offset) << part.toStdString();
    Look result;
    // QSyntaxHighlighter keeps its formats in the block's layout and leaves the document's own
    // character formats alone, so they have to be read here.
    for (const QTextLayout::FormatRange& range : textBlock.layout()->formats())
      if (position >= range.start && position < range.start + range.length)
      {
        // A format without a foreground reads as black, the colour of a default brush. An invalid
        // colour therefore means that no range covers the character.
        result.color = range.format.foreground().color();
        result.bold = range.format.fontWeight() == QFont::Bold;
        result.italic = range.format.fontItalic();
      }
    return result;
  }

  // Qt gives -1 for a block whose state was never set, so an expected 0 also shows that the
  // highlighter wrote it.
  int state(int block) const { return document_.findBlockByNumber(block).userState(); }

  QTextDocument document_;
  // Declared after the document because it is built on it. The fixture does not delete it: a
  // QSyntaxHighlighter made for a document is that document's child.
  UTILS::BriskPythonSyntaxHighlighter* highlighter_ = new UTILS::BriskPythonSyntaxHighlighter(&document_);
};

const QColor BLUE(0, 0, 255);
const QColor RED(255, 0, 0);
const QColor BROWN(165, 42, 42);
const QColor DARK_GREEN(0, 100, 0);
const QColor DARK_MAGENTA(139, 0, 139);
const QColor MAGENTA(255, 0, 255);
const QColor BLACK(0, 0, 0);
// The SVG dark grey, lighter than Qt::darkGray, which is 128 in each channel.
const QColor DARK_GRAY(169, 169, 169);

TEST_F(BriskPythonSyntaxHighlighterTest, OneLineRulesInOrder)
{
  setText("x = 42  # answer 7\n"
                         "s = 'a # b' + \"q\"\n"
                         "def draw(self): return (None)\n"
                         "class Label: pass\n"
                         "import_me If myself self\n"
                         "y = 0x1F + 2.5e3");
  EXPECT_EQ(RED, look(0, "=").color);
  EXPECT_EQ(BROWN, look(0, "42").color);
  const Look comment = look(0, "# answer");
  EXPECT_EQ(DARK_GREEN, comment.color);
  EXPECT_TRUE(comment.italic);
  // The number rule runs over the comment and replaces its whole format: the 7 turns brown and
  // loses the italics.
  const Look seven = look(0, "7");
  EXPECT_EQ(BROWN, seven.color);
  EXPECT_FALSE(seven.italic);

  // A # within apostrophes still gets the comment's colour, so the string is magenta just up to
  // it.
  EXPECT_EQ(MAGENTA, look(1, "'a").color);
  EXPECT_EQ(DARK_GREEN, look(1, "# b").color);
  EXPECT_EQ(DARK_GREEN, look(1, "\"q\"").color);

  EXPECT_EQ(BLUE, look(2, "def").color);
  const Look name = look(2, "draw");
  EXPECT_EQ(BLACK, name.color);
  EXPECT_TRUE(name.bold);
  const Look self = look(2, "self");
  EXPECT_EQ(BLACK, self.color);
  EXPECT_TRUE(self.italic);
  EXPECT_EQ(DARK_GRAY, look(2, "(").color);
  EXPECT_EQ(BLUE, look(2, "None").color);
  EXPECT_EQ(BLUE, look(3, "class").color);
  EXPECT_TRUE(look(3, "Label").bold);

  // Keywords match as whole words and by case: neither the start of import_me, nor If, nor the end
  // of myself gets a format.
  EXPECT_FALSE(look(4, "import_me").color.isValid());
  EXPECT_FALSE(look(4, "If").color.isValid());
  EXPECT_FALSE(look(4, "myself", 2).color.isValid());
  // The leading space skips the self inside myself; offset 1 then steps over that space.
  EXPECT_EQ(BLACK, look(4, " self", 1).color);
  // Probing the last character of each literal shows that the whole number was matched, not just
  // its leading digits.
  EXPECT_EQ(BROWN, look(5, "0x1F", 3).color);
  EXPECT_EQ(BROWN, look(5, "2.5e3", 4).color);
}

TEST_F(BriskPythonSyntaxHighlighterTest, TripleQuotedStringsAcrossBlocks)
{
  setText("a = '''start if\n"
                         "while inside\n"
                         "for more\n"
                         "end''' + 1\n"
                         "b = '''x \"\"\" y''' z\n"
                         "still if\n"
                         "done\"\"\" for");
  EXPECT_EQ(RED, look(0, "=").color);
  EXPECT_EQ(DARK_MAGENTA, look(0, "'''").color);
  // The string's format wins over the keyword's within the quotes.
  EXPECT_EQ(DARK_MAGENTA, look(0, "if").color);
  EXPECT_EQ(1, state(0));
  EXPECT_EQ(DARK_MAGENTA, look(1, "while").color);
  EXPECT_EQ(1, state(1));
  EXPECT_EQ(1, state(2));
  // Offset 2 is the last of the closing quotes, which still belong to the string; the code after
  // them gets its ordinary colours again.
  EXPECT_EQ(DARK_MAGENTA, look(3, "'''", 2).color);
  EXPECT_EQ(RED, look(3, "+").color);
  EXPECT_EQ(BROWN, look(3, "1").color);
  EXPECT_EQ(0, state(3));
  // The three double quotes inside the apostrophe string open a double-quoted one.
  EXPECT_EQ(DARK_MAGENTA, look(4, "z").color);
  EXPECT_EQ(2, state(4));
  EXPECT_EQ(DARK_MAGENTA, look(5, "if").color);
  EXPECT_EQ(2, state(5));
  EXPECT_EQ(BLUE, look(6, "for").color);
  EXPECT_EQ(0, state(6));
}

// A line that closes a triple-quoted string and opens another one carries the new string on.
TEST_F(BriskPythonSyntaxHighlighterTest, AStringOpenedOnTheLineThatClosesOneRunsOn)
{
  const struct
  {
    const char* quotes;
    int state;
  } cases[] = {{"'''", 1}, {"\"\"\"", 2}};
  for (const auto& test : cases)
  {
    const QString q = QString::fromLatin1(test.quotes);
    // For apostrophes the middle line is two''' + '''three: it is entered with state 1, leaves the
    // string before the plus sign and must end with state 1 again.
    setText("a = " + q + "one\n" + "two" + q + " + " + q + "three\n" + "four" + q + " if");
    EXPECT_EQ(test.state, state(0)) << test.quotes;
    EXPECT_NE(DARK_MAGENTA, look(1, "+").color) << test.quotes;
    EXPECT_EQ(DARK_MAGENTA, look(1, "three").color) << test.quotes;
    EXPECT_EQ(test.state, state(1)) << test.quotes;
    EXPECT_EQ(DARK_MAGENTA, look(2, "four").color) << test.quotes;
    EXPECT_EQ(BLUE, look(2, "if").color) << test.quotes;
    EXPECT_EQ(0, state(2)) << test.quotes;
  }
}

TEST_F(BriskPythonSyntaxHighlighterTest, CustomKeywords)
{
  setText("Format.time FormatXtime if label");
  EXPECT_FALSE(look(0, "label").color.isValid());
  // No new pass is requested after a registration, so the look read next shows that registering a
  // keyword highlights the document again. The style words are matched whatever their case.
  highlighter_->registerCustomKeyword("label", "darkCyan", "BOLD Italic");
  const Look label = look(0, "label");
  EXPECT_EQ(QColor(0, 139, 139), label.color);
  EXPECT_TRUE(label.bold);
  EXPECT_TRUE(label.italic);
  highlighter_->registerCustomKeyword("Format.time", "orange", "");
  EXPECT_EQ(QColor(255, 165, 0), look(0, "Format.time").color);
  // A keyword is a regular expression: the dot in Format.time also matches the X.
  EXPECT_EQ(QColor(255, 165, 0), look(0, "FormatXtime").color);
  highlighter_->registerCustomKeyword("if", "orange", "");
  // A built-in keyword keeps its colour when a custom one matches the same word.
  EXPECT_EQ(BLUE, look(0, "if").color);
  // Keywords that match empty text do not stall the scan.
  highlighter_->registerCustomKeyword("", "orange", "");
  highlighter_->registerCustomKeyword("x?", "orange", "");
  EXPECT_EQ(QColor(255, 165, 0), look(0, "Format.time").color);
}

}
