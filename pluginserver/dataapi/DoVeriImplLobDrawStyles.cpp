// The draw styles of line-of-bearing groups, kept over time as rows of a data table of the group.

#include <cfloat>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/InternalTableNames.h"
#include "kelData/TableRow.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginserver/dataapi/DataApiValues.h"
#include "pluginserver/dataapi/DoVeriImpl.h"

namespace PIServer
{

namespace
{

/// The columns of a draw-style table, in the order they are made.
enum StyleColumn
{
  // The value of each enumerator is an index: it picks the entry in COLUMNS and the slot in the
  // column id arrays that the write and the read fill. COLOR1 is 0 and LINE_WIDTH is 4.
  COLOR1,
  COLOR2,
  STIPPLE1,
  STIPPLE2,
  LINE_WIDTH,
  // Stays last, so that it equals the number of columns, here 5. A column added before it also
  // needs an entry at the same position in COLUMNS, a setValue() in the write and a read in
  // visit(); an omitted last entry would compile and leave a null name.
  COLUMN_COUNT
};

struct StyleColumnSpec
{
  const char* name;
  // Cast to kelData::VariableType when the column is made.
  int storeType;
};

constexpr StyleColumnSpec COLUMNS[COLUMN_COUNT] = {
  {kelData::INTERNAL_LOB_COLOR1_COLUMN, 4},   {kelData::INTERNAL_LOB_COLOR2_COLUMN, 4},
  {kelData::INTERNAL_LOB_STIPPLE1_COLUMN, 2}, {kelData::INTERNAL_LOB_STIPPLE2_COLUMN, 2},
  {kelData::INTERNAL_LOB_LINEWIDTH_COLUMN, 0},
};

/// Turns the rows of a draw-style table back into styles, up to the exact end time.
class LobTableRowValues : public kelData::DataTable::RowVisitor
{
public:
  // Copies the column ids but keeps only the pointer to the output, so the vector must outlive the
  // visitor. Rows are appended to whatever the vector already holds.
  LobTableRowValues(double end, const int64_t (&columns)[COLUMN_COUNT], std::vector<DOVeri::PILobDrawStyle>* out)
    : end_(end), out_(out)
  {
    std::copy(std::begin(columns), std::end(columns), columns_);
  }

