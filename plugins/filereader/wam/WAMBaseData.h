#pragma once

#include <string>
#include <vector>

namespace WAMLib
{

/// The common interface of the three record kinds of a WAM file. A record fills itself from the
/// fields of one line; field 0 is the keyword.
class WAMBaseData
{
public:
  /// The record kinds.
  enum DataType
  {
    TRACK = 1,
    POINT = 2,
    ACTION = 3
  };

  virtual ~WAMBaseData() = default;
  /// The record kind: 1 track, 2 point, 3 action.
  virtual int getDataType() const = 0;
  /// Fills the record from the fields of one line; 0 when filled, 1 when the line is refused.
  virtual int parseLine(const std::vector<std::string>& fields) = 0;
};

}
