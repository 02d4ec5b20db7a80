#pragma once

namespace PUHDF5
{

/// The common base of the objects that turn the cells of one data-table
/// column into table members; a table owns its wrappers and deletes them
/// through this base.
class CellWrapperBase
{
public:
  virtual ~CellWrapperBase() = default;
};

}
