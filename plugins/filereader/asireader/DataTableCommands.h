#pragma once

#include <string>
#include "plugins/filereader/asi/DataTable.h"
#include "plugins/filereader/asi/DataTableUnits.h"
#include "plugins/filereader/asi/TableRow.h"
#include "plugins/filereader/asireader/ReaderCommand.h"

/**
 * The data table keywords of a read. A table comes into the host with its
 * first row once its entity is there. A table of the same base name that
 * the entity already has in the host (the name before "_Modified_", under
 * which revisions of a table are logged) takes the rows when its columns
 * agree with the file's, gaining the file's further columns.
 */
namespace AsiReader
{

using DataTable = Stage1Command<AsiInterface::DataTable>;
using DataTableUnits = Stage1Command<AsiInterface::DataTableUnits>;

/// One row of a table; the first binds the table to a host table, found or created.
class TableRow : public ReaderCommand<TableRow, AsiInterface::TableRow>
{
public:
  using ReaderCommand::ReaderCommand;
  void transmit() override;

private:
  /// The host table to add to (0 for a new one), and in name the name for a new table.
  uint64_t findUpdateTable_(std::string& name);
  /// Binds the table to a host table on its first row; false after the report of why it could not.
  bool bindTable_(const AsiInterface::Entity& host);
};

}
