/*
 * Saves bookmark lists as an index file and as XML, reads them back and compares the events one by
 * one. The fixture registers the hosted events first, then clones them by tag to fill its list;
 * the same registry later turns the tags in a file back into events. Calls to the host end up in a
 * shared journal, which the execution test reads after passing times to the list.
 */
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include "testing/FullFileSystem.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "utils/qt/FilenameFormatter.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/HostedEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

/// One bookmark of every kind, with settings other than the defaults, at times of 2001.
struct Sample
{
  // The tag selects the prototype to clone, and the text is what setText parses. Both escaping
  // levels show in the literals: two back slashes and an n in the source are a back slash and an n
  // in the text form, which stand for a line break.
  const char* tag;
  const char* text;
};

// The order matters to the execution test: the first and last entries give the first and last host
// calls, and the third must be the jump because its time is worked out from its place.
const Sample SAMPLES[] = {
  {"__ORVANE::EXECUTE_ACTION", "\"Full Screen\""},
  {"__ORVANE::GOG_CHANGE", "\"overlays/us states.gog\" \"aegis\" 1"},
  {"__ORVANE::TIME", "Jump To: 002 2001 00:00:05"},
  {"__ORVANE::TIME", "Real Time: True"},
  {"__ORVANE::TIME", "Step: 2.5"},
  {"__ORVANE::TIME", "Pause: 7"},
  {"__ORVANE::TIME", "Stop"},
  {"__ORVANE::TIME", "Play"},
  {"__ORVANE::IMAGE_CHANGE", "\"images/compass.png\" 90 5 1 10 10 5 1 0 C T 1"},
  {"__ORVANE::SCREEN_TEXT_CHANGE", "\"two\\nlines\" \"impact.ttf\" 28 0x11223344 50 8 2.5 1 L C"},
  {"__ORVANE::INSET_CHANGE", "\"target\" 1"},
  {"__ORVANE::HIGHLIGHT_CHANGE", "\"Radar Site 2\" 0xff00ffff 7 1 0"},
  {"__ORVANE::VIEW_CHANGE", "\"F-16_OVH\" 3 \"target\""},
  {"__ORVANE::PREF_RULE_CHANGE", "\"rules/more.rul\" Append"},
  {"__ORVANE::PREF_FILE_CHANGE", "\"cfg/demo.ini\""},
};

/// Names holding a quote, a back slash and a line break, in every field of the text forms that holds one.
const Sample ODD_NAMES[] = {
  {"__ORVANE::EXECUTE_ACTION", "\"say \\\"hi\\\" C:\\\\x\\ny\""},
  {"__ORVANE::GOG_CHANGE", "\"say \\\"hi\\\" C:\\\\x\\ny.gog\" \"plat \\\"A\\\" \\\\ 1\\n2\" 1"},
  {"__ORVANE::IMAGE_CHANGE", "\"say \\\"hi\\\" C:\\\\x\\ny.png\" 1 2 0 3 4 5 0 1 R C 0"},
  {"__ORVANE::SCREEN_TEXT_CHANGE", "\"say \\\"hi\\\" C:\\\\x\\ny\" \"C:\\\\fonts\\\\\\\"odd\\\"\\n.ttf\" 9"},
  {"__ORVANE::INSET_CHANGE", "\"say \\\"hi\\\" C:\\\\x\\ny\" 0"},
  {"__ORVANE::HIGHLIGHT_CHANGE", "\"Site \\\"A\\\" C:\\\\x\\ny\" 0x01020304 3 0 1"},
  {"__ORVANE::VIEW_CHANGE", "\"say \\\"hi\\\" C:\\\\x\\ny\" 4 \"port \\\"B\\\" \\\\\""},
  {"__ORVANE::PREF_RULE_CHANGE", "\"say \\\"hi\\\" C:\\\\x\\ny.rul\" Load"},
  {"__ORVANE::PREF_FILE_CHANGE", "\"say \\\"hi\\\" C:\\\\x\\ny.ini\""},
};

class BookmarkFilesRoundTripTest : public ::testing::Test
{
protected:
  BookmarkFilesRoundTripTest()
  {
    // Registration has to come before the samples are added, since an unregistered tag would be
    // cloned as a plain comment.
    test::registerHostedEvents(registry_, journal_);
    addSamples(list_, SAMPLES);
    // These two are added last but lie at second 1, before the first sample at 60.25 s. They share
    // one time, so the round trip also covers the order of bookmarks within the same moment.
    list_.addEntry(kelCore::TimeStamp(2001, kelCore::Seconds(1)), "say \"hi\" to C:\\temp", "Notes", "");
    list_.addEntry(kelCore::TimeStamp(2001, kelCore::Seconds(1)), "second\nline", "Chat", "");
  }

