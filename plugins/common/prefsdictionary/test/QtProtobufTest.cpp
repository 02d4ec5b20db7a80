// The bridge between field values and preference messages: reading by field,
// writing by tag stack with the four edit types, enumeration positions, and
// messages written through it as the schema compiler decodes them.

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <QPoint>
#include <QStringList>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/QtProtobuf.h"
#include "kelData/kelData.pb.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::Dictionary::FieldDictionary;
using Orvane::Dictionary::QtProtobuf;

// Tag stacks in the platform preferences.
const std::deque<int> GOG_FILE = {14};
// Each stack lists field numbers from the outermost message inward, and its last number names the
// field to read or write.
const std::deque<int> BRIGHTNESS = {8};
const std::deque<int> DRAW_MODE = {13};
const std::deque<int> TRACK_VALIDITY = {74};
const std::deque<int> POLYGON_STIPPLE = {69};
const std::deque<int> ICON = {2};
// Read from the outside in: trackPrefs is 70, timeTicks within it is 12, and interval within that
// is 4.
const std::deque<int> TIME_TICK_INTERVAL = {70, 12, 4};
const std::deque<int> LABEL_COLOR = {1, 6, 2};
const std::deque<int> LABEL_DRAW = {1, 6, 1};

// Names are spelled as the schema declares them, such as gogFile, not as the lower-case C++
// accessor gogfile(). A name the message type does not declare gives null.
const google::protobuf::FieldDescriptor* field(const google::protobuf::Message& message, const char* name)
{
  return message.GetDescriptor()->FindFieldByName(name);
}

// The reads here all pass QVariant::Invalid, so the types checked below are found without the
// caller naming one.
QVariant read(const google::protobuf::Message& message, const char* name)
{
  return QtProtobuf::valueFromMessage(&message, field(message, name), QVariant::Invalid);
}

// Copies the repeated field into a vector, in stored order, so that a test can compare it with ==
// and print it on failure.
std::vector<std::string> entries(const kelData::PlatformPrefs& prefs)
{
  return {prefs.gogfile().begin(), prefs.gogfile().end()};
}

// Returns the bridge's status. That is 0 even for an edit that leaves the list as it was, so a
// test has to look at the entries as well.
int edit(kelData::PlatformPrefs& prefs, const QVariant& value, FieldDictionary::EditType type)
{
  return QtProtobuf::setMessageValue(&prefs, GOG_FILE, value, type);
}

TEST(QtProtobufTest, ReadsEachTypeInItsValueForm)
{
  kelData::PlatformPrefs prefs;
  EXPECT_EQ(QVariant(50), read(prefs, "brightness")) << "an unset field reads as its default";
  // QVariant's == converts between number types, so the check of the value alone would also pass
  // for 50u or 50.0. The check of type() pins the type that is held.
  EXPECT_EQ(QVariant::Int, read(prefs, "brightness").type());
  EXPECT_EQ(QVariant(1.0), read(prefs, "scale"));
  EXPECT_EQ(QVariant(0xFFFFFFFFu), read(prefs, "circleHilightColor"));
  EXPECT_EQ(QVariant::UInt, read(prefs, "circleHilightColor").type());
  EXPECT_EQ(QVariant(1u), read(prefs, "polygonStipple"));
  EXPECT_EQ(QVariant(true), read(prefs, "interpolatePos"));
  EXPECT_EQ(QVariant(QString()), read(prefs, "icon"));
  EXPECT_EQ(QVariant(0), read(prefs, "trackPrefs")) << "message fields are not carried";
  EXPECT_EQ(QVariant(QString()), read(prefs, "gogFile"));
  prefs.add_gogfile("a");
  prefs.add_gogfile("b");
  // Entries are joined in stored order with a bare comma, the same separator that SET_VALUE splits
  // on.
  EXPECT_EQ(QVariant(QString("a,b")), read(prefs, "gogFile"));

  // Enumerations read as positions: TrackValidity declares 0 and 2.
  prefs.set_trackvalidity(kelData::PlatformPrefs::INVALID_TRACK);
  // INVALID_TRACK has the number 2 but stands second in the declaration, so a read that returned
  // the number would give 2 here.
  EXPECT_EQ(QVariant(1), read(prefs, "trackValidity"));

  kelData::BeamPrefs beam;
  // Bit 40 lies outside 32 bits: a read that passed through a 32-bit integer would give 0.
  beam.set_targetid(uint64_t{1} << 40);
  EXPECT_EQ(QVariant(qulonglong{1} << 40), read(beam, "targetId"));
  kelData::PlatformUpdate update;
  update.set_psi(0.5f);
  EXPECT_EQ(QVariant(0.5f), read(update, "psi"));
  // QVariant::Type has no enumerator for float, so the type is compared as an int with
  // QMetaType::Float.
  EXPECT_EQ(QMetaType::Float, static_cast<int>(read(update, "psi").type()));
}

