/*
 * Gathers rows in memory and appends them to a one-dimensional HDF5 dataset a block at a time.
 * Fixed-size elements are copied into the slot nextSlot gives and counted by slotFilled, which
 * commits at block boundaries; variable-length strings are packed into one character buffer with a
 * pointer to each. Both kinds reach the dataset through appendBlock. Close writes what is still
 * buffered, so it belongs after the last WriteRow.
 */
#include "plugins/filewriter/hdf5/HDF5Vector.h"
#include <algorithm>
#include <cstring>

HDF5FixedVector::HDF5FixedVector(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
  HDF5Compression compression, int budget, int elementSize)
  : HDF5Container(parent, name, compression, 1), attribute_(attribute), elementSize_(elementSize),
    elementsPerBuffer_(std::max(1, budget / elementSize))
{
}

int HDF5FixedVector::elementSize() const
{
  return elementSize_;
}

// Makes the buffer on first use. The slot moves on only with slotFilled, so each slot taken must
// be filled and then counted.
unsigned char* HDF5FixedVector::nextSlot()
{
  if (!buffer_)
    buffer_ = std::make_unique<unsigned char[]>(static_cast<size_t>(elementsPerBuffer_) * elementSize_);
  return buffer_.get() + static_cast<size_t>(bufferedElements_) * elementSize_;
}

void HDF5FixedVector::slotFilled()
{
  ++bufferedElements_;
  ++rowsWritten_;
  // Tests the total row count, not the buffered one, so that commits return to block boundaries
  // after an early CommitRows. With 8 elements per buffer and a commit after 3, the next comes 5
  // elements later, at row 8.
  if (rowsWritten_ % elementsPerBuffer_ != 0)
    return;
  CommitRows();
  // CommitRows clears the count only on success. Clearing it here as well keeps the next slot
  // inside the buffer when the append failed.
  bufferedElements_ = 0;
}

hsize_t HDF5FixedVector::bufferRows() const
{
  return static_cast<hsize_t>(elementsPerBuffer_);
}

bool HDF5FixedVector::CommitRows()
{
  // False means that nothing was buffered or that the append failed; after a failure the elements
  // stay counted.
  if (bufferedElements_ == 0 || !appendBlock(static_cast<hsize_t>(bufferedElements_), 0, buffer_.get()))
    return false;
  bufferedElements_ = 0;
  return true;
}

void HDF5FixedVector::Close()
{
  if (bufferedElements_ > 0)
    CommitRows();
  if (attribute_ != nullptr)
    writeAttributes(*attribute_);
  releaseDataSet();
  buffer_.reset();
  bufferedElements_ = 0;
}

namespace
{

// Declared without a body, so an element type missing from the list below does not build. The HDF5
// type must have the size of the element, because elements are copied as raw bytes.
template<typename Element>
hid_t nativeType();
template<> hid_t nativeType<double>() { return H5T_NATIVE_DOUBLE; }
template<> hid_t nativeType<float>() { return H5T_NATIVE_FLOAT; }
template<> hid_t nativeType<unsigned long>() { return H5T_NATIVE_ULLONG; }
template<> hid_t nativeType<long>() { return H5T_NATIVE_LLONG; }
template<> hid_t nativeType<unsigned int>() { return H5T_NATIVE_UINT; }
template<> hid_t nativeType<int>() { return H5T_NATIVE_INT; }
template<> hid_t nativeType<unsigned short>() { return H5T_NATIVE_USHORT; }
template<> hid_t nativeType<short>() { return H5T_NATIVE_SHORT; }
template<> hid_t nativeType<unsigned char>() { return H5T_NATIVE_UCHAR; }
template<> hid_t nativeType<signed char>() { return H5T_NATIVE_SCHAR; }

}

template<typename Element>
HDF5Vector<Element>::HDF5Vector(HDF5Composite* parent, const std::string& name, HDF5Attribute* attribute,
  HDF5Compression compression, int budget)
  : HDF5FixedVector(parent, name.empty() ? "NoNameGiven" : name, attribute, compression, budget, sizeof(Element))
{
}

template<typename Element>
bool HDF5Vector<Element>::WriteRow(int count, const Element* values)
{
  for (int i = 0; i < count; ++i)
  {
    // A commit can fall in the middle of the values: with 4 elements per buffer, 10 values written
    // to an empty vector commit twice and leave 2 buffered.
    std::memcpy(nextSlot(), values + i, sizeof(Element));
    slotFilled();
  }
  return true;
}

template<typename Element>
bool HDF5Vector<Element>::WriteRow(const std::vector<Element>& values)
{
  return WriteRow(static_cast<int>(values.size()), values.data());
}

template<typename Element>
hid_t HDF5Vector<Element>::createType()
{
  return H5Tcopy(nativeType<Element>());
}

