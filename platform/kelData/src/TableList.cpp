#include "kelData/TableList.h"

#include <vector>

namespace kelData {

void TableList::acceptTables(Visitor& visitor) const
{
  const auto keepAlive = shared_from_this();
  std::vector<TableId> ids;
  ids.reserve(tables_.size());
  for (const auto& entry : tables_)
    ids.push_back(entry.first);
  for (TableId id : ids)
  {
    const auto it = tables_.find(id);
    if (it != tables_.end())
      visitor.visit(it->second);
  }
}

DataTable* TableList::find_(const std::string& name) const
{
  for (const auto& entry : tables_)
  {
    if (entry.second->tableName() == name)
      return entry.second;
  }
  return nullptr;
}

}
