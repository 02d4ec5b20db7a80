#pragma once

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "utils/datatables/CellBlocks.h"
#include "utils/datatables/CellValueCast.h"
#include "utils/datatables/DataTableCell.h"
#include "utils/datatables/DataTableUtils.h"
#include "utils/datatables/ValueTypes.h"

/// A cell holding one value of T, one of the twelve value types. Its byte
/// form is big-endian for numbers (floating values as their IEEE bit
/// pattern), the characters and one zero byte for a text, and a 4-byte
/// big-endian size followed by the bytes for a Blob. A text with an embedded
/// zero byte is written up to and including that byte while its field keeps
/// length + 1 bytes (the remaining bytes are zero), so such a text does not
/// read back unchanged: round trips are kept for texts without zero bytes.
/// The cells' memory comes from the CellBlocks of their size.
template <class T>
class DataTableCellTyped : public DataTableCell
{
public:
  static void* operator new(size_t size)
  {
    return size == sizeof(DataTableCellTyped) ? CellBlocks<sizeof(DataTableCellTyped)>::take() : ::operator new(size);
  }
  static void operator delete(void* cell, size_t size)
  {
    if (size == sizeof(DataTableCellTyped))
      CellBlocks<sizeof(DataTableCellTyped)>::give(cell);
    else
      ::operator delete(cell);
  }

  /// A cell holding a default value (0, an empty text, an empty Blob).
  DataTableCellTyped() : value_() {}
  /// A cell holding a copy of the value.
  explicit DataTableCellTyped(const T& value) : value_(value) {}

  bool equals(const DataTableCell* other) override
  {
    const DataTableCellTyped<T>* typed = dynamic_cast<const DataTableCellTyped<T>*>(other);
    if (typed == nullptr)
      return false;
    T otherValue{};
    typed->getValue(otherValue);
    if constexpr (std::is_same_v<T, UTILS::Blob>)
      return value_.size == otherValue.size && (value_.size == 0 || std::memcmp(value_.data.get(), otherValue.data.get(), value_.size) == 0);
    else
      return value_ == otherValue;
  }

  unsigned int getBinaryFormatSize() const override { return static_cast<unsigned int>(countedSize(value_)); }

  void getBinaryFormatValue(unsigned int& position, std::vector<unsigned char>& buffer) const override
  {
    const unsigned int size = getBinaryFormatSize();
    buffer.resize(static_cast<size_t>(position) + size);
    unsigned char* out = buffer.data() + position;
    if constexpr (std::is_same_v<T, std::string>)
    {
      const std::string::size_type zero = value_.find('\0');
      const size_t length = zero == std::string::npos ? value_.size() : zero;
      std::memcpy(out, value_.data(), length);
      out[length] = 0;
    }
    else if constexpr (std::is_same_v<T, UTILS::Blob>)
    {
      writeBigEndian_(value_.size, out);
      if (value_.size != 0)
        std::memcpy(out + 4, value_.data.get(), value_.size);
    }
    else
      writeBigEndian_(value_, out);
    position += size;
  }

  bool getValueFromBinaryFormat(const unsigned char* bytes, const unsigned long& available) override
  {
    if (bytes == nullptr)
      return false;
    if constexpr (std::is_same_v<T, std::string>)
    {
      const void* zero = std::memchr(bytes, 0, available);
      if (zero == nullptr)
        return false;
      value_.assign(reinterpret_cast<const char*>(bytes), static_cast<const unsigned char*>(zero) - bytes);
    }
    else if constexpr (std::is_same_v<T, UTILS::Blob>)
    {
      if (available < 4)
        return false;
      const unsigned int size = readBigEndian_<unsigned int>(bytes);
      if (available - 4 < size)
        return false;
      value_.set(0, nullptr);
      value_.set(size, bytes + 4);
    }
    else
    {
      if (available < sizeof(T))
        return false;
      value_ = readBigEndian_<T>(bytes);
    }
    return true;
  }

  int getValue(unsigned char& value) const override { return get_(value); }
  int getValue(signed char& value) const override { return get_(value); }
  int getValue(unsigned short& value) const override { return get_(value); }
  int getValue(short& value) const override { return get_(value); }
  int getValue(unsigned int& value) const override { return get_(value); }
  int getValue(int& value) const override { return get_(value); }
  int getValue(unsigned long& value) const override { return get_(value); }
  int getValue(long& value) const override { return get_(value); }
  int getValue(float& value) const override { return get_(value); }
  int getValue(double& value) const override { return get_(value); }
  int getValue(std::string& value) const override { return get_(value); }
  int getValue(UTILS::Blob& value) const override { return get_(value); }

  int setValue(const unsigned char& value) override { return set_(value); }
  int setValue(const signed char& value) override { return set_(value); }
  int setValue(const unsigned short& value) override { return set_(value); }
  int setValue(const short& value) override { return set_(value); }
  int setValue(const unsigned int& value) override { return set_(value); }
  int setValue(const int& value) override { return set_(value); }
  int setValue(const unsigned long& value) override { return set_(value); }
  int setValue(const long& value) override { return set_(value); }
  int setValue(const float& value) override { return set_(value); }
  int setValue(const double& value) override { return set_(value); }
  int setValue(const std::string& value) override { return set_(DataTableUtils::removeEscapeSlashes(value)); }
  int setValue(const UTILS::Blob& value) override { return set_(value); }

  DataTableCell* createCopy() const override { return new DataTableCellTyped<T>(value_); }

  /// The held value, as stored.
  const T& value() const { return value_; }
  /// Replaces the held value by a copy, unchanged (no unescaping).
  void assignValue(const T& value) { convertCellValue(value, value_); }

private:
  template <class U>
  int get_(U& value) const
  {
    convertCellValue(value_, value);
    return 0;
  }

  template <class U>
  int set_(const U& value)
  {
    convertCellValue(value, value_);
    return 0;
  }

  template <class V>
  static void writeBigEndian_(const V& value, unsigned char* out)
  {
    unsigned char bytes[sizeof(V)];
    std::memcpy(bytes, &value, sizeof(V));
    for (size_t i = 0; i < sizeof(V); ++i)
      out[i] = bytes[sizeof(V) - 1 - i];
  }

  template <class V>
  static V readBigEndian_(const unsigned char* in)
  {
    unsigned char bytes[sizeof(V)];
    for (size_t i = 0; i < sizeof(V); ++i)
      bytes[i] = in[sizeof(V) - 1 - i];
    V value;
    std::memcpy(&value, bytes, sizeof(V));
    return value;
  }

  T value_;
};
