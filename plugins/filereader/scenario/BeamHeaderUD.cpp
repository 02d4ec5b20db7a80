/*
 * Checks, converts and stores the static values of one beam, so that the rest of the program reads
 * radians, linear gain and wavelength from it. The setters return error codes as plain integers,
 * and bad input is either refused or replaced by a default with a message. The antenna is created
 * by the first antenna setter or by copying a header that has one; until then the getters answer
 * with defaults. Name and pattern type depend on each other: the type has to be set before the
 * name, because the name is checked against it.
 */
#include "plugins/filereader/scenario/BeamHeaderUD.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include "core/text/StringUtils.h"
#include "core/time/Angle.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"

namespace
{

constexpr double PI = 3.141592653589793;
constexpr double TWO_PI = 6.283185307179586;
// SetAntFreq divides by the frequency and AntFreq by the wavelength, both from this one value, so
// a frequency comes back unchanged but for rounding.
constexpr double LIGHT_SPEED = 299702547.23582923;
constexpr double DEFAULT_POWER = 2000.0;
// Serves both as the replacement in SetAntFreq and as the answer of AntFreq without an antenna,
// and it matches the default wavelength of AntennaInfoUD.
constexpr double DEFAULT_FREQUENCY = 7000.0;

bool isOneOf(const std::string& text, std::initializer_list<const std::string*> names)
{
  return std::any_of(names.begin(), names.end(),
    [&text](const std::string* name) { return kelCore::caseCompare(text, *name) == 0; });
}

void writeMessage(const std::string& start, const std::string& value)
{
  writeErrorStreamUD(start + value + "\n");
}

}

BeamHeaderUD::BeamHeaderUD(uint64_t uniqueId) : ObjectHeaderUD(uniqueId)
{
  // The text is built once from the id given here; a later change of the id leaves it as it is.
  SetDesc("Beam " + std::to_string(uniqueId));
}

BeamHeaderUD::BeamHeaderUD(const BeamHeaderUD& other) : ObjectHeaderUD(other)
{
  copyFrom_(other);
}

BeamHeaderUD& BeamHeaderUD::operator=(const BeamHeaderUD& other)
{
  if (this != &other)
  {
    ObjectHeaderUD::operator=(other);
    copyFrom_(other);
  }
  return *this;
}

void BeamHeaderUD::copyFrom_(const BeamHeaderUD& other)
{
  // Fields are copied one by one, so a new field of the header has to be added here as well or
  // copies will lose it. The antenna is copied by value, which leaves each header with an antenna
  // of its own.
  beamType = other.beamType;
  bodyOffsetSet = other.bodyOffsetSet;
  std::copy(other.bodyOffset, other.bodyOffset + 3, bodyOffset);
  azimuthOffset = other.azimuthOffset;
  elevationOffset = other.elevationOffset;
  rollOffset = other.rollOffset;
  verticalBeamWidth = other.verticalBeamWidth;
  horizontalBeamWidth = other.horizontalBeamWidth;
  description_ = other.description_;
  arepsFiles = other.arepsFiles;
  if (other.antenna_)
    ensureAntenna_() = *other.antenna_;
}

AntennaInfoUD& BeamHeaderUD::ensureAntenna_()
{
  if (!antenna_)
    antenna_ = std::make_unique<AntennaInfoUD>();
  return *antenna_;
}

int BeamHeaderUD::SetDesc(const std::string& description)
{
  if (description.empty())
    return UD_BAD_BEAM_DESC;
  description_ = description;
  return UD_NO_ERROR;
}

int BeamHeaderUD::SetBeamType(const std::string& name)
{
  if (name.empty())
    return UD_BAD_BEAM_TYPE;
  // The linear type is the fallback that stays when no name matches. The loop relies on the scan
  // pattern values running without a gap from SP_STEADY to SP_BODY_AXIS.
  beamType = UTILS::SP_LINEAR;
  for (int type = UTILS::SP_STEADY; type <= UTILS::SP_BODY_AXIS; ++type)
    if (kelCore::caseCompare(name, UTILS::scanPatternString(type)) == 0)
      beamType = static_cast<UTILS::ScanPattern_t>(type);
  return UD_NO_ERROR;
}

