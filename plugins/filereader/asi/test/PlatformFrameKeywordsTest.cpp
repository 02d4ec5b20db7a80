/*
 * Holds the six platform frame commands to the same two rules: an accepted line changes the
 * platform's reference frame, and a refused one leaves it exactly as it was. Setting supplies a
 * good value, a bad value and the expected errors for each command, and the fixture declares
 * platform 7 and builds the lines. Both tests take a copy of the frame before running anything and
 * compare it with the frame afterwards.
 */
#include <string>
#include "plugins/filereader/asi/PlatformFrameKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

/// A platform frame keyword: its keyword, the values of a line it takes, of one it refuses with its error, and its
/// argument count.
template <typename Command>
struct Setting;
// In each Setting, good must differ from what a newly declared platform holds, or the test for a
// changed frame fails. The bad value needs the right number of arguments, so that the value is
// refused and not the count.
template <>
struct Setting<PlatformCoordSystem>
{
  static constexpr const char* keyword = "PlatformCoordSystem";
  static constexpr const char* good = "ned";
  static constexpr const char* bad = "polar";
  static constexpr const char* refused = "Unrecognized argument for the CoordSystem";
  static constexpr const char* count = "Expecting 2 arguments";
};
template <>
struct Setting<PlatformMagneticVariance>
{
  static constexpr const char* keyword = "PlatformMagneticVariance";
  static constexpr const char* good = "wmm";
  static constexpr const char* bad = "north";
  static constexpr const char* refused = "Unknown argument";
  static constexpr const char* count = "Expecting 2 arguments";
};
template <>
struct Setting<PlatformVerticalDatum>
{
  static constexpr const char* keyword = "PlatformVerticalDatum";
  static constexpr const char* good = "msl";
  static constexpr const char* bad = "sea";
  static constexpr const char* refused = "Unknown argument";
  static constexpr const char* count = "Expecting 2 arguments";
};
// The count includes the platform id: 7 10 20 30 makes four arguments.
template <>
struct Setting<PlatformReferenceLla>
{
  static constexpr const char* keyword = "PlatformRefLLA";
  static constexpr const char* good = "10 20 30";
  static constexpr const char* bad = "10 20 high";
  static constexpr const char* refused = "Invalid coordinates";
  static constexpr const char* count = "Expecting 4 arguments";
};
// The value noon fails because it is not a number. A number out of range, such as 90000, gives
// another message and also changes the frame, so it would not suit as bad here.
template <>
struct Setting<PlatformReferenceTimeEci>
{
  static constexpr const char* keyword = "PlatformReferenceTimeECI";
  static constexpr const char* good = "600";
  static constexpr const char* bad = "noon";
  static constexpr const char* refused = "Expecting only 1 double argument";
  static constexpr const char* count = "Expecting 2 arguments";
};
template <>
struct Setting<PlatformTangentPlaneOffset>
{
  static constexpr const char* keyword = "PlatformTangentPlaneOffset";
  static constexpr const char* good = "5 6 90";
  static constexpr const char* bad = "5 6 right";
  static constexpr const char* refused = "Invalid coordinates";
  static constexpr const char* count = "Expecting 4 arguments";
};

/// A harness whose platform 7 is declared.
template <typename Command>
struct PlatformFrameKeywords : testing::Test
{
  PlatformFrameKeywords() { h.run<PlatformId>("PlatformID 7"); }
  static std::string line(const char* platform, const char* values)
  {
    return std::string(Setting<Command>::keyword) + " " + platform + " " + values;
  }
  // Returns a copy, so a frame taken before a line still holds the old values after it. Platform 7
  // must exist, as the lookup is dereferenced.
  DOVeri::PICoordReferenceFrame frame()
  {
    DOVeri::PICoordReferenceFrame result;
    h.scenario->getPlatformEntity(7)->referenceFrame(result);
    return result;
  }
  /// Whether two frames hold the same values.
  static bool same(const DOVeri::PICoordReferenceFrame& a, const DOVeri::PICoordReferenceFrame& b)
  {
    // The values are compared exactly, since an untouched frame must match to the last bit. A
    // setting left out of this comparison would go unnoticed: a command changing nothing else
    // would fail the first test, and a refused line could alter it without failing the second.
    return a.coordSystem == b.coordSystem && a.magneticVariance == b.magneticVariance &&
      a.verticalDatum == b.verticalDatum && a.originLLA.x == b.originLLA.x && a.originLLA.y == b.originLLA.y &&
      a.originLLA.z == b.originLLA.z && a.referenceTimeECI == b.referenceTimeECI && a.tpXOffset == b.tpXOffset &&
      a.tpYOffset == b.tpYOffset && a.tpAngle == b.tpAngle;
  }
  KeywordHarness h;
};

using Settings = testing::Types<PlatformCoordSystem, PlatformMagneticVariance, PlatformVerticalDatum,
                                PlatformReferenceLla, PlatformReferenceTimeEci, PlatformTangentPlaneOffset>;
// Each typed test below runs once for each command in Settings, so a new command needs both an
// entry there and a Setting.
TYPED_TEST_SUITE(PlatformFrameKeywords, Settings);

TYPED_TEST(PlatformFrameKeywords, ALineThatIsReadChangesTheFrameAndStaysOnTheReaderThread)
{
  const DOVeri::PICoordReferenceFrame before = this->frame();
  TypeParam& command = this->h.template run<TypeParam>(this->line("7", Setting<TypeParam>::good));
  EXPECT_TRUE(this->h.messages.written.empty());
  EXPECT_FALSE(command.canDelayStage1());
  EXPECT_FALSE(this->same(this->frame(), before));
}

TYPED_TEST(PlatformFrameKeywords, ARefusedLineLeavesTheFrameAsItWas)
{
  const DOVeri::PICoordReferenceFrame before = this->frame();
  // The three refusals come from different steps: too few arguments, a good value for undeclared
  // platform 9, and a bad value for platform 7.
  this->h.template expectMessages<TypeParam>(
    {{(std::string(Setting<TypeParam>::keyword) + " 7").c_str(), Setting<TypeParam>::count},
     {this->line("9", Setting<TypeParam>::good).c_str(), "Could not find corresponding Platform ID"},
     {this->line("7", Setting<TypeParam>::bad).c_str(), Setting<TypeParam>::refused}});
  EXPECT_EQ(this->h.severity(), ZADezuri::NOTIFY_ERROR);
  // One comparison after all three lines is enough, because a change made by any of them would
  // show unless a later one undid it.
  EXPECT_TRUE(this->same(this->frame(), before));
}

}
