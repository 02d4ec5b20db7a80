/*
 * Turns calls on the file format into text that a test can compare. A recording override passes a
 * kind word and selected arguments to record(), which joins them with spaces and appends the line
 * to lines_; take() hands the lines over and starts afresh. No file is touched. The scenario time
 * is a plain value that setScenarioTime() stores and scenarioTime() and keptThrough() return, so a
 * test moves time on by setting it.
 */
#pragma once
// A file format that records every write as one line of text, for tests that follow what the streaming
// model writes and in which order.

#include <sstream>
#include <string>
#include <vector>
#include "plugins/filewriter/format/FileFormat.h"
#include "utils/datatables/DataTableRow.h"

namespace FileWriterTest
{

// The kind words and the choice and order of the values are what the tests' expected lines spell
// out, so changing a record() call breaks the tests that compare that kind of line. Arguments left
// out of a line cannot be checked through it.
class RecordingFormat : public FileWriterLib::FileFormat
{
public:
  /// The lines written so far, emptied.
  std::vector<std::string> take()
  {
    std::vector<std::string> taken;
    // Swapping with a new vector leaves lines_ surely empty, which a move alone would not promise.
    taken.swap(lines_);
    return taken;
  }

  // The comma runs record(), which returns nothing, and then yields 0 as the result.
  int openFile(const std::string& fileName, double) override { return record("open", fileName), 0; }
  int closeFile(double) override { return record("close"), 0; }
  // Leaves no line, so comments do not show up in what a test expects.
  int addComment(const std::string&) override { return 0; }
  int addScenarioIdentifier(const std::string&) override { return 0; }
  double scenarioTime() const override { return time_; }
  void setScenarioTime(double time) override { time_ = time; }
  void flushWhenDue() override {}
  void flushNow() override {}
  void writeScenarioHeader(int version) override { record("scenario", version); }
  void getMediaFiles(std::vector<std::string>&) const override {}
  std::string viewFilename() const override { return ""; }
  std::string ruleFilename() const override { return ""; }
  void getFilenames(std::vector<std::string>&) const override {}
  void writePlatformHeader(uint64_t id, const DOVeri::PICoordReferenceFrame&) override { record("platform", id); }
  void writeAttachedGOG(uint64_t id) override { record("overlay", id); }
  void writePlatformPoint(uint64_t id, const DOVeri::PIPlatformPoint& point) override
  {
    // Only the time is kept, so a test tells points apart by time and not by position.
    record("point", id, point.time);
  }
  void writeBeamHeader(uint64_t hostId, uint64_t id) override { record("beam", hostId, id); }
  void writeBeamData(uint64_t id, const DOVeri::PIBeamPoint& point) override
  {
    record("beamData", id, point.time, point.azimuth);
  }
  void writeGateHeader(uint64_t beamId, uint64_t id) override { record("gate", beamId, id); }
  void writeGateData(uint64_t id, DOVeri::PIGatePoint point, double horizontal, double vertical) override
  {
    record("gateData", id, point.time, horizontal, vertical);
  }
  void writeLaserHeader(uint64_t hostId, uint64_t id) override { record("laser", hostId, id); }
  void writeLaserData(uint64_t id, const DOVeri::PILaserPoint& point) override { record("laserData", id, point.time); }
  void writeLaserMaxRange(uint64_t id, double time, double range) override { record("maxRange", id, time, range); }
  void writeLaserWidth(uint64_t id, double time, int width) override { record("width", id, time, width); }
  void writeLaserOffset(uint64_t id, DOVeri::PILaserOffset offset) override { record("offset", id, offset.time); }
  void writeLobHeader(uint64_t hostId, uint64_t id) override { record("lob", hostId, id); }
  void writeLobData(uint64_t id, const DOVeri::PILobPoint& point) override { record("lobData", id, point.time); }
  void writeLobDrawStyle(uint64_t id, const DOVeri::PILobDrawStyle& style) override
  {
    record("drawStyle", id, style.time, style.pixelWidth);
  }
  void writeTableInitialization(uint64_t ownerId, uint64_t, uint64_t fileTableId, const std::string& name,
    std::vector<uint64_t>& columnIds) override
  {
    // A table named "empty" has no column to write.
    columnIds.clear();
    // One id is enough to make the list non-empty, whatever columns the table has.
    if (name != "empty")
      columnIds.push_back(1);
    // Recorded even when no column was found, so each new try at an "empty" table shows as another
    // line.
    record("table", ownerId, fileTableId, name);
  }
  void writeTableData(uint64_t fileTableId, const std::vector<uint64_t>&, const DataTableRowT& row) override
  {
    // The cells are not recorded: two rows at time 5 in table 1 both read "row 1 5".
    record("row", fileTableId, row.time);
  }
  void writeProjectorInitialization(uint64_t hostId, uint64_t id, const std::string& name, const std::string& raster,
    bool) override
  {
    record("projector", hostId, id, name, raster);
  }
  void writeProjectorData(uint64_t id, double time, double fov) override { record("fov", id, time, fov); }
  void writeProjectorOnOff(uint64_t id, double time, bool on) override { record("projectorOn", id, time, on); }
  void writeCustomRenderingHeader(uint64_t hostId, uint64_t id) override { record("custom", hostId, id); }
  void writeCategoryData(uint64_t id, const DOVeri::PICategoryDataPoint& point) override
  {
    record("category", id, point.time, point.category, point.value);
  }
  void writeGenericData(uint64_t id, const DOVeri::PIGenericDataPoint& point) override
  {
    // In EntityTest the last number is a length and not an end time: a datum from 10 to 20 reads
    // "generic 0 10 10 tag".
    record("generic", id, point.time, point.expireTime, point.tag);
  }
  void writeColor(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, uint32_t color) override
  {
    // The cast prints the type as a number, whatever kind of enum it is.
    record("color", static_cast<int>(type), id, time, color);
  }
  void writeState(DOVeri::PIScenarioObjectType_t type, uint64_t id, double time, bool on) override
  {
    record("state", static_cast<int>(type), id, time, on);
  }
  void writeTarget(uint64_t beamId, double time, uint64_t targetId) override
  {
    record("target", beamId, time, targetId);
  }
  std::string incompleteFilename() const override { return {}; }
  std::string replaceFailure() const override { return {}; }
  // With this and the two empty names above, no write ever appears to fail, so a test on this
  // format does not reach handling of failures.
  bool writeFailed() const override { return false; }
  double keptThrough() const override { return time_; }

private:
  template <typename... Values>
  void record(const char* what, const Values&... values)
  {
    // Default stream formatting applies: a bool prints as 1 or 0, and a double with six
    // significant digits, so a time of 19.999998 reads "20". Times that close can be told apart
    // only by the number of lines.
    std::ostringstream line;
    line << what;
    ((line << ' ' << values), ...);
    lines_.push_back(line.str());
  }

  std::vector<std::string> lines_;
  // Starts before time 0, so a test that needs later data to be due sets the time first.
  double time_ = -1.0;
};

}
