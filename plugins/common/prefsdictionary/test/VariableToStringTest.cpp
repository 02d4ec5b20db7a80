// The display texts of field values: each converter's forms, and the text
// adapter's reading of set, unset and repeated fields.

#include <memory>
#include <limits>
#include <string>
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/VariableToString.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"

namespace
{

namespace D = Orvane::Dictionary;
using Orvane::Dictionary::Test::RecordingFormatter;

// The name must be one that BeamPrefs::DrawMode declares: FindValueByName returns null for an
// unknown name, and the result is dereferenced untested. The descriptor belongs to the generated
// type, so the reference outlives the call.
const google::protobuf::EnumValueDescriptor& enumValue(const char* name)
{
  return *kelData::BeamPrefs::DrawMode_descriptor()->FindValueByName(name);
}

TEST(VariableToStringTest, SimpleConverterWritesPlainTexts)
{
  const RecordingFormatter formatter;
  const D::SimpleVariableToString simple;
  // Integers come out as bare digits. The extreme values catch a conversion through a narrower or
  // signed type: 4000000000 exceeds the signed 32-bit maximum of 2147483647, and the largest
  // uint64_t would turn into -1 as an int64_t.
  EXPECT_EQ("-5", simple.text(-5, formatter));
  EXPECT_EQ("-9223372036854775808", simple.text(std::numeric_limits<int64_t>::min(), formatter));
  EXPECT_EQ("4000000000", simple.text(4000000000u, formatter));
  EXPECT_EQ("18446744073709551615", simple.text(std::numeric_limits<uint64_t>::max(), formatter));
  EXPECT_EQ("double(1.5)", simple.text(1.5, formatter));
  // 0.25 is a power of two, so widening the float to double adds no stray digits; 0.1f would widen
  // to about 0.10000000149.
  EXPECT_EQ("double(0.25)", simple.text(0.25f, formatter));
  EXPECT_EQ("on", simple.text(true, formatter));
  EXPECT_EQ("off", simple.text(false, formatter));
  EXPECT_EQ("WIRE_ON_SOLID", simple.text(enumValue("WIRE_ON_SOLID"), formatter));
  EXPECT_EQ("abc", simple.text(std::string("abc"), formatter));
}

// Four digits are a minimum and not a limit: 255 is filled up to 0x00ff, while 74565 needs five
// digits and keeps them all as 0x12345.
TEST(VariableToStringTest, HexConverterPadsToFourDigits)
{
  const RecordingFormatter formatter;
  const D::SimpleVariableToHex4String hex;
  EXPECT_EQ("0x0000", hex.text(0, formatter));
  EXPECT_EQ("0xaaaa", hex.text(43690u, formatter));
  EXPECT_EQ("0x00ff", hex.text(int64_t{255}, formatter));
  EXPECT_EQ("0xffff", hex.text(uint64_t{65535}, formatter));
  EXPECT_EQ("0x12345", hex.text(74565, formatter));
  // A negative int is sign-extended to 64 bits before it is written, hence sixteen digits and not
  // eight.
  EXPECT_EQ("0xffffffffffffffff", hex.text(-1, formatter));
  EXPECT_EQ("on", hex.text(true, formatter));
}

TEST(VariableToStringTest, ColorConverterSplitsTheColourIntoItsBytes)
{
  const RecordingFormatter formatter;
  const D::ColorToString color;
  // Red is the highest byte and alpha the lowest: 0xff, 0x80, 0x00 and 0x11 give 255, 128, 0 and
  // 17. Only the unsigned value is split; the signed 7 below keeps its plain text.
  EXPECT_EQ("rgba(255,128,0,17)", color.text(0xff800011u, formatter));
  EXPECT_EQ("7", color.text(7, formatter));
}

TEST(VariableToStringTest, DoubleConvertersTurnEveryValueIntoANumber)
{
  const RecordingFormatter formatter;
  const D::RadianToString radians;
  const D::LatitudeToString latitude;
  const D::LongitudeToString longitude;
  const D::MetersToString meters;
  const D::TimeSinceRefYearToString time;
  // 7 radians is more than a full turn of about 6.28, so a wrapped angle would show here as
  // roughly 0.717.
  EXPECT_EQ("angle(7,0,0)", radians.text(7.0, formatter)) << "not wrapped, no degree sign";
  // A text counts as the number it begins with: leading blanks and whatever follows the number are
  // ignored, and a text without a number counts as 0.
  EXPECT_EQ("angle(1.5,0,0)", radians.text(std::string(" 1.5xyz"), formatter));
  EXPECT_EQ("angle(0,0,0)", radians.text(std::string("abc"), formatter));
  EXPECT_EQ("angle(1,0,0)", radians.text(true, formatter));
  // An enumeration value counts as its number, here 2, and not as its position or name.
  EXPECT_EQ("angle(2,0,0)", radians.text(enumValue("WIRE_ON_SOLID"), formatter));
  EXPECT_EQ("lat(0.5,0,0)", latitude.text(0.5f, formatter));
  EXPECT_EQ("lon(-3,0,0)", longitude.text(-3, formatter));
  EXPECT_EQ("distance(4000000000)", meters.text(4000000000u, formatter));
  EXPECT_EQ("time(12)", time.text(uint64_t{12}, formatter));
  EXPECT_EQ("time(-1)", time.text(int64_t{-1}, formatter));
}

TEST(VariableToStringTest, IdConverterNamesEntitiesOfItsDataStore)
{
  const RecordingFormatter formatter;
  kelData::MemoryDataStore store;
  kelData::DataStore::Transaction txn;
  const kelData::ObjectId id = store.addPlatform(&txn)->id();
  store.mutable_commonPrefs(id, &txn)->set_name("alpha");
  // The name is pending in the transaction until the commit, so the converter is tried only
  // afterwards.
  txn.commit();

  const D::IdToString withStore(&store);
  EXPECT_EQ("(None)", withStore.text(uint64_t{0}, formatter));
  // The argument's type decides, not just its number: the id is looked up as a uint64_t, while the
  // same number passed as an int gives "Error" below.
  EXPECT_EQ("alpha", withStore.text(uint64_t{id}, formatter));
  EXPECT_EQ("Error", withStore.text(true, formatter));
  EXPECT_EQ("Error", withStore.text(static_cast<int>(id), formatter));
  EXPECT_EQ("Error", withStore.text(std::string("alpha"), formatter));
  const D::IdToString withoutStore(nullptr);
  // Without a store even 0 is an error, so the missing store takes precedence over the "(None)" of
  // a zero id.
  EXPECT_EQ("Error", withoutStore.text(uint64_t{0}, formatter));
  EXPECT_EQ("Error", withoutStore.text(uint64_t{id}, formatter));
}

TEST(VariableToStringTest, TextAdapterReadsOnlySetFields)
{
  const RecordingFormatter formatter;
  const D::FieldDictionary::ProtobufToString adapter(std::make_shared<D::SimpleVariableToString>());
  kelData::PlatformPrefs prefs;
  const google::protobuf::Descriptor* type = prefs.GetDescriptor();

  // Presence is what counts, not the value a getter would return: the field yields no text until
  // set_scale marks it as set.
  EXPECT_EQ("", adapter.toString(prefs, *type->FindFieldByName("scale"), formatter)) << "unset despite its default";
  prefs.set_scale(2.5);
  EXPECT_EQ("double(2.5)", adapter.toString(prefs, *type->FindFieldByName("scale"), formatter));
  prefs.set_brightness(-3);
  EXPECT_EQ("-3", adapter.toString(prefs, *type->FindFieldByName("brightness"), formatter));
  prefs.set_polygonstipple(4000000000u);
  EXPECT_EQ("4000000000", adapter.toString(prefs, *type->FindFieldByName("polygonStipple"), formatter));
  prefs.set_drawmode(kelData::PlatformPrefs::POINTS);
  EXPECT_EQ("POINTS", adapter.toString(prefs, *type->FindFieldByName("drawMode"), formatter));
  prefs.set_icon("plane.ive");
  EXPECT_EQ("plane.ive", adapter.toString(prefs, *type->FindFieldByName("icon"), formatter));
  prefs.set_lighted(true);
  EXPECT_EQ("on", adapter.toString(prefs, *type->FindFieldByName("lighted"), formatter));
  // Setting a nested field also makes trackPrefs itself present, so the empty text comes from its
  // being a message and not from its being unset.
  prefs.mutable_trackprefs()->set_flatmode(true);
  EXPECT_EQ("", adapter.toString(prefs, *type->FindFieldByName("trackPrefs"), formatter)) << "a message field";

  const google::protobuf::FieldDescriptor& gogFile = *type->FindFieldByName("gogFile");
  EXPECT_EQ("", adapter.toString(prefs, gogFile, formatter));
  prefs.add_gogfile("x");
  // A comma follows each entry, the last one included, so a single entry reads "x," and an empty
  // list reads "".
  EXPECT_EQ("x,", adapter.toString(prefs, gogFile, formatter));
  prefs.add_gogfile("b");
  EXPECT_EQ("x,b,", adapter.toString(prefs, gogFile, formatter));

  kelData::LobGroupUpdate update;
  // The list has one entry here, so the empty text shows that repeated message fields are left out
  // as well.
  update.add_datapoints()->set_time(1);
  EXPECT_EQ("", adapter.toString(update, *update.GetDescriptor()->FindFieldByName("datapoints"), formatter));

  const kelData::PlatformUpdate point;
  EXPECT_EQ("", adapter.toString(point, *point.GetDescriptor()->FindFieldByName("psi"), formatter));
}

}
