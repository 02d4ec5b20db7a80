/*
 * Puts the gate and laser on/off commands through the same two typed tests, since both take an id,
 * a time and a flag. Switch supplies what differs between them: the start of the line, the id and
 * the lookup error. The fixture declares the entities for both before each test, and the tests
 * append the remaining arguments to the line.
 */
#include <string>
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/OnOffKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

/// A keyword of the family with the entity the harness declares for it.
template <typename Command>
struct Switch;
// The line starts end in a blank so that arguments can be appended directly. Id 9 must stay
// undeclared in the fixture, or the lookup error would not appear.
template <>
struct Switch<GateOnOffCmd>
{
  static constexpr const char* line = "GateOnOffCmd 3 ";
  static constexpr const char* missing = "GateOnOffCmd 9 ";
  static constexpr const char* notFound = "Could not find corresponding Gate ID command";
  static constexpr uint64_t id = 3;
};
template <>
struct Switch<LaserOnOffCmd>
{
  static constexpr const char* line = "LaserOn 5 ";
  static constexpr const char* missing = "LaserOn 9 ";
  static constexpr const char* notFound = "Could not find corresponding Laser command";
  static constexpr uint64_t id = 5;
};

/// A harness with platform 1, its beam 2 with gate 3, and its laser 5.
template <typename Command>
struct OnOffKeywords : testing::Test
{
  OnOffKeywords()
  {
    // Hosts are declared before the entities that name them: platform 1, then beam 2, then gate 3.
    h.run<PlatformId>("PlatformID 1");
    h.run<BeamId>("BeamID 1 2");
    h.run<GateId>("GateID 2 3");
    h.run<LaserId>("Laser 1 5 pointer");
  }
  /// The family's line for the harness's entity, with the arguments after the id.
  static std::string line(const char* arguments) { return std::string(Switch<Command>::line) + arguments; }
  KeywordHarness h;
};

using Switches = testing::Types<GateOnOffCmd, LaserOnOffCmd>;
TYPED_TEST_SUITE(OnOffKeywords, Switches);

TYPED_TEST(OnOffKeywords, AnyNumberButZeroShowsFromTheTime)
{
  TypeParam& shown = this->h.template run<TypeParam>(this->line("7 2"));
  EXPECT_TRUE(this->h.messages.written.empty());
  EXPECT_EQ(shown.id(), Switch<TypeParam>::id);
  EXPECT_EQ(shown.time(), 7.0);
  EXPECT_EQ(shown.state(), DOVeri::PI_STATUS_VISIBLE);
  // This run destroys the command that shown refers to, so its checks come first. Time -1 is
  // accepted, unlike -5 below.
  TypeParam& hidden = this->h.template run<TypeParam>(this->line("-1 0"));
  EXPECT_EQ(hidden.time(), -1.0);
  EXPECT_EQ(hidden.state(), DOVeri::PI_STATUS_HIDDEN);
}

TYPED_TEST(OnOffKeywords, TheTimeIsReadBeforeTheEntityAndTheFlagLast)
{
  const std::string missing = Switch<TypeParam>::missing;
  // With two faults in a line the earlier check wins: 9 -5 1 reports the time, and 9 7 on reports
  // the entity. The temporary strings behind c_str() live until the whole call ends.
  this->h.template expectMessages<TypeParam>({{this->line("7").c_str(), "Expecting 3 arguments"},
                                              {(missing + "-5 1").c_str(), "Invalid time"},
                                              {(missing + "7 on").c_str(), Switch<TypeParam>::notFound},
                                              {this->line("7 on").c_str(), "Invalid flag"}});
  EXPECT_EQ(this->h.severity(), ZADezuri::NOTIFY_ERROR);
}

}
