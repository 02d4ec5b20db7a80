#pragma once

#include <memory>
#include <vector>
#include <QObject>
#include <QValidator>
#include "core/time/TimeStamp.h"
#include "core/time/TimeZone.h"

namespace kelQt {

class MonthText;
class NumberText;
class SegmentedText;

/**
 * A time stamp typed as a row of parts (numbers, a month name and separators) in one time
 * format, with 0 to 6 fraction digits. Turns the text into a time and back, grades typed text
 * (Invalid: the parts do not read; Intermediate: they read, but the time lies outside the
 * range; Acceptable), limits times to the range and steps the part under the cursor. The range
 * is widened to the precision: its start is cut down and its end rounded up to the last shown
 * digit. GUI thread only.
 */
class SegmentedTexts : public QObject
{
  Q_OBJECT

public:
  SegmentedTexts();
  ~SegmentedTexts() override;

  /// The time the parts spell.
  virtual kelCore::TimeStamp timeStamp() const = 0;
  /// Writes the time into the parts; a time outside the range, as the enforced limits apply it, is ignored.
  virtual void setTimeStamp(const kelCore::TimeStamp& value) = 0;
  /// Sets the scenario reference year and the range.
  virtual void setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start, const kelCore::TimeStamp& end);
  /// The reference year and the range as set (not widened to the precision).
  virtual void timeRange(int& scenarioReferenceYear, kelCore::TimeStamp& start, kelCore::TimeStamp& end) const;
  virtual void getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const;
  virtual void setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd);
  /// The widened range's start or end when the time lies before or after it and that limit is enforced; else the time.
  virtual kelCore::TimeStamp clampTime(const kelCore::TimeStamp& value) const;
  /// Emits timeEdited with the current time.
  virtual void valueEdited();
  /// Emits timeChanged with the current time.
  virtual void valueChanged();
  virtual void setTimeZone(kelCore::TimeZone zone) = 0;
  virtual kelCore::TimeZone timeZone() const = 0;
  /// Grades a text without storing it: Invalid when the parts do not read or the date does not exist,
  /// Intermediate when the time lies outside the widened range (both ends checked), else Acceptable.
  virtual QValidator::State validateText(const QString& text) const;

  /// Every part's text, in order.
  QString text() const;
  /// Stores a text that is not Invalid into the parts and returns its grade; an Invalid text changes nothing.
  QValidator::State setText(const QString& text);
  int scenarioReferenceYear() const { return scenarioReferenceYear_; }
  /// Digits after the decimal point, 0 to 6.
  unsigned int precision() const { return precision_; }
  /// Above 6 is taken as 6; a change rebuilds the parts, which show their minima until the next time is set.
  void setPrecision(unsigned int digits);

  /// The part at a character position (see the spin box's cursor handling); null without parts.
  SegmentedText* locatePart(int position) const;
  /// Position of the part's first character.
  int getFirstCharacterLocation(const SegmentedText* part) const;
  /// The first tab stop after the part, or null.
  SegmentedText* nextTabStop(const SegmentedText* part) const;
  /// The last tab stop before the part, or null.
  SegmentedText* previousTabStop(const SegmentedText* part) const;

  /// Moves the time by a span, limited as clampTime says; used by the parts' steps.
  void stepTime(const kelCore::Seconds& step);

signals:
  void timeEdited(const kelCore::TimeStamp& value);
  void timeChanged(const kelCore::TimeStamp& value);

protected:
  /// Appends a part and takes ownership of it.
  void addPart(std::unique_ptr<SegmentedText> part);
  void clearParts();
  /// Builds the parts for the current precision.
  virtual void makeSegments_() = 0;
  /// Whether the parts name a day that exists (not 30 February); true where every reading part exists.
  virtual bool dateExists_() const;
  /// A new object of the same format with the default settings.
  virtual std::unique_ptr<SegmentedTexts> makeScratch_() const = 0;
  /// Appends the "." and the fraction digits when the precision is above 0; returns the fraction part or null.
  NumberText* createFactionOfSeconds_(unsigned int digits);
  bool inRange_(const kelCore::TimeStamp& value, bool checkStart, bool checkEnd) const;
  bool limitBeforeStart() const { return limitBeforeStart_; }
  bool limitAfterEnd() const { return limitAfterEnd_; }
  /// The nanoseconds of a span as the fraction part's value at the precision (truncated).
  int fractionToField_(const kelCore::Seconds& value) const;
  /// Nanoseconds of a fraction value written with `digits` digits.
  static int fractionFromField_(int value, int digits);
  /// Nanoseconds of the fraction part, 0 without one.
  static int fractionNanoseconds_(const NumberText* fraction);

