/*
 * Composes text in a fixed local buffer that gives way to a heap string once a request does not
 * fit. Numbers reserve their longest possible length through extend_, are converted in place,
 * padded, and cut back with shrink_. The text stays in one place at a time, chosen by onHeap_, and
 * never returns to the local buffer.
 */
#include "core/time/TimeTextWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ios>
#include <utility>

#include "core/text/NumberUtils.h"

namespace kelCore
{

namespace
{
// The characters of a number in fixed notation besides its decimals: at most
// 20 integer digits, sign and point below 1e20, and 312 for the largest double.
constexpr size_t FIXED_LENGTH_BELOW_1E20 = 22;
constexpr size_t FIXED_LENGTH_OF_ANY_DOUBLE = 312;
// The characters of the longest 64-bit integer with its sign.
constexpr size_t INTEGER_LENGTH = 20;
}

// With width 5 and fill '0', 42 reserves 20 characters, moves right by 3 to give "00042", and
// returns the other 15. The fill also goes before a sign: -5 in width 3 becomes "0-5".
template <typename Convert>
void TimeTextWriter::writeNumber_(size_t maximumLength, Convert convert)
{
  // The number goes straight into the text; when it is shorter than the
  // width it moves right and the fill goes before it.
  const size_t room = std::max(maximumLength, width_);
  char* const begin = extend_(room);
  size_t length = static_cast<size_t>(convert(begin, begin + maximumLength).ptr - begin);
  if (length < width_)
  {
    // Source and target may overlap, which memcpy does not allow.
    std::memmove(begin + (width_ - length), begin, length);
    std::memset(begin, fill_, width_ - length);
    length = width_;
  }
  shrink_(room - length);
  width_ = 0;
}

TimeTextWriter::TimeTextWriter() = default;

TimeTextWriter::TimeTextWriter(const std::ostream& os)
  : TimeTextWriter()
{
  // A negative stream width counts as none; cast directly, it would become a huge size.
  width_ = static_cast<size_t>(os.width() > 0 ? os.width() : 0);
  fill_ = os.fill();
}

void TimeTextWriter::writeInteger(int64_t value)
{
  writeNumber_(INTEGER_LENGTH, [value](char* first, char* last) { return std::to_chars(first, last, value); });
}

void TimeTextWriter::writeFixed(double value, unsigned short precision)
{
  fixedWritten_ = true;
  precision_ = precision;
  // NaN fails this comparison and so takes the larger bound.
  const size_t integerLength = std::fabs(value) < 1e20 ? FIXED_LENGTH_BELOW_1E20 : FIXED_LENGTH_OF_ANY_DOUBLE;
  writeNumber_(integerLength + precision, [value, precision](char* first, char* last) {
    return toFixedChars(first, last, value, precision);
  });
}

void TimeTextWriter::writeDecimal(int64_t whole, uint32_t fraction, unsigned short precision)
{
  fixedWritten_ = true;
  precision_ = precision;
  writeNumber_(INTEGER_LENGTH + 1 + precision, [whole, fraction, precision](char* first, char* last) {
    std::to_chars_result result = std::to_chars(first, last, whole);
    if (precision == 0)
      return result;
    *result.ptr++ = '.';
    char* const end = result.ptr + precision;
    // Digits are filled from the right, which supplies leading zeros: fraction 45 at precision 3
    // gives ".045". The fraction must be below 10^precision, or its leading digits are lost.
    uint32_t rest = fraction;
    for (char* digit = end; digit != result.ptr; rest /= 10)
      *--digit = static_cast<char>('0' + rest % 10);
    return std::to_chars_result{end, std::errc()};
  });
}

std::string_view TimeTextWriter::text() const
{
  return onHeap_ ? std::string_view(heap_) : std::string_view(local_, localSize_);
}

std::string TimeTextWriter::takeText()
{
  // Heap text is moved from, so this should be the last use of the writer.
  return onHeap_ ? std::move(heap_) : std::string(local_, localSize_);
}

std::ostream& TimeTextWriter::writeTo(std::ostream& os) const
{
  const std::string_view composed = text();
  // The unformatted write below neither applies nor resets the width.
  os.width(0);
  os.write(composed.data(), static_cast<std::streamsize>(composed.size()));
  os.fill(fill_);
  if (fixedWritten_)
  {
    os.precision(precision_);
    os.setf(std::ios::fixed, std::ios::floatfield);
  }
  return os;
}

char* TimeTextWriter::extend_(size_t count)
{
  // A number's reserved length counts here, so text can move to the heap although its final length
  // would have fitted.
  if (!onHeap_ && count <= LOCAL_SIZE - localSize_)
  {
    char* const end = local_ + localSize_;
    localSize_ += count;
    return end;
  }
  if (!onHeap_)
  {
    heap_.assign(local_, localSize_);
    onHeap_ = true;
  }
  const size_t end = heap_.size();
  heap_.resize(end + count);
  return &heap_[end];
}

void TimeTextWriter::shrink_(size_t count)
{
  if (onHeap_)
    heap_.resize(heap_.size() - count);
  else
    localSize_ -= count;
}

}
