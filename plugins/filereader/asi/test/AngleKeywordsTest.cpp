/*
 * Tests the angle commands of beams and gates in two typed suites, each running the same tests for
 * four commands. The traits HeaderAngle and Offset supply what differs: keyword, expected message,
 * and header field or entity id. Header angles are written into the beam's header and checked
 * there; offsets stay in the command and are checked through its getters. The suites also fix the
 * order of the checks, which differs between the two groups.
 */
#include <string>
#include "core/time/Angle.h"
#include "plugins/filereader/asi/AngleKeywords.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;
using kelCore::DEG2RAD;


/// A harness with platform 1, its beam 2 and the beam's gate 3.
struct Angles : KeywordHarness
{
  // The order matters: the beam is declared on platform 1 and the gate on beam 2, so each owner
  // must exist first. Id 9, used below, belongs to nothing.
  Angles()
  {
    run<PlatformId>("PlatformID 1");
    run<BeamId>("BeamID 1 2");
    run<GateId>("GateID 2 3");
  }
  // Returns a copy, so a header taken before a command can be compared with one taken after it.
  DOVeri::PIBeamHeader header()
  {
    DOVeri::PIBeamHeader result;
    scenario->getBeamEntity(2)->header(result);
    return result;
  }
};

/// A beam header angle: its keyword, its field and its error.
template <typename Command>
struct HeaderAngle;
// The primary template is only declared, so a command added to the type list without a
// specialization does not compile.
template <>
struct HeaderAngle<AzimOffset>
{
  static constexpr const char* keyword = "AzimOffset";
  // A pointer to member lets one test read whichever header field the command should write.
  static constexpr double DOVeri::PIBeamHeader::*field = &DOVeri::PIBeamHeader::azimuthOffset;
  static constexpr const char* invalid = "Invalid azimuth offset";
};
template <>
struct HeaderAngle<ElevOffset>
{
  static constexpr const char* keyword = "ElevOffset";
  static constexpr double DOVeri::PIBeamHeader::*field = &DOVeri::PIBeamHeader::elevationOffset;
  static constexpr const char* invalid = "Invalid elevation offset";
};
template <>
struct HeaderAngle<HorzBW>
{
  static constexpr const char* keyword = "HorzBW";
  static constexpr double DOVeri::PIBeamHeader::*field = &DOVeri::PIBeamHeader::horizontalBeamWidth;
  static constexpr const char* invalid = "Invalid horizontal beam width";
};
template <>
struct HeaderAngle<VertBW>
{
  static constexpr const char* keyword = "VertBW";
  static constexpr double DOVeri::PIBeamHeader::*field = &DOVeri::PIBeamHeader::verticalBeamWidth;
  static constexpr const char* invalid = "Invalid vertical beam width";
};

template <typename Command>
struct BeamHeaderAngles : testing::Test
{
  // Puts the keyword before the arguments: for HorzBW, "2 30" gives "HorzBW 2 30".
  static std::string line(const char* arguments) { return std::string(HeaderAngle<Command>::keyword) + " " + arguments; }
  // GoogleTest builds a new fixture for each test, so no test sees a header changed by another.
  Angles h;
};

using HeaderAngleKeywords = testing::Types<AzimOffset, ElevOffset, HorzBW, VertBW>;
TYPED_TEST_SUITE(BeamHeaderAngles, HeaderAngleKeywords);

TYPED_TEST(BeamHeaderAngles, WritesItsOwnFieldInRadiansAndNoOther)
{
  const DOVeri::PIBeamHeader before = this->h.header();
  // The string that line() returns lives until the end of the full expression, so the pointer from
  // c_str() holds throughout the call. An empty message means that none is expected.
  this->h.template expectMessages<TypeParam>({{this->line("2 30").c_str(), ""}});
  const DOVeri::PIBeamHeader after = this->h.header();
  for (double DOVeri::PIBeamHeader::*field :
       {&DOVeri::PIBeamHeader::azimuthOffset, &DOVeri::PIBeamHeader::elevationOffset,
        &DOVeri::PIBeamHeader::horizontalBeamWidth, &DOVeri::PIBeamHeader::verticalBeamWidth})
  {
    // The comparisons are exact, without tolerance: the command must multiply the degrees by the
    // same factor, and the other three fields must not change at all.
    if (field == HeaderAngle<TypeParam>::field)
      EXPECT_EQ(after.*field, 30 * DEG2RAD);
    else
      EXPECT_EQ(after.*field, before.*field);
  }
}

