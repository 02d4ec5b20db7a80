#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/test/ClientCallCase.h"

using namespace PITest;
using namespace PIORVANE;

namespace
{

const DOVeri::UniqueID_t BEAM = 0x100000007ull; // above 2^32: travels whole only by address
const DOVeri::UniqueID_t PLATFORM = 0x200000003ull;

/// Applies the answer only when the identifier arrived whole through pointers[0].
std::function<void(PI_DATA_CATCHALL&)> forEntity(DOVeri::UniqueID_t id, std::function<void(PI_DATA_CATCHALL&)> answer)
{
  return [=](PI_DATA_CATCHALL& record) {
    if (*static_cast<const DOVeri::UniqueID_t*>(record.pointers.at(0)) == id)
      answer(record);
  };
}

const PIServerFunctions_t ANTENNA = PI_SERVERFUNC_ORVANE_ANTENNA;
const PIServerFunctions_t RCS = PI_SERVERFUNC_DATA_PLATFORMRCS;

const CatchAllCase ANTENNA_CALLS[] = {
  {"setAntennaInfo", resultOf([] {
     return setAntennaInfo(BEAM, PI_ANTNAME_TABLE, PI_ANTALGO_GAUSS, PI_POLARITY_LEFTCIRC, "beam.aprf", 30.0, 1e3, 9.4e9);
   }),
   ANTENNA, {0, 1, 5, 2, 6}, {30.0, 1e3, 9.4e9}, {"beam.aprf"}, {stubAddress()}, forEntity(BEAM, writesInt(1, 0)),
   "1", "0"},
  {"clearAntennaInfo", effectOf([] { clearAntennaInfo(BEAM); }), ANTENNA, {1}, {}, {}, {stubAddress()},
   writesNothing(), "", ""},
  {"setAntennaGain", resultOf([] { return setAntennaGain(BEAM, 12.5); }), ANTENNA, {2, 1}, {12.5}, {},
   {stubAddress()}, forEntity(BEAM, writesInt(1, 0)), "1", "0"},
  {"setAntennaPower", resultOf([] { return setAntennaPower(BEAM, 250.0); }), ANTENNA, {3, 1}, {250.0}, {},
   {stubAddress()}, forEntity(BEAM, writesInt(1, 0)), "1", "0"},
  {"setAntennaFrequency", resultOf([] { return setAntennaFrequency(BEAM, 3.1e9); }), ANTENNA, {4, 1}, {3.1e9}, {},
   {stubAddress()}, forEntity(BEAM, writesInt(1, 0)), "1", "0"},
  {"getAntennaName", resultOf([] { return int(getAntennaName(BEAM)); }), ANTENNA, {5, 0}, {}, {}, {stubAddress()},
   forEntity(BEAM, writesInt(1, PI_ANTNAME_XFDTD)), "0", "9"},
  {"getAntennaAlgorithm", resultOf([] { return int(getAntennaAlgorithm(BEAM)); }), ANTENNA, {6, 0}, {}, {},
   {stubAddress()}, forEntity(BEAM, writesInt(1, PI_ANTALGO_OMNI)), "0", "5"},
  {"getAntennaFilename", resultOf([] { return getAntennaFilename(BEAM); }), ANTENNA, {7}, {}, {""}, {stubAddress()},
   forEntity(BEAM, writesString(0, "beam.aprf")), "", "beam.aprf"},
  {"getAntennaGain", resultOf([] { return getAntennaGain(BEAM); }), ANTENNA, {8}, {0.0}, {}, {stubAddress()},
   forEntity(BEAM, writesDouble(0, 31.5)), "0", "31.5"},
  {"getAntennaPower", resultOf([] { return getAntennaPower(BEAM); }), ANTENNA, {9}, {0.0}, {}, {stubAddress()},
   forEntity(BEAM, writesDouble(0, 250.0)), "0", "250"},
  {"getAntennaFrequency", resultOf([] { return getAntennaFrequency(BEAM); }), ANTENNA, {10}, {0.0}, {},
   {stubAddress()}, forEntity(BEAM, writesDouble(0, 9.4e9)), "0", "9400000000"},
  {"getAntennaPatternGainAnswersOverTheAzimuth", resultOf([] { return getAntennaPatternGain(BEAM, 0.25, -0.5); }),
   ANTENNA, {11}, {0.25, -0.5}, {}, {stubAddress()}, forEntity(BEAM, writesDouble(0, -3.5)), "0.25", "-3.5"},
  {"setAntennaPolarity", resultOf([] { return setAntennaPolarity(BEAM, PI_POLARITY_LINEAR); }), ANTENNA,
   {12, 1, 8}, {}, {}, {stubAddress()}, forEntity(BEAM, writesInt(1, 0)), "1", "0"},
  {"getAntennaPolarity", resultOf([] { return int(getAntennaPolarity(BEAM)); }), ANTENNA, {13, 0}, {}, {},
   {stubAddress()}, forEntity(BEAM, writesInt(1, PI_POLARITY_VERTICAL)), "0", "2"},
  {"getRCSPolarization", resultOf([] { return int(getRCSPolarization(PLATFORM)); }), RCS, {2, 0}, {}, {},
   {stubAddress()}, forEntity(PLATFORM, writesInt(1, PI_POLARITY_HORIZONTAL)), "0", "1"},
  {"setRCSPolarization", effectOf([] { setRCSPolarization(PLATFORM, PI_POLARITY_RIGHTCIRC); }), RCS, {3, 7}, {}, {},
   {stubAddress()}, writesNothing(), "", ""},
  {"getRCSFrequencyNarrowsTheAnswer", resultOf([] { return getRCSFrequency(PLATFORM); }), RCS, {4}, {0.0}, {},
   {stubAddress()}, forEntity(PLATFORM, writesDouble(0, 9400.1)), "0", shown(9400.1f)},
  {"setRCSFrequencySendsTheExactDouble", effectOf([] { setRCSFrequency(PLATFORM, 9400.5f); }), RCS, {5}, {9400.5},
   {}, {stubAddress()}, writesNothing(), "", ""},
  {"getRCSdB", resultOf([] { return getRCSdB(PLATFORM, 9400.0, 0.5, -0.25, PI_POLARITY_VERTICAL); }), RCS, {6, 2},
   {0.0, 9400.0, 0.5, -0.25}, {}, {stubAddress()}, forEntity(PLATFORM, writesDouble(0, -12.75)), "0", "-12.75"},
};

INSTANTIATE_TEST_SUITE_P(PIORVANEAntenna, CatchAllCall, testing::ValuesIn(ANTENNA_CALLS), rowName<CatchAllCase>);

TEST(AntennaFilename, UnansweredCallNeverReturnsAnEarlierAnswer)
{
  RecordingHost host;
  host.answer(PI_SERVERFUNC_ORVANE_ANTENNA, 7, [](PI_DATA_CATCHALL& record) -> void* {
    record.strings.at(0) = "first.aprf";
    return nullptr;
  });
  EXPECT_EQ("first.aprf", getAntennaFilename(BEAM));
  host.clearAnswers();
  EXPECT_EQ("", getAntennaFilename(BEAM));
}

}
