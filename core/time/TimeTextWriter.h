#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace kelCore
{

/// Composes the text of a time format in a string, with the field width and
/// fill character of a stream but without one: the time printers write
/// through it, so that printing a time costs no stream and never depends on
/// the process locale (the decimal point is always '.'). A width set with
/// `setWidth` applies to the next number only, right-aligned, as on a stream.
class TimeTextWriter
{
public:
  /// An empty text, no width, fill ' '.
  TimeTextWriter();
  /// An empty text that starts with the width and fill character the stream holds.
  explicit TimeTextWriter(const std::ostream& os);

  /// The text that `print` composes on a fresh writer.
  template <typename Print>
  static std::string compose(Print print)
  {
    TimeTextWriter out;
    print(out);
    return out.takeText();
  }

  /// Lets `print` compose on a writer that starts with the stream's width and fill, then writes
  /// the text to the stream as writeTo does.
  template <typename Print>
  static std::ostream& composeTo(std::ostream& os, Print print)
  {
    TimeTextWriter out(os);
    print(out);
    return out.writeTo(os);
  }

  /// Sets the minimum width of the next number.
  void setWidth(size_t width) { width_ = width; }
  /// Sets the character that pads numbers to their width.
  void setFill(char fill) { fill_ = fill; }

  /// Appends the text as it stands (no width applies).
  void writeText(std::string_view text) { append_(text.data(), text.size()); }
  /// Appends the integer in decimal, padded to the pending width.
  void writeInteger(int64_t value);
  /// Appends the value in fixed notation with `precision` decimals (correctly rounded, halfway
  /// cases to even), padded to the pending width.
  void writeFixed(double value, unsigned short precision);

  /// Appends "whole.fraction" with the fraction in exactly `precision` digits (no point at precision
  /// 0), padded to the pending width: the text writeFixed gives for a number with these digits.
  void writeDecimal(int64_t whole, uint32_t fraction, unsigned short precision);

  /// The text composed so far.
  std::string_view text() const;
  /// Moves the composed text out.
  std::string takeText();

  /// Writes the text to the stream and leaves on it the fill character and, once a fixed-point
  /// number was written, that precision and fixed notation, as the stream would have after
  /// writing the text itself; the stream's width is reset.
  std::ostream& writeTo(std::ostream& os) const;

private:
  /// Appends characters; inline because the time printers append many short pieces.
  void append_(const char* characters, size_t count)
  {
    if (!onHeap_ && count <= LOCAL_SIZE - localSize_)
    {
      std::memcpy(local_ + localSize_, characters, count);
      localSize_ += count;
      return;
    }
    std::memcpy(extend_(count), characters, count);
  }
  /// Lengthens the text by `count` characters and returns where they go; the text moves to the
  /// heap once it outgrows the local buffer.
  char* extend_(size_t count);
  /// Shortens the text by `count` characters.
  void shrink_(size_t count);
  /// Writes a number of at most `maximumLength` characters in place with `convert` (a
  /// std::to_chars call on the range it is given), right-aligned in the pending width.
  template <typename Convert>
  void writeNumber_(size_t maximumLength, Convert convert);

  // Time texts are short: they are composed in place and copied out once.
  static constexpr size_t LOCAL_SIZE = 128;
  char local_[LOCAL_SIZE];
  size_t localSize_ = 0;
  bool onHeap_ = false;
  std::string heap_;
  size_t width_ = 0;
  char fill_ = ' ';
  bool fixedWritten_ = false;
  unsigned short precision_ = 6;
};

}
