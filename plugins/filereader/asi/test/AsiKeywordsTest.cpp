/*
 * Checks that a table filled with null commands is keyed by the lower-cased spelling of the
 * format's keywords, apart from three that are left out. NullTable fills the table in its
 * constructor and hands back the keys as a sorted set. The first test builds the set it expects
 * from KEYWORDS, the array of pointers to the keyword constants, and compares the two as whole
 * sets. Since that comparison ignores case and takes its spellings from the constants themselves,
 * a second test pins the exact text of a few constants against literals.
 */
#include <set>
#include <gtest/gtest.h>
#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/engine/AsiParserAdapter.h"
#include "plugins/filereader/engine/CommandParser.h"

namespace
{

/// The keyword table with only null commands, opened for the test.
class NullTable : public FileReaderPlugin::AsiParserAdapter
{
public:
  // Filling happens in the constructor, so a temporary NullTable() is ready for keys() at once.
  // Nothing else in this class puts entries into commands_; without this call keys() would see
  // just what the base class had put there.
  NullTable() { initializeNullCommands_(24); }
  // The overrides from here to supportThreads() are stubs that let the class be instantiated. They
  // add no commands and look none up, so they cannot change what keys() reports.
  void populateCommands(int) override {}
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string_view>&) override { return nullptr; }
  int didComplete(FileReaderPlugin::MessageManager&) override { return 0; }
  void initializeScenario(const std::string&) override {}
  bool supportThreads() const override { return true; }
  // Copies the keys out of commands_, which a derived class can reach but a test cannot. A
  // std::set gives an order of its own, so the comparison does not depend on how commands_ orders
  // its entries. The mapped values are not looked at: the test proves which keywords are present,
  // not what command is stored under each.
  std::set<std::string> keys() const
  {
    std::set<std::string> result;
    for (const auto& entry : commands_)
      result.insert(entry.first);
    return result;
  }
};

using namespace AsiInterface;

/// Every keyword of the format, in the order of the format.
const std::string* const KEYWORDS[] = {&ASI_VERSION,
                                       &ASI_REFLAT,
                                       &ASI_REFLON,
                                       &ASI_REFALT,
                                       &ASI_REFLLA,
                                       &ASI_COORDSYSTEM,
                                       &ASI_WINDANGLE,
                                       &ASI_WINDSPEED,
                                       &ASI_REFERENCEYEAR,
                                       &ASI_CLASSIFICATION,
                                       &ASI_DEDMAP,
                                       &ASI_DTEDMAP,
                                       &ASI_DEGREEANGLES,
                                       &ASI_DATAKEYLOCK,
                                       &ASI_SOUNDFILE,
                                       &ASI_IMAGEFILE,
                                       &ASI_MEDIAFILE,
                                       &ASI_GOGFILE,
                                       &ASI_WVSMAP,
                                       &ASI_VIEWFILE,
                                       &ASI_SCENARIOINFO,
                                       &ASI_ORIGINALID,
                                       &ASI_ITCONFIGFILE,
                                       &ASI_RULEFILE,
                                       &ASI_REFERENCETIMEECI,
                                       &ASI_TANGENTPLANEOFFSET,
                                       &ASI_VERTICALDATUM,
                                       &ASI_MAGNETVARIANCE,
                                       &ASI_FILE,
                                       &ASI_PLATFORMID,
                                       &ASI_PLATFORMNAME,
                                       &ASI_PLATFORMTYPE,
                                       &ASI_PLATFORMICON,
                                       &ASI_PLATFORMDATA,
                                       &ASI_PLATFORMOFFSET,
                                       &ASI_PLATFORMORIOFFSET,
                                       &ASI_PLATFORMFHN,
                                       &ASI_PLATFORMRCS,
                                       &ASI_PLATFORMATTACHEDGOG,
                                       &ASI_PLATFORMINTERPORI,
                                       &ASI_PLATFORMINTERPOLATE,
                                       &ASI_PLATFORMREFLLA,
                                       &ASI_PLATFORMCOORDSYSTEM,
                                       &ASI_PLATFORMREFERENCETIMEECI,
                                       &ASI_PLATFORMTANGENTPLANEOFFSET,
                                       &ASI_PLATFORMVERTICALDATUM,
                                       &ASI_PLATFORMMAGNETVARIANCE,
                                       &ASI_PLATFORMUSESQUATERNION,
                                       &ASI_BEAMID,
                                       &ASI_VERTBW,
                                       &ASI_HORZBW,
                                       &ASI_AZIMOFFSET,
                                       &ASI_ELEVOFFSET,
                                       &ASI_ROLLOFFSET,
                                       &ASI_BODYOFFSET,
                                       &ASI_ANTPATTERN,
                                       &ASI_ANTALGORITHM,
                                       &ASI_ANTGAIN,
                                       &ASI_PEAKPOWER,
                                       &ASI_FREQUENCY,
                                       &ASI_POLARITY,
                                       &ASI_BEAMDATARAE,
                                       &ASI_BEAMONOFFCMD,
                                       &ASI_BEAMTARGETCMD,
                                       &ASI_BEAMTARGETIDCMD,
                                       &ASI_BEAMLENGTHCMD,
                                       &ASI_BEAMCOLORCMD,
                                       &ASI_BEAMDESC,
                                       &ASI_BEAMTYPE,
                                       &ASI_AREPSPATTERN,
                                       &ASI_MISSILEOFFSET,
                                       &ASI_BEAMINTERPOLATE,
                                       &ASI_BEAMINTERPPOS,
                                       &ASI_BEAMDATA,
                                       &ASI_BEAMDATABODY,
                                       &ASI_BEAMDATATARGET,
                                       &ASI_GATEID,
                                       &ASI_GATEDATARAE,
                                       &ASI_GATEFOLLOWDATA,
                                       &ASI_GATEONOFFCMD,
                                       &ASI_GATECOLORCMD,
                                       &ASI_GATEDESC,
                                       &ASI_GATETYPE,
                                       &ASI_GATEINTERPOLATE,
                                       &ASI_GATEAZIMOFFSET,
                                       &ASI_GATEELEVOFFSET,
                                       &ASI_GATEROLLOFFSET,
                                       &ASI_GATEINTERPPOS,
                                       &ASI_TARGETGATEDATA,
                                       &ASI_BODYGATEDATA,
                                       &ASI_GATEDATA,
                                       &ASI_EVENTOBJID,
                                       &ASI_EVENTOBJREFID,
                                       &ASI_EVENTDATA,
                                       &ASI_GENERICOBJID,
                                       &ASI_GENERICOBJREFID,
                                       &ASI_GENERICDATA,
                                       &ASI_CATEGORYDATA,
                                       &ASI_DATATABLE,
                                       &ASI_DATATABLEUNITS,
                                       &ASI_DATATABLEROW,
                                       &ASI_PROJECTOR,
                                       &ASI_PROJECTOR_FOV,
                                       &ASI_PROJECTOR_ON,
                                       &ASI_PROJECTOR_RASTER_FILE,
                                       &ASI_PROJECTOR_INTERPOLATE_FOV,
                                       &ASI_LASER,
                                       &ASI_LASER_COORDSYS,
                                       &ASI_LASER_REFLLA,
                                       &ASI_LASER_AZELBODYFLAG,
                                       &ASI_LASER_XYZOFFSET,
                                       &ASI_LASER_MAXRANGE,
                                       &ASI_LASER_WIDTH,
                                       &ASI_LASER_COLOR,
                                       &ASI_LASER_ON,
                                       &ASI_LASER_ORI,
                                       &ASI_LOBID,
                                       &ASI_LOBTYPE,
                                       &ASI_LOBDESC,
                                       &ASI_LOBDATA,
                                       &ASI_LOBDRAWSTYLE,
                                       &ASI_CUSTOM_RENDERING,
                                       &ASI_CUSTOM_RENDERING_COLORCMD};

