#pragma once

#include <string>
#include <vector>

#include "utils/datatables/Blob.h"

/// One value of a data-table row, held in one of the twelve value types (see
/// DataTableCellTyped). Every cell reads and writes its value as any of the
/// twelve types, converting by the data tables' conversion matrix; a text
/// given to setValue is unescaped first (DataTableUtils::removeEscapeSlashes),
/// reads never escape or unescape. No conversion reports a failure: every
/// getValue and setValue answers 0.
class DataTableCell
{
public:
  virtual ~DataTableCell() = default;

  /// True when the other cell has the same value type and an equal value (IEEE == for floating values).
  virtual bool equals(const DataTableCell* other) = 0;
  /// The size of the value's byte form.
  virtual unsigned int getBinaryFormatSize() const = 0;
  /// Writes the byte form at `position`, leaves `buffer` exactly position + size long and advances `position`.
  virtual void getBinaryFormatValue(unsigned int& position, std::vector<unsigned char>& buffer) const = 0;
  /// Reads the value from a byte form at `bytes` of which `available` bytes may be read; false (the
  /// value unchanged) when the form does not fit in them or `bytes` is null.
  virtual bool getValueFromBinaryFormat(const unsigned char* bytes, const unsigned long& available) = 0;

  /// The value converted to the asked type; 0.
  virtual int getValue(unsigned char& value) const = 0;
  virtual int getValue(signed char& value) const = 0;
  virtual int getValue(unsigned short& value) const = 0;
  virtual int getValue(short& value) const = 0;
  virtual int getValue(unsigned int& value) const = 0;
  virtual int getValue(int& value) const = 0;
  virtual int getValue(unsigned long& value) const = 0;
  virtual int getValue(long& value) const = 0;
  virtual int getValue(float& value) const = 0;
  virtual int getValue(double& value) const = 0;
  virtual int getValue(std::string& value) const = 0;
  virtual int getValue(UTILS::Blob& value) const = 0;

  /// The cell's value becomes the argument converted to the cell's type (a text is unescaped first); 0.
  virtual int setValue(const unsigned char& value) = 0;
  virtual int setValue(const signed char& value) = 0;
  virtual int setValue(const unsigned short& value) = 0;
  virtual int setValue(const short& value) = 0;
  virtual int setValue(const unsigned int& value) = 0;
  virtual int setValue(const int& value) = 0;
  virtual int setValue(const unsigned long& value) = 0;
  virtual int setValue(const long& value) = 0;
  virtual int setValue(const float& value) = 0;
  virtual int setValue(const double& value) = 0;
  virtual int setValue(const std::string& value) = 0;
  virtual int setValue(const UTILS::Blob& value) = 0;

  /// A new cell of the same type holding an equal value; the caller owns it.
  virtual DataTableCell* createCopy() const = 0;
};