void BeamHeaderUD::SetVBW(double radians)
{
  double width = radians;
  // Widths already within [-pi, pi] keep their sign and skip the wrapping. Others go to [0, 2pi)
  // first and then down by a full turn if above pi: 4.712 becomes -1.571, while -4 becomes 2.283.
  if (std::fabs(width) > PI)
  {
    if (width < 0.0 || width >= TWO_PI)
    {
      width = std::fmod(width, TWO_PI);
      // A whole number of turns, such as exactly 2pi, leaves a remainder of zero and counts as a
      // zero width, hence 1 degree.
      if (std::fabs(width) < 1e-10)
      {
        verticalBeamWidth = kelCore::DEG2RAD;
        return;
      }
      if (width < 0.0)
        width += TWO_PI;
    }
    if (width > PI)
      width -= TWO_PI;
  }
  verticalBeamWidth = std::fabs(width) < 1e-6 ? kelCore::DEG2RAD : width;
}

void BeamHeaderUD::SetVBWDeg(double degrees)
{
  SetVBW(degrees * kelCore::DEG2RAD);
}

void BeamHeaderUD::SetHBW(double radians)
{
  double width = radians;
  // Negative widths are wrapped upwards here, so -1 becomes 5.283 and 7 becomes 0.717. A multiple
  // of 2pi means the full circle, unlike in SetVBW.
  if (width < 0.0 || width >= TWO_PI)
  {
    width = std::fmod(width, TWO_PI);
    if (std::fabs(width) < 1e-10)
    {
      horizontalBeamWidth = TWO_PI;
      return;
    }
    if (width < 0.0)
      width += TWO_PI;
  }
  horizontalBeamWidth = std::fabs(width) < 1e-6 ? TWO_PI : width;
}

void BeamHeaderUD::SetHBWDeg(double degrees)
{
  // Any value from 360 up to but not including 361 is the full circle: 360.7 gives 2pi, not 0.7
  // degrees, whereas 361 goes through SetHBW and gives 1 degree.
  if (degrees == 0.0 || std::floor(degrees) == 360.0)
    horizontalBeamWidth = TWO_PI;
  else
    SetHBW(degrees * kelCore::DEG2RAD);
}

int BeamHeaderUD::SetAntName(const std::string& name)
{
  AntennaInfoUD& antenna = ensureAntenna_();
  if (name.empty())
  {
    antenna.name.clear();
    return UD_BAD_ANTENNA_NAME;
  }
  antenna.name = name;
  const char* problem = nullptr;
  // The name is checked only when the type is the algorithm one; for the other types it names a
  // pattern file and is taken as given.
  if (antenna.patternType.empty())
    problem = "Antenna Pattern Algorithm Not Specified: ";
  else if (kelCore::caseCompare(antenna.patternType, AsiInterface::ASI_ANT_PAT_ALGORITHM) == 0 &&
    !isOneOf(name, {&AsiInterface::ASI_ANT_PAT_ALGO_PEDESTAL, &AsiInterface::ASI_ANT_PAT_ALGO_GAUSS,
                     &AsiInterface::ASI_ANT_PAT_ALGO_CSCSQ, &AsiInterface::ASI_ANT_PAT_ALGO_SINXX,
                     &AsiInterface::ASI_ANT_PAT_ALGO_OMNI}))
    problem = "Unsupported Antenna Pattern Algorithm: ";
  if (!problem)
    return UD_NO_ERROR;
  writeMessage(problem, name);
  // Both are cleared, so a further name is refused too until SetAntAlgo has set a type again.
  antenna.name.clear();
  antenna.patternType.clear();
  return UD_BAD_ANTENNA_ALGORITHM;
}

int BeamHeaderUD::SetAntAlgo(const std::string& patternType)
{
  static const std::string CRUISE_TABLE = "cruiseanttable";
  static const std::string ANTENNA_TABLE = "anttable";
  AntennaInfoUD& antenna = ensureAntenna_();
  if (isOneOf(patternType, {&AsiInterface::ASI_ANT_PAT_ALGORITHM, &AsiInterface::ASI_ANT_PAT_FILE_MONOPULSE,
                             &AsiInterface::ASI_ANT_PAT_FILE_BILINEAR, &CRUISE_TABLE,
                             &AsiInterface::ASI_ANT_PAT_FILE_CRUISE, &ANTENNA_TABLE,
                             &AsiInterface::ASI_ANT_PAT_FILE_RELATIVE, &AsiInterface::ASI_ANT_PAT_FILE_NSMA,
                             &AsiInterface::ASI_ANT_PAT_FILE_EZNEC, &AsiInterface::ASI_ANT_PAT_FILE_XFDTD,
                             &AsiInterface::ASI_ANT_PAT_FILE_TABLE}))
  {
    // Stored in the caller's spelling, which is why later comparisons with the type go through
    // caseCompare.
    antenna.patternType = patternType;
    return UD_NO_ERROR;
  }
  writeMessage("Unsupported Antenna Pattern Format: ", patternType);
  antenna.name.clear();
  antenna.patternType.clear();
  return UD_BAD_ANTENNA_PATTERN_TYPE;
}

