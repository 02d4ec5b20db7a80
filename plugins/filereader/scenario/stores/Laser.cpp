/*
 * Keeps a laser's time series as rows of one data table and turns its header into bytes and back.
 * Each add operation gathers its cells in the shared pending row and commits that row before
 * returning. The getters for the most recent update read the table's current state, which update
 * moves to a time, so update has to run before they are read; interpolation instead asks the table
 * with its own time. One list of columns drives both the numbering in the constructor and the
 * lookup by name after a table has been copied. The header bytes carry no field tags, so writer
 * and reader must agree on order and number types.
 */
#include "plugins/filereader/scenario/stores/Laser.h"

#include <cstring>

#include "plugins/filereader/scenario/stores/CounterFunctor.h"
#include "plugins/filereader/scenario/stores/HeaderBufferField.h"
#include "utils/datatables/DataTableCellTyped.h"

namespace
{

// The laser's column names, private to the laser: its table is found again by them.
constexpr char KEYWORD_LASER_ON[] = "on";
constexpr char KEYWORD_LASER_ORI1[] = "ori1";
constexpr char KEYWORD_LASER_ORI2[] = "ori2";
constexpr char KEYWORD_LASER_ORI3[] = "ori3";
constexpr char KEYWORD_LASER_MAXRANGE[] = "maxRange";
constexpr char KEYWORD_LASER_COLOR[] = "color";
constexpr char KEYWORD_LASER_WIDTH[] = "width";
constexpr char KEYWORD_LASER_POSX[] = "posX";
constexpr char KEYWORD_LASER_POSY[] = "posY";
constexpr char KEYWORD_LASER_POSZ[] = "posZ";

/// The column id field of each column name, in the order the columns are added.
struct ColumnSpec
{
  const char* name;
  // A pointer to member lets one loop fill a different id field for each column. The fields have
  // to be public for this, as the list lives outside the class.
  uint64_t Laser::*columnId;
  UTILS::VariableType_t type;
  UTILS::UnitType_t unit;
};

// The order of the entries decides the ids in a new table: an entry put before "ori1" would take
// id 1 and push "ori1" to 2. The types have to fit what the getters read back.
constexpr ColumnSpec COLUMNS[] = {
  {KEYWORD_LASER_ON, &Laser::onColumnId, UTILS::VT_UINT8, UTILS::CU_UNKNOWN},
  {KEYWORD_LASER_ORI1, &Laser::ori1ColumnId, UTILS::VT_FLOAT64, UTILS::CU_RADIANS},
  {KEYWORD_LASER_ORI2, &Laser::ori2ColumnId, UTILS::VT_FLOAT64, UTILS::CU_RADIANS},
  {KEYWORD_LASER_ORI3, &Laser::ori3ColumnId, UTILS::VT_FLOAT64, UTILS::CU_RADIANS},
  {KEYWORD_LASER_MAXRANGE, &Laser::maxRangeColumnId, UTILS::VT_FLOAT64, UTILS::CU_METERS},
  {KEYWORD_LASER_COLOR, &Laser::colorColumnId, UTILS::VT_UINT32, UTILS::CU_UNKNOWN},
  {KEYWORD_LASER_WIDTH, &Laser::widthColumnId, UTILS::VT_FLOAT64, UTILS::CU_UNKNOWN},
  {KEYWORD_LASER_POSX, &Laser::posXColumnId, UTILS::VT_FLOAT64, UTILS::CU_METERS},
  {KEYWORD_LASER_POSY, &Laser::posYColumnId, UTILS::VT_FLOAT64, UTILS::CU_METERS},
  {KEYWORD_LASER_POSZ, &Laser::posZColumnId, UTILS::VT_FLOAT64, UTILS::CU_METERS},
};

/// Reads one number field at `offset` and moves past it.
template <class T>
T readNumber(const unsigned char* buffer, size_t& offset)
{
  // The cell does the conversion from big-endian bytes. T must be the type the writer used,
  // because sizeof(T) decides both how much is read and where the next field starts.
  DataTableCellTyped<T> cell;
  cell.getValueFromBinaryFormat(buffer + offset, sizeof(T));
  offset += sizeof(T);
  // Value-initialised, so that a defined zero exists before the cell is asked for its value.
  T value{};
  cell.getValue(value);
  return value;
}

/// Reads a text up to its zero byte at `offset` and moves past the zero byte.
std::string readText(const unsigned char* buffer, size_t& offset)
{
  // There is no length check: a zero byte must follow within the buffer. For "ab" the length is 2
  // and the offset moves by 3; an empty text still moves it by 1.
  const char* text = reinterpret_cast<const char*>(buffer + offset);
  const size_t length = std::strlen(text);
  offset += length + 1;
  return std::string(text, length);
}

}

