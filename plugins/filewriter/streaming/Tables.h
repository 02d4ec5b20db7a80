#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataTables.h"
#include "plugins/filewriter/streaming/Entity.h"
#include "utils/datatables/DataTableRow.h"

namespace FileWriterLib
{

/// A custom rendering: written into a file only once one of its data tables has a row for that file.
class CustomRendering : public ChildEntity
{
public:
  CustomRendering(FileFormat& format, unsigned long id, Entity& host);
  /// One of its tables received a row at time while it is not written.
  void dataReceived(double time);
  void createIfPossible(double start, double end) override;
  void close(double start, double end) override;

private:
  /// Whether a recorded row time lies in (start, end].
  bool arePointsInTimeRange_(double start, double end) const;
  /// Forgets the recorded times not after time.
  void trimTimes_(double time);
  void makeCustomRendering_(double start, double end);

  std::set<double> dataTimes_;
};

/**
 * A host data table: its rows are buffered in time order (equal times in order of arrival) and written as a
 * table of the current file. A column added after the table was written continues it in the same file
 * under a new table id and a revised name.
 */
class Table : public ChildEntity
{
public:
  Table(FileFormat& format, unsigned long tableId, unsigned long fileTableId, Entity& host, unsigned long mapIndex,
    const std::string& name);
  void addData(const DataTableRowT& row);
  /// Ends the table's rows up to time under its current id and name; later rows start the new one.
  void newColumn(double time, unsigned long fileTableId, const std::string& name);
  std::string originalTableName() const { return originalTableName_; }
  int revisionNumber() const { return revision_; }
  void increaseRevisionNumber() { ++revision_; }
  void createIfPossible(double start, double end) override;
  void close(double start, double end) override;

private:
  static bool lessThan_(const DataTableRowT& a, const DataTableRowT& b) { return a.time < b.time; }
  bool writePoints_(double start, double end);

  std::deque<DataTableRowT> points_;
  std::vector<uint64_t> columnIds_;
  uint64_t fileTableId_;
  std::string originalTableName_;
  std::string name_;
  int revision_ = 1;
};

}
