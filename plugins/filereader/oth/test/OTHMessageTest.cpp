/*
 * Checks how OTHMessage::parseMessage turns message text into an identification, contacts and
 * overlays, and when it marks the result as valid. The tests join ready-made set lines into one
 * text and mostly pass it through a helper that captures standard error. The return value and the
 * valid flag are separate: 0 means that no set failed, while valid also needs the message to be
 * complete. The order of the lines matters, since positions attach to the contact before them and
 * drawn elements to the overlay before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "plugins/filereader/oth/ContactMsgData.h"
#include "plugins/filereader/oth/OTHArc.h"
#include "plugins/filereader/oth/OTHChart.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHExpandedRadarData.h"
#include "plugins/filereader/oth/OTHLine.h"
#include "plugins/filereader/oth/OTHMessage.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/OTHRemarks.h"
#include "plugins/filereader/oth/OTHText.h"
#include "plugins/filereader/oth/OverlayMsgData.h"
#include "plugins/filereader/oth/test/MessageLines.h"

namespace
{

using namespace OthLib;
using namespace othTest;

/// Parses the lines as one message text; the standard error text goes to `errors`.
int parse(OTHMessage& message, const std::vector<std::string>& lines, std::string* errors = nullptr)
{
  // The captured text is taken back even when the caller does not want it, because gtest allows
  // only one capture of standard error at a time.
  testing::internal::CaptureStderr();
  const int result = message.parseMessage(messageText(lines));
  const std::string captured = testing::internal::GetCapturedStderr();
  if (errors != nullptr)
    *errors = captured;
  return result;
}

TEST(OTHMessageTest, BuildsContactsWithTheirSets)
{
  OTHMessage message;
  // Sets attach to the latest contact: the four between CTC and CTC2 go to the first, and the two
  // POS sets after CTC2 to the second.
  ASSERT_EQ(0, parse(message, {MSGID, CTC, POS, XPOS, "RMKS/AIS/123456789/SHIP", "RADB/061230Z2/JAN/ABCDE", CTC2,
                                POS, POS, ENDAT}));
  EXPECT_TRUE(message.valid);
  EXPECT_EQ("XCTC", message.msgId.command);
  EXPECT_EQ("0042", message.msgId.msn);
  ASSERT_EQ(2u, message.contacts.size());
  const ContactMsgData& first = *message.contacts[0];
  EXPECT_EQ("T001", first.contact.contactId);
  ASSERT_EQ(1u, first.positions.size());
  EXPECT_EQ("4012N7", first.positions[0]->latitude);
  ASSERT_EQ(1u, first.expandedPositions.size());
  EXPECT_EQ("JAN24", first.expandedPositions[0]->monthYear);
  ASSERT_EQ(1u, first.remarks.size());
  ASSERT_EQ(1u, first.radarData.size());
  EXPECT_EQ("ABCDE", first.radarData[0]->field3);
  // The preset text shows that findMmsi really writes its argument; a result of 0 means that a
  // number was found.
  std::string mmsi = "none";
  EXPECT_EQ(0, first.findMmsi(mmsi));
  EXPECT_EQ("123456789", mmsi);
  EXPECT_EQ("T002", message.contacts[1]->contact.contactId);
  EXPECT_EQ(2u, message.contacts[1]->positions.size());
  EXPECT_TRUE(message.overlays.empty());
}

TEST(OTHMessageTest, TellsWhetherTheMessageIsComplete)
{
  // A valid message has MSGID, ENDAT and some content, which is either a contact with a position
  // or an overlay. A position that comes after OVLY finds no open contact and is lost, yet the
  // overlay alone keeps that message valid. Set names are matched by case, so the lower-case pos
  // line is passed over just like a comment line.
  const struct
  {
    std::vector<std::string> lines;
    bool valid;
    size_t contacts;
    size_t positions;  // of all contacts, POS and XPOS
    size_t overlays;
  } cases[] = {
    {{MSGID, CTC, POS, ENDAT}, true, 1, 1, 0},
    {{MSGID, CTC, XPOS, ENDAT}, true, 1, 1, 0},
    {{MSGID, OVLY, ARC, ENDAT}, true, 0, 0, 1},
    {{MSGID, OVLY, ENDAT}, false, 0, 0, 0},           // fewer than four lines: nothing is read
    {{MSGID, CTC, CTC2, ENDAT}, false, 2, 0, 0},      // no position
    {{MSGID, CTC, POS, POS}, false, 1, 2, 0},         // no ENDAT
    {{CTC, POS, POS, ENDAT}, false, 1, 2, 0},         // no MSGID
    {{MSGID, POS, CTC, ENDAT}, false, 1, 0, 0},       // the position before the contact is ignored
    {{MSGID, CTC, OVLY, POS, ENDAT}, true, 1, 0, 1},  // the overlay ended the contact
    {{MSGID, CTC, "pos/061230Z2/JAN/4012N7/07000W7", ENDAT}, false, 1, 0, 0},
    {{MSGID, "COMMENT", CTC, POS, ENDAT, "NOTE"}, true, 1, 1, 0},
  };
  for (const auto& c : cases)
  {
    OTHMessage message;
    const std::string text = messageText(c.lines);
    // An incomplete message is no failure: the result is 0 for each case here, and only the valid
    // flag tells them apart.
    EXPECT_EQ(0, parse(message, c.lines)) << text;
    EXPECT_EQ(c.valid, message.valid) << text;
    EXPECT_EQ(c.contacts, message.contacts.size()) << text;
    EXPECT_EQ(c.overlays, message.overlays.size()) << text;
    // The expected number covers both position lists, so POS and XPOS sets are added up over the
    // contacts.
    size_t positions = 0;
    for (const std::unique_ptr<ContactMsgData>& contact : message.contacts)
      positions += contact->positions.size() + contact->expandedPositions.size();
    EXPECT_EQ(c.positions, positions) << text;
  }
}

TEST(OTHMessageTest, StopsAtTheFirstSetThatFails)
{
  // Each line is recognised by its name but refused by its set. ENDATA shows that a line is
  // assigned by how it begins: it is reported as a failed ENDAT instead of being skipped as an
  // unknown line.
  const struct
  {
    std::string line;
    const char* message;
  } cases[] = {
    {"MSGID/XCTC/GOLD", "Error in processing MSGID\n"},
    {"ENDATA", "Error in processing ENDAT\n"},
    {"CTC/T001/CALL", "Error in processing CTC\n"},
    {"POS/061230Z2/JAN", "Error in processing POS\n"},
    {"XPOS/A/B", "Error in processing XPOS\n"},
    {"OVLY/A/B/C/D", "Error in processing OVLY\n"},
    {"ARC/X/////5/6/7", "Error in processing ARC\n"},
    {"LINE/1", "Error in processing LINE\n"},
    {"TEXT/5/1/A/P/Q", "Error in processing TEXT\n"},
    {"CHART/A/B", "Error in processing CHART\n"},
    {"AREAM//X", "Error in processing AREAM\n"},
    {"RMKS/" + std::string(60, 'A'), "Error in processing RMKS\n"},
    {"RADB/061230Z/JAN/ABCDE", "Error in processing RADB\n"},
  };
  for (const auto& c : cases)
  {
    OTHMessage message;
    std::string errors;
    // The OVLY and ARC lines in front let the drawn elements and AREAM fail for their own content
    // and not for want of an overlay. The POS and ENDAT behind would complete the message if
    // parsing went on. The result is 1 even for ENDATA, where the set itself answers 2.
    EXPECT_EQ(1, parse(message, {MSGID, OVLY, ARC, CTC, c.line, POS, ENDAT}, &errors)) << c.line;
    EXPECT_EQ(c.message, errors) << c.line;
    EXPECT_FALSE(message.valid);
    // What was read before the failing set stays in the message.
    EXPECT_EQ("XCTC", message.msgId.command);
    // A refused set is not added: in the OVLY case the count stays at the one overlay read before
    // it.
    EXPECT_EQ(1u, message.overlays.size());
  }
}

TEST(OTHMessageTest, DrawnElementsNeedAnOverlay)
{
  OTHMessage message;
  std::string errors;
  // This ARC is well formed and fails only because no overlay is open. A POS without a contact is
  // treated differently: it is ignored and parsing goes on.
  EXPECT_EQ(1, parse(message, {MSGID, ARC, CTC, POS, ENDAT}, &errors));
  EXPECT_EQ("Error in processing ARC\n", errors);
  OTHMessage amplified;
  // The helper assigns the error text and does not append to it, so the same string can serve both
  // calls.
  EXPECT_EQ(1, parse(amplified, {MSGID, "AREAM/X", CTC, POS, ENDAT}, &errors));
  EXPECT_EQ("Error in processing AREAM\n", errors);
}

TEST(OTHMessageTest, ReadsOverlaysWithTheirElements)
{
  OTHMessage message;
  // AREAM/DROPPED comes while an overlay is open but still has no element. It is lost without an
  // error, unlike an AREAM with no overlay at all, which stops the parsing.
  ASSERT_EQ(0, parse(message, {MSGID, OVLY, "AREAM/DROPPED", ARC, "AREAM/FIRST", "AREAM/SECOND", CTC, POS,
                                "LINE/1/0/A/P/Q", "TEXT////P/Q/HELLO", "CHART/A/B/C", "AREAM/LAST", ENDAT}));
  EXPECT_TRUE(message.valid);
  ASSERT_EQ(1u, message.overlays.size());
  const std::vector<std::unique_ptr<OTHOverlayDrawable>>& drawables = message.overlays[0]->drawables;
  ASSERT_EQ(4u, drawables.size());
  // The elements keep the order of their lines, and the CTC and POS between them leave no entry in
  // the list.
  const int types[] = {OTHOverlayDrawable::ARC, OTHOverlayDrawable::LINE, OTHOverlayDrawable::TEXT,
    OTHOverlayDrawable::CHART};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(types[i], drawables[i]->getType());
  // An amplification amends the element before it; a later one replaces it; none before the first element.
  EXPECT_TRUE(drawables[0]->hasAreaAmplification);
  EXPECT_EQ("SECOND", drawables[0]->areaAmplification.field1);
  EXPECT_FALSE(drawables[1]->hasAreaAmplification);
  EXPECT_FALSE(drawables[2]->hasAreaAmplification);
  EXPECT_EQ("LAST", drawables[3]->areaAmplification.field1);
  // A contact does not end the overlay; the elements after it still belong to it.
  ASSERT_EQ(1u, message.contacts.size());
  EXPECT_EQ(1u, message.contacts[0]->positions.size());
}

TEST(OTHMessageTest, JoinsContinuationLinesInPlaceOfTheLastCharacter)
{
  OTHMessage message;
  // The next line replaces the final slash, so F10/ and /FRIEND become F10/FRIEND and FRIEND lands
  // in field 11. Plain joining would give F10//FRIEND and push it into field 12.
  ASSERT_EQ(0, parse(message, {MSGID, "CTC/T001/CALL/F3/SHIP/F5/F6/F7/SC1/F9/F10/", "/FRIEND", POS, ENDAT}));
  EXPECT_TRUE(message.valid);
  ASSERT_EQ(1u, message.contacts.size());
  EXPECT_EQ("FRIEND", message.contacts[0]->contact.forceCode);

  OTHMessage dropped;
  // A/ and /B become A/B in the same way, which makes B the second field instead of leaving that
  // one empty.
  ASSERT_EQ(0, parse(dropped, {MSGID, "CTC/A/", "/B/C/D/E/F/G/H/I/J/K", POS, ENDAT}));
  ASSERT_EQ(1u, dropped.contacts.size());
  EXPECT_EQ("A", dropped.contacts[0]->contact.contactId);
  EXPECT_EQ("B", dropped.contacts[0]->contact.callSign);
}

TEST(OTHMessageTest, SplitsTextAtNewlinesAndDropsEmptyLines)
{
  OTHMessage message;
  testing::internal::CaptureStderr();
  // Four sets remain once the empty lines are dropped, the fewest lines from which a message is
  // read. The text is passed directly here to control the newlines, so the test captures standard
  // error itself.
  EXPECT_EQ(0, message.parseMessage("\n\n" + MSGID + "\n\n" + CTC + "\n" + POS + "\n\n" + ENDAT + "\n"));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(message.valid);
}

TEST(OTHMessageTest, ReadsASecondIdentificationIntoTheSameSet)
{
  OTHMessage message;
  // A repeated MSGID in the middle of a message is no error and starts no new message; its fields
  // replace those read first.
  ASSERT_EQ(0, parse(message, {MSGID, CTC, POS, "MSGID/SECOND/GOLD/0043/APR", ENDAT}));
  EXPECT_EQ("SECOND", message.msgId.command);
  EXPECT_EQ("APR", message.msgId.month);
}

TEST(OTHMessageTest, FindsTheFirstAisMmsi)
{
  ContactMsgData contact;
  std::string mmsi = "unchanged";
  // With no remarks the result is 1 and the argument keeps its text, so a caller has to look at
  // the result before using the number.
  EXPECT_EQ(1, contact.findMmsi(mmsi));
  EXPECT_EQ("unchanged", mmsi);
  // A null remark has to be skipped and must not end the search.
  contact.remarks.push_back(nullptr);
  // NOTE is not an AIS remark and 12345678 has only eight digits, so both are passed over. The
  // third remark has nine digits and wins over the fourth; its extra field does no harm.
  for (const char* line : {"RMKS/NOTE/123456789", "RMKS/AIS/12345678", "RMKS/AIS/987654321/A", "RMKS/AIS/111111111"})
  {
    auto remark = std::make_unique<OTHRemarks>();
    // Unpacking accepts all four lines, so it is findMmsi that rejects the first two.
    ASSERT_EQ(0, remark->unpack(line)) << line;
    contact.remarks.push_back(std::move(remark));
  }
  EXPECT_EQ(0, contact.findMmsi(mmsi));
  EXPECT_EQ("987654321", mmsi);
}

}
