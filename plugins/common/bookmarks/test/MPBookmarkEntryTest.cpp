/*
 * Checks the bookmark entry that holds only a comment: a time, a text, a category and the file it
 * came from. The tests cover the escaped text form, equality and its effect on adding duplicates
 * to a list, the XML form with its defaults, and the editor frame. The event tests run on clock
 * steps, whereas here executing and cancelling are expected to do nothing.
 */
#include <sstream>
#include <gtest/gtest.h>
#include <QWidget>
#include "testing/QtTestApplication.h"
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "plugins/common/bookmarks/frames/CommentFrame.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;

/// The root element of a parsed document.
std::unique_ptr<XML::XmlTreeParser> parse(const std::string& document)
{
  // The parser itself is returned, because callers read the tree through root() and must keep the
  // parser alive meanwhile.
  auto parser = std::make_unique<XML::XmlTreeParser>(true);
  std::istringstream in(document);
  // An ASSERT macro cannot be used here, since it returns without a value and this function has to
  // return the parser.
  EXPECT_EQ(0, parser->parse(in, nullptr, nullptr, 0));
  return parser;
}

TEST(MPBookmarkEntryTest, TheTextFormEscapesAndSetTextKeepsWhatItIsGiven)
{
  struct Case
  {
    const char* text;
    const char* form;
  };
  // Backslashes and quotes get a backslash in front, and a line break becomes the four characters
  // \0xA.
  const Case cases[] = {
    {"plain text", "plain text"},
    {"a\\b", "a\\\\b"},
    {"say \"hi\"", "say \\\"hi\\\""},
    {"two\nlines", "two\\0xAlines"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    const MPBookmarkEntry comment(at(1), c.text, "Manual", "");
    EXPECT_EQ(c.form, comment.serializeText(nullptr));
  }
  MPBookmarkEntry comment(at(1), "", "Manual", "");
  comment.setText("kept\\0xA", nullptr);
  // setText() does not undo the escapes: \0xA stays as four characters and does not become a line
  // break.
  EXPECT_EQ("kept\\0xA", comment.userTextString());
}

TEST(MPBookmarkEntryTest, EqualityCountsTimeTextAndExactCategory)
{
  std::vector<std::string> journal;
  const MPBookmarkEntry comment(at(1), "text", "Manual", "a.toc");
  EXPECT_TRUE(comment == comment);
  // The source file does not count, only time, text and category, the last two with their letter
  // case.
  EXPECT_TRUE(comment == MPBookmarkEntry(at(1), "text", "Manual", "b.log"));
  EXPECT_FALSE(comment == MPBookmarkEntry(at(2), "text", "Manual", "a.toc"));
  EXPECT_FALSE(comment == MPBookmarkEntry(at(1), "Text", "Manual", "a.toc"));
  EXPECT_FALSE(comment == MPBookmarkEntry(at(1), "text", "manual", "a.toc"));
  // Same text and time, but another type of event, which is enough to make them unequal.
  EXPECT_FALSE(comment == test::RecordingEvent(journal, "text", at(1)));

  MPBookmarks list;
  BMEvent* kept = list.addEntry(at(1), "text", "Manual", "a.toc");
  // Adding an equal entry returns the one already in the list, which keeps the source file it was
  // first given.
  EXPECT_EQ(kept, list.addEntry(at(1), "text", "Manual", "b.log"));
  EXPECT_EQ("a.toc", static_cast<MPBookmarkEntry*>(kept)->sourceFile());
}

TEST(MPBookmarkEntryTest, ACommentDoesNothingOnTheClock)
{
  MPBookmarkEntry comment(at(1), "text", "Manual", "");
  EXPECT_FALSE(comment.execute(at(1), true));
  EXPECT_FALSE(comment.execute(at(5), false));
  // False, as there is nothing on screen to take back; a shown highlight or image returns true.
  EXPECT_FALSE(comment.cancel());
  EXPECT_EQ(0, comment.priorityOrder());
  EXPECT_FALSE(comment.canPreview());
  EXPECT_TRUE(comment.isEventValid());
  EXPECT_EQ("text", comment.userTextString());
  std::unique_ptr<BMEvent> copy(comment.clone());
  EXPECT_TRUE(comment == *copy);
  EXPECT_EQ("", static_cast<MPBookmarkEntry&>(*copy).sourceFile());
}

TEST(MPBookmarkEntryTest, TheXmlFormIsReadBackWithDefaultsForMissingElements)
{
  std::ostringstream out;
  {
    // The inner block ends the writer before its output is read.
    XML::XmlWriter writer(out);
    writer.startBlock("Bookmark", "", "");
    // The < in the text would break the document if it were written unescaped.
    MPBookmarkEntry(at(1), "a < b", "Manual", "").toXml(writer, nullptr);
  }
  auto parser = parse(out.str());
  MPBookmarkEntry read(at(0), "", "", "");
  read.fromXml(const_cast<XML::XmlTree&>(*parser->root()), nullptr);
  EXPECT_EQ("Manual", read.serializeCategory());
  EXPECT_EQ("a < b", read.userTextString());

  struct Case
  {
    const char* document;
    const char* category;
    const char* text;
  };
  // A missing Text element gives "---", but one that is present and empty gives an empty text. Of
  // two Category elements the later one wins.
  const Case cases[] = {
    {"<Bookmark/>", "Comment", "---"},
    {"<Bookmark><Text></Text></Bookmark>", "Comment", ""},
    {"<Bookmark><Category>a</Category><Category>b</Category><Text>t</Text></Bookmark>", "b", "t"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.document);
    auto element = parse(c.document);
    MPBookmarkEntry comment(at(0), "", "", "");
    comment.fromXml(const_cast<XML::XmlTree&>(*element->root()), nullptr);
    EXPECT_EQ(c.category, comment.serializeCategory());
    EXPECT_EQ(c.text, comment.userTextString());
  }
}

TEST(MPBookmarkEntryTest, TheEditorShowsAndChangesTheComment)
{
  // Declared before the container and so destroyed after it.
  FrameSignalProvider provider;
  QWidget container;
  // The text holds the single byte b0, which is not valid UTF-8, while the category is valid
  // UTF-8. Both must appear correctly in the frame.
  MPBookmarkEntry comment(at(1), "40\xb0 N", "Caf\xc3\xa9", "");
  comment.constructFrame(&container, &provider);
  auto* frame = container.property("ui").value<CommentFrame*>();
  // Ends the test here if constructFrame() left no frame in the "ui" property, as the pointer is
  // used from now on.
  ASSERT_NE(nullptr, frame);
  // Before populateFrame() the frame shows its own default category, not that of the entry.
  EXPECT_EQ("Manual", frame->category());
  comment.populateFrame(&container);
  EXPECT_EQ(QString::fromUtf8("40\xc2\xb0 N"), frame->text());
  EXPECT_EQ(QString::fromUtf8("Caf\xc3\xa9"), frame->category());
  EXPECT_TRUE(comment.isGuiValid(&container));

  frame->setText(QString::fromUtf8("41\xc2\xb0 N"));
  frame->setCategory("Notes");
  comment.updateFromFrame(&container);
  // Edited text comes back as UTF-8, so the degree sign is now two bytes, c2 b0, instead of the
  // one it began with.
  EXPECT_EQ("41\xc2\xb0 N", comment.userTextString());
  EXPECT_EQ("Notes", comment.serializeCategory());
  // Applying the frame changes text and category but leaves the time alone.
  EXPECT_TRUE(comment.timeStamp() == at(1));
}

TEST(MPBookmarkEntryTest, TheEditorKeepsAUtf8TextThroughShowingAndApplying)
{
  FrameSignalProvider provider;
  QWidget container;
  MPBookmarkEntry typed(at(1), "Caf\xc3\xa9", "Note", "");
  typed.constructFrame(&container, &provider);
  auto* frame = container.property("ui").value<CommentFrame*>();
  ASSERT_NE(nullptr, frame);
  typed.populateFrame(&container);
  // Decoding the bytes one by one would show five characters here instead of four.
  EXPECT_EQ(QString::fromUtf8("Caf\xc3\xa9"), frame->text());
  typed.updateFromFrame(&container);
  // Applying the frame without an edit must return the same bytes, or the text would change each
  // time the editor is used.
  EXPECT_EQ("Caf\xc3\xa9", typed.userTextString());
}

}
}
}