Laser::Laser(const std::string& name, const uint64_t& id)
  : laserId_(id), laserName_(name), originalId_(id), table_(std::make_unique<DataTable>(0, "Laser Data", 0, 1))
{
  // Runs after the table exists, adding the columns in list order and filing each id in its own
  // field. A column the table refuses leaves its field at NO_COLUMN, which the getters answer with
  // false.
  for (const ColumnSpec& column : COLUMNS)
  {
    // A local of the table's own id type is needed, since uint64_t is a different type from
    // unsigned long on some platforms and could not be bound to the output parameter.
    unsigned long columnId = NO_COLUMN;
    if (table_->addColumn(column.name, column.type, columnId) == DT_SUCCESS)
      this->*column.columnId = columnId;
    if (column.unit != UTILS::CU_UNKNOWN)
      table_->setColumnUnitType(columnId, column.unit);
  }
}

Laser::~Laser() = default;

void Laser::setRefLLA(const double* lla)
{
  for (int i = 0; i < 3; ++i)
    refLLA_[i] = lla[i];
}

// Defined here and not in the header because only the add operations below instantiate it. Cells
// of equal time share one row; a cell of another time first commits what is pending. For an offset
// at 3.0 after a point at 2.0, the x cell sets the pending time to 3.0, and y and z then join the
// same row.
template <class T>
void Laser::setPendingCell_(const double& time, uint64_t columnId, const T& value)
{
  if (table_ == nullptr)
    return;
  if (!(pending_.time == time))
  {
    checkForNeededRowAddition_();
    pending_.time = time;
  }
  pending_.addCell(columnId, new DataTableCellTyped<T>(value));
}

void Laser::checkForNeededRowAddition_()
{
  // Without the check for cells, every update with nothing pending would add a row without values.
  if (table_ == nullptr || pending_.cells.empty())
    return;
  table_->addRow(&pending_);
  // The row object is reused, so it has to be emptied here; otherwise the next commit would hand
  // over the same cells again.
  pending_.clear();
}

void Laser::addOnOffDataPoint(const double& time, const bool& on)
{
  // Stored as an unsigned char of 0 or 1 to fit the VT_UINT8 column and the type the on/off getter
  // reads.
  setPendingCell_(time, onColumnId, static_cast<unsigned char>(on ? 1 : 0));
  checkForNeededRowAddition_();
}

void Laser::addPositionOffsetDataPoint(const double& time, const double& x, const double& y, const double& z)
{
  // All three cells are filed before the commit, so one offset point is one row. Committing
  // between them would split it into three.
  setPendingCell_(time, posXColumnId, x);
  setPendingCell_(time, posYColumnId, y);
  setPendingCell_(time, posZColumnId, z);
  checkForNeededRowAddition_();
}

void Laser::addOriDataPoint(const double& time, const double& ori1, const double& ori2, const double& ori3)
{
  setPendingCell_(time, ori1ColumnId, ori1);
  setPendingCell_(time, ori2ColumnId, ori2);
  setPendingCell_(time, ori3ColumnId, ori3);
  checkForNeededRowAddition_();
}

void Laser::addMaxRangeDataPoint(const double& time, const double& range)
{
  setPendingCell_(time, maxRangeColumnId, range);
  checkForNeededRowAddition_();
}

void Laser::addWidthDataPoint(const double& time, const int32_t& width)
{
  setPendingCell_(time, widthColumnId, static_cast<int>(width));
  checkForNeededRowAddition_();
}

void Laser::addColorDataPoint(const double& time, const OpenGLColor& color)
{
  setPendingCell_(time, colorColumnId, static_cast<unsigned int>(color.color));
  checkForNeededRowAddition_();
}

// The pointer refers to a cell of the table's state. The getters copy the value out at once and
// keep no pointer, which matters because update and clear change that table.
const DataTableCell* Laser::currentCell_(uint64_t columnId) const
{
  if (table_ == nullptr || columnId == NO_COLUMN)
    return nullptr;
  return table_->currentState().cellOf(columnId);
}

bool Laser::getOnOffAtOrBeforeMostRecentUpdate(bool& on) const
{
  // The output is false on failure too, unlike the width and colour getters, which leave theirs
  // untouched.
  on = false;
  const DataTableCell* cell = currentCell_(onColumnId);
  if (cell == nullptr)
    return false;
  unsigned char value = 0;
  const bool read = cell->getValue(value) == DT_SUCCESS;
  on = value != 0;
  return read;
}