// The member templates are defined in this source file, so other sources can link only against the
// types instantiated here.
template class HDF5Vector<double>;
template class HDF5Vector<float>;
template class HDF5Vector<unsigned long>;
template class HDF5Vector<long>;
template class HDF5Vector<unsigned int>;
template class HDF5Vector<int>;
template class HDF5Vector<unsigned short>;
template class HDF5Vector<short>;
template class HDF5Vector<unsigned char>;
template class HDF5Vector<signed char>;

// A length below 1 becomes 1, which keeps the budget division and the length - 1 in WriteRow
// valid. Such a vector holds only empty strings.
HDF5VectorString::HDF5VectorString(HDF5Composite* parent, const std::string& name, int length,
  std::vector<std::string>* initial, HDF5Attribute* attribute, HDF5Compression compression, int budget)
  : HDF5FixedVector(parent, name, attribute, compression, budget, std::max(1, length))
{
  if (initial != nullptr)
    WriteRow(*initial);
}

bool HDF5VectorString::WriteRow(const std::string& text)
{
  unsigned char* slot = nextSlot();
  const size_t characters = std::min(text.size(), static_cast<size_t>(elementSize()) - 1);
  // The buffer is reused after a commit, so the whole slot is cleared first. This also sets the
  // terminating NUL: with length 5, "abcdefg" is stored as "abcd" and a zero byte.
  std::memset(slot, 0, static_cast<size_t>(elementSize()));
  text.copy(reinterpret_cast<char*>(slot), characters);
  slotFilled();
  return true;
}

bool HDF5VectorString::WriteRow(const std::vector<std::string>& texts)
{
  for (const std::string& text : texts)
    WriteRow(text);
  return true;
}

hid_t HDF5VectorString::createType()
{
  // Predefined HDF5 types cannot be changed, so the size is set on a copy.
  const hid_t type = H5Tcopy(H5T_C_S1);
  H5Tset_size(type, static_cast<size_t>(elementSize()));
  return type;
}

HDF5VectorVariableString::HDF5VectorVariableString(HDF5Composite* parent, const std::string& name,
  std::vector<std::string>* initial, HDF5Attribute* attribute, HDF5Compression compression, int budget)
  : HDF5Container(parent, name, compression, 1), attribute_(attribute), budget_(std::max(0, budget))
{
  if (initial != nullptr)
    WriteRow(*initial);
}

bool HDF5VectorVariableString::WriteRow(const std::string& text)
{
  if (!characters_)
  {
    characters_ = std::make_unique<char[]>(static_cast<size_t>(budget_));
    pointers_ = std::make_unique<const char*[]>(POINTER_CAPACITY);
  }
  const size_t needed = text.size() + 1;
  // The used count never exceeds the budget, so the difference is not negative. With a budget of
  // 10, "abcd" and "efgh" take 5 bytes each, and even an empty third string, which needs 1,
  // commits them first.
  const bool fits = needed <= static_cast<size_t>(budget_ - charactersUsed_);
  if (!fits || bufferedStrings_ == POINTER_CAPACITY)
  {
    CommitRows();
    // Reset even after a failed commit: the buffered strings are dropped to make room.
    charactersUsed_ = 0;
    bufferedStrings_ = 0;
  }
  ++rowsWritten_;
  // Such a string never fits, so the branch above has already emptied the buffer and the row order
  // holds.
  if (needed > static_cast<size_t>(budget_))
  {
    // Longer than the whole buffer: written on its own, in its place among the rows.
    const char* pointer = text.c_str();
    appendBlock(1, 0, &pointer);
    return true;
  }
  char* stored = characters_.get() + charactersUsed_;
  // The caller's text may be gone by the time of the commit, so the pointer kept is to this copy,
  // NUL included.
  std::memcpy(stored, text.c_str(), needed);
  pointers_[static_cast<size_t>(bufferedStrings_++)] = stored;
  charactersUsed_ += static_cast<int>(needed);
  return true;
}

bool HDF5VectorVariableString::WriteRow(const std::vector<std::string>& texts)
{
  for (const std::string& text : texts)
    WriteRow(text);
  return true;
}

hsize_t HDF5VectorVariableString::bufferRows() const
{
  return POINTER_CAPACITY;
}

bool HDF5VectorVariableString::CommitRows()
{
  if (bufferedStrings_ == 0 || !appendBlock(static_cast<hsize_t>(bufferedStrings_), 0, pointers_.get()))
    return false;
  bufferedStrings_ = 0;
  charactersUsed_ = 0;
  return true;
}

void HDF5VectorVariableString::Close()
{
  if (bufferedStrings_ > 0)
    CommitRows();
  if (attribute_ != nullptr)
    writeAttributes(*attribute_);
  releaseDataSet();
  characters_.reset();
  pointers_.reset();
  bufferedStrings_ = 0;
  charactersUsed_ = 0;
}

hid_t HDF5VectorVariableString::createType()
{
  // With H5T_VARIABLE an element in memory is a char pointer, which is why the commit hands over
  // the pointer array itself.
  const hid_t type = H5Tcopy(H5T_C_S1);
  H5Tset_size(type, H5T_VARIABLE);
  return type;
}
