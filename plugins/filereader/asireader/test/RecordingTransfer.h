/*
 * Declares a scriptable transfer for tests of the reader, which keeps a text log of the requests
 * it gets and the little state needed to answer queries consistently. A test sets the public
 * fields before the read, such as refused, onCall or tables, and inspects calls or laserHeaders
 * afterwards. The private part is the formatting: record_ picks a shown_ overload for each
 * argument at compile time, with templates for numbers, enums, vectors and writable pointers, and
 * functions in the source file for the records.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "plugins/filereader/asireader/Transfer.h"

namespace AsiReaderTest
{

/// A host table as the recording transfer holds it: its owner, name and column names.
struct HostTable
{
  // Together with the name this is the key that findDataTable searches by.
  uint64_t owner = 0;
  std::string name;
  // The index in this vector is the column id given to callers, so inserting or removing in the
  // middle would change the ids of later columns.
  std::vector<std::string> columns;
};

/**
 * A transfer that records every call as one line, "name(arguments)" with
 * records shown by their telling fields, and answers like a host that
 * accepts everything: the reference year last set, new ids from 101 on, success for every call, the
 * tables it holds (scripted or created), the RCS file last set. Calls named
 * in refused fail as a host that refuses them does.
 */
class RecordingTransfer : public FileReaderPlugin::Transfer
{
public:
  // The year is kept as well as recorded, since getReferenceYear has to return it.
  void setReferenceYear(int year) override;
  int getReferenceYear() override;
  void setClassification(const std::string& text) override;
  void setClassificationColor(PIColor_t color) override;
  void setDescription(const std::string& text) override;
  void setWindSpeed(double speed) override;
  void setWindDirection(double direction) override;
  int loadTerrainConfiguration(const std::string& file) override;
  uint64_t loadGOGFile(const std::string& file, DOVeri::UniqueID_t id) override;
  void loadViewFile(const std::string& file) override;
  void loadMediaFile(const std::string& file) override;
  int loadRangeConfiguration(const std::string& configuration, bool append, const std::string& file) override;
  int loadPrefRuleFile(const std::string& file, std::vector<unsigned int>* ruleIds) override;
  void removeAllPrefRules() override;
  bool runningInLintra() override;
  bool runningInLintra10() override;
  // The methods returning int that take entity data, such as this one, answer 0 for success. The
  // table row, table unit and projector calls answer 1.
  int addCategoryData(DOVeri::UniqueID_t id, const DOVeri::PICategoryDataPoint* point) override;
  int createGenericData(DOVeri::UniqueID_t id, const DOVeri::PIGenericDataPoint* point) override;
  // Calls without a result cannot report failure, so naming them in refused has no effect.
  void setColor(DOVeri::UniqueID_t id, PIColor_t color, double time) override;
  void setStatus(DOVeri::UniqueID_t id, DOVeri::PIVisibilityStatus_t status, double time) override;
  void setTarget(DOVeri::UniqueID_t id, DOVeri::UniqueID_t target, double time) override;
  void setEntityInterpolate(DOVeri::UniqueID_t id, bool value) override;
  void setObjectOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset) override;
  DOVeri::PIPoint getObjectOrientationOffset(DOVeri::UniqueID_t id) override;
  void setObjectOrientationOffset(DOVeri::UniqueID_t id, const DOVeri::PIPoint& offset) override;
  int flushEntityData(DOVeri::UniqueID_t id, DOVeri::FlushType type) override;
  void setAzimuthOffset(DOVeri::UniqueID_t id, double value) override;
  void setElevationOffset(DOVeri::UniqueID_t id, double value) override;
  // The new id goes out through tableId, and the return value only tells whether that was filled
  // in.
  int addDataTable(DOVeri::UniqueID_t id, const std::string& name, const std::vector<std::string>* names, const std::vector<UTILS::VariableType_t>* types, DataTableId_t* tableId) override;
  int setDataTableColumnUnits(DataTableId_t tableId, const std::vector<UTILS::UnitType_t>* units) override;
  int addDataTableRow(DataTableId_t tableId, const DataTableRowT* row) override;
  int findDataTable(DOVeri::UniqueID_t id, const std::string& name, DataTableId_t* tableId) override;
  int getDataTableColumns(DataTableId_t tableId, std::vector<DataColumnId_t>* columns) override;
  int getDataTableColumnName(DataTableId_t tableId, DataColumnId_t column, std::string* name) override;
  int addDataTableColumn(DataTableId_t tableId, DataColumnId_t* column, const std::string& name, UTILS::VariableType_t type, UTILS::UnitType_t unit) override;
  // Creation calls return the new id, and 0 stands for failure, so nextId must not be set to 0.
  DOVeri::UniqueID_t createBeam(DOVeri::UniqueID_t host, const DOVeri::PIBeamHeader* header, const DOVeri::PIBeamPoint* point, bool status) override;
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIBeamHeader* header) override;
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIBeamPoint* point) override;
  int setAntennaInfo(DOVeri::UniqueID_t id, PIORVANE::PIAntennaName_t name, PIORVANE::PIAntennaAlgorithm_t algorithm, PIORVANE::PIAntennaPolarity_t polarity, const std::string& file, double gain, double power, double frequency) override;
  int rfpropSetInputFiles(DOVeri::UniqueID_t id, const std::vector<std::string>* files) override;
  DOVeri::UniqueID_t createCustomRendering(DOVeri::UniqueID_t host, const DOVeri::PICustomRenderingHeader* header) override;
  int getHeader(DOVeri::UniqueID_t id, DOVeri::PICustomRenderingHeader* header) override;
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PICustomRenderingHeader* header) override;
  DOVeri::UniqueID_t createGate(DOVeri::UniqueID_t host, const DOVeri::PIGateHeader* header, const DOVeri::PIGatePoint* point, bool status) override;
  int getHeader(DOVeri::UniqueID_t id, DOVeri::PIGateHeader* header) override;
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIGateHeader* header) override;
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIGatePoint* point) override;
  DOVeri::UniqueID_t createLaser(DOVeri::UniqueID_t host, const DOVeri::PILaserHeader* header, uint64_t originalId) override;
  int addLaserOriDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserPoint* point) override;
  int addLaserMaxRangeDataPoint(DOVeri::UniqueID_t id, double time, double range) override;
  int addLaserWidthDataPoint(DOVeri::UniqueID_t id, double time, int width) override;
  int addLaserOffsetDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILaserOffset* offset) override;
  DOVeri::UniqueID_t createLob(DOVeri::UniqueID_t host, const DOVeri::PILobHeader* header) override;
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PILobPoint* point) override;
  int addLobDrawStyle(DOVeri::UniqueID_t id, const DOVeri::PILobDrawStyle* style) override;
  DOVeri::UniqueID_t createPlatform(const DOVeri::PIPlatformHeader* header, const DOVeri::PIPlatformPoint* point) override;
  int getHeader(DOVeri::UniqueID_t id, DOVeri::PIPlatformHeader* header) override;
  void updateHeader(DOVeri::UniqueID_t id, const DOVeri::PIPlatformHeader* header) override;
  int addDataPoint(DOVeri::UniqueID_t id, const DOVeri::PIPlatformPoint* point) override;
  // Paired with the setter through rcsFiles_, so a reader that checks for an earlier file sees
  // what it set itself.
  std::string getPlatformRCSPatternFileName(DOVeri::UniqueID_t id) override;
  void setPlatformRCSPatternFileName(DOVeri::UniqueID_t id, const std::string& file) override;
  DOVeri::UniqueID_t createProjector(DOVeri::UniqueID_t host, const DOVeri::PIProjectorHeader* header) override;
  int addProjectorFOV(DOVeri::UniqueID_t id, double time, double fov) override;
  int setProjectorRasterFileName(DOVeri::UniqueID_t id, const std::string& file) override;
  void setProjectorInterpolateFov(DOVeri::UniqueID_t id, bool value) override;

  /// The calls in order.
  std::vector<std::string> calls;
  /// The headers of the created lasers, in order.
  std::vector<DOVeri::PILaserHeader> laserHeaders;
  /// Names of the calls that fail.
  std::set<std::string> refused;
  /// Runs with each call's name as the call arrives, when set.
  std::function<void(const std::string& name)> onCall;
  /// Tables by id; scripted by a test or made by addDataTable.
  std::map<int64_t, HostTable> tables;
  // Has a usable value from the start, so a query before any setReferenceYear is answered too.
  int referenceYear = 1970;
  bool lintra = false;
  // One counter for entities and tables, so an id in a recorded call belongs to just one of them.
  // It moves on only when a creation is accepted.
  uint64_t nextId = 101;