// Outputs are written as the loop goes: if the third column fails, a and b may already hold new
// values, so callers must use them only when the result is true.
bool Laser::getThree_(uint64_t first, uint64_t second, uint64_t third, double& a, double& b, double& c) const
{
  const uint64_t columns[] = {first, second, third};
  double* outputs[] = {&a, &b, &c};
  for (int i = 0; i < 3; ++i)
  {
    const DataTableCell* cell = currentCell_(columns[i]);
    if (cell == nullptr || cell->getValue(*outputs[i]) != DT_SUCCESS)
      return false;
  }
  return true;
}

bool Laser::getPositionOffsetAtOrBeforeMostRecentUpdate(double& x, double& y, double& z) const
{
  return getThree_(posXColumnId, posYColumnId, posZColumnId, x, y, z);
}

bool Laser::getOriAtOrBeforeMostRecentUpdate(double& ori1, double& ori2, double& ori3) const
{
  return getThree_(ori1ColumnId, ori2ColumnId, ori3ColumnId, ori1, ori2, ori3);
}

// Works on the table's rows and not on its current state, so it needs no earlier update to the
// time. As in getThree_, a failure can leave the first angles already overwritten.
bool Laser::getOriInterpolated(const double& time, double& ori1, double& ori2, double& ori3) const
{
  const uint64_t columns[] = {ori1ColumnId, ori2ColumnId, ori3ColumnId};
  double* outputs[] = {&ori1, &ori2, &ori3};
  for (int i = 0; i < 3; ++i)
  {
    if (table_ == nullptr || columns[i] == NO_COLUMN ||
        table_->getCellValueInterpolated(columns[i], time, *outputs[i], &angleInterpolator_) != DT_SUCCESS)
      return false;
  }
  return true;
}

bool Laser::getMaxRangeAtOrBeforeMostRecentUpdate(double& range) const
{
  const DataTableCell* cell = currentCell_(maxRangeColumnId);
  return cell != nullptr && cell->getValue(range) == DT_SUCCESS;
}

bool Laser::getWidthAtOrBeforeMostRecentUpdate(int32_t& width) const
{
  const DataTableCell* cell = currentCell_(widthColumnId);
  int value = 0;
  if (cell == nullptr || cell->getValue(value) != DT_SUCCESS)
    return false;
  // Written only after a successful read, so a caller's default survives a missing width.
  width = value;
  return true;
}

bool Laser::getColorAtOrBeforeMostRecentUpdate(OpenGLColor& color) const
{
  const DataTableCell* cell = currentCell_(colorColumnId);
  unsigned int value = 0;
  if (cell == nullptr || cell->getValue(value) != DT_SUCCESS)
    return false;
  color.color = value;
  return true;
}

void Laser::update(const double& time)
{
  // The pending row goes in first so that its values can take part in the state computed next.
  checkForNeededRowAddition_();
  if (table_ != nullptr)
    table_->update(time, true);
}

// With on at time 2 and a range of 100 at time 5, the state is moved to 5, both values are read,
// the rows are removed, and both are added again at -1. Orientation is not read here and so does
// not survive. An empty table is left as it is.
void Laser::flush()
{
  if (table_ == nullptr)
    return;
  checkForNeededRowAddition_();
  double greatest = 0.0;
  if (table_->empty() || table_->getGreatestTime(greatest) != DT_SUCCESS)
    return;
  // Moves the state to the last row's time, so that the getters below see the latest value of each
  // column whatever time was shown before.
  update(greatest);

  bool on = false;
  double x = 0.0, y = 0.0, z = 0.0, range = 0.0;
  int32_t width = 0;
  OpenGLColor color;
  const bool hasOn = getOnOffAtOrBeforeMostRecentUpdate(on);
  const bool hasOffset = getPositionOffsetAtOrBeforeMostRecentUpdate(x, y, z);
  const bool hasRange = getMaxRangeAtOrBeforeMostRecentUpdate(range);
  const bool hasWidth = getWidthAtOrBeforeMostRecentUpdate(width);
  const bool hasColor = getColorAtOrBeforeMostRecentUpdate(color);
  // Must come after the reads above: they copied the values into locals, and the rows are gone
  // from here on.
  clear();

  const double kept = -1.0;
  // A value that was never set is not added, so no made-up default enters the table. The offset is
  // kept only when all three of its columns were read.
  if (hasOn)
    addOnOffDataPoint(kept, on);
  if (hasOffset)
    addPositionOffsetDataPoint(kept, x, y, z);
  if (hasRange)
    addMaxRangeDataPoint(kept, range);
  if (hasWidth)
    addWidthDataPoint(kept, width);
  if (hasColor)
    addColorDataPoint(kept, color);
}

