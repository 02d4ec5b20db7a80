#include "plugins/filereader/legacy/AsiScenarioFile.h"

#include <filesystem>
#include <sstream>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANETerrain.h"
#include "pluginapi/PIORVANEView.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/csv/CSVFile.h"
#include "plugins/filereader/legacy/Kepler2Asi.h"
#include "plugins/filereader/legacy/LoadOTGFile.h"
#include "plugins/filereader/legacy/ParseGPXFile.h"
#include "plugins/filereader/orbit/TLE2ASI.h"
#include "plugins/filereader/pet/PETFile.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/LaserStoreUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/wam/ParseWAMFile.h"
#include "utils/files/FileHelpers.h"
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/TimeStamp.h"

namespace
{

/// One reader of an older format: the extension that selects it, the word of its reading notice,
/// its fatal message and its loading call (true when the model was filled).
struct LoadRoad
{
  const char* extension;
  const char* kind;
  const char* fatalMessage;
  /// The warning that leads the error lines the loader wrote to the model's error stream; null when the
  /// road drops them.
  const char* issuesTitle;
  /// Whether the format's times count from a year its file names. Where they count from none (a PET file's
  /// seconds, a Kepler state vector's seconds of the scenario's time line), the year the model holds is only
  /// the one its reader had to give it.
  bool namesItsYear;
  bool (*load)(const std::string& path, ScenarioUD& model, std::vector<std::string>& messages,
    ScenarioUD::PercentCallback* progress);
};

/// Reads an ASI file with the scenario's own loader: no file finder, radar cross sections read when a
/// platform first needs them, the printer as its percent call-back.
bool loadAsiFile(const std::string& path, ScenarioUD& model, ScenarioUD::PercentCallback* progress)
{
  return !udIsFatalError(model.load(path, nullptr, true, progress));
}

bool loadAsi(const std::string& path, ScenarioUD& model, std::vector<std::string>&, ScenarioUD::PercentCallback* progress)
{
  return loadAsiFile(path, model, progress);
}

/// Propagates the element sets over the next day, a point a minute, into "<file name>.asi" in the working
/// directory (or, where another file of that name stands, under a name beside it that replaces none), tells
/// where the conversion went, and reads that file.
bool loadTle(const std::string& path, ScenarioUD& model, std::vector<std::string>&, ScenarioUD::PercentCallback* progress)
{
  TLE2ASI::TleSettings settings;
  settings.tleFile = path;
  settings.asiFile = TLE2ASI::conversionFile(path, UTILS::fileBaseName(path) + ".asi");
  if (settings.asiFile.empty() || TLE2ASI::convert(settings) != 0)
    return false;
  std::error_code error;
  const std::filesystem::path written = std::filesystem::absolute(settings.asiFile, error);
  ZADezuri::notify("Converted " + path + " into " + (error ? settings.asiFile : written.string()) + "\n",
    ZADezuri::NOTIFY_INFO);
  return loadAsiFile(settings.asiFile, model, progress);
}

/// Propagates the state vector into the ASI file the conversion names, and reads that file.
bool loadKepler(const std::string& path, ScenarioUD& model, std::vector<std::string>&,
  ScenarioUD::PercentCallback* progress)
{
  const std::string asiFile = KEPLER2ASI::convert(path, 0.0);
  return !asiFile.empty() && loadAsiFile(asiFile, model, progress);
}

bool loadWam(const std::string& path, ScenarioUD& model, std::vector<std::string>& messages,
  ScenarioUD::PercentCallback*)
{
  return ParseWAMFile(path, &model, &messages, false, -1.0) == 0;
}

/// A buffer that sends what a reader wrote as one error notice each time the reader flushes it (after each of its
/// message lines), so that the messages of a long file are not held until the read ends.
class ErrorNoticeBuffer : public std::stringbuf
{
protected:
  int sync() override
  {
    if (!str().empty())
      ZADezuri::notify(str(), ZADezuri::NOTIFY_ERROR);
    str(std::string());
    return 0;
  }
};

bool loadPet(const std::string& path, ScenarioUD& model, std::vector<std::string>&, ScenarioUD::PercentCallback*)
{
  // The reader's lines are its errors: they reach the notifications, where the box of a failed open quotes them.
  ErrorNoticeBuffer notices;
  std::ostream lines(&notices);
  PETFile reader(lines);
  const bool read = reader.ParsePETFile(path, &model, 0.0, false, true);
  lines.flush();
  return read;
}

bool loadCsv(const std::string& path, ScenarioUD& model, std::vector<std::string>&, ScenarioUD::PercentCallback*)
{
  CSVFile reader;
  return reader.ParseCSVFile(path.c_str(), &model, -1, 0) == 0;
}

bool loadGpx(const std::string& path, ScenarioUD& model, std::vector<std::string>&, ScenarioUD::PercentCallback*)
{
  std::string reason;
  if (ParseGPXFile(path.c_str(), &model, false, &reason) == 0)
    return true;
  ZADezuri::notify(reason + "\n", ZADezuri::NOTIFY_ERROR);
  return false;
}

bool loadOtg(const std::string& path, ScenarioUD& model, std::vector<std::string>&, ScenarioUD::PercentCallback*)
{
  return LoadOTGFile(path, &model) == 0;
}

/// The readers in the order their extensions are tried; a ".csv" file is sent to the ".pet" road
/// or the ".csv" road by its first line (a range file begins with its comment, description or column header). The roads through the scenario's own ASI loader (".asi",
/// ".tle" and ".kp") name their issues title; the others drop what the loader wrote.
const std::vector<LoadRoad>& loadRoads()
{
  static const std::vector<LoadRoad> roads{
    {".asi", "ASI", "Fatal error when loading ASI file\n", "Issues detected during ASI load:\n", true, &loadAsi},
    {".csv", "SCORE/PMRF CSV", "Fatal error when loading CSV file\n", nullptr, true, &loadCsv},
    {".gpx", "GPX", "Fatal error when loading GPX file\n", nullptr, true, &loadGpx},
    {".tle", "TLE", "Fatal error when loading TLE file\n", "Issues detected during conversion of TLE to ASI:\n",
      true, &loadTle},
    {".otg", "OTG", "Fatal error when loading OTG file\n", nullptr, true, &loadOtg},
    {".wam", "WAM", "Fatal error when loading WAM file\n", nullptr, true, &loadWam},
    {".pet", "PET", "Fatal error when loading PET file\n", nullptr, false, &loadPet},
    {".kp", "Kepler", "Fatal error when loading Kepler file\n", "Issues detected during conversion of Kepler to ASI:\n",
      false, &loadKepler},
  };
  return roads;
}

const LoadRoad* roadOfExtension(const std::string& extension)
{
  for (const LoadRoad& road : loadRoads())
    if (extension == road.extension)
      return &road;
  return nullptr;
}

/// The first line of the file that is not empty once its trailing blanks are cut, in `line`; empty when
/// there is none or no file stands at the path. False, with the reason in `refusal`, when what stands there
/// cannot be read as a regular file (a FIFO, a device) or a line up to it is longer than
/// kelCore::MAX_LINE_LENGTH.
bool firstNonEmptyLine(const std::string& path, std::string& line, std::string& refusal)
{
  kelCore::RegularFileStream in(path);
  if (!in.is_open())
  {
    if (kelCore::isMissing(path))
      return true;
    refusal = kelCore::cannotRead(path, in.error()) + "\n";
    return false;
  }
  kelCore::LineReader lines(in);
  while (lines.nextStripped(line))
  {
    if (!line.empty())
      return true;
  }
  line.clear();
  if (!lines.tooLong())
    return true;
  refusal = path + ": " + lines.error() + "\n";
  return false;
}

/// Points the model's error stream at a buffer of its own for as long as it lives, or until restore.
class ErrorStreamCollector
{
public:
  ErrorStreamCollector() : previous_(g_ErrorStreamUD) { setErrorStreamUD(buffer_); }
  ~ErrorStreamCollector() { restore(); }
  ErrorStreamCollector(const ErrorStreamCollector&) = delete;
  ErrorStreamCollector& operator=(const ErrorStreamCollector&) = delete;

