#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelCore
{

class Seconds;
class TimeStamp;

/// The reading steps that the time formatters share: preparing a time text,
/// splitting it into fields and reading the fields.
class TimeTextReader
{
public:
  /// The fields of a prepared time text. They are held in place, so splitting a time text
  /// allocates nothing (a field longer than a short string's inline buffer aside).
  class Fields
  {
  public:
    /// The most fields that any time layout has (week day, month, day, time of day, year); the fields
    /// of a text beyond these are only counted.
    static constexpr size_t MAX_FIELDS = 5;

    /// The number of fields of the text (it may exceed MAX_FIELDS).
    size_t size() const { return count_; }
    /// The field at `index`, which is below both size() and MAX_FIELDS.
    const std::string& operator[](size_t index) const { return fields_[index]; }

  private:
    friend class TimeTextReader;
    /// Counts the next field, keeping it while there is room.
    void append_(std::string_view field);

    std::array<std::string, MAX_FIELDS> fields_;
    size_t count_ = 0;
  };

  /// The text without its enclosing quotes, then without the white space around it
  /// (quotes come off first, so blanks outside the quotes keep them).
  static std::string prepare(const std::string& text);

  /// The fields of the prepared text at runs of blanks; no field is empty.
  static Fields blankSeparatedFields(const std::string& text);

  /// The fields of the prepared text at every ':'; empty fields are kept, so there is one more
  /// field than there are colons.
  static Fields colonSeparatedFields(const std::string& text);

  /// True, with `value` set, when the field is a decimal integer without any sign within low..high.
  static bool isBoundedField(const std::string& field, int low, int high, int& value);

  /// Reads the prepared text as exactly `fieldCount` colon fields "integer:...:integer:number", each worth
  /// 60 times the field after it, as seconds; a '-' leading the first field negates the whole value. False
  /// for another number of fields or a field that is not a number (integers: signed 32-bit, '+' allowed;
  /// the last: any finite decimal number).
  static bool readColonText(const std::string& text, size_t fieldCount, Seconds& value);

  /// Sets `stamp` to the time `secondsIntoYear` after the start of `year` and returns true when a time stamp
  /// holds that time, from MIN_TIME_STAMP to MAX_TIME_STAMP, instead of clamping it. Otherwise the stamp stays
  /// as it is, the error stream tells that the time text `text` lies before the first or after the last time
  /// held, and the result is false. A year before 1900 lies before.
  static bool readHeldStamp(const std::string& text, int year, const Seconds& secondsIntoYear, TimeStamp& stamp);

private:
  /// The fields of the prepared text at `separator`, skipping runs of it or keeping empty fields.
  static Fields preparedFields_(const std::string& text, char separator, bool skipSeparators);

  /// readColonText of a text already prepared; the fields are read where they stand, without a copy.
  static bool readColonFields_(std::string_view prepared, size_t fieldCount, Seconds& value);
};

}
