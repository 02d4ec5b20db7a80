/*
 * Tests the antenna commands against a beam that the harness declares first. For most commands the
 * test reads the result from the command that run returns, or from h.last after expectMessages;
 * the propagation files are checked on the beam entity instead. The cases cover the accepted words
 * and numbers, and the message for each kind of refused line.
 */
#include "plugins/filereader/asi/AREPSPattern.h"
#include "plugins/filereader/asi/AntennaAlgorithm.h"
#include "plugins/filereader/asi/AntennaFrequency.h"
#include "plugins/filereader/asi/AntennaGain.h"
#include "plugins/filereader/asi/AntennaPattern.h"
#include "plugins/filereader/asi/AntennaPeakPower.h"
#include "plugins/filereader/asi/AntennaPolarity.h"
#include "plugins/filereader/asi/EntityIdKeywords.h"
#include "plugins/filereader/asi/PlatformId.h"
#include "plugins/filereader/asi/test/KeywordHarness.h"

namespace
{

using namespace AsiInterface;
using AsiTest::KeywordHarness;

// A harness with platform 1 and its beam 7; the look-ups of beams 8 and 9 below must therefore
// fail.
struct Antennas : KeywordHarness
{
  Antennas()
  {
    run<PlatformId>("PlatformID 1");
    run<BeamId>("BeamID 1 7");
  }
};

TEST(AntennaKeywords, Patterns)
{
  Antennas h;
  // "table" and "anttable" are two words for the same pattern.
  AntennaPattern& table = h.run<AntennaPattern>("AntennaPattern 7 table patterns/a.txt");
  EXPECT_EQ(table.pattern(), PIORVANE::PI_ANTNAME_TABLE);
  EXPECT_EQ(table.fileName(), "patterns/a.txt");
  EXPECT_EQ(table.beamId(), 7u);
  EXPECT_EQ(h.run<AntennaPattern>("AntennaPattern 7 anttable ../b.txt").pattern(), PIORVANE::PI_ANTNAME_TABLE);
  EXPECT_EQ(h.run<AntennaPattern>("AntennaPattern 7 CruiseAntTable c").pattern(), PIORVANE::PI_ANTNAME_CRUISE);
  EXPECT_EQ(h.run<AntennaPattern>("AntennaPattern 7 xfdtd c").pattern(), PIORVANE::PI_ANTNAME_XFDTD);
  h.expectMessages<AntennaPattern>({{"AntennaPattern 7 ALGORITHM x", "Unknown antenna pattern"},
                                    {"AntennaPattern 8 table x", "Could not find corresponding BeamID command"},
                                    {"AntennaPattern 7 table", "Expecting 3 arguments"}});
  // h.last is the command of the last line, which names no file; the cast reaches the getter of
  // its own type.
  EXPECT_EQ(static_cast<AntennaPattern&>(*h.last).fileName(), "");
}

TEST(AntennaKeywords, AlgorithmsAndPolarities)
{
  Antennas h;
  EXPECT_EQ(h.run<AntennaAlgorithm>("AntennaAlgorithm 7 cscsq").algorithm(), PIORVANE::PI_ANTALGO_CSC_SQUARED);
  EXPECT_EQ(h.run<AntennaAlgorithm>("AntennaAlgorithm 7 Omni").algorithm(), PIORVANE::PI_ANTALGO_OMNI);
  // The word must be one that the command knows: "cscsq" is accepted above, but the constant's own
  // spelling is not.
  h.expectMessages<AntennaAlgorithm>({{"AntennaAlgorithm 7 CSC_SQUARED", "Unknown antenna algorithm"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_WARN);
  EXPECT_EQ(h.run<AntennaPolarity>("AntennaPolarity 7 horizontal").polarity(), PIORVANE::PI_POLARITY_HORIZONTAL);
  EXPECT_EQ(h.run<AntennaPolarity>("AntennaPolarity 7 linear").polarity(), PIORVANE::PI_POLARITY_LINEAR);
  // Unlike an unknown algorithm, an unknown polarity gives no message; it shows only in the value
  // checked below.
  h.expectMessages<AntennaPolarity>({{"AntennaPolarity 7 H", ""}, {"AntennaPolarity 7 \"\"", ""}});
  EXPECT_EQ(static_cast<AntennaPolarity&>(*h.last).polarity(), PIORVANE::PI_POLARITY_UNKNOWN);
}

TEST(AntennaKeywords, Values)
{
  Antennas h;
  // Exponents and a leading plus sign are read, and a negative power is kept as it is, with no
  // check of its range.
  EXPECT_EQ(h.run<AntennaGain>("AntennaGain 7 1e3").gain(), 1000.0);
  EXPECT_EQ(h.run<AntennaFrequency>("AntennaFrequency 7 +9400").frequency(), 9400.0);
  EXPECT_EQ(h.run<AntennaPeakPower>("AntennaPeakPower 7 -1").peakPower(), -1.0);
  // Hexadecimal is refused, and as an error, where an unknown algorithm is only a warning.
  h.expectMessages<AntennaGain>({{"AntennaGain 7 0x10", "Expecting 1 floating point argument"}});
  EXPECT_EQ(h.severity(), ZADezuri::NOTIFY_ERROR);
  h.expectMessages<AntennaFrequency>({{"AntennaFrequency 7", "Expecting 2 arguments"}});
  h.expectMessages<AntennaPeakPower>({{"AntennaPeakPower 9 1", "Could not find corresponding BeamID command"}});
}

// Running the command is enough to change the beam. The second line adds to the list and does not
// replace it, so a.txt appears twice, in the order of the lines.
TEST(AntennaKeywords, PropagationFilesAreAddedAtOnce)
{
  Antennas h;
  h.run<AREPSPattern>("AREPSPattern 7 a.txt b.txt");
  h.run<AREPSPattern>("AREPSPattern 7 a.txt");
  EXPECT_EQ(h.scenario->getBeamEntity(7)->arepsFilenames(), (std::vector<std::string>{"a.txt", "b.txt", "a.txt"}));
  h.expectMessages<AREPSPattern>({{"AREPSPattern 7", "Expecting at least 2 arguments"}});
}

}