  /// What the model wrote while collecting.
  std::string text() const { return buffer_.str(); }
  /// Gives the model its earlier error stream back.
  void restore()
  {
    if (previous_)
      setErrorStreamUD(*previous_);
    previous_ = nullptr;
  }

private:
  std::ostream* previous_;
  std::ostringstream buffer_;
};

/// The first name of the model's external files of the kind; empty when there is none.
std::string firstExternalFile(const ScenarioUD& model, EExternalFileType kind)
{
  const std::vector<std::string>* files = model.getExternalFile(kind);
  return files && !files->empty() ? files->front() : std::string();
}

/// A bound's seconds in a text stream's default format, for the time-window refusal.
std::string boundText(const kelCore::TimeStamp* bound)
{
  if (!bound)
    return "none";
  std::ostringstream text;
  text << bound->secondsSinceRefYear().toDouble();
  return text.str();
}

}

AsiScenarioFile::AsiScenarioFile() = default;

AsiScenarioFile::~AsiScenarioFile()
{
  flush();
  hostIds_.clear();
}

void AsiScenarioFile::flush()
{
  scenario_.reset();
  fileNamesItsYear_ = true;
  printer_ = nullptr;
}

AsiScenarioFile::Outcome AsiScenarioFile::transmitScenario(const std::string& path,
  const kelCore::TimeStamp* lowerBound, const kelCore::TimeStamp* upperBound, ASIPlugin::ProgressPrinter* printer,
  bool append, std::vector<std::string>* messages)
{
  flush();
  append_ = append;
  printer_ = printer;
  std::vector<std::string> unseen;
  std::vector<std::string>& list = messages ? *messages : unseen;
  if (loadModel_(path, list) != 0)
    return FAILED;
  return transmitModel_(path, lowerBound, upperBound, list);
}