TEST(QtProtobufTest, WritesByTagStackCreatingSubMessages)
{
  kelData::PlatformPrefs prefs;
  // The message is still empty, so this write has to create trackPrefs and then timeTicks before
  // it can set interval.
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, TIME_TICK_INTERVAL, QVariant(2.5), FieldDictionary::SET_VALUE));
  EXPECT_EQ(2.5, prefs.trackprefs().timeticks().interval());
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, LABEL_COLOR, QVariant(0x11223344u), FieldDictionary::SET_VALUE));
  EXPECT_EQ(0x11223344u, prefs.commonprefs().labelprefs().color());
  // The value need not have the field's type: the text "true" is converted to a bool.
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, LABEL_DRAW, QVariant(QString("true")), FieldDictionary::SET_VALUE));
  EXPECT_TRUE(prefs.commonprefs().labelprefs().draw());
  // Text enters a string field as UTF-8, so the accented letter takes two bytes, c3 a9.
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, ICON, QVariant(QString("caf\u00e9")), FieldDictionary::SET_VALUE));
  EXPECT_EQ("caf\xc3\xa9", prefs.icon());
  // Text that is not wholly a number is written as 0, neither refused nor cut to its leading 12.
  // The field's default is 1, so reading 0 shows that a value was really stored.
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, POLYGON_STIPPLE, QVariant(QString("12abc")),
    FieldDictionary::SET_VALUE));
  EXPECT_EQ(0u, prefs.polygonstipple());
  EXPECT_TRUE(prefs.has_polygonstipple());

  // Comparing the serialized bytes covers the whole message, so a sub-message created by a failed
  // write would show up as well as a changed value.
  const std::string before = prefs.SerializeAsString();
  // The stacks fail in different ways: an empty one, an unknown first number, one that goes on
  // past the text field icon, one that goes on past the repeated text gogFile, and one that enters
  // trackPrefs and then finds no field 999.
  for (const std::deque<int>& bad : {std::deque<int>{}, std::deque<int>{999}, std::deque<int>{2, 1},
         std::deque<int>{14, 1}, std::deque<int>{70, 999}})
  {
    EXPECT_EQ(1, QtProtobuf::setMessageValue(&prefs, bad, QVariant(1), FieldDictionary::SET_VALUE));
    EXPECT_EQ(before, prefs.SerializeAsString());
  }
  // A path that passes sub-messages not yet set and then names no field creates none of them.
  kelData::PlatformPrefs fresh;
  // The loop above cannot show this, because trackPrefs was already set there. Here 1 and 6
  // resolve and only 999 fails, so a walk that created messages on its way down would leave an
  // empty commonPrefs behind.
  EXPECT_EQ(1, QtProtobuf::setMessageValue(&fresh, {1, 6, 999}, QVariant(1), FieldDictionary::SET_VALUE));
  EXPECT_FALSE(fresh.has_commonprefs());
}

