// The antenna of a beam and its pattern gain, the radar cross-section settings of a platform, the
// range tool's configuration and the per-entity calculations of the range calculation service.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <algorithm>
#include <iterator>
#include "app/adapter/PrefsTransaction.h"
#include "app/adapter/Support.h"
#include "app/extensions/RangeCalculationManager.h"
#include "pluginapi/ServiceProvider.h"
#include "core/text/FileSearch.h"
#include "core/text/FileUtils.h"
#include "kelData/kelData.pb.h"
#include "kelVis/BeamNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginserver/dispatch/PluginApi.h"

namespace Orvane::Plugin {

namespace {

using Pattern = kelData::BeamPrefs::AntennaPattern;

/// The plug-in's antenna pattern file formats and the stored ones.
const std::pair<PIORVANE::PIAntennaName_t, Pattern::FileFormat> FILE_FORMATS[] = {
  {PIORVANE::PI_ANTNAME_TABLE, Pattern::FORMAT_TABLE},
  {PIORVANE::PI_ANTNAME_MONOPULSE, Pattern::FORMAT_MONOPULSE},
  {PIORVANE::PI_ANTNAME_RELATIVE, Pattern::FORMAT_RELATIVE_TABLE},
  {PIORVANE::PI_ANTNAME_BILINEAR, Pattern::FORMAT_BILINEAR},
  {PIORVANE::PI_ANTNAME_NSMA, Pattern::FORMAT_NSMA},
  {PIORVANE::PI_ANTNAME_EZNEC, Pattern::FORMAT_EZNEC},
  {PIORVANE::PI_ANTNAME_XFDTD, Pattern::FORMAT_XFDTD},
};

/// The cross section of a platform without a pattern (dBsm).
constexpr double NO_RCS_DB = -300.0;

/// The file-search kind of antenna pattern files.
constexpr auto ANTENNA_PATTERN_SEARCH = kelCore::FileSearch::FILE_ANTENNA_PATTERN;

/// The stored polarity of a plug-in polarity: 1 to 8 as they are, anything else unknown.
kelData::Polarity storedPolarity(int polarity)
{
  // The cast keeps the number, so both enumerations must number their polarities alike. With the
  // range 1 to 8, a 3 is stored as 3, while 0 and 9 both become POL_UNKNOWN.
  return polarity >= PIORVANE::PI_POLARITY_HORIZONTAL && polarity <= PIORVANE::PI_POLARITY_LINEAR
    ? static_cast<kelData::Polarity>(polarity) : kelData::POL_UNKNOWN;
}

/// The plug-in polarity of a stored one.
PIORVANE::PIAntennaPolarity_t pluginPolarity(int polarity)
{
  // Passing through storedPolarity() applies the same range check on reading, so a stored number
  // outside 1 to 8 reaches the plug-in as the number of POL_UNKNOWN.
  return static_cast<PIORVANE::PIAntennaPolarity_t>(storedPolarity(polarity));
}

/// The report of an id without beam preferences.
std::string noBeam(const char* operation)
{
  // Nothing is inserted between the two parts: the caller's text must bring its own separator, as
  // "setAntennaInfo: " does.
  return std::string(operation) + "beamId does not specify a valid beam entity\n";
}

}

// Shared path of the beam getters and setters: runs work on the preferences of beam id and turns a
// failed lookup into the message in missing. Setters pass commit as true, getters as false. The
// callers' lambdas capture locals by reference and the getters read them right after the call, so
// work has to run before this returns. On failure a getter's local keeps its initial value, which
// thereby serves as the error result.
template <typename Work>
bool PluginAdapter_Orvane::beamPrefs_(const std::string& missing, uint64_t id, bool commit, Work&& work) const
{
  if (editPrefs(dataStore_(), &kelData::DataStore::mutable_beamPrefs, id, commit, std::forward<Work>(work)))
    return true;
  errorMsg_(missing);
  return false;
}

int PluginAdapter_Orvane::setAntennaInfo(unsigned long beamId, PIORVANE::PIAntennaName_t name,
  PIORVANE::PIAntennaAlgorithm_t algorithm, PIORVANE::PIAntennaPolarity_t polarity, const std::string& fileName,
  double gain, double power, double frequency)
{
  // A cruise pattern cannot be drawn: the beam's preferences are left untouched.
  const bool cruise = name == PIORVANE::PI_ANTNAME_CRUISE;
  // The lookup runs for a cruise pattern too, with nothing to commit and an empty edit, so that an
  // invalid beam is reported as such before the unsupported name is.
  if (!beamPrefs_(noBeam("setAntennaInfo: "), beamId, !cruise, [&](kelData::BeamPrefs& prefs) {
        if (!cruise)
          setAntenna_(prefs, name, algorithm, polarity, fileName, gain, power, frequency);
      }))
    return 1;
  if (cruise)
  {
    errorMsg_("setAntennaInfo(): unsupported PIORVANE::PIAntennaName_t\n");
    return 1;
  }
  return 0;
}

// Writes one antenna description into prefs, either as an algorithm or as a file pattern.
// setAntennaInfo() calls it inside its edit and has already ruled out the cruise name, which is
// missing from FILE_FORMATS and would be handled here like a name without a format.
void PluginAdapter_Orvane::setAntenna_(kelData::BeamPrefs& prefs, PIORVANE::PIAntennaName_t name,
  PIORVANE::PIAntennaAlgorithm_t algorithm, PIORVANE::PIAntennaPolarity_t polarity, const std::string& fileName,
  double gain, double power, double frequency) const
{
  // The mutable accessor creates the pattern message if there is none, so has_antennapattern() is
  // true from here on, even when the type ends up as PATTERN_NONE.
  Pattern* pattern = prefs.mutable_antennapattern();
  if (name == PIORVANE::PI_ANTNAME_ALGORITHM)
  {
    pattern->set_type(Pattern::PATTERN_ALGORITHM);
    // The cast below is by number, so only values from PI_ANTALGO_GAUSS to PI_ANTALGO_OMNI go
    // through; PI_ANTALGO_NONE or a stray number falls back to the pedestal algorithm.
    const bool known = algorithm >= PIORVANE::PI_ANTALGO_GAUSS && algorithm <= PIORVANE::PI_ANTALGO_OMNI;
    pattern->set_algorithm(known ? static_cast<Pattern::Algorithm>(algorithm) : Pattern::PEDESTAL);
  }
  else
  {
    // An empty file name skips the search, and with it the warning about a file that cannot be
    // found.
    const std::string path = fileName.empty() ? std::string() : foundOrWarn_(fileName, ANTENNA_PATTERN_SEARCH,
      "setAntennaInfo(): cannot find antenna pattern file: " + kelCore::toNativeSeparators(fileName));
    // Names outside the table, such as PI_ANTNAME_NONE, give the end iterator, which the two tests
    // below take as "no format named".
    const auto format = std::find_if(std::begin(FILE_FORMATS), std::end(FILE_FORMATS),
      [&](const auto& entry) { return entry.first == name; });
    if (format == std::end(FILE_FORMATS))
    {
      // No format named: a found file is a file pattern of the default format, else none.
      pattern->set_type(path.empty() ? Pattern::PATTERN_NONE : Pattern::PATTERN_FILE);
      // getAntennaName() decides by has_fileformat(), so a format left from an earlier call would
      // be reported as the current name. Once cleared, a file pattern of the default format reads
      // back as PI_ANTNAME_NONE.
      pattern->clear_fileformat();
    }
    else
    {
      // A named format makes this a file pattern even without a path. PI_ANTNAME_TABLE with an
      // empty file name, for example, is stored as PATTERN_FILE, FORMAT_TABLE and an empty name.
      pattern->set_type(Pattern::PATTERN_FILE);
      pattern->set_fileformat(format->second);
    }
    // The name is removed only in the case that was typed PATTERN_NONE above; with a named format
    // it is set even if empty, which also replaces the name of an earlier pattern.
    if (path.empty() && format == std::end(FILE_FORMATS))
      pattern->clear_filename();
    else
      pattern->set_filename(path);
  }
  // These four belong to the beam and not to the pattern, so they are stored whichever branch ran,
  // including when no pattern results.
  prefs.set_polarity(storedPolarity(polarity));
  prefs.set_gain(gain);
  prefs.set_power(power);
  prefs.set_frequency(frequency);
}

void PluginAdapter_Orvane::clearAntennaInfo(unsigned long beamId)
{
  beamPrefs_(noBeam("clearAntennaInfo: "), beamId, true, [&](kelData::BeamPrefs& prefs) {
    // Leaving early keeps mutable_antennapattern() from creating an empty pattern. It also means
    // that a gain, power, frequency or polarity set on a beam without a pattern message stays as
    // it is.
    if (!prefs.has_antennapattern())
      return;
    Pattern* pattern = prefs.mutable_antennapattern();
    // The pattern message itself remains, so later readers cannot rely on has_antennapattern()
    // alone and must look at the type as well.
    pattern->set_type(Pattern::PATTERN_NONE);
    pattern->clear_filename();
    pattern->clear_algorithm();
    pattern->clear_fileformat();
    prefs.clear_polarity();
    prefs.clear_gain();
    prefs.clear_power();
    prefs.clear_frequency();
  });
}

int PluginAdapter_Orvane::setAntennaGain(unsigned long beamId, double gain)
{
  // beamPrefs_() answers true on success, while the plug-in interface expects 0 for success and 1
  // for failure; the other single-value setters convert it the same way.
  return beamPrefs_(noBeam("setAntennaGain: "), beamId, true, [&](kelData::BeamPrefs& p) { p.set_gain(gain); }) ? 0 : 1;
}

int PluginAdapter_Orvane::setAntennaPower(unsigned long beamId, double power)
{
  return beamPrefs_(noBeam("setAntennaPower(): "), beamId, true, [&](kelData::BeamPrefs& p) { p.set_power(power); })
    ? 0 : 1;
}

int PluginAdapter_Orvane::setAntennaFrequency(unsigned long beamId, double frequency)
{
  return beamPrefs_(noBeam("setAntennaFrequency(): "), beamId, true,
           [&](kelData::BeamPrefs& p) { p.set_frequency(frequency); }) ? 0 : 1;
}

int PluginAdapter_Orvane::setAntennaPolarity(unsigned long beamId, PIORVANE::PIAntennaPolarity_t polarity)
{
  return beamPrefs_(noBeam("setAntennaPolarity(): "), beamId, true,
           [&](kelData::BeamPrefs& p) { p.set_polarity(storedPolarity(polarity)); }) ? 0 : 1;
}

PIORVANE::PIAntennaName_t PluginAdapter_Orvane::getAntennaName(unsigned long beamId)
{
  // This value stands for several cases: an invalid beam, no pattern, and a file pattern without a
  // stored format. Only the first also leaves an error message.
  PIORVANE::PIAntennaName_t name = PIORVANE::PI_ANTNAME_NONE;
  beamPrefs_(noBeam("getAntennaName(): "), beamId, false, [&](const kelData::BeamPrefs& prefs) {
    const Pattern& pattern = prefs.antennapattern();
    // No presence test is needed, because protobuf's const accessor returns a default instance for
    // an unset message.
    if (pattern.type() == Pattern::PATTERN_ALGORITHM)
      name = PIORVANE::PI_ANTNAME_ALGORITHM;
    else if (pattern.type() == Pattern::PATTERN_FILE && pattern.has_fileformat())
    {
      // The table is searched backwards, from stored format to plug-in name. The loop does not
      // stop at a match, which is harmless while each format occurs once; with a duplicate the
      // last entry would win.
      for (const auto& [pluginName, format] : FILE_FORMATS)
        if (format == pattern.fileformat())
          name = pluginName;
    }
  });
  return name;
}

PIORVANE::PIAntennaAlgorithm_t PluginAdapter_Orvane::getAntennaAlgorithm(unsigned long beamId)
{
  PIORVANE::PIAntennaAlgorithm_t algorithm = PIORVANE::PI_ANTALGO_NONE;
  beamPrefs_(noBeam("getAntennaAlgorithm(): "), beamId, false, [&](const kelData::BeamPrefs& prefs) {
    // has_algorithm() tells an unset field from protobuf's default value, so a beam emptied by
    // clearAntennaInfo() gives PI_ANTALGO_NONE instead of some real algorithm.
    if (prefs.has_antennapattern() && prefs.antennapattern().has_algorithm())
      algorithm = static_cast<PIORVANE::PIAntennaAlgorithm_t>(prefs.antennapattern().algorithm());
  });
  return algorithm;
}

std::string PluginAdapter_Orvane::getAntennaFilename(unsigned long beamId)
{
  std::string name;
  beamPrefs_(noBeam("getAntennaFilename(): "), beamId, false, [&](const kelData::BeamPrefs& prefs) {
    if (prefs.has_antennapattern())
      name = prefs.antennapattern().filename();
  });
  return name;
}

double PluginAdapter_Orvane::getAntennaGain(unsigned long beamId)
{
  // An invalid beam also yields 0.0, so only the error message tells it from a stored gain of
  // zero; power and frequency behave alike.
  double gain = 0.0;
  beamPrefs_(noBeam("getAntennaGain(): "), beamId, false, [&](const kelData::BeamPrefs& p) { gain = p.gain(); });
  return gain;
}

double PluginAdapter_Orvane::getAntennaPower(unsigned long beamId)
{
  double power = 0.0;
  beamPrefs_(noBeam("getAntennaPower(): "), beamId, false, [&](const kelData::BeamPrefs& p) { power = p.power(); });
  return power;
}

double PluginAdapter_Orvane::getAntennaFrequency(unsigned long beamId)
{
  double frequency = 0.0;
  beamPrefs_(noBeam("getAntennaFrequency(): "), beamId, false,
    [&](const kelData::BeamPrefs& p) { frequency = p.frequency(); });
  return frequency;
}

PIORVANE::PIAntennaPolarity_t PluginAdapter_Orvane::getAntennaPolarity(unsigned long beamId)
{
  PIORVANE::PIAntennaPolarity_t polarity = PIORVANE::PI_POLARITY_UNKNOWN;
  beamPrefs_(noBeam("getAntennaPolarity(): "), beamId, false,
    [&](const kelData::BeamPrefs& p) { polarity = pluginPolarity(p.polarity()); });
  return polarity;
}

// Checks in three steps, each with its own way out at 0.0: the beam must have preferences, these
// must hold a pattern, and the scene must hold a node for the beam. The gain itself comes from
// that node, not from the preferences.
double PluginAdapter_Orvane::getAntennaPatternGain(unsigned long beamId, double azimuth, double elevation)
{
  bool hasPattern = false;
  if (!editPrefs(dataStore_(), &kelData::DataStore::mutable_beamPrefs, beamId, false,
        [&](const kelData::BeamPrefs& p) {
          // Both tests are needed: a cleared antenna still has its pattern message, with the type
          // PATTERN_NONE.
          hasPattern = p.has_antennapattern() && p.antennapattern().type() != Pattern::PATTERN_NONE;
        }))
  {
    errorMsg_(noBeam("getAntennaPatternGain(): "));
    return 0.0;
  }
  if (!hasPattern)
  {
    errorMsg_("getAntennaPatternGain(): specified beam does not have an antenna pattern defined\n");
    return 0.0;
  }
  kelVis::SceneManager* scene = sceneManager_();
  // A missing scene or scenario manager ends up as a null beam, and is thus reported like an
  // invalid id.
  const kelVis::BeamNode* beam =
    scene && scene->getScenarioManager() ? scene->getScenarioManager()->find<kelVis::BeamNode>(beamId) : nullptr;
  if (!beam)
  {
    errorMsg_(noBeam("getAntennaPatternGain(): "));
    return 0.0;
  }
  // Angles and result pass through float, so the returned double carries only single precision.
  return static_cast<double>(
    static_cast<float>(beam->gain(static_cast<float>(azimuth), static_cast<float>(elevation))));
}

PIORVANE::PIAntennaPolarity_t PluginAdapter_Orvane::getRCSPolarization(unsigned long platformId)
{
  PIORVANE::PIAntennaPolarity_t polarity = PIORVANE::PI_POLARITY_UNKNOWN;
  // A failed lookup is reported and leaves the polarity unknown.
  if (!editPrefs(dataStore_(), &kelData::DataStore::mutable_platformPrefs, platformId, false,
        [&](const kelData::PlatformPrefs& p) { polarity = pluginPolarity(p.rcspolarity()); }))
    errorMsg_("getRCSPolarization(): Cannot access NULL prefs.\n");
  return polarity;
}

void PluginAdapter_Orvane::setRCSPolarization(unsigned long platformId, PIORVANE::PIAntennaPolarity_t polarity)
{
  if (!editPrefs(dataStore_(), &kelData::DataStore::mutable_platformPrefs, platformId, true,
        [&](kelData::PlatformPrefs& p) { p.set_rcspolarity(storedPolarity(polarity)); }))
    errorMsg_("setRCSPolarization(): Cannot access NULL prefs. \n");
}

float PluginAdapter_Orvane::getRCSFrequency(unsigned long platformId)
{
  float frequency = 0.0f;
  // The stored frequency is narrowed to float to fit the plug-in interface.
  if (!editPrefs(dataStore_(), &kelData::DataStore::mutable_platformPrefs, platformId, false,
        [&](const kelData::PlatformPrefs& p) { frequency = static_cast<float>(p.rcsfrequency()); }))
    errorMsg_("getRCSFrequency(): Cannot access NULL prefs.\n");
  return frequency;
}

void PluginAdapter_Orvane::setRCSFrequency(unsigned long platformId, float frequency)
{
  if (!editPrefs(dataStore_(), &kelData::DataStore::mutable_platformPrefs, platformId, true,
        [&](kelData::PlatformPrefs& p) { p.set_rcsfrequency(frequency); }))
    errorMsg_("setRCSFrequency(): Cannot access NULL prefs.\n");
}

// Both failures return -300 dBsm, that is 10^-30 square metres, which is practically no
// reflection, so a caller can go on calculating with it. A missing platform is an error, a
// platform without a loaded cross section merely a warning.
double PluginAdapter_Orvane::getRCSdB(unsigned long platformId, double frequency, double azimuth, double elevation,
  PIORVANE::PIAntennaPolarity_t polarity)
{
  kelVis::SceneManager* scene = sceneManager_();
  const kelVis::PlatformNode* node = scene && scene->getScenarioManager()
    ? scene->getScenarioManager()->find<kelVis::PlatformNode>(platformId) : nullptr;
  if (!node)
  {
    errorMsg_("getRCSdB(): Platform not found.\n");
    return NO_RCS_DB;
  }
  kelCore::RadarCrossSection* rcs = node->getRcs();
  if (!rcs)
  {
    warningMsg_("getRCSdB(): Platform does not have a valid RCS file loaded.\n");
    return NO_RCS_DB;
  }
  // The polarity is converted by number, so the plug-in's and the core library's enumerations must
  // agree.
  return rcs->RCSdB(static_cast<float>(frequency), azimuth, elevation, static_cast<kelCore::PolarityType>(polarity));
}

Orvane::Extensions::RangeCalculationManager* PluginAdapter_Orvane::rangeCalculationManager_() const
{
  return support_ ? support_->rangeCalculationManager() : nullptr;
}

// Gate for the range tool's methods. Null has two causes: an uninitialized scenario, which is
// reported here, or no manager, which is passed on without a message. Callers have to test the
// result. The operation is a bare name, since "():" is appended here, unlike in noBeam().
Orvane::Extensions::RangeCalculationManager* PluginAdapter_Orvane::rangeCalculations_(const char* operation) const
{
  if (!pluginApi_ || !pluginApi_->isScenarioInitialized())
  {
    errorMsg_(std::string(operation) + "(): scenario not initialized\n");
    return nullptr;
  }
  return rangeCalculationManager_();
}

void PluginAdapter_Orvane::rangeRemoveAll()
{
  if (Orvane::Extensions::RangeCalculationManager* ranges = rangeCalculations_("rangeRemoveAll"))
    ranges->clear();
}

int PluginAdapter_Orvane::loadRangeConfiguration(const std::string& configuration, bool append,
  const std::string& fileName)
{
  Orvane::Extensions::RangeCalculationManager* ranges = rangeCalculations_("loadRangeConfiguration");
  if (!ranges)
    return 1;
  // Any non-zero result is handed to the caller unchanged, and the file name is then left alone,
  // so it changes only after a successful load.
  if (const int result = ranges->loadConfiguration(configuration, append))
    return result;
  ranges->setFilename(fileName);
  return 0;
}

std::string PluginAdapter_Orvane::getRangeConfiguration()
{
  Orvane::Extensions::RangeCalculationManager* ranges = rangeCalculations_("getRangeConfiguration");
  // An empty string is returned when there is no manager to ask.
  return ranges ? ranges->getConfiguration() : std::string();
}

void PluginAdapter_Orvane::rangeAssociationOptions(unsigned long, unsigned long, bool,
  PIORVANE::EEarthModelCalculations_t)
{
  notImplemented_("rangeAssociationOptions");
}

int PluginAdapter_Orvane::calculateEntityValue(PIORVANE::PIEntityCalculation calculation, unsigned long id,
  double seconds, std::vector<double>& values)
{
  // This test must come first, because the clock is read through pluginApi_ below.
  if (!pluginApi_ || !pluginApi_->isScenarioInitialized())
  {
    errorMsg_("calculateEntityValue(): scenario not initialized\n");
    return 1;
  }
  // A negative time asks for the current scenario time: -1.0 is replaced by the clock's value,
  // whereas 0.0 is a valid time and is used as it is.
  if (seconds < 0.0)
    seconds = pluginApi_->clockGetTime();
  Orvane::Extensions::RangeCalculationManager* ranges = rangeCalculationManager_();
  if (!ranges)
    return 1;
  // The calculation is converted by number, so both enumerations must list the calculations in the
  // same order. The manager's result code is returned as it comes.
  return ranges->calculateEntityValue(
    static_cast<Orvane::Extensions::RangeCalculationManager::CalculationType>(calculation), id, seconds, values);
}

}