private:
  // Builds the line from the arguments in call order. For example record_("setEntityInterpolate",
  // id, value) with 101 and false gives "setEntityInterpolate(101, 0)".
  template <typename... Args>
  void record_(const std::string& name, const Args&... args)
  {
    // The hook runs before the line is stored, on the calling thread: a hook that sleeps delays
    // the call, and one that looks at calls does not find the current one yet.
    if (onCall)
      onCall(name);
    std::string arguments;
    ((arguments += (arguments.empty() ? "" : ", ") + shown_(args)), ...);
    calls.push_back(name + "(" + arguments + ")");
  }
  // Goes by bare name, so it covers every overload and every repetition; a test that wants only
  // one call to fail must change the set in between, for instance from onCall.
  bool refuses_(const std::string& name) const { return refused.count(name) != 0; }

  // Being no template, this overload wins over the number template for strings, which are then
  // taken unchanged and without quotes.
  static std::string shown_(const std::string& text) { return text; }
  static std::string shown_(const char* text) { return text; }
  template <typename Number>
  static std::string shown_(const Number& value)
  {
    std::ostringstream text;
    // The classic locale keeps digit grouping and decimal commas out, so 6001 stays "6001"
    // whatever the global locale is.
    text.imbue(std::locale::classic());
    // Seventeen significant digits tell any two different doubles apart. Whole values still print
    // short, 10.0 as "10", but 0.1 prints as "0.10000000000000001".
    text.precision(17);
    // Scoped enums have no stream output of their own, so enums are written as their number; tests
    // compare with that, as in "system=3".
    if constexpr (std::is_enum_v<Number>)
      text << static_cast<int64_t>(value);
    else
      text << value;
    return text.str();
  }
  static std::string shown_(const DOVeri::PIPoint& point);
  static std::string shown_(const DOVeri::PIPlatformHeader* header);
  static std::string shown_(const DOVeri::PIPlatformPoint* point);
  static std::string shown_(const DOVeri::PIBeamHeader* header);
  static std::string shown_(const DOVeri::PIBeamPoint* point);
  static std::string shown_(const DOVeri::PIGateHeader* header);
  static std::string shown_(const DOVeri::PIGatePoint* point);
  static std::string shown_(const DOVeri::PILaserHeader* header);
  static std::string shown_(const DOVeri::PILaserPoint* point);
  static std::string shown_(const DOVeri::PILaserOffset* offset);
  static std::string shown_(const DOVeri::PILobHeader* header);
  static std::string shown_(const DOVeri::PILobPoint* point);
  static std::string shown_(const DOVeri::PILobDrawStyle* style);
  static std::string shown_(const DOVeri::PIProjectorHeader* header);
  static std::string shown_(const DOVeri::PICustomRenderingHeader* header);
  static std::string shown_(const DOVeri::PICategoryDataPoint* point);
  static std::string shown_(const DOVeri::PIGenericDataPoint* point);
  static std::string shown_(const DataTableRowT* row);
  static std::string shown_(const std::vector<std::string>* texts);
  // Handles vectors of numbers and enums, such as column types or units; for strings the overload
  // above is preferred because it is no template.
  template <typename Element>
  static std::string shown_(const std::vector<Element>* values)
  {
    std::string text;
    for (const Element& value : *values)
      text += (text.empty() ? "" : "|") + shown_(value);
    return "[" + text + "]";
  }
  /// A record the call fills in, shown as it was passed.
  template <typename Record>
  static std::string shown_(Record* record)
  {
    // Adding const leads to the overload that shows the record's fields. Without this step a
    // writable pointer would match the number template better and print as an address. A new
    // record type needs its own overload for a const pointer, since otherwise the cast changes
    // nothing and this template calls itself.
    return shown_(static_cast<const Record*>(record));
  }
  template <typename Element>
  static std::string shown_(std::vector<Element>* values)
  {
    return shown_(static_cast<const std::vector<Element>*>(values));
  }

  // Last file set for each entity id; reading an unknown id adds an empty entry.
  std::map<uint64_t, std::string> rcsFiles_;
};

}
