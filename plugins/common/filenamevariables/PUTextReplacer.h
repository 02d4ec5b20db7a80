#pragma once

#include <string>
#include <utility>

#include "core/text/TextReplacer.h"

namespace PUReplaceables {

/// A number written in decimal with at least `width` digits, zero-padded on the left.
class PaddedNumberReplaceable : public kelCore::TextReplacer::Replaceable
{
public:
  std::string getText() const override;
  std::string getVariableName() const override { return name_; }

protected:
  PaddedNumberReplaceable(const char* name, long long value, int width) : name_(name), value_(value), width_(width) {}

private:
  const char* name_;
  long long value_;
  int width_;
};

/// "%TIME%": year, month and day, "-", hour, minute and second, as in 20260305-070809.
class TimeStampReplaceable : public kelCore::TextReplacer::Replaceable
{
public:
  TimeStampReplaceable(int year, int month, int day, unsigned int hour, unsigned int minute, unsigned int second);
  std::string getText() const override;
  std::string getVariableName() const override { return "%TIME%"; }

private:
  int year_;
  int month_;
  int day_;
  unsigned int hour_;
  unsigned int minute_;
  unsigned int second_;
};

/// "%YYYY%": the year without padding.
class YearReplaceable : public PaddedNumberReplaceable
{
public:
  explicit YearReplaceable(int year) : PaddedNumberReplaceable("%YYYY%", year, 1) {}
};

/// "%MO%": the month 1 to 12, two digits.
class MonthReplaceable : public PaddedNumberReplaceable
{
public:
  explicit MonthReplaceable(int month) : PaddedNumberReplaceable("%MO%", month, 2) {}
};

/// "%DD%": the day of the month, two digits.
class DayReplaceable : public PaddedNumberReplaceable
{
public:
  explicit DayReplaceable(int day) : PaddedNumberReplaceable("%DD%", day, 2) {}
};

/// "%HH%": the hour, two digits.
class HourReplaceable : public PaddedNumberReplaceable
{
public:
  explicit HourReplaceable(unsigned int hour) : PaddedNumberReplaceable("%HH%", hour, 2) {}
};

/// "%MI%": the minute, two digits.
class MinuteReplaceable : public PaddedNumberReplaceable
{
public:
  explicit MinuteReplaceable(unsigned int minute) : PaddedNumberReplaceable("%MI%", minute, 2) {}
};

/// "%SS%": the second, two digits.
class SecondReplaceable : public PaddedNumberReplaceable
{
public:
  explicit SecondReplaceable(unsigned int second) : PaddedNumberReplaceable("%SS%", second, 2) {}
};

/// "%MSEC%": the millisecond, three digits.
class MillisecondReplaceable : public PaddedNumberReplaceable
{
public:
  explicit MillisecondReplaceable(unsigned int millisecond) : PaddedNumberReplaceable("%MSEC%", millisecond, 3) {}
};

/// "%COMP%": the current tab of the plotting program, elsewhere the host application's name; asked
/// of the host at each expansion. Given a tab, it names that tab in the plotting program instead.
class ComponentNameReplaceable : public kelCore::TextReplacer::Replaceable
{
public:
  explicit ComponentNameReplaceable(std::string tab = std::string()) : tab_(std::move(tab)) {}
  std::string getText() const override;
  std::string getVariableName() const override { return "%COMP%"; }

private:
  /// The tab named; empty for the current one.
  std::string tab_;
};

/// "%NUM%": the position of the plotting program's current tab in its tab list, from 0, two digits;
/// empty elsewhere or when the tab is not listed. Given a tab, the position of that tab instead.
class ComponentNumberReplaceable : public kelCore::TextReplacer::Replaceable
{
public:
  explicit ComponentNumberReplaceable(std::string tab = std::string()) : tab_(std::move(tab)) {}
  std::string getText() const override;
  std::string getVariableName() const override { return "%NUM%"; }

private:
  /// The tab whose position is given; empty for the current one.
  std::string tab_;
};

/// The variables of file-name patterns: the date and time of the moment it is made, from the
/// chosen clock, and the host's current component. Names taken from the host have their path
/// separators replaced, so an expanded pattern never leaves its directory.
class PUTextReplacer : public kelCore::TextReplacer
{
public:
  enum TimeSource : int
  {
    SYSTEM_TIME = 0,
    SCENARIO_TIME = 1,
    VISUAL_TIME = 2
  };

  /// Takes the date and time from `source`; the scenario clocks fall back to the system clock
  /// while no scenario is initialised. Any other non-zero source reads the scenario time.
  explicit PUTextReplacer(TimeSource source);
  /// The scenario time for true, the system time for false.
  explicit PUTextReplacer(bool scenarioTime);
};

/// A name from the host made safe as one part of a file name: '/' and '\' become '_', and a name
/// of dots alone has its dots replaced too.
std::string safeFileNamePart(const std::string& name);

}
