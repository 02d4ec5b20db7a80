#include "plugins/filereader/scenario/Projector.h"

#include "utils/datatables/DataTable.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"

namespace
{

/// Both series sit in the first column of their table.
constexpr unsigned long VALUE_COLUMN = 0;

std::unique_ptr<DataTable> makeTable(uint64_t id, const char* name, UTILS::VariableType_t type)
{
  auto table = std::make_unique<DataTable>(id, name, static_cast<long>(id), 1);
  unsigned long column = 0;
  table->addColumn(name, type, column, UTILS::CU_UNKNOWN);
  return table;
}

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
  addPoint(onOffTable_.get(), time, static_cast<unsigned char>(on ? 1 : 0));
}

bool Projector::getOnOffValueAtOrBeforeMostRecentUpdate(bool& on) const
{
  if (!onOffTable_)
    return false;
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
