#pragma once

#include <cstdint>
#include <string>

/// One field of a PET column header line.
class PETColumn
{
public:
  virtual ~PETColumn() = default;

  std::string headerName;  ///< the header field as written
  bool isExtra = false;    ///< a column the reader does not interpret, stored as text on request
  int32_t extraIndex = -1; ///< position among the stored extra columns from 0; -1 for the others
};
