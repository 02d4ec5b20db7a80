/*
 * Keeps a projector's names together with two time series, field of view and on/off, each in a
 * table of one column, and turns the names into a byte header and back. Points are added with
 * their own times, update() brings both tables to a time, and the two value getters then read each
 * table's current state, so they take no time themselves. The header writer and the free reading
 * function at the end share one field order and must change together. The rendering and
 * notification methods do nothing or return fixed values.
 */
#include "plugins/filereader/scenario/Projector.h"

#include <cstring>
#include "plugins/filereader/scenario/stores/HeaderBufferField.h"
#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

namespace
{

/// Both series sit in the first column of their table.
constexpr unsigned long VALUE_COLUMN = 0;

/// The header's reserved word between the selectable name and the raster file name.
constexpr uint32_t RESERVED_WORD = 1;

/// Reads a text up to its zero byte at `offset` and moves past the zero byte; false when the
/// `size` bytes hold no zero byte from `offset` on.
bool readText(const unsigned char* buffer, uint64_t size, uint64_t& offset, std::string& text)
{
  // The caller's skip over the reserved word can leave the offset beyond the size; without this
  // test the unsigned subtraction below would wrap to a huge search length.
  if (offset >= size)
    return false;
  const void* zero = std::memchr(buffer + offset, 0, size - offset);
  if (!zero)
    return false;
  const uint64_t length = static_cast<const unsigned char*>(zero) - (buffer + offset);
  text.assign(reinterpret_cast<const char*>(buffer + offset), length);
  // For "abc" at offset 0 the length is 3 and the next field starts at 4; an empty text still
  // advances by 1.
  offset += length + 1;
  return true;
}

std::unique_ptr<DataTable> makeTable(uint64_t id, const char* name, UTILS::VariableType_t type)
{
  auto table = std::make_unique<DataTable>(id, name, static_cast<long>(id), 1);
  unsigned long column = 0;
  table->addColumn(name, type, column, UTILS::CU_UNKNOWN);
  return table;
}

// T has to match the column type given to makeTable: double for the FLOAT64 table, unsigned char
// for the UINT8 one. Without a table the point is dropped silently.
template <class T>
void addPoint(DataTable* table, double time, const T& value)
{
  if (!table)
    return;
  DataTableRowT row;
  row.time = time;
  row.addCell(VALUE_COLUMN, new DataTableCellTyped<T>(value));
  table->addRow(&row);
}

// A null source gives null, which is why the methods using the tables test for it first.
std::unique_ptr<DataTable> copyOf(const DataTable* table)
{
  return table ? std::make_unique<DataTable>(*table, true) : nullptr;
}

}

Projector::Projector(const std::string& name, const uint64_t& id)
  : id_(id),
    name_(name),
    fovTable_(makeTable(id, "FOV", UTILS::VT_FLOAT64)),
    onOffTable_(makeTable(id, "ON", UTILS::VT_UINT8))
{
}

Projector::~Projector() = default;

// Takes over everything but the id, which stays this projector's own. Points already held here are
// lost, because both tables are replaced.
void Projector::setAll(const Projector& other)
{
  name_ = other.getProjectorName();
  selectableName_ = other.getSelectableName();
  rasterFileName_ = other.getRasterFileName();
  rasterName_ = other.getRasterName();
  rasterBlobExpression_ = other.getRasterBlobExpression();
  rasterURL_ = other.getRasterURL();
  rasterDeviceID_ = other.getRasterDeviceID();
  copyFovDataTable(other);
  copyOnOffDataTable(other);
}

void Projector::update(const double& time)
{
  for (DataTable* table : {fovTable_.get(), onOffTable_.get()})
    if (table)
      table->update(time, true);
}

void Projector::flush()
{
  for (DataTable* table : {fovTable_.get(), onOffTable_.get()})
    if (table)
      table->flush();
}

void Projector::addFovDataPoint(const double& time, const double& fov)
{
  addPoint(fovTable_.get(), time, fov);
}

