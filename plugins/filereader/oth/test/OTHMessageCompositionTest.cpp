/*
 * Checks the text that an OTHMessage composes for positions and deletions, and how such text is
 * handed to a socket. One helper fills a message with two contacts, and the composing tests
 * compare the result literally, so the number and month kept in msgId carry over from one call to
 * the next. A further test writes a composed text to a scratch file and parses it back. The
 * sending tests use socket doubles that record the waits and the bytes, so nothing goes out on a
 * network.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>
#include "plugins/filereader/oth/ContactMsgData.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHMessage.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/ParseOTHFile.h"
#include "plugins/filereader/oth/SockIO.h"
#include "testing/ScratchDirectory.h"

namespace
{

using namespace OthLib;

/// A socket that records what it is asked; ready after a given number of waits.
class RecordingSocket : public SockIO
{
public:
  explicit RecordingSocket(int waitsBeforeReady = 0) : waitsLeft_(waitsBeforeReady) {}

  bool readyToSend(int seconds, int microseconds) override
  {
    // The wait is recorded before the counter is tested, so waitsBeforeReady = 3 answers false,
    // false, false, true and leaves four entries in waits.
    waits.push_back({seconds, microseconds});
    return waitsLeft_-- <= 0;
  }
  int send(const char* bytes, int length, int flags) override
  {
    // Appending by length instead of as a C string keeps NUL bytes inside the text.
    sent.append(bytes, static_cast<size_t>(length));
    sentFlags = flags;
    return result;
  }

  std::vector<std::pair<int, int>> waits;
  std::string sent;
  // Starts at a value other than the 0 that the sending test expects, so that check cannot pass
  // without a call to send.
  int sentFlags = -1;
  int result = 0;

private:
  int waitsLeft_;
};

// Answers isValid itself; RecordingSocket keeps the answer of SockIO, which transmitMessage
// refuses in the tests below.
class ValidSocket : public RecordingSocket
{
public:
  using RecordingSocket::RecordingSocket;
  bool isValid() const override { return valid; }
  bool valid = true;
};

/// A message of two contacts, each with one POS and one XPOS set.
void addContacts(OTHMessage& message)
{
  // Only the first contact fills field 17, after five empty fields. The delete message repeats
  // that field at the end of its DEL set, so the second contact shows how an empty one is written.
  const char* contacts[] = {"CTC/T001/CALL/F3/SHIP/F5/F6/F7/SC1/F9/F10/FRIEND//////F17",
    "CTC/T002/CALL2/F3/SUB/F5/F6/F7/SC2/F9/F10/HOSTILE"};
  for (int i = 0; i < 2; ++i)
  {
    auto record = std::make_unique<ContactMsgData>();
    record->contact.unpack(contacts[i]);
    auto position = std::make_unique<OTHPosition>();
    // The POS times differ between the contacts, so a position written under the wrong contact
    // would show in the comparison.
    position->unpack(i == 0 ? "POS/061230Z2/JAN/4012N7/07000W7" : "POS/071230Z3/JAN/4012N7/07000W7");
    record->positions.push_back(std::move(position));
    auto expanded = std::make_unique<OTHExpandedPosition>();
    expanded->unpack("XPOS/01010101.2Z6/JAN24/LL:403000.00N7-0701500.00W3");
    record->expandedPositions.push_back(std::move(expanded));
    // The null entry checks that composing skips empty pointers: the expanded text has just one
    // XPOS set per contact.
    record->expandedPositions.push_back(nullptr);
    message.contacts.push_back(std::move(record));
  }
  message.msgId.command = "CMD";
}

TEST(OTHMessageCompositionTest, ComposesPositionMessages)
{
  OTHMessage message;
  addContacts(message);
  // The counter starts at 0 and is raised before it is written, hence 0001. No time is passed in,
  // so the month stays empty.
  const std::string first = message.createPositionMessage(false, false);
  EXPECT_EQ("MSGID/CMD/GOLD/0001////\n"
            "CTC/T001/CALL/F3/SHIP/F5/F6/F7/SC1/F9/F10/FRIEND//////F17///\n"
            "POS/061230Z2/JAN/4012N7/07000W7/////////////\n"
            "CTC/T002/CALL2/F3/SUB/F5/F6/F7/SC2/F9/F10/HOSTILE/////////\n"
            "POS/071230Z3/JAN/4012N7/07000W7/////////////\n"
            "ENDAT\n",
    first);
  // The same object goes on to number 0002. The first flag writes the XPOS sets in place of the
  // POS sets and changes the message type from GOLD to XCTC, which msgId keeps afterwards.
  const std::string expanded = message.createPositionMessage(true, false);
  const std::string xpos = "XPOS/01010101.2Z6/JAN24/LL:403000.00N7-0701500.00W3/////////////\n";
  EXPECT_EQ("MSGID/CMD/XCTC/0002////\n"
            "CTC/T001/CALL/F3/SHIP/F5/F6/F7/SC1/F9/F10/FRIEND//////F17///\n" +
      xpos + "CTC/T002/CALL2/F3/SUB/F5/F6/F7/SC2/F9/F10/HOSTILE/////////\n" + xpos + "ENDAT\n",
    expanded);
  EXPECT_EQ("XCTC", message.msgId.messageType);
}

TEST(OTHMessageCompositionTest, EchoesTheMessageWhenVerbose)
{
  OTHMessage message;
  testing::internal::CaptureStdout();
  // The verbose flag prints the text and one more line end to standard output, so the capture has
  // to start before this call.
  const std::string text = message.createPositionMessage(false, true);
  EXPECT_EQ(text + "\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ("MSGID//GOLD/0001////\nENDAT\n", text);
}

TEST(OTHMessageCompositionTest, ComposesDeleteMessages)
{
  OTHMessage empty;
  // The time counts from the start of the given year: 31 days of January and 29 of February 2024
  // make day 60 the first of March.
  EXPECT_EQ("MSGID//GOLD/0001/MAR///\nENDAT\n", empty.createDeleteMessage(60 * 86400.0, 2024, false, false));

  OTHMessage message;
  addContacts(message);
  message.msgId.month = "FEB";
  message.msgId.msnCounter = 6;
  // The number is taken before the month is set: 6 is raised to 0007, and only then does the step
  // from FEB to MAR reset the counter.
  EXPECT_EQ("MSGID/CMD/XCTC/0007/MAR///\nDEL/T001/CMD/F17\nDEL/T002/CMD/\nENDAT\n",
    message.createDeleteMessage(60 * 86400.0, 2024, true, false));
  // The change of month restarted the counter for the next message.
  EXPECT_EQ(1, message.msgId.msnCounter);
  // The restarted counter of 1 is raised before use, which gives 0002; a second time in March does
  // not reset it again.
  EXPECT_EQ("MSGID/CMD/GOLD/0002/MAR///\nDEL/T001/CMD/F17\nDEL/T002/CMD/\nENDAT\n",
    message.createDeleteMessage(61 * 86400.0, 2024, false, false));
}

TEST(OTHMessageCompositionTest, ReadsAComposedMessageBack)
{
  OTHMessage message;
  addContacts(message);
  // Long sets are folded into several lines; the file reader joins them again.
  message.contacts[0]->contact.field20 = std::string(50, 'R');
  message.contacts[0]->expandedPositions[0]->field16 = std::string(40, 'S');
  // Composing a position message does not set the month, and a MSGID set without a month is
  // refused on reading, so the round trip needs one here.
  message.msgId.month = "MAR";
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.write("composed.oth", message.createPositionMessage(true, false));

  std::vector<std::unique_ptr<OTHMessage>> messages;
  // A false or zero result means that the file was read.
  ASSERT_FALSE(ParseOTHFile(path, &messages, false));
  ASSERT_EQ(1u, messages.size());
  const OTHMessage& read = *messages[0];
  EXPECT_TRUE(read.valid);
  ASSERT_EQ(2u, read.contacts.size());
  EXPECT_EQ(std::string(50, 'R'), read.contacts[0]->contact.field20);
  ASSERT_EQ(1u, read.contacts[0]->expandedPositions.size());
  EXPECT_EQ(std::string(40, 'S'), read.contacts[0]->expandedPositions[0]->field16);
  EXPECT_EQ("LL:403000.00N7-0701500.00W3", read.contacts[1]->expandedPositions[0]->latLon);
  EXPECT_EQ("0001", read.msgId.msn);
}

TEST(OTHMessageCompositionTest, SendsOnlyToAUsableSocket)
{
  EXPECT_EQ(-1, OTHMessage::transmitMessage(nullptr, "text"));

  RecordingSocket defaultSocket;
  // The refusal comes before the first wait, so an unusable socket costs no delay and receives no
  // bytes.
  EXPECT_EQ(-1, OTHMessage::transmitMessage(&defaultSocket, "text"));
  EXPECT_TRUE(defaultSocket.waits.empty());
  EXPECT_EQ("", defaultSocket.sent);

  ValidSocket invalid;
  invalid.valid = false;
  EXPECT_EQ(-1, OTHMessage::transmitMessage(&invalid, "text"));
  EXPECT_EQ("", invalid.sent);
}

TEST(OTHMessageCompositionTest, WaitsUntilTheSocketIsReady)
{
  ValidSocket socket(3);
  // The result of send is handed back unchanged, so an unusual value shows where it came from.
  socket.result = 42;
  // The explicit length of 16 keeps the NUL and what follows it; built from the bare literal, the
  // string would end after MSGID/A.
  const std::string text("MSGID/A\0B\nENDAT\n", 16);
  EXPECT_EQ(42, OTHMessage::transmitMessage(&socket, text));
  ASSERT_EQ(4u, socket.waits.size());
  // Each poll allows 0 seconds and 1000 microseconds, so one millisecond at a time.
  for (const auto& wait : socket.waits)
    EXPECT_EQ(std::make_pair(0, 1000), wait);
  EXPECT_EQ(text, socket.sent);
  EXPECT_EQ(0, socket.sentFlags);
}

}
