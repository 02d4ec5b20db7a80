#pragma once

#include <string>
#include <vector>

namespace kelCore
{

class Seconds;

/// The reading steps that the time formatters share: preparing a time text,
/// splitting it into fields and reading the fields.
class TimeTextReader
{
public:
  /// The text without its enclosing quotes, then without the white space around it
  /// (quotes come off first, so blanks outside the quotes keep them).
  static std::string prepare(const std::string& text);

  /// The fields of the prepared text at runs of blanks; no field is empty.
  static std::vector<std::string> blankSeparatedFields(const std::string& text);

  /// The fields of the prepared text at every ':'; empty fields are kept, so there is one more
  /// field than there are colons.
  static std::vector<std::string> colonSeparatedFields(const std::string& text);

  /// True, with `value` set, when the field is a decimal integer without any sign within low..high.
  static bool isBoundedField(const std::string& field, int low, int high, int& value);

  /// Reads two or more colon fields "integer:...:integer:number", each worth 60 times the field after
  /// it, as seconds; a '-' leading the first field negates the whole value. False when a field is not a
  /// number (integers: signed 32-bit, '+' allowed; the last: any finite decimal number).
  static bool readColonFields(const std::vector<std::string>& fields, Seconds& value);
};

}