int AsiScenarioFile::loadModel_(const std::string& path, std::vector<std::string>& messages)
{
  ErrorStreamCollector errors;
  scenario_ = std::make_unique<ScenarioUD>();

  const LoadRoad* road = nullptr;
  std::string failure = "Unknown file format\n";
  if (kelCore::hasExtension(path, ".csv"))
  {
    std::string firstLine;
    failure = "Unknown CSV file format detected\n";
    if (firstNonEmptyLine(path, firstLine, failure))
    {
      if (firstLine.find("PET CSV") != std::string::npos)
        road = roadOfExtension(".pet");
      else if (firstLine.find("COM,") != std::string::npos || firstLine.find("SRC,") != std::string::npos ||
               firstLine.find("PKL,") != std::string::npos)
        road = roadOfExtension(".csv");
    }
  }
  else
  {
    for (const LoadRoad& candidate : loadRoads())
      if (kelCore::hasExtension(path, candidate.extension))
      {
        road = &candidate;
        break;
      }
  }

  bool loaded = false;
  if (road)
  {
    ZADezuri::notify(std::string("Reading ") + road->kind + " file: " + path + "\n", ZADezuri::NOTIFY_INFO);
    loaded = road->load(path, *scenario_, messages, printer_);
    failure = road->fatalMessage;
    fileNamesItsYear_ = road->namesItsYear;
  }
  errors.restore();
  const std::string issues = errors.text();
  if (road && road->issuesTitle && !issues.empty())
  {
    ZADezuri::notify(road->issuesTitle, ZADezuri::NOTIFY_WARN);
    ZADezuri::notify(issues + "<<\n", ZADezuri::NOTIFY_WARN);
  }
  if (loaded)
    return 0;
  // An error, so that the box of the failed open can quote why the file did not load.
  ZADezuri::notify(failure, ZADezuri::NOTIFY_ERROR);
  dropModel_();
  return 1;
}

AsiScenarioFile::Outcome AsiScenarioFile::transmitModel_(const std::string& path, const kelCore::TimeStamp* lowerBound,
  const kelCore::TimeStamp* upperBound, std::vector<std::string>& messages)
{
  bool sendSettings = true;
  if (append_ && DOVeri::isScenarioInitialized())
  {
    const int hostYear = DOVeri::getReferenceYear();
    // A file without a year of its own takes the scenario's: one of a format whose times count from no year of
    // the file (PET, Kepler), and one without timed data (waypoints alone).
    if (!fileNamesItsYear_ || !scenario_->holdsTimedData())
      scenario_->setReferenceYear(hostYear);
    const int modelYear = scenario_->dataFormat.referenceYear;
    if (modelYear != hostYear)
    {
      messages.push_back("The Reference Year (" + std::to_string(modelYear) +
                         ") of the new file does not match the current Reference Year (" +
                         std::to_string(hostYear) + ")\nAppend operation aborted.\n");
      dropModel_();
      return REFUSED;
    }
    sendSettings = false;
  }

  const int modelYear = scenario_->dataFormat.referenceYear;
  const kelCore::TimeStamp start(modelYear, kelCore::Seconds(scenario_->startTime));
  const kelCore::TimeStamp end(modelYear, kelCore::Seconds(scenario_->endTime));
  if ((upperBound && start > *upperBound) || (lowerBound && end < *lowerBound))
  {
    messages.push_back("Input file times are outside requested min (" + boundText(lowerBound) + ") and max (" +
                       boundText(upperBound) + ") filter time ranges.\nLoad operation aborted.\n");
    dropModel_();
    return FAILED;
  }

  if (isCanceled_())
    return FAILED;
  if (printer_)
    printer_->setTransmitCount(scenario_->platforms.size() + scenario_->beams.size() + scenario_->gates.size() +
                               scenario_->lobGroups.size() + scenario_->laserStore().getNumLasers() +
                               scenario_->dataTableManager.getNumberOfDataTables());

  if (!append_)
    DOVeri::deleteScenario();
  ZADezuri::notify("Loading Scenario Data...\n", ZADezuri::NOTIFY_INFO);
  if (!DOVeri::isScenarioInitialized())
    DOVeri::initializeScenario(path, 0, DOVeri::PI_NETWORK_PROTOCOL_MULTICAST, false);
  if (!append_)
    DOVeri::setScenarioFileName(path);
  transmitScenarioSettings(scenario_.get(), sendSettings, append_);

  typedef void (AsiScenarioFile::*Pass)(const kelCore::TimeStamp*, const kelCore::TimeStamp*);
  static const Pass passes[] = {
    &AsiScenarioFile::transmitPlatformData_, &AsiScenarioFile::transmitBeamData_, &AsiScenarioFile::transmitGateData_,
    &AsiScenarioFile::transmitLaserData_, &AsiScenarioFile::transmitLobGroupData_, &AsiScenarioFile::transmitGenericData_, &AsiScenarioFile::transmitDataTables_,
    &AsiScenarioFile::transmitProjectors_};
  for (Pass pass : passes)
    if (!isCanceled_())
      (this->*pass)(lowerBound, upperBound);
  if (!isCanceled_())
    transmitExternalFiles(scenario_.get(), append_);
  return isCanceled_() ? FAILED : TRANSMITTED;
}