  int visit(const kelData::TableRow& row) override
  {
    // The rows are asked for up to a little past the end, so the exact limit is applied here: with
    // an end of 10.0, a row at 10.0 is kept and one just after it is dropped.
    if (row.time() > end_)
      return 0;
    DOVeri::PILobDrawStyle style;
    style.time = row.time();
    // A missing value leaves the field at its default.
    row.value(columns_[COLOR1], style.color1);
    row.value(columns_[COLOR2], style.color2);
    row.value(columns_[STIPPLE1], style.stipple1);
    row.value(columns_[STIPPLE2], style.stipple2);
    // Read through a local, so that pixelWidth is assigned only when the row has a width.
    uint8_t width = 0;
    if (row.value(columns_[LINE_WIDTH], width).isSuccess())
      style.pixelWidth = width;
    out_->push_back(style);
    return 1;
  }

private:
  double end_;
  int64_t columns_[COLUMN_COUNT];
  std::vector<DOVeri::PILobDrawStyle>* out_;
};

}

// Gives the id of the named column, adding the column if the table has none. An existing column is
// matched by name alone; the type counts only for a new one. On failure it returns 1 and leaves
// columnId unset.
int DoVeriImpl::getOrCreateDataTableColumn_(kelData::DataTable& table, const std::string& name,
                                            kelData::VariableType type, long& columnId)
{
  if (const kelData::TableColumn* column = table.findColumn(name))
  {
    columnId = column->columnId();
    return 0;
  }
  kelData::TableColumn* column = nullptr;
  if (table.addColumn(name, type, 0, &column).isError() || !column)
  {
    errorMsg_("Could not add column: " + name + "\n");
    return 1;
  }
  columnId = column->columnId();
  return 0;
}

// Returns 0 only once the row is stored; the live log comes last and gets the style as the caller
// passed it.
int DoVeriImpl::addLobGroupDrawStyle(unsigned long lobId, DOVeri::PILobDrawStyle const* style)
{
  if (!style)
  {
    errorMsg_("addLobGroupDrawStyle(): draw style is NULL or cannot access NULL data store.\n");
    return 1;
  }
  if (!isValidTime_(style->time))
    return 1;
  // A style the store refuses is neither accepted nor recorded.
  if (addLobGroupDrawStyleToDataTable_(lobId, *style) != 0)
    return 1;
  if (PluginClient::Interfaces::LiveLoggingInterface* logging = liveLogging_())
    logging->addLobDrawStyle(clockGetTime(), lobId, style);
  return 0;
}

int DoVeriImpl::addLobGroupDrawStyleToDataTable_(uint64_t lobId, const DOVeri::PILobDrawStyle& style)
{
  kelData::DataTableManager& tables = store_.dataTableManager();
  const auto cached = drawStyleTables_.find(lobId);
  // The id is resolved anew on each call instead of keeping a table pointer. If it yields no
  // table, the lookup goes on by name, and only then is a table made.
  kelData::DataTable* table = cached != drawStyleTables_.end() ? tables.getTable(cached->second) : nullptr;
  if (!table)
    table = tables.findTable(lobId, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE);
  if (!table)
  {
    const kelData::TableStatus status = tables.addTable(lobId, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE, &table);
    if (status.isError() || !table)
    {
      errorMsg_(std::string("addLobGroupDrawStyle(): Could not add table: ") + kelData::INTERNAL_LOB_DRAWSTYLE_TABLE +
                "; Error: " + status.what() + ".\n");
      return 1;
    }
    // Reading looks the table up by this id.
    drawStyleTables_[lobId] = table->tableId();
  }
  long columns[COLUMN_COUNT];
  // Counts failures instead of stopping at the first, so each column that fails reports its own
  // message. With two failures it is 2 and no row is written; columns already added stay and are
  // found by name next time.
  int failed = 0;
  for (int i = 0; i < COLUMN_COUNT; ++i)
    failed += getOrCreateDataTableColumn_(*table, COLUMNS[i].name,
                                          static_cast<kelData::VariableType>(COLUMNS[i].storeType), columns[i]);
  if (failed != 0)
    return 1;
  kelData::TableRow row(style.time);
  row.reserve(COLUMN_COUNT);
  row.setValue(columns[COLOR1], static_cast<uint32_t>(style.color1));
  row.setValue(columns[COLOR2], static_cast<uint32_t>(style.color2));
  row.setValue(columns[STIPPLE1], style.stipple1);
  row.setValue(columns[STIPPLE2], style.stipple2);
  row.setValue(columns[LINE_WIDTH], style.pixelWidth);
  if (table->addRow(row).isError())
  {
    errorMsg_(std::string("addLobGroupDrawStyle(): Could not add row to table : ") +
              kelData::INTERNAL_LOB_DRAWSTYLE_TABLE + "\n");
    return 1;
  }
  return 0;
}

// Appends the group's styles from begin to end, the end included. A group without a recorded table
// is no error: it returns 0 and leaves the vector as it was.
int DoVeriImpl::getLobGroupDrawStyles(unsigned long lobId, double begin, double end,
                                      std::vector<DOVeri::PILobDrawStyle>* styles)
{
  if (!styles)
  {
    errorMsg_("getLobGroupDrawStyles(): draw style is NULL or cannot access NULL data store.\n");
    return 1;
  }
  if (store_.objectTypeOf(lobId) != kelData::LOB_GROUP)
  {
    errorMsg_("getLobGroupDrawStyles(): object is not a LOB group.\n");
    return 1;
  }
  const auto cached = drawStyleTables_.find(lobId);
  const kelData::DataTable* table =
    cached != drawStyleTables_.end() ? store_.dataTableManager().getTable(cached->second) : nullptr;
  if (!table)
    return 0;
  int64_t columns[COLUMN_COUNT];
  for (int i = 0; i < COLUMN_COUNT; ++i)
  {
    const kelData::TableColumn* column = table->findColumn(COLUMNS[i].name);
    // A column the table lacks gets -1, so every slot is set before the visitor copies the array.
    columns[i] = column ? column->columnId() : -1;
  }
  LobTableRowValues visitor(end, columns, styles);
  // The range is widened by END_SLACK, and the visitor drops the rows this lets in after the end.
  table->acceptRows(visitor, begin, end + END_SLACK);
  return 0;
}

}