  /// Adds one event for each sample, a minute apart.
  template <size_t N>
  void addSamples(MPBookmarks& list, const Sample (&samples)[N]) const
  {
    // File names are held expanded, as the readers leave them.
    UTILS::FilenameFormatter formatter;
    // Relative names are resolved against the directory of this path, so "images/compass.png"
    // becomes that name inside the scratch directory.
    formatter.setBasePath(QString::fromStdString(scratch_.file("all")));
    int second = 0;
    for (const Sample& sample : samples)
    {
      BMEvent* event = registry_.cloneByCategory(sample.tag);
      // The counter is raised before use: the first sample lies at 60.25 s, the third at 180.25 s
      // and the fifteenth at 900.25 s. A quarter second survives the five decimals of the file
      // unchanged, so the times can be compared exactly.
      event->setTimeStamp(kelCore::TimeStamp(2001, kelCore::Seconds(60.0 * ++second + 0.25)));
      event->setText(sample.text, &formatter);
      list.addEntry(event);
    }
  }

  /// Whether every event of `read` equals the one at its place in `saved`, with the same text form.
  static void expectEqualLists(const MPBookmarks& saved, const MPBookmarks& read)
  {
    std::vector<BMEvent*> written, loaded;
    saved.getEntries(&written);
    read.getEntries(&loaded);
    // Guards the indexing of the loop below. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(written.size(), loaded.size());
    for (size_t i = 0; i < written.size(); ++i)
    {
      SCOPED_TRACE(written[i]->serializeCategory() + " " + written[i]->userTextString());
      EXPECT_EQ(written[i]->xmlEventType(), loaded[i]->xmlEventType());
      EXPECT_EQ(written[i]->userTextString(), loaded[i]->userTextString());
      EXPECT_EQ(written[i]->serializeText(nullptr), loaded[i]->serializeText(nullptr));
      // The text form does not stand for the whole event, so the events are compared with their
      // own equality as well.
      EXPECT_TRUE(*written[i] == *loaded[i]);
    }
  }

  kelTest::ScratchDirectory scratch_;
  // Declared before the registry and the list so that it is destroyed after them; their events
  // write into it.
  test::Journal journal_;
  BmeStore registry_;
  MPBookmarks list_;
};

TEST_F(BookmarkFilesRoundTripTest, AListOfEveryKindReadsBackFromAnIndexFile)
{
  // Fifteen samples and the two comments of the constructor; a new sample changes this number.
  ASSERT_EQ(17, list_.getNumEntries());
  const std::string file = scratch_.file("all.toc");
  kelTest::NotifyCapture capture;
  // The year passed here is later than the bookmarks, so the file gets their 2001. The 1970 given
  // to the reader is just a starting value, which the year in the file replaces.
  ASSERT_EQ(0, list_.saveToTOC(file, 2005));
  MPBookmarks read;
  ASSERT_EQ(0, read.loadFromTOC(&registry_, file, 1970));
  EXPECT_TRUE(capture.messages().empty()) << capture.text();
  expectEqualLists(list_, read);
  // The relative name arrives at the host expanded. The samples after the image add nothing to the
  // journal when their text is set, so the image's call stays the last one.
  EXPECT_EQ("__ORVANE::IMAGE_CHANGE load " + scratch_.file("images/compass.png"), journal_.back());
}

TEST_F(BookmarkFilesRoundTripTest, AListOfEveryKindReadsBackFromAnXmlFileThatXmllintAccepts)
{
  const std::string file = scratch_.file("all.bml");
  kelTest::NotifyCapture capture;
  ASSERT_EQ(0, list_.saveToXml(file, 2005));
  // Needs xmllint on the path of the shell; without it the command returns a nonzero status and
  // the test fails. The single quotes keep a path with spaces in one argument.
  EXPECT_EQ(0, std::system(("xmllint --noout '" + file + "'").c_str())) << kelTest::readFile(file);
  MPBookmarks read;
  ASSERT_EQ(0, read.loadFromXml(registry_, file, 1970));
  EXPECT_TRUE(capture.messages().empty()) << capture.text();
  expectEqualLists(list_, read);
}

