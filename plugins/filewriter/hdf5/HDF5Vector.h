#pragma once

#include "plugins/filewriter/hdf5/HDF5Attribute.h"
#include "plugins/filewriter/hdf5/HDF5Object.h"
#include <memory>
#include <string>
#include <vector>

/// A one-dimensional dataset of fixed-size elements, appended one element at
/// a time and written a buffer (the byte budget) at a time.
class HDF5FixedVector : public HDF5Container
{
public:
  bool CommitRows() override;
  /// Commits the rest, stores the attribute and releases the dataset.
  void Close() override;

protected:
  hsize_t bufferRows() const override;
  /// The buffer holds at least one element, also when an element is larger than the budget.
  HDF5FixedVector(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
    HDF5Compression compression, int budget, int elementSize);
  /// The slot of the next element.
  unsigned char* nextSlot();
  /// Counts the element stored in the slot, committing a full buffer (whose elements a failed commit drops), or
  /// the elements that end a chunk after a commit of a part of a buffer.
  void slotFilled();
  int elementSize() const;

private:
  HDF5Attribute* attribute_;
  int elementSize_;
  int elementsPerBuffer_;
  int bufferedElements_ = 0;
  std::unique_ptr<unsigned char[]> buffer_;
};

/// A vector of numbers of one native type.
template<typename Element>
class HDF5Vector : public HDF5FixedVector
{
public:
  /// The name is "NoNameGiven" when empty.
  HDF5Vector(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute, HDF5Compression compression,
    int budget);
  /// Appends the elements in order; always true.
  bool WriteRow(int count, const Element* values);
  bool WriteRow(const std::vector<Element>& values);

protected:
  hid_t createType() override;
};

using HDF5VectorDouble = HDF5Vector<double>;
using HDF5Vector32Float = HDF5Vector<float>;
using HDF5Vector64UnsignedInt = HDF5Vector<unsigned long>;
using HDF5Vector64Int = HDF5Vector<long>;
using HDF5Vector32UnsignedInt = HDF5Vector<unsigned int>;
using HDF5Vector32Int = HDF5Vector<int>;
using HDF5Vector16UnsignedInt = HDF5Vector<unsigned short>;
using HDF5Vector16Int = HDF5Vector<short>;
using HDF5Vector8UnsignedInt = HDF5Vector<unsigned char>;
using HDF5Vector8Int = HDF5Vector<signed char>;

/// A vector of NUL-terminated strings of one fixed length.
class HDF5VectorString : public HDF5FixedVector
{
public:
  /// The length counts the terminating NUL (at least 1). The initial strings, if any, are appended at once.
  HDF5VectorString(HDF5Composite* parent, const std::string& name, int length, std::vector<std::string>* initial,
    HDF5Attribute* attribute, HDF5Compression compression, int budget);
  /// Appends the string cut to length - 1 characters; always true.
  bool WriteRow(const std::string& text);
  bool WriteRow(const std::vector<std::string>& texts);

protected:
  hid_t createType() override;
};

/// A vector of variable-length strings, buffered up to the byte budget of
/// characters and 16384 strings. A string that does not fit the budget is
/// written on its own, after the buffered ones.
class HDF5VectorVariableString : public HDF5Container
{
public:
  /// The strings a buffer holds at most.
  static constexpr int POINTER_CAPACITY = 16384;

  HDF5VectorVariableString(HDF5Composite* parent, const std::string& name, std::vector<std::string>* initial,
    HDF5Attribute* attribute, HDF5Compression compression, int budget);
  /// Appends the string (up to its first NUL byte, as a C string); always true.
  bool WriteRow(const std::string& text);
  bool WriteRow(const std::vector<std::string>& texts);
  bool CommitRows() override;
  void Close() override;

protected:
  hid_t createType() override;
  /// The strings a buffer holds at most.
  hsize_t bufferRows() const override;

private:
  HDF5Attribute* attribute_;
  int budget_;
  int charactersUsed_ = 0;
  int bufferedStrings_ = 0;
  std::unique_ptr<char[]> characters_;
  std::unique_ptr<const char*[]> pointers_;
};