bool Projector::getFovValueAtOrBeforeMostRecentUpdate(double& fov) const
{
  if (!fovTable_)
    return false;
  const DataTableRowT& current = fovTable_->currentState();
  // Cells pair a column number with a cell pointer. A row with no cells, another column first or a
  // null cell counts as having no value, and fov keeps what the caller put in it.
  if (current.cells.empty() || current.cells.front().first != VALUE_COLUMN || !current.cells.front().second)
    return false;
  return current.cells.front().second->getValue(fov) == 0;
}

void Projector::copyFovDataTable(const Projector& other)
{
  fovTable_ = copyOf(other.fovTable_.get());
}

void Projector::addOnOffDataPoint(const double& time, const bool& on)
{
  // The flag is stored as 1 or 0 in an unsigned char to fit the UINT8 column; the getter reads any
  // nonzero value as on.
  addPoint(onOffTable_.get(), time, static_cast<unsigned char>(on ? 1 : 0));
}

bool Projector::getOnOffValueAtOrBeforeMostRecentUpdate(bool& on) const
{
  if (!onOffTable_)
    return false;
  // Cleared before the read, so a failed read leaves false; without a table the caller's value is
  // untouched.
  on = false;
  unsigned char value = 0;
  const int code = onOffTable_->currentState().getCell(VALUE_COLUMN, value);
  if (code != 0)
    return false;
  on = value != 0;
  return true;
}

void Projector::copyOnOffDataTable(const Projector& other)
{
  onOffTable_ = copyOf(other.onOffTable_.get());
}

bool Projector::getDataBufferFromProjectorHeader_(std::vector<unsigned char>& buffer, uint64_t& size,
  const bool& countOnly) const
{
  using headerBuffer::writeField;
  size = 0;
  // Counting and writing run through the same field list, so the size reported cannot drift from
  // the fields written; a null output pointer selects counting.
  std::vector<unsigned char>* out = countOnly ? nullptr : &buffer;
  writeField(getProjectorName(), out, size);
  writeField(getSelectableName(), out, size);
  writeField(RESERVED_WORD, out, size);
  writeField(getRasterFileName(), out, size);
  return true;
}

bool Projector::getDataBufferFromProjectorHeader(std::vector<unsigned char>& buffer, uint64_t& size) const
{
  return getDataBufferFromProjectorHeader_(buffer, size, false);
}

bool Projector::getDataBufferFromProjectorHeaderNumBytes(uint64_t& size) const
{
  // Only fills the buffer parameter; counting never touches it.
  std::vector<unsigned char> scratch;
  return getDataBufferFromProjectorHeader_(scratch, size, true);
}

void Projector::selectableNameNotification(const std::string&, const void*) {}

void Projector::selectableDeleteNotification(const void*) {}

bool Projector::readyForRendering()
{
  return false;
}

const double* Projector::getMatrix() const
{
  // Callers have to handle null, here and for the clip plane.
  return nullptr;
}

const double* Projector::getReverseClipPlane() const
{
  return nullptr;
}

int Projector::updateTextureMatricies(const double*)
{
  return 0;
}

void Projector::textureOn() {}

bool getProjectorHeaderFromDataBuffer(const unsigned char* buffer, uint64_t size, std::string& name,
  std::string& selectableName, std::string& rasterFileName)
{
  if (buffer == nullptr)
    return false;
  std::string readName;
  std::string readSelectable;
  std::string readRaster;
  uint64_t offset = 0;
  if (!readText(buffer, size, offset, readName) || !readText(buffer, size, offset, readSelectable))
    return false;
  // For "P", "cam" and "a.png" the offset goes 2, 6, then 10 after this four-byte skip, and ends
  // at 16. If the buffer stops inside the word, the next readText returns false.
  offset += sizeof(RESERVED_WORD);  // the reserved word is not read
  if (!readText(buffer, size, offset, readRaster))
    return false;
  // The outputs are assigned only once all three texts are read, so a truncated buffer leaves the
  // caller's strings unchanged. Bytes after the third text are ignored.
  name = readName;
  selectableName = readSelectable;
  rasterFileName = readRaster;
  return true;
}
