#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "core/geodesy/CoordinateConverter.h"
#include "plugins/filereader/csv/CSVRecordDates.h"

class CSVEvt;
class CSVPos;
class GenericDataUD;
class ScenarioUD;

/**
 * The reader of a range CSV track and event file, in the SCORE or the PMRF dialect of one
 * comma-separated format, into the older import's scenario model. Three passes over the file:
 * the data format from the column header (PKL line) and the years of the dated records; the header
 * lines (classification CLA, description SRC, reference origin ORG) and the legends (LEG); then the
 * positions (POS) and the events (EVT), which the event collector publishes at the end. Lines are cut
 * at every comma, with no quoting; a line with another record word, or too short for its own, is
 * skipped. Every record is dated from the earliest year of the file's records (CSVRecordDates), which
 * becomes the scenario's reference year.
 *
 * Progress and counts go to the standard output stream. What the reader leaves out or cannot read
 * goes to the notification streams as an error, with the file and, for a line it skips (a date not
 * in the calendar, a PMRF line too short or without its legend, a position line without its
 * position), the line number; an unknown origin is a warning. A second file read by the same reader
 * is read as by a new one: its header, origin, data format and events are its own. The scenario and
 * what is added to it are the caller's.
 */
class CSVFile
{
public:
  CSVFile();
  CSVFile(const CSVFile&) = delete;
  CSVFile& operator=(const CSVFile&) = delete;
  /// Deletes the event collector, then the legend and position parser.
  ~CSVFile();

  /// Reads the file into the scenario: 0 when it was read, 1 (after a message) when its data
  /// format is unknown, it cannot be opened or a line is longer than kelCore::MAX_LINE_LENGTH. `reserved` is not read; a non-zero `tangentPlane` takes SCORE positions
  /// from the tangent-plane fields at the file's origin.
  int ParseCSVFile(const char* path, ScenarioUD* scenario, int reserved, int tangentPlane);
  /// The data format: 1 SCORE, 2 PMRF, from the PKL line or else from the whole degrees of the
  /// origin (33 and -118 SCORE, 22 and -159 PMRF); 0 when neither names one.
  int DataFormat() const;
  /// The id of the next entity the reader creates: the scenario's id counter raised by one, or 1
  /// without a scenario.
  uint64_t NewAsiId();

  /// How the reader waits after the warning on an unknown origin (2.5 s by default).
  using PauseFunction = void (*)(unsigned int microseconds);
  void setPause(PauseFunction pause) { pause_ = pause; }

  /// Non-zero when SCORE positions come from the tangent-plane fields.
  int tangentPlane() const { return tangentPlane_; }
  /// The converter holding the file's reference origin.
  const kelCore::CoordinateConverter& converter() const { return file_.converter; }
  /// The dating of the file's records.
  CSVRecordDates& recordDates() { return file_.dates; }
  /// Raises the latest position time to the time when it is larger.
  void raiseLatestTime(double time);
  double latestTime() const { return file_.latestTime; }
  int classification() const { return file_.classification; }
  const std::string& description() const { return file_.description; }
  /// "<path>, line <n>" of the line being read, for messages.
  std::string linePlace() const;

private:
  friend class CSVFileTestAccess;

  /// Cuts the line at every comma into the vector (n commas give n + 1 tokens; nothing trimmed).
  void csvTokenize_(std::vector<std::string>* tokens, const std::string& line);
  /// Calls `handle` with the tokens of every line of the file, counting lines, until it returns false. False
  /// (after a message naming the file, and the line) when the file cannot be opened or a line is longer than
  /// kelCore::MAX_LINE_LENGTH.
  template <typename Handler>
  bool forEachLine_(const char* path, Handler&& handle);
  /// Sets the scenario's and the converter's reference origin from the stored one.
  void setOrigin_();
  /// Takes the data format (and its origin) that a PKL line of at least 9 tokens names, if any.
  void readDataFormat_(const std::vector<std::string>& tokens);
  /// The handling of one header or legend line of the second pass.
  void readHeaderLine_(const std::vector<std::string>& tokens, GenericDataUD* scenarioData);

  /// What the reader learns from one file, begun afresh by every read so that nothing of a file read
  /// before reaches the next one.
  struct FileState
  {
    int classification = 1;
    std::string description;
    double originLat = -1.0;
    double originLon = -1.0;
    double originAlt = 0.0;
    double latestTime = -1.0;
    /// Before the event collector, which dates its records with it.
    CSVRecordDates dates;
    std::unique_ptr<CSVEvt> csvEvt;
    kelCore::CoordinateConverter converter;
    int dataFormat = 0;
  };

  int tangentPlane_ = 0;
  std::unique_ptr<CSVPos> csvPos_;
  /// After the position parser, so that the event collector goes first.
  FileState file_;
  ScenarioUD* scenario_ = nullptr;
  /// The file and line being read, for messages.
  std::string path_;
  uint64_t lineNumber_ = 0;
  PauseFunction pause_;
};