private:
  /// Stores the text into the parts without grading the time; returns how the parts read.
  QValidator::State storeParts_(const QString& text);
  void adjustTimeRange_();

  kelCore::TimeStamp start_;
  kelCore::TimeStamp end_;
  kelCore::TimeStamp adjustedStart_;
  kelCore::TimeStamp adjustedEnd_;
  int scenarioReferenceYear_ = 1970;
  unsigned int precision_ = 3;
  bool limitBeforeStart_ = true;
  bool limitAfterEnd_ = true;
  std::vector<std::unique_ptr<SegmentedText>> parts_;
};

/// Seconds since the start of the scenario reference year: "3600.250".
class SecondsTexts : public SegmentedTexts
{
  Q_OBJECT
public:
  SecondsTexts();
  kelCore::TimeStamp timeStamp() const override;
  void setTimeStamp(const kelCore::TimeStamp& value) override;
  void setTimeZone(kelCore::TimeZone zone) override;
  kelCore::TimeZone timeZone() const override;

protected:
  void makeSegments_() override;
  std::unique_ptr<SegmentedTexts> makeScratch_() const override;

private:
  NumberText* seconds_ = nullptr;
  NumberText* fraction_ = nullptr;
};

/// Minutes and seconds since the start of the scenario reference year: "60:00.250".
class MinutesTexts : public SegmentedTexts
{
  Q_OBJECT
public:
  MinutesTexts();
  kelCore::TimeStamp timeStamp() const override;
  void setTimeStamp(const kelCore::TimeStamp& value) override;
  void setTimeZone(kelCore::TimeZone zone) override;
  kelCore::TimeZone timeZone() const override;

protected:
  void makeSegments_() override;
  std::unique_ptr<SegmentedTexts> makeScratch_() const override;

private:
  NumberText* minutes_ = nullptr;
  NumberText* seconds_ = nullptr;
  NumberText* fraction_ = nullptr;
};

/// Hours, minutes and seconds since the start of the scenario reference year: "1:00:00.250".
class HoursTexts : public SegmentedTexts
{
  Q_OBJECT
public:
  HoursTexts();
  kelCore::TimeStamp timeStamp() const override;
  void setTimeStamp(const kelCore::TimeStamp& value) override;
  void setTimeZone(kelCore::TimeZone zone) override;
  kelCore::TimeZone timeZone() const override;

protected:
  void makeSegments_() override;
  std::unique_ptr<SegmentedTexts> makeScratch_() const override;

private:
  NumberText* hours_ = nullptr;
  NumberText* minutes_ = nullptr;
  NumberText* seconds_ = nullptr;
  NumberText* fraction_ = nullptr;
};

/**
 * A calendar time: the ordinal and month-day-year formats, in UTC or in local wall-clock
 * time. Local times are read with the offset that the local zone has at that wall-clock time
 * and written with the offset it has at the instant shown.
 */
class CalendarTexts : public SegmentedTexts
{
  Q_OBJECT
public:
  kelCore::TimeStamp timeStamp() const override;
  void setTimeStamp(const kelCore::TimeStamp& value) override;
  void setTimeZone(kelCore::TimeZone zone) override;
  kelCore::TimeZone timeZone() const override;

protected:
  /// Zero-based day of the year that the date parts spell.
  virtual int dayOfYear_() const = 0;
  /// Writes the date parts from a year and a zero-based day of that year.
  virtual void setDate_(int year, int dayOfYear) = 0;
  /// A new year part (1970..2046); the caller adds it where the format has it.
  std::unique_ptr<NumberText> makeYear_();
  /// Appends " ", hours, ":", minutes, ":", seconds and the fraction.
  void makeTimeOfDaySegments_();

  NumberText* year_ = nullptr;

private:
  kelCore::TimeZone zone_ = kelCore::TIMEZONE_UTC;
  NumberText* hours_ = nullptr;
  NumberText* minutes_ = nullptr;
  NumberText* seconds_ = nullptr;
  NumberText* fraction_ = nullptr;
};

/// Day of year, year and time of day: "001 2024 01:00:00.250".
class OrdinalTexts : public CalendarTexts
{
  Q_OBJECT
public:
  OrdinalTexts();

protected:
  void makeSegments_() override;
  std::unique_ptr<SegmentedTexts> makeScratch_() const override;
  int dayOfYear_() const override;
  void setDate_(int year, int dayOfYear) override;

private:
  NumberText* day_ = nullptr;
};

/// Month name, day of month, year and time of day: "Jan 1 2024 01:00:00.250".
class MonthDayYearTexts : public CalendarTexts
{
  Q_OBJECT
public:
  MonthDayYearTexts();

protected:
  void makeSegments_() override;
  bool dateExists_() const override;
  std::unique_ptr<SegmentedTexts> makeScratch_() const override;
  int dayOfYear_() const override;
  void setDate_(int year, int dayOfYear) override;

private:
  MonthText* month_ = nullptr;
  NumberText* day_ = nullptr;
};

}