// Guards both directions: a keyword added to KEYWORDS but not to the table fails, and so does a
// table entry that KEYWORDS lacks. Whoever adds a keyword has to extend the array and raise both
// counts below.
TEST(AsiKeywords, TheNullTableHoldsEveryKeywordButTheVersionAndTheUnsupported)
{
  // The length is the size of the array in bytes over the size of one pointer. Pinning it at 123
  // makes any added or dropped entry show up here first, before the set comparison reports a
  // longer difference.
  EXPECT_EQ(sizeof(KEYWORDS) / sizeof(KEYWORDS[0]), 123u);
  std::set<std::string> expected;
  for (const std::string* keyword : KEYWORDS)
  {
    // These three names are compared in their exact mixed case, before lower-casing. If the
    // spelling of one of the constants changed, say to "DtedMap", it would no longer be skipped
    // here, and the expected set would grow to 121 entries and fail the next check.
    if (*keyword != "Version" && *keyword != "DTEDMap" && *keyword != "DataKeyLock")
      expected.insert(kelCore::lowerCase(*keyword));
  }
  // 123 entries less the 3 skipped leaves 120. A set drops duplicates, so this also proves that no
  // keyword is listed twice and that no two differ by case alone: if "File" and "FILE" were both
  // listed, they would merge into "file" and the size would be 119.
  EXPECT_EQ(expected.size(), 120u);
  // Set equality needs the same strings on both sides, so the table keys have to be lower case
  // already. An entry stored as "RefLat" instead of "reflat" would fail even though the keyword is
  // there.
  EXPECT_EQ(NullTable().keys(), expected);
}

// Compares constants with literal text, case included, which the lower-cased comparison above
// cannot do. The first three are not in KEYWORDS, so nothing else here covers them.
TEST(AsiKeywords, ArgumentWords)
{
  EXPECT_EQ(ASI_ANT_PAT_ALGO_CSCSQ, "CSCSQ");
  EXPECT_EQ(ASI_ANT_PAT_FILE_XFDTD, "XFDTD");
  EXPECT_EQ(ASI_DATATABLENULL, "NULL");
  // This and the next constant are keywords from the array. Their words are easy to get wrong from
  // the constant's name: the full "Projector" prefix belongs to the text, and ASI_MISSILEOFFSET
  // reads "BeamMissileOffset", with a "Beam" that its name does not show.
  EXPECT_EQ(ASI_PROJECTOR_INTERPOLATE_FOV, "ProjectorInterpolateFOV");
  EXPECT_EQ(ASI_MISSILEOFFSET, "BeamMissileOffset");
}

}