TEST(QtProtobufTest, WritesEnumerationsByPositionAndRefusesPositionsOutsideThem)
{
  kelData::PlatformPrefs prefs;
  // Position 1 is the second declared value, whose number is 2. Writing the number 1 itself would
  // name no value of this enumeration.
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, TRACK_VALIDITY, QVariant(1), FieldDictionary::SET_VALUE));
  EXPECT_EQ(kelData::PlatformPrefs::INVALID_TRACK, prefs.trackvalidity());
  // A known value is set first, so that an ignored write shows as this value surviving. POINTS is
  // position 2, the last one, which makes 3 the first position past the end.
  prefs.set_drawmode(kelData::PlatformPrefs::POINTS);
  for (int outside : {-1, 3, 1000})
  {
    // A position outside the enumeration is dropped without an error: the status stays 0, so a
    // caller cannot learn from it that nothing was written.
    EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, DRAW_MODE, QVariant(outside), FieldDictionary::SET_VALUE));
    EXPECT_EQ(kelData::PlatformPrefs::POINTS, prefs.drawmode()) << outside;
  }
}

TEST(QtProtobufTest, TranslatesEnumerationNumbersAndPositions)
{
  const kelData::BeamPrefs beam;
  // The antenna pattern's file formats declare 6, 7, 9, 10, 11, 12, 13.
  const std::deque<int> fileFormat = {22, 2};
  // Counting from 0 through 6, 7, 9 puts the number 9 at position 2. The beam has nothing set, so
  // the lookup rests on the message type and not on its contents.
  EXPECT_EQ(2, QtProtobuf::getEnumIndex(&beam, fileFormat, 9));
  EXPECT_EQ(7, QtProtobuf::getEnumIndex(&beam, fileFormat, 8)) << "a missing number gives the value count";
  // This 7 is a declared number, the one at position 1. The 7 in the check above is the count of
  // values, one past the last position, 6.
  EXPECT_EQ(7, QtProtobuf::getEnumValue(&beam, fileFormat, 1));
  EXPECT_EQ(-1, QtProtobuf::getEnumValue(&beam, fileFormat, 7));
  EXPECT_EQ(-1, QtProtobuf::getEnumValue(&beam, fileFormat, -1));
  // A stack that does not resolve gives 0 in both directions. As a position, 0 also means the
  // first value, so the result alone does not reveal the failure.
  EXPECT_EQ(0, QtProtobuf::getEnumIndex(&beam, {999}, 9));
  EXPECT_EQ(0, QtProtobuf::getEnumValue(&beam, {999}, 1));

  const kelData::PlatformPrefs prefs;
  EXPECT_TRUE(QtProtobuf::isEnumType(&prefs, DRAW_MODE));
  EXPECT_FALSE(QtProtobuf::isEnumType(&prefs, BRIGHTNESS));
  EXPECT_TRUE(QtProtobuf::isColorType(&prefs, LABEL_COLOR));
  // Both fields hold unsigned numbers, so the value type alone does not make a field a color.
  EXPECT_FALSE(QtProtobuf::isColorType(&prefs, POLYGON_STIPPLE));
  EXPECT_TRUE(QtProtobuf::isBoolType(&prefs, LABEL_DRAW));
  // The type questions answer false for a stack that names no field, whether it is unknown or
  // empty.
  EXPECT_FALSE(QtProtobuf::isBoolType(&prefs, {999}));
  EXPECT_FALSE(QtProtobuf::isColorType(&prefs, {}));
}

TEST(QtProtobufTest, SetsRepeatedTextFromCommaSeparatedText)
{
  kelData::PlatformPrefs prefs;
  // The text splits into "a", "", "b" and "", and the empty pieces are dropped.
  EXPECT_EQ(0, edit(prefs, QVariant(QString("a,,b,")), FieldDictionary::SET_VALUE));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), entries(prefs));
  // Each SET_VALUE replaces the earlier list, and spaces around a piece are kept.
  EXPECT_EQ(0, edit(prefs, QVariant(QString(" a")), FieldDictionary::SET_VALUE));
  EXPECT_EQ((std::vector<std::string>{" a"}), entries(prefs));
  // Empty text has no pieces to store, so setting it clears the list.
  EXPECT_EQ(0, edit(prefs, QVariant(QString()), FieldDictionary::SET_VALUE));
  EXPECT_TRUE(entries(prefs).empty());
}