void Laser::clear()
{
  if (table_ != nullptr)
    table_->flush();
}

void Laser::setAll(const Laser& other)
{
  setLaserName(other.getLaserName());
  setHostName(other.getHostName());
  setCoordSystem(other.getCoordSystem());
  setRefLLA(other.getRefLLA());
  setAzElBodyFlag(other.getAzElBodyFlag());
  setOriginalID(other.getOriginalID());

  // The copy is made before the own table goes, so that a laser given itself keeps its data.
  std::unique_ptr<DataTable> copy =
    other.table_ != nullptr ? std::make_unique<DataTable>(*other.table_, true) : nullptr;
  table_ = std::move(copy);
  // The ids held so far belong to the replaced table, and the copied one may number its columns
  // differently, so they are looked up again by name.
  discernColumnIds();

  // For a laser given itself the clear below would empty the very cells the loop is to copy.
  if (&other == this)
    return;
  pending_.clear();
  pending_.time = other.pending_.time;
  for (const auto& entry : other.pending_.cells)
    if (entry.second != nullptr)
      pending_.addCell(entry.first, entry.second->createCopy());
}

void Laser::discernColumnIds()
{
  if (table_ == nullptr)
    return;
  for (const ColumnSpec& column : COLUMNS)
  {
    unsigned long columnId = 0;
    if (table_->getColumnId(column.name, columnId) == DT_SUCCESS)
      this->*column.columnId = columnId;
  }
}

int32_t Laser::getNumberMotion() const
{
  if (table_ == nullptr)
    return 0;
  // Counting "ori1" alone is enough, because addOriDataPoint puts all three angles in one row.
  CounterFunctor counter(ori1ColumnId);
  table_->forEachRow(-1.0, -1.0, &counter);
  return counter.count();
}

// Counting and writing share this one sequence of fields, so the size announced cannot drift from
// the bytes written. A new field has to go into getLaserHeaderFromDataBuffer at the same place.
bool Laser::getDataBufferFromLaserHeader_(std::vector<unsigned char>& buffer, uint64_t& size,
  const bool& countOnly) const
{
  size = 0;
  using headerBuffer::writeField;
  std::vector<unsigned char>* out = countOnly ? nullptr : &buffer;
  writeField(laserName_, out, size);
  // The cast fixes the cell type to the one the reader names; the ids therefore take the
  // platform's size of unsigned long.
  writeField(static_cast<unsigned long>(laserId_), out, size);
  writeField(hostName_, out, size);
  writeField(static_cast<unsigned long>(originalId_), out, size);
  writeField(static_cast<int>(coordSystem_), out, size);
  for (double value : refLLA_)
    writeField(value, out, size);
  writeField(static_cast<unsigned char>(azElBody_ ? 1 : 0), out, size);
  return true;
}

bool Laser::getDataBufferFromLaserHeader(std::vector<unsigned char>& buffer, uint64_t& size) const
{
  return getDataBufferFromLaserHeader_(buffer, size, false);
}

bool Laser::getDataBufferFromLaserHeaderNumBytes(uint64_t& size) const
{
  std::vector<unsigned char> scratch;
  return getDataBufferFromLaserHeader_(scratch, size, true);
}

bool getLaserHeaderFromDataBuffer(const unsigned char* buffer, std::string& name, uint64_t& id,
  std::string& hostName, uint64_t& originalId, UTILS::ECoordSystemType& system, double* refLLA, bool& azElBody)
{
  if (buffer == nullptr)
    return false;
  // With the name "L1", an empty host name and an 8-byte unsigned long, the offset goes 0, 3, 11,
  // 12, 20, 24 and, after three doubles, 48. The flag is byte 48, which makes 49 bytes in all.
  size_t offset = 0;
  name = readText(buffer, offset);
  id = readNumber<unsigned long>(buffer, offset);
  hostName = readText(buffer, offset);
  originalId = readNumber<unsigned long>(buffer, offset);
  system = static_cast<UTILS::ECoordSystemType>(readNumber<int>(buffer, offset));
  for (int i = 0; i < 3; ++i)
    refLLA[i] = readNumber<double>(buffer, offset);
  azElBody = buffer[offset] != 0;
  return true;
}
