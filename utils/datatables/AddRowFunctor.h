#pragma once

#include "utils/datatables/PerDataTableRowFunctor.h"

class DataTable;

/// Adds every row of a walk to a target table (when one is given); never stops the walk.
class AddRowFunctor : public PerDataTableRowFunctor
{
public:
  explicit AddRowFunctor(DataTable* target) : target_(target) {}
  bool operator()(const DataTableRowT& row) override;

private:
  DataTable* target_;
};