TEST(QtProtobufTest, AddsAndRemovesSingleEntries)
{
  // Each row starts from a new message that holds the entries of before, makes one edit and
  // compares the complete list, order included.
  const struct
  {
    std::vector<std::string> before;
    // A value that is none of the four edit types, such as the 7 in the last row, changes nothing
    // and still returns 0.
    FieldDictionary::EditType type;
    // Adding skips empty text and exact duplicates, but case counts, so "X" joins "x". Unlike
    // SET_VALUE, ADD_ENTRY does not split at commas: "a,b" becomes one entry. A QPoint has no text
    // form and is ignored by both adding and removing.
    QVariant value;
    // Removal does not keep the order: the last entry takes the freed place, so removing "a" from
    // a, b, c leaves c, b. Just one copy of a duplicate goes, so b, b becomes b.
    std::vector<std::string> after;
  } table[] = {
    {{"x", "y"}, FieldDictionary::ADD_ENTRY, QVariant(QString("x")), {"x", "y"}},
    {{"x", "y"}, FieldDictionary::ADD_ENTRY, QVariant(QString("X")), {"x", "y", "X"}},
    {{"x"}, FieldDictionary::ADD_ENTRY, QVariant(QString()), {"x"}},
    {{"x"}, FieldDictionary::ADD_ENTRY, QVariant(QString("a,b")), {"x", "a,b"}},
    {{"x"}, FieldDictionary::ADD_ENTRY, QVariant(QPoint(1, 2)), {"x"}},
    {{"x"}, FieldDictionary::REMOVE_ENTRY, QVariant(QPoint(1, 2)), {"x"}},
    {{"a", "b", "c"}, FieldDictionary::REMOVE_ENTRY, QVariant(QString("a")), {"c", "b"}},
    {{"a", "b", "c"}, FieldDictionary::REMOVE_ENTRY, QVariant(QString("z")), {"a", "b", "c"}},
    {{"b", "b"}, FieldDictionary::REMOVE_ENTRY, QVariant(QString("b")), {"b"}},
    {{"a"}, FieldDictionary::REMOVE_ENTRY, QVariant(QString()), {"a"}},
    {{"a", "b"}, FieldDictionary::REMOVE_ALL_ENTRIES, QVariant(), {}},
    {{}, FieldDictionary::REMOVE_ALL_ENTRIES, QVariant(), {}},
    {{"a"}, static_cast<FieldDictionary::EditType>(7), QVariant(QString("b")), {"a"}},
  };
  for (const auto& row : table)
  {
    kelData::PlatformPrefs prefs;
    for (const std::string& entry : row.before)
      prefs.add_gogfile(entry);
    EXPECT_EQ(0, edit(prefs, row.value, row.type));
    // All rows fail on this same line, so the edit type and the value are printed to tell them
    // apart.
    EXPECT_EQ(row.after, entries(prefs)) << row.type << " " << row.value.toString().toStdString();
  }
}

TEST(QtProtobufTest, EntryEditsLeaveOtherFieldsAlone)
{
  kelData::PlatformPrefs prefs;
  prefs.set_icon("plane");
  // The entry edits apply to repeated text only. On the single text field icon they return 0 and
  // leave the value, even for REMOVE_ALL_ENTRIES.
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, ICON, QVariant(QString("x")), FieldDictionary::ADD_ENTRY));
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&prefs, ICON, QVariant(), FieldDictionary::REMOVE_ALL_ENTRIES));
  EXPECT_EQ("plane", prefs.icon());
  kelData::LobGroupUpdate update;
  update.add_datapoints();
  // A repeated field of messages has no text form either, so both adding and setting leave its one
  // element in place and return 0.
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&update, {2}, QVariant(QString("x")), FieldDictionary::ADD_ENTRY));
  EXPECT_EQ(0, QtProtobuf::setMessageValue(&update, {2}, QVariant(QString("x")), FieldDictionary::SET_VALUE));
  EXPECT_EQ(1, update.datapoints_size());
}

