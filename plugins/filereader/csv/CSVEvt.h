#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/csv/CSVEvtRecords.h"

class CSVFile;
class CSVPos;
class CSVRecordDates;
class GenericDataUD;
class PlatformUD;
class ScenarioUD;

/// Key prefix of the generic data of an event published as its event text.
inline constexpr char SCOREPLUGIN_GENERICDATA_TAG[] = "PluginData_SCOREEvent";
/// Key prefix of the generic data of an NTDS or attack event published as its XML text.
inline constexpr char SCOREPLUGIN_RAW_GENERICDATA_TAG[] = "PluginData_SCOREEventRawXML";
/// Separator before every field of an event text (a grave accent).
inline constexpr char SCOREPLUGIN_ELEMENT_SEP[] = "`";
inline constexpr char SCOREPLUGIN_TAG_EVENT[] = "EVT";
inline constexpr char SCOREPLUGIN_EVENT_DEPLOYMENT[] = "DEP";
inline constexpr char SCOREPLUGIN_EVENT_NOTE[] = "NOT";
inline constexpr char SCOREPLUGIN_EVENT_DOPPLER[] = "DOP";
inline constexpr char SCOREPLUGIN_EVENT_CPA[] = "CPA";
inline constexpr char SCOREPLUGIN_EVENT_FIXEDPOINT[] = "FXP";
inline constexpr char SCOREPLUGIN_EVENT_MINEX[] = "MIN";
inline constexpr char SCOREPLUGIN_TAG_ID[] = "ID";
inline constexpr char SCOREPLUGIN_TAG_CSO[] = "CSO";
inline constexpr char SCOREPLUGIN_TAG_CSOLAT[] = "CSOLAT";
inline constexpr char SCOREPLUGIN_TAG_CSOLON[] = "CSOLON";
inline constexpr char SCOREPLUGIN_TAG_CSOALT[] = "CSOALT";
inline constexpr char SCOREPLUGIN_TAG_CSR[] = "CSR";
inline constexpr char SCOREPLUGIN_TAG_CSRLAT[] = "CSRLAT";
inline constexpr char SCOREPLUGIN_TAG_CSRLON[] = "CSRLON";
inline constexpr char SCOREPLUGIN_TAG_CSRALT[] = "CSRALT";
inline constexpr char SCOREPLUGIN_TAG_CSB[] = "CSB";
inline constexpr char SCOREPLUGIN_TAG_CSBLAT[] = "CSBLAT";
inline constexpr char SCOREPLUGIN_TAG_CSBLON[] = "CSBLON";
inline constexpr char SCOREPLUGIN_TAG_CSBALT[] = "CSBALT";
inline constexpr char SCOREPLUGIN_TAG_LIFE[] = "LIFE";
inline constexpr char SCOREPLUGIN_TAG_DEPTH[] = "DEPTH";
inline constexpr char SCOREPLUGIN_TAG_NOTE[] = "NOT";
inline constexpr char SCOREPLUGIN_TAG_DOPPLER[] = "DOP";
inline constexpr char SCOREPLUGIN_TAG_RANGE[] = "RNG";
inline constexpr char SCOREPLUGIN_TAG_BEARING[] = "BRG";
inline constexpr char SCOREPLUGIN_TAG_COURSE[] = "CRS";
inline constexpr char SCOREPLUGIN_TAG_SPEED[] = "SPD";
inline constexpr char SCOREPLUGIN_TAG_ACTUALBRG[] = "ACTBRG";
inline constexpr char SCOREPLUGIN_TAG_ACTUALRNG[] = "ACTRNG";
inline constexpr char SCOREPLUGIN_TAG_ACTUALCRS[] = "ACTCRS";
inline constexpr char SCOREPLUGIN_TAG_ACTUALSPD[] = "ACTSPD";
inline constexpr char SCOREPLUGIN_TAG_DESIGNATION[] = "DESIG";
inline constexpr char SCOREPLUGIN_TAG_LATITUDE[] = "LAT";
inline constexpr char SCOREPLUGIN_TAG_LONGITUDE[] = "LON";
inline constexpr char SCOREPLUGIN_TAG_ALTITUDE[] = "ALT";

/// The text, "_" and the next value (from 1) of one process-wide counter shared by every prefix;
/// never reset, so a second file of a run continues the numbering. Not for two threads at once.
std::string formUniqueTag(std::string text);

/**
 * The event collector of a range CSV file. The reader hands it every event line (AddEVT), which
 * goes by its kind word to one adder that parses one event record and appends it to the list of
 * its kind; after the last line, CreateEvents publishes every event as one generic-data entry of
 * the scenario itself (an event text, or the raw XML of NTDS and attack events, at the event's
 * time, never expiring) and turns sonobuoy deployments into buoy platforms that last to the
 * scenario's end. The lists own their records. One thread at a time.
 *
 * Lines are parsed leniently: numbers without a valid prefix read as 0. Times are counted from the
 * reference year of the dating the collector is given, which the file's position lines share. A line
 * whose date is not in the calendar, or lies before the reference year, throws
 * CSVRecordDates::Refused out of AddEVT and adds no record.
 */
class CSVEvt
{
public:
  /// A collector that dates its records with `dates`, which must outlive it.
  explicit CSVEvt(CSVRecordDates& dates);
  CSVEvt(const CSVEvt&) = delete;
  CSVEvt& operator=(const CSVEvt&) = delete;
  /// Deletes every record and the buoy platforms not handed to a scenario.
  ~CSVEvt();

