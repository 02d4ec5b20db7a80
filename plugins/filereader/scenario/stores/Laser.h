#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/SubDataTable.h"
#include "utils/units/CoordSystemType.h"

/// A packed 32-bit colour word as the scenario model stores it (0xAABBGGRR).
struct OpenGLColor
{
  uint32_t color = 0;
};

/// One laser of the file reader's scenario model: its header (name, id, host name, original id,
/// coordinate system, reference position, az/el body flag) and its time series (on/off, orientation,
/// maximum range, width, colour, position offset), all in one data table "Laser Data" whose ten columns
/// a new laser numbers 0 to 9: "on", "ori1", "ori2", "ori3", "maxRange", "color", "width", "posX",
/// "posY", "posZ". Every add operation stores one row at once; `update` moves the readable state (the
/// latest value of every column at or before the time) to a time. Orientation is held in radians, range
/// and offsets in metres. The header also has a byte form: the name and host name as bytes plus one
/// zero byte, integers and doubles big-endian.
class Laser
{
public:
  /// A column id the laser does not have.
  static constexpr uint64_t NO_COLUMN = static_cast<uint64_t>(-1);

  Laser(const std::string& name, const uint64_t& id);
  Laser(const Laser&) = delete;
  Laser& operator=(const Laser&) = delete;

protected:
  /// Writes the header into `buffer` (exactly its bytes), or only counts them into `size`; true.
  virtual bool getDataBufferFromLaserHeader_(std::vector<unsigned char>& buffer, uint64_t& size,
    const bool& countOnly) const;

public:
  /// Deletes the table and the pending cells.
  virtual ~Laser();

  /// Copies the other laser's header (not its id), a deep copy of its table and its pending row.
  virtual void setAll(const Laser& other);

  virtual uint64_t getLaserID() const { return laserId_; }
  virtual std::string getLaserName() const { return laserName_; }
  virtual void setLaserName(std::string name) { laserName_ = std::move(name); }
  virtual void setHostName(const std::string& name) { hostName_ = name; }
  virtual std::string getHostName() const { return hostName_; }
  virtual void setOriginalID(const uint64_t& id) { originalId_ = id; }
  virtual uint64_t getOriginalID() const { return originalId_; }
  virtual void setCoordSystem(const UTILS::ECoordSystemType& system) { coordSystem_ = system; }
  virtual UTILS::ECoordSystemType getCoordSystem() const { return coordSystem_; }
  /// Copies three values: latitude, longitude (radians) and altitude (metres).
  virtual void setRefLLA(const double* lla);
  /// The laser's own three reference values.
  virtual const double* getRefLLA() const { return refLLA_; }
  virtual void setAzElBodyFlag(const bool& flag) { azElBody_ = flag; }
  virtual bool getAzElBodyFlag() const { return azElBody_; }

  virtual void addOnOffDataPoint(const double& time, const bool& on);
  virtual bool getOnOffAtOrBeforeMostRecentUpdate(bool& on) const;
  virtual void addPositionOffsetDataPoint(const double& time, const double& x, const double& y, const double& z);
  virtual bool getPositionOffsetAtOrBeforeMostRecentUpdate(double& x, double& y, double& z) const;
  virtual void addOriDataPoint(const double& time, const double& ori1, const double& ori2, const double& ori3);
  virtual bool getOriAtOrBeforeMostRecentUpdate(double& ori1, double& ori2, double& ori3) const;
  /// The orientation interpolated (as angles) at the time; true when all three columns answered.
  virtual bool getOriInterpolated(const double& time, double& ori1, double& ori2, double& ori3) const;
  virtual void addMaxRangeDataPoint(const double& time, const double& range);
  virtual bool getMaxRangeAtOrBeforeMostRecentUpdate(double& range) const;
  virtual void addWidthDataPoint(const double& time, const int32_t& width);
  virtual bool getWidthAtOrBeforeMostRecentUpdate(int32_t& width) const;
  virtual void addColorDataPoint(const double& time, const OpenGLColor& color);
  virtual bool getColorAtOrBeforeMostRecentUpdate(OpenGLColor& color) const;

  /// Commits the pending row and updates the table's current state to the time, with data limiting.
  virtual void update(const double& time);
  /// Keeps only the latest on/off, offset, range, width and colour, as one row at time -1.
  virtual void flush();
  /// Removes every row of the table; the columns stay.
  virtual void clear();

  /// The header bytes in `buffer` and their count in `size`; true.
  virtual bool getDataBufferFromLaserHeader(std::vector<unsigned char>& buffer, uint64_t& size) const;

  /// Looks the ten column names up in the table; a name not found keeps its id.
  void discernColumnIds();
  /// The number of header bytes; true.
  bool getDataBufferFromLaserHeaderNumBytes(uint64_t& size) const;
  /// The number of rows that carry an orientation point.
  int32_t getNumberMotion() const;

  /// The laser's data table (null only after setAll from a laser without one).
  const DataTable* dataTable() const { return table_.get(); }

  /// Column ids of the table, NO_COLUMN when the laser has no such column.
  uint64_t ori1ColumnId = NO_COLUMN;
  uint64_t ori2ColumnId = NO_COLUMN;
  uint64_t ori3ColumnId = NO_COLUMN;
  uint64_t onColumnId = NO_COLUMN;
  uint64_t maxRangeColumnId = NO_COLUMN;
  uint64_t widthColumnId = NO_COLUMN;
  uint64_t colorColumnId = NO_COLUMN;
  uint64_t posXColumnId = NO_COLUMN;
  uint64_t posYColumnId = NO_COLUMN;
  uint64_t posZColumnId = NO_COLUMN;

private:
  /// Files a cell for the column in the pending row, first committing a row of another time.
  template <class T>
  void setPendingCell_(const double& time, uint64_t columnId, const T& value);
  /// Adds the pending row to the table when it holds cells, then empties it (its time stays).
  void checkForNeededRowAddition_();
  /// The current-state cell of the column, or null.
  const DataTableCell* currentCell_(uint64_t columnId) const;
  /// Reads three columns in order, stopping at the first that fails.
  bool getThree_(uint64_t first, uint64_t second, uint64_t third, double& a, double& b, double& c) const;

  uint64_t laserId_;
  std::string laserName_;
  std::string hostName_;
  uint64_t originalId_;
  UTILS::ECoordSystemType coordSystem_ = UTILS::CS_LLA;
  double refLLA_[3] = {0.0, 0.0, 0.0};
  bool azElBody_ = false;
  std::unique_ptr<DataTable> table_;
  DataTableRowT pending_;
  SubDataTable::AngleInterpolate angleInterpolator_;
};

/// Reads a header written by getDataBufferFromLaserHeader; false for a null buffer. The buffer must hold
/// a whole header: its length is not known here.
bool getLaserHeaderFromDataBuffer(const unsigned char* buffer, std::string& name, uint64_t& id,
  std::string& hostName, uint64_t& originalId, UTILS::ECoordSystemType& system, double* refLLA, bool& azElBody);