TEST(QtProtobufTest, ConvertsStringListsForThePropertyEditor)
{
  // The target type decides: StringList splits the text and drops empty pieces, while String hands
  // it back untouched, double comma included.
  EXPECT_EQ(QVariant(QStringList{"a", "b", "c"}),
    QtProtobuf::fromQtVariantPropertyValue(QVariant(QString("a,b,,c")), QVariant::StringList));
  EXPECT_EQ(QVariant(QString("a,b,,c")),
    QtProtobuf::fromQtVariantPropertyValue(QVariant(QString("a,b,,c")), QVariant::String));
  // The way back joins with commas, so text with empty pieces does not survive a round trip:
  // "a,b,,c" returns as "a,b,c". Values that are not lists pass through unchanged.
  EXPECT_EQ(QVariant(QString("a,b")), QtProtobuf::toQtVariantPropertyValue(QVariant(QStringList{"a", "b"})));
  EXPECT_EQ(QVariant(5), QtProtobuf::toQtVariantPropertyValue(QVariant(5)));
}

/// The text form of a serialized message of the type, as the schema compiler decodes it.
std::string decode(const google::protobuf::Message& message)
{
  // Declared first and so destroyed last, after the stream that reads a file in it has closed.
  const kelTest::ScratchDirectory scratch;
  const std::string input = scratch.write("message.bin", message.SerializeAsString());
  const std::string output = scratch.file("message.txt");
  // With --decode, protoc reads the binary message from standard input and writes its text to
  // standard output, hence the two redirections. It needs the type's full name with its package,
  // which GetTypeName() gives.
  const std::string command = std::string(PROTOC_PROGRAM) + " --proto_path=" + KELDATA_PROTO_DIR + " --decode=" +
    message.GetTypeName() + " kelData.proto < " + input + " > " + output;
  // A fatal ASSERT cannot be used in a function that returns a value. After a failure the function
  // goes on and returns what the output file holds, which is empty text if there is no file.
  EXPECT_EQ(0, std::system(command.c_str())) << command;
  std::ifstream stream(output);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

TEST(QtProtobufTest, MessagesWrittenThroughTheBridgeDecodeAsExpected)
{
  kelData::PlatformPrefs platform;
  // The values are deliberately given in mixed forms: brightness arrives as text, drawMode and
  // trackDrawMode as positions 2 and 3, and the color as an unsigned number, 0xff8000ff, which
  // decodes as 4286578943.
  for (const auto& [stack, value] : std::vector<std::pair<std::deque<int>, QVariant>>{{LABEL_DRAW, QVariant(true)},
         {LABEL_COLOR, QVariant(0xff8000ffu)}, {{1, 6, 14, 8}, QVariant(true)}, {ICON, QVariant(QString("jet.ive"))},
         {DRAW_MODE, QVariant(2)}, {BRIGHTNESS, QVariant(QString("75"))}, {GOG_FILE, QVariant(QString("a.gog,b.gog"))},
         {TIME_TICK_INTERVAL, QVariant(0.5)}, {{70, 11}, QVariant(3)}})
    ASSERT_EQ(0, QtProtobuf::setMessageValue(&platform, stack, value, FieldDictionary::SET_VALUE));
  // Adding gives a.gog, b.gog, c.gog. Removing a.gog then moves c.gog into its place, so the
  // decoded list starts with c.gog.
  ASSERT_EQ(0, edit(platform, QVariant(QString("c.gog")), FieldDictionary::ADD_ENTRY));
  ASSERT_EQ(0, edit(platform, QVariant(QString("a.gog")), FieldDictionary::REMOVE_ENTRY));
  // Fields appear by field number and not in the order they were written: trackDrawMode (11)
  // precedes timeTicks (12), although interval was set first.
  EXPECT_EQ("commonPrefs {\n"
            "  labelPrefs {\n"
            "    draw: true\n"
            "    color: 4286578943\n"
            "    hoverDisplayFields {\n"
            "      speed: true\n"
            "    }\n"
            "  }\n"
            "}\n"
            "icon: \"jet.ive\"\n"
            "brightness: 75\n"
            "drawMode: POINTS\n"
            "gogFile: \"c.gog\"\n"
            "gogFile: \"b.gog\"\n"
            "trackPrefs {\n"
            "  trackDrawMode: RIBBON\n"
            "  timeTicks {\n"
            "    interval: 0.5\n"
            "  }\n"
            "}\n",
    decode(platform));

  kelData::BeamPrefs beam;
  // Position 2 of the file formats is the number 9, which the schema names FORMAT_RELATIVE_TABLE.
  ASSERT_EQ(0, QtProtobuf::setMessageValue(&beam, {22, 2}, QVariant(2), FieldDictionary::SET_VALUE));
  ASSERT_EQ(0, QtProtobuf::setMessageValue(&beam, {33}, QVariant(QString("12")), FieldDictionary::SET_VALUE));
  ASSERT_EQ(0, QtProtobuf::setMessageValue(&beam, {10}, QVariant(0xf0f0u), FieldDictionary::SET_VALUE));
  EXPECT_EQ("pulseStipple: 61680\n"
            "antennaPattern {\n"
            "  fileFormat: FORMAT_RELATIVE_TABLE\n"
            "}\n"
            "targetId: 12\n",
    decode(beam));

  kelData::CommonPrefs common;
  ASSERT_EQ(0, QtProtobuf::setMessageValue(&common, {13, 12, 3}, QVariant(1), FieldDictionary::SET_VALUE));
  ASSERT_EQ(0, QtProtobuf::setMessageValue(&common, {11}, QVariant(-1.5), FieldDictionary::SET_VALUE));
  // Unlike gogFile, alias is a single text, so its comma is kept and nothing is split.
  ASSERT_EQ(0, QtProtobuf::setMessageValue(&common, {5}, QVariant(QString("x,y")), FieldDictionary::SET_VALUE));
  EXPECT_EQ("alias: \"x,y\"\n"
            "dataLimitTime: -1.5\n"
            "localGrid {\n"
            "  speedRing {\n"
            "    timeFormat: ELAPSED_MINUTES\n"
            "  }\n"
            "}\n",
    decode(common));
}

TEST(QtProtobufTest, EveryKindOfPreferencesDecodesAsWritten)
{
  kelData::GatePrefs gate;
  kelData::LaserPrefs laser;
  kelData::LobGroupPrefs lobGroup;
  kelData::CustomRenderingPrefs customRendering;
  kelData::ProjectorPrefs projector;
  const struct
  {
    // Points at one of the messages declared above the table, which must therefore outlive it.
    google::protobuf::Message* message;
    std::deque<int> tagStack;
    QVariant value;
    // Each message receives a single write and unset fields are not printed, so this is the whole
    // decoded text, with numbers in decimal: 0x01020304 appears as 16909060.
    const char* decoded;
  } table[] = {
    {&gate, {7}, QVariant(3), "gateDrawMode: TARGET\n"},
    {&laser, {2, 3}, QVariant(QString("-2.25")), "laserXyzOffset {\n  z: -2.25\n}\n"},
    {&lobGroup, {11}, QVariant(0xffffu), "stipple2: 65535\n"},
    {&customRendering, {9}, QVariant(0x01020304u), "historyOverrideColor: 16909060\n"},
    {&projector, {1, 3}, QVariant(QString("Gamma")), "commonPrefs {\n  name: \"Gamma\"\n}\n"},
  };
  for (const auto& row : table)
  {
    ASSERT_EQ(0, QtProtobuf::setMessageValue(row.message, row.tagStack, row.value, FieldDictionary::SET_VALUE));
    EXPECT_EQ(row.decoded, decode(*row.message)) << row.message->GetTypeName();
  }
}

}