void AsiScenarioFile::dropModel_()
{
  scenario_.reset();
}

bool AsiScenarioFile::isCanceled_() const
{
  return printer_ && printer_->isCanceled();
}

void AsiScenarioFile::transmitScenarioSettings(ScenarioUD* model, bool sendSettings, bool append)
{
  if (!model)
    return;
  if (sendSettings)
    transmitHeader_(*model);
  if (const std::vector<std::string>* media = model->getExternalFile(EFT_MEDIAFILE))
    for (const std::string& file : *media)
      if (!file.empty())
        PIORVANE::loadMediaFile(file);
  const std::string ruleFile = firstExternalFile(*model, EFT_RULEFILE);
  if (!ruleFile.empty())
  {
    if (!append)
      PIORVANE::removeAllPrefRules();
    std::vector<unsigned int> ruleIds;
    PIORVANE::loadPrefRuleFile(ruleFile, &ruleIds);
  }
}

void AsiScenarioFile::transmitExternalFiles(ScenarioUD* model, bool)
{
  if (!model)
    return;
  if (const std::vector<std::string>* overlays = model->getExternalFile(EFT_GOGFILE))
    for (const std::string& file : *overlays)
      if (!file.empty())
        PIORVANE::loadGOGFile(file, 0, true);
  const std::string viewFile = firstExternalFile(*model, EFT_VIEWFILE);
  if (!viewFile.empty())
    PIORVANE::loadViewFile(viewFile);
}

void AsiScenarioFile::transmitHeader_(const ScenarioUD& model)
{
  DOVeri::setDescription(model.desc);
  DOVeri::setClassification(model.classification);
  DOVeri::setClassificationColor(__builtin_bswap32(model.classificationColor));
  DOVeri::setReferenceYear(model.dataFormat.referenceYear);
  const kelCore::CoordinateConverter& origin = model.refOrigin;
  DOVeri::setOriginLLA(origin.referenceLat(), origin.referenceLon(), origin.referenceAlt());
  DOVeri::setTangentPlaneOffsets(
    origin.tangentPlaneXOffset(), origin.tangentPlaneYOffset(), origin.tangentPlaneRotation());
  DOVeri::setWindDirection(model.windAngle);
  DOVeri::setWindSpeed(model.windSpeed);
  const std::string terrain = firstExternalFile(model, EFT_ITCONFIGFILE);
  if (!terrain.empty())
    PIORVANE::loadTerrainConfiguration(terrain);
}

double getSecondsSinceRefYear(const ScenarioUD* model, const kelCore::TimeStamp& time)
{
  return (time - kelCore::TimeStamp(model->dataFormat.referenceYear, kelCore::Seconds(0.0))).toDouble();
}

DOVeri::PICoordSystem_t convertCoordinateSystemFlag(UTILS::ECoordSystemType system)
{
  switch (system)
  {
  case UTILS::CS_NED: return DOVeri::PI_COORDSYS_NED;
  case UTILS::CS_NWU: return DOVeri::PI_COORDSYS_NWU;
  case UTILS::CS_ENU: return DOVeri::PI_COORDSYS_ENU;
  case UTILS::CS_ECEF: return DOVeri::PI_COORDSYS_ECEF;
  case UTILS::CS_XEAST: return DOVeri::PI_COORDSYS_XEAST;
  case UTILS::CS_GTP: return DOVeri::PI_COORDSYS_GTP;
  case UTILS::CS_ECI: return DOVeri::PI_COORDSYS_ECI;
  default: return DOVeri::PI_COORDSYS_LLA;
  }
}