int BeamHeaderUD::SetAntGain(double decibels)
{
  // 20 dB gives a ratio of 100, the default gain of AntennaInfoUD and the 20 that AntGain reports
  // without an antenna.
  ensureAntenna_().gain = std::pow(10.0, 0.1 * decibels);
  return UD_NO_ERROR;
}

double BeamHeaderUD::AntGain() const
{
  if (!antenna_)
    return 20.0;
  // The logarithm of zero is minus infinity, so a gain that has underflowed to zero, as from -4000
  // dB, is reported as -300.
  return antenna_->gain > 0.0 ? 10.0 * std::log10(antenna_->gain) : -300.0;
}

int BeamHeaderUD::SetAntPower(double watts)
{
  // Written as a negated comparison so that a NaN is replaced as well.
  if (!(watts > 0.0))
  {
    std::ostringstream text = udMessageStream();
    text << "WARNING!  Peak Power <= 0 W, reset to << " << DEFAULT_POWER << " W\n";
    writeErrorStreamUD(text.str());
    watts = DEFAULT_POWER;
  }
  ensureAntenna_().peakPower = watts;
  return UD_NO_ERROR;
}

int BeamHeaderUD::SetAntFreq(double megahertz)
{
  // This also catches a NaN, and it keeps the division below away from zero.
  if (!(megahertz > 0.0))
  {
    std::ostringstream text = udMessageStream();
    text << "WARNING!  Antenna Frequency <= 0 Mhz, reset to " << DEFAULT_FREQUENCY << " Mhz\n";
    writeErrorStreamUD(text.str());
    megahertz = DEFAULT_FREQUENCY;
  }
  ensureAntenna_().wavelength = LIGHT_SPEED / (1e6 * megahertz);
  return UD_NO_ERROR;
}

double BeamHeaderUD::AntFreq() const
{
  return antenna_ ? LIGHT_SPEED / (1e6 * antenna_->wavelength) : DEFAULT_FREQUENCY;
}

int BeamHeaderUD::SetAntPolarity(kelCore::PolarityType polarity)
{
  ensureAntenna_().polarity = polarity;
  return UD_NO_ERROR;
}

kelCore::PolarityType BeamHeaderUD::AntPolarity() const
{
  return antenna_ ? antenna_->polarity : kelCore::POLARITY_UNKNOWN;
}

int BeamHeaderUD::SetAntInfo(const std::string& name, const std::string& patternType, double gainDb,
  double peakPowerW, double frequencyMHz, kelCore::PolarityType polarity)
{
  AntennaInfoUD& antenna = ensureAntenna_();
  antenna.name = name;
  antenna.patternType = patternType;
  SetAntGain(gainDb);
  SetAntPower(peakPowerW);
  SetAntFreq(frequencyMHz);
  SetAntPolarity(polarity);
  return UD_NO_ERROR;
}

void BeamHeaderUD::modifyFileNames(UTILS::FileNamePathType pathType, const std::string& directory)
{
  arepsFiles = UTILS::convertFileNames(arepsFiles, pathType, directory);
  // With the algorithm type the name is the name of an algorithm and not a path, so it has to stay
  // untouched.
  if (antenna_ && kelCore::caseCompare(antenna_->patternType, AsiInterface::ASI_ANT_PAT_ALGORITHM) != 0)
    antenna_->name = UTILS::convertFileName(antenna_->name, pathType, directory);
}

int BeamHeaderUD::SetAREPSFile(const std::string& file)
{
  if (file.empty())
    return UD_AREPS_NOT_FOUND;
  // Names are compared exactly, so two spellings of one path are both kept.
  if (std::find(arepsFiles.begin(), arepsFiles.end(), file) == arepsFiles.end())
    arepsFiles.push_back(file);
  return UD_NO_ERROR;
}

int BeamHeaderUD::SetAREPSFile(const std::vector<std::string>* files)
{
  if (!files)
    return UD_AREPS_NOT_FOUND;
  for (const std::string& file : *files)
    if (!file.empty())
      SetAREPSFile(file);
  return UD_NO_ERROR;
}
