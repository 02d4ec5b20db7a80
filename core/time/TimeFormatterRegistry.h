#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "core/time/TimeFormatter.h"

namespace kelCore
{

/// Owns one formatter per time format plus any number of custom formatters,
/// prints a time in a requested format and reads a text of unknown format.
///
/// Reading asks the formatter that accepted the previous text first, then the
/// custom formatters in registration order (the six older fixed layouts come
/// first among them), then the numbered formats in ascending order; a text
/// that none accepts goes to the fallback, which reads nothing.
///
/// The lookup by text remembers the formatter it chose, so one registry must
/// not be used from two threads at once, not even through its const operations.
class TimeFormatterRegistry
{
public:
  /// Builds the registry of the six formats and the older fixed layouts; `wrapped` selects the
  /// minutes and hours formatters that print only the part within the current hour or day.
  explicit TimeFormatterRegistry(bool wrapped);
  virtual ~TimeFormatterRegistry();

  /// Returns the formatter of the format, or the fallback for a number without one.
  const TimeFormatter& formatter(TimeFormat format) const;

  /// Returns the formatter that accepts the sample time text, or the fallback when none does,
  /// and remembers it to be asked first next time.
  const TimeFormatter& formatter(const std::string& sampleText) const;

  /// Returns the stamp's text in the format, through the fallback for a number without a formatter.
  std::string toString(TimeFormat format, const TimeStamp& stamp, int referenceYear, unsigned short precision) const;

  /// Reads the text with the formatter that accepts it; 0 on success, 1 when none does (the stamp is
  /// then MIN_TIME_STAMP) or when the chosen formatter fails.
  int fromString(const std::string& timeString, TimeStamp& stamp, int referenceYear) const;

  /// Adds a formatter to be asked, after those added before, for texts of unknown format; a null pointer is ignored.
  void registerCustomFormatter(std::shared_ptr<TimeFormatter> formatter);

private:
  // Member order gives the release order on destruction: last-used
  // formatter, fallback, custom list, format table.
  std::map<int, std::shared_ptr<TimeFormatter>> formats_;
  std::vector<std::shared_ptr<TimeFormatter>> customFormatters_;
  std::shared_ptr<NullTimeFormatter> nullFormatter_;
  mutable std::shared_ptr<TimeFormatter> lastUsed_;
};

}
