// The data-table row as Python sees it: a time and typed cells by column id, visited by column
// through a PerColumnFunctor. Setting a cell chooses the cell type from the Python value (unsigned
// 32, signed 32, unsigned 64, signed 64 bits, double, text, in that order); each getCell_<type>
// answers [result code, value].

%{
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/DataTableRow.h"
#include "utils/datatables/PerColumnFunctor.h"

namespace
{

PyObject* cellValue(unsigned long long value) { return PyLong_FromUnsignedLongLong(value); }
PyObject* cellValue(long long value) { return PyLong_FromLongLong(value); }
PyObject* cellValue(double value) { return PyFloat_FromDouble(value); }
PyObject* cellValue(const std::string& value) { return outputText(value); }

/// The row's cell of the column as [result code, value] in the cell type T, Python's form Shown.
template <typename T, typename Shown>
PyObject* cellOfRow(const DataTableRowT& row, unsigned int columnId)
{
  T value{};
  const int result = row.getCell(columnId, value);
  return Py_BuildValue("[iN]", result, cellValue(static_cast<Shown>(value)));
}

template <typename T>
void setCellOfRow(DataTableRowT& row, unsigned int columnId, const T& value)
{
  row.addCell(columnId, new DataTableCellTyped<T>(value));
}

}
%}

template <typename Cells>
class DataTableRow
{
public:
  DataTableRow();
  ~DataTableRow();
  void clear();
};

%template(DataTableRow) DataTableRow<std::vector<std::pair<uint64_t, DataTableCell*>>>;

// Python subclasses the column functor; forEachColumnId calls its handle once per cell of the row.
%feature("director") PerColumnFunctor;
class PerColumnFunctor
{
public:
  virtual ~PerColumnFunctor();
  virtual void handle(DataTableRow<std::vector<std::pair<uint64_t, DataTableCell*>>>* row, unsigned int columnId) = 0;
};

%extend DataTableRow<std::vector<std::pair<uint64_t, DataTableCell*>>> {
  void setTimeStamp(double time) { $self->time = time; }
  double getTimeStamp() const { return $self->time; }
  size_t getNumCells() const { return $self->cells.size(); }
  bool containsCell(unsigned int columnId) const { return $self->cellOf(columnId) != nullptr; }
  void removeCell(unsigned int columnId) { $self->removeCell(columnId); }
  void forEachColumnId(PerColumnFunctor& functor) { ::forEachColumnId(*$self, functor); }

  void setCell(unsigned int columnId, uint32_t value) { setCellOfRow(*$self, columnId, value); }
  void setCell(unsigned int columnId, int32_t value) { setCellOfRow(*$self, columnId, value); }
  void setCell(unsigned int columnId, uint64_t value) { setCellOfRow(*$self, columnId, value); }
  void setCell(unsigned int columnId, int64_t value) { setCellOfRow(*$self, columnId, value); }
  void setCell(unsigned int columnId, double value) { setCellOfRow(*$self, columnId, value); }
  void setCell(unsigned int columnId, const std::string& value) { setCellOfRow(*$self, columnId, value); }

  PyObject* getCell_UI8(unsigned int columnId) const { return cellOfRow<uint8_t, unsigned long long>(*$self, columnId); }
  PyObject* getCell_I8(unsigned int columnId) const { return cellOfRow<int8_t, long long>(*$self, columnId); }
  PyObject* getCell_UI16(unsigned int columnId) const { return cellOfRow<uint16_t, unsigned long long>(*$self, columnId); }
  PyObject* getCell_I16(unsigned int columnId) const { return cellOfRow<int16_t, long long>(*$self, columnId); }
  PyObject* getCell_UI32(unsigned int columnId) const { return cellOfRow<uint32_t, unsigned long long>(*$self, columnId); }
  PyObject* getCell_I32(unsigned int columnId) const { return cellOfRow<int32_t, long long>(*$self, columnId); }
  PyObject* getCell_UI64(unsigned int columnId) const { return cellOfRow<uint64_t, unsigned long long>(*$self, columnId); }
  PyObject* getCell_I64(unsigned int columnId) const { return cellOfRow<int64_t, long long>(*$self, columnId); }
  PyObject* getCell_F(unsigned int columnId) const { return cellOfRow<float, double>(*$self, columnId); }
  PyObject* getCell_D(unsigned int columnId) const { return cellOfRow<double, double>(*$self, columnId); }
  PyObject* getCell_S(unsigned int columnId) const { return cellOfRow<std::string, std::string>(*$self, columnId); }
}