// The lines fix the order of the checks: number of arguments, then beam, then angle. "9 x" is
// wrong in both its beam and its angle, and must report the beam.
TYPED_TEST(BeamHeaderAngles, NeedsTheBeamBeforeTheAngleIsRead)
{
  this->h.template expectMessages<TypeParam>(
    {{this->line("2").c_str(), "Expecting 2 arguments"},
     {this->line("9 x").c_str(), "Could not find corresponding BeamID command"},
     {this->line("2 x").c_str(), HeaderAngle<TypeParam>::invalid}});
  EXPECT_EQ(this->h.severity(), ZADezuri::NOTIFY_ERROR);
}

/// A beam or gate offset: its keyword and the entity the harness declares for it.
template <typename Command>
struct Offset;
template <>
struct Offset<RollOffset>
{
  static constexpr const char* keyword = "RollOffset";
  // The beam's id in the harness; the gate commands below use 3 instead.
  static constexpr uint64_t id = 2;
  static constexpr const char* notFound = "Could not find corresponding BeamID command";
};
template <>
struct Offset<GateAzimOffset>
{
  static constexpr const char* keyword = "GateAzimOffset";
  static constexpr uint64_t id = 3;
  static constexpr const char* notFound = "Could not find corresponding Gate ID command";
};
template <>
struct Offset<GateElevOffset>
{
  static constexpr const char* keyword = "GateElevOffset";
  static constexpr uint64_t id = 3;
  static constexpr const char* notFound = "Could not find corresponding Gate ID command";
};
template <>
struct Offset<GateRollOffset>
{
  static constexpr const char* keyword = "GateRollOffset";
  static constexpr uint64_t id = 3;
  static constexpr const char* notFound = "Could not find corresponding Gate ID command";
};

template <typename Command>
struct OffsetAngles : testing::Test
{
  static std::string line(const std::string& arguments) { return std::string(Offset<Command>::keyword) + " " + arguments; }
  Angles h;
};

using OffsetAngleKeywords = testing::Types<RollOffset, GateAzimOffset, GateElevOffset, GateRollOffset>;
TYPED_TEST_SUITE(OffsetAngles, OffsetAngleKeywords);

TYPED_TEST(OffsetAngles, KeepsTheAngleInRadiansForItsEntity)
{
  // run returns the command itself, whose getters show the result: -45 degrees is kept as about
  // -0.7854 radians.
  TypeParam& offset = this->h.template run<TypeParam>(this->line(std::to_string(Offset<TypeParam>::id) + " -45"));
  EXPECT_TRUE(this->h.messages.written.empty());
  EXPECT_EQ(offset.id(), Offset<TypeParam>::id);
  EXPECT_EQ(offset.angle(), -45 * DEG2RAD);
}

// The reverse of the header angles: here "9 x" reports the angle although 9 is not declared, and
// only a readable angle gets as far as the look-up. The number of arguments still comes first.
TYPED_TEST(OffsetAngles, AnAngleThatIsNotANumberIsAWarningBeforeTheLookUp)
{
  this->h.template expectMessages<TypeParam>({{this->line("9 x").c_str(), "Invalid angle"}});
  // Read before the next lines run, as they report through the same harness.
  EXPECT_EQ(this->h.severity(), ZADezuri::NOTIFY_WARN);
  this->h.template expectMessages<TypeParam>({{this->line("9 1").c_str(), Offset<TypeParam>::notFound},
                                              {this->line("9").c_str(), "Expecting 2 arguments"}});
}

}