TEST_F(BookmarkFilesRoundTripTest, NamesWithQuotesBackSlashesAndLineBreaksReadBackFromBothFiles)
{
  MPBookmarks odd;
  addSamples(odd, ODD_NAMES);
  ASSERT_EQ(9, odd.getNumEntries());
  for (const char* name : {"odd.toc", "odd.bml"})
  {
    SCOPED_TRACE(name);
    const std::string file = scratch_.file(name);
    kelTest::NotifyCapture capture;
    MPBookmarks read;
    // The last letter tells the two names apart: "odd.toc" ends in c, "odd.bml" in l.
    if (file.back() == 'c')
    {
      ASSERT_EQ(0, odd.saveToTOC(file, 2001));
      ASSERT_EQ(0, read.loadFromTOC(&registry_, file, 1970));
    }
    else
    {
      ASSERT_EQ(0, odd.saveToXml(file, 2001));
      ASSERT_EQ(0, read.loadFromXml(registry_, file, 1970));
    }
    EXPECT_TRUE(capture.messages().empty()) << capture.text();
    expectEqualLists(odd, read);
  }
}

TEST(BookmarkFilesReferenceYearTest, ACallersYearBeforeTheFirstYearOfTimesStillWritesEveryDate)
{
  kelTest::ScratchDirectory scratch;
  BmeStore registry;
  const kelCore::TimeStamp time(2005, kelCore::Seconds(3600.5));
  struct Case
  {
    int callersYear;
    int fileYear;
  };
  // The year written is the smaller of the caller's year and the earliest bookmark's year, but at
  // least 1970. So 1990 stays 1990, 2010 drops to the bookmark's 2005, and 0 is raised to 1970.
  const Case cases[] = {{0, 1970}, {1899, 1970}, {1969, 1970}, {1970, 1970}, {1990, 1990}, {2010, 2005}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.callersYear);
    MPBookmarks list;
    list.addEntry(time, "a", "Note", "");
    const std::string toc = scratch.file("year.toc");
    const std::string bml = scratch.file("year.bml");
    kelTest::NotifyCapture capture;
    ASSERT_EQ(0, list.saveToTOC(toc, c.callersYear));
    ASSERT_EQ(0, list.saveToXml(bml, c.callersYear));
    EXPECT_TRUE(capture.messages().empty()) << capture.text();
    const std::string year = std::to_string(c.fileYear);
    EXPECT_NE(std::string::npos, kelTest::readFile(toc).find("ReferenceYear " + year + "\n"));
    EXPECT_NE(std::string::npos, kelTest::readFile(bml).find("<ReferenceYear>" + year + "</ReferenceYear>"));
    MPBookmarks fromToc;
    MPBookmarks fromXml;
    ASSERT_EQ(0, fromToc.loadFromTOC(&registry, toc, 1970));
    ASSERT_EQ(0, fromXml.loadFromXml(registry, bml, 1970));
    std::vector<BMEvent*> events;
    fromToc.getEntries(&events);
    // getEntries appends to the vector, so index 0 is the event from the index file and index 1
    // the one from the XML file.
    fromXml.getEntries(&events);
    ASSERT_EQ(2u, events.size());
    EXPECT_TRUE(events[0]->timeStamp() == time);
    EXPECT_TRUE(events[1]->timeStamp() == time);
  }
}

TEST_F(BookmarkFilesRoundTripTest, ExecutionCallsTheHostHooks)
{
  // Filling the list has already called the host, as the image load shows; those entries must go
  // before the first call is checked.
  journal_.clear();
  list_.setExecute(true);
  // Second 3000 lies after the last sample at 900.25 s, so one pass covers the whole list.
  list_.notifyBookmarks(kelCore::TimeStamp(2001, kelCore::Seconds(3000)), true);
  ASSERT_FALSE(journal_.empty());
  EXPECT_EQ("__ORVANE::EXECUTE_ACTION Full Screen", journal_.front());
  EXPECT_EQ("__ORVANE::PREF_FILE_CHANGE load " + scratch_.file("cfg/demo.ini"), journal_.back());
  // A jump that is merely passed over is not carried out.
  EXPECT_EQ(journal_.end(), std::find(journal_.begin(), journal_.end(), "__ORVANE::TIME jump"));

  // A jump onto the jump-to bookmark's time moves the clock and ends the pass there.
  journal_.clear();
  // 60 * 3 + 0.25 is the time of the third sample, the jump. The real time sample follows at
  // 240.25 s and must stay untouched.
  list_.notifyBookmarks(kelCore::TimeStamp(2001, kelCore::Seconds(180.25)), true);
  EXPECT_EQ("__ORVANE::TIME jump", journal_.back());
  EXPECT_EQ(journal_.end(), std::find(journal_.begin(), journal_.end(), "__ORVANE::TIME real time"));
}

}
}
}