  /// Hands the line (data format 1 SCORE, 2 PMRF) to the adder of its kind word, or drops it
  /// when it is too short for the data format or of the kind "ATK".
  void AddEVT(std::vector<std::string> tokens, int dataFormat);
  /// Publishes the collected events as generic data of the scenario (`scenarioData`, entity 0)
  /// and adds the buoy platforms to the scenario. The reader and its position parser are not read.
  void CreateEvents(ScenarioUD* scenario, CSVFile* csvFile, CSVPos* csvPos, GenericDataUD* scenarioData);

  /// Fills the common part from tokens 1 to 20 (SCORE) or 1 to 14 (PMRF), its time counted from the
  /// reference year; throws CSVRecordDates::Refused for a date not in the calendar or before that year.
  void _AddECP(std::vector<std::string> tokens, CommonEventPart* common, int dataFormat);

  // The adders: 0 when a record was added, 1 when the line was too short (nothing added). The
  // attack adder also answers 2 for the display option "ASWDPY" and 3 for any other unaccepted one.
  int _AddDEP(std::vector<std::string> tokens, int dataFormat);
  int _AddDOP(std::vector<std::string> tokens, int dataFormat);
  int _AddCPA(std::vector<std::string> tokens, int dataFormat);
  int _AddNOT(std::vector<std::string> tokens, int dataFormat);
  int _AddCON(std::vector<std::string> tokens, int dataFormat);
  int _AddMIN(std::vector<std::string> tokens, int dataFormat);
  int _AddGEO(std::vector<std::string> tokens, int dataFormat);
  int _AddFP(std::vector<std::string> tokens, int dataFormat);
  int _AddNTDS(std::vector<std::string> tokens, int dataFormat);
  int _AddATK(std::vector<std::string> tokens, int dataFormat);

  /// The event text of a record: "EVT=" and the kind, then one field per item of the kind.
  static std::string eventText(const DeploymentEvent& record);
  static std::string eventText(const NoteEvent& record);
  static std::string eventText(const ContactEvent& record);
  static std::string eventText(const DopplerEvent& record);
  static std::string eventText(const CPAEvent& record);
  static std::string eventText(const FixedPointEvent& record);
  static std::string eventText(const MinexEvent& record);
  /// The published form of an XML fragment: up to its first NUL, every '"' written as "&quot;".
  static std::string rawXmlText(const std::string& xmlText);

  std::vector<std::unique_ptr<DeploymentEvent>> deploymentEvents;
  std::vector<std::unique_ptr<DopplerEvent>> dopplerEvents;
  std::vector<std::unique_ptr<CPAEvent>> cpaEvents;
  std::vector<std::unique_ptr<NoteEvent>> noteEvents;
  std::vector<std::unique_ptr<ContactEvent>> contactEvents;
  std::vector<std::unique_ptr<NTDSEvent>> ntdsEvents;
  std::vector<std::unique_ptr<AttackEvent>> attackEvents;
  std::vector<std::unique_ptr<MinexEvent>> minexEvents;
  std::vector<std::unique_ptr<GeometryEvent>> geometryEvents;
  std::vector<std::unique_ptr<FixedPointEvent>> fixedPointEvents;
  /// The buoy platform of each buoy TID; the collector's until they are added to the scenario.
  std::map<uint32_t, std::unique_ptr<PlatformUD>> sonobuoyPlatforms;

private:
  friend class CSVEvtTestAccess;

  CSVRecordDates& dates_;

  /// True when an NTDS record has exactly this serial number.
  bool doesEventExist_(const std::string& serialNum) const;
  /// Seconds since the start of the year of a range time text ("DDD HHMM:SS.ss" and shorter forms).
  double convertXMLTime_(const std::string& time) const;
  /// The content of the first element opened exactly by "<tag>" up to its matching close, nested
  /// elements of the same name skipped; empty when the opening or the close is missing.
  std::string extractXmlSection_(const std::string& text, std::string tag) const;
  /// Deletes the fixed-point records whose serial number an NTDS record has.
  void removeDuplicateFPEvents_();
  /// Makes (or replaces) the buoy platform of a deployment, with the deployment's one state.
  void createSonobuoyPlatform_(ScenarioUD* scenario, const DeploymentEvent& deployment);
  /// Adds the buoy platforms to the scenario and gives each a last state at the scenario's end.
  void extendSonobuoyDataToEnd_(ScenarioUD* scenario);
  static void appendField_(std::ostringstream& out, std::string tag, const std::string& value);
  static void appendField_(std::ostringstream& out, std::string tag, double value);
  /// The three position fields tag+"LAT", tag+"LON", tag+"ALT" of a platform that has a position.
  static void appendPosition_(std::ostringstream& out, const std::string& tag, const PlatData& platform);
  /// ID, then call sign and position of the first, the second and the common platform.
  static void appendThreePlatforms_(std::ostringstream& out, const CommonEventPart& common, const PlatData& first,
    const PlatData& second);
  /// Reads latitude, longitude, altitude and call sign of an XML item (with course and speed when asked).
  void readXmlItem_(const std::string& section, bool withMotion, PlatData& platform) const;
  /// Fills the still empty call, actual and delta fields of an attack from an XML item.
  void readXmlCalls_(const std::string& section, AttackEvent& attack) const;
};
