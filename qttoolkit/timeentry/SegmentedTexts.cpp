/*
 * Converts between a time stamp and a row of editable text parts, in formats that count from a
 * reference year and in calendar formats. The base class owns the parts, the range and the
 * precision, while a concrete format builds its row in makeSegments_ and keeps raw pointers into
 * it for reading and writing values. Typed text is graded first, partly by storing it into a
 * second object of the same format, and reaches the own parts only when it is not Invalid;
 * timeStamp then computes the time from the parts. In the other direction setTimeStamp checks the
 * enforced limits, rounds to the precision and splits the time into the parts. Changing the
 * precision rebuilds the row, so the time has to be set again afterwards.
 */
#include "qttoolkit/timeentry/SegmentedTexts.h"

#include <cstdint>
#include <ctime>
#include <QDateTime>
#include "core/time/Calendar.h"
#include "qttoolkit/timeentry/SegmentedText.h"

namespace kelQt {

namespace {

// With at most 6 digits the exponent 9 - precision stays between 3 and 9, so the power of ten fits
// in an int.
const int MAXIMUM_PRECISION = 6;
const int SECONDS_PER_DAY = 86400;
const int SECONDS_PER_YEAR = 365 * SECONDS_PER_DAY;
/// The minutes and hours parts reach 70 years of 365 days.
const int MAXIMUM_MINUTES = 70 * 365 * 24 * 60;
// 613200, which fits the six digits of the hours part.
const int MAXIMUM_HOURS = 70 * 365 * 24;
const int FIRST_YEAR = 1970;
const int LAST_YEAR = 2046;

// Exponent 0 gives 1. The largest exponent an int result can hold is 9.
int powerOfTen(int exponent)
{
  int value = 1;
  for (int i = 0; i < exponent; ++i)
    value *= 10;
  return value;
}

/// A time stamp with its nanoseconds cut down (roundUp false) or rounded up to a multiple of `unit`.
kelCore::TimeStamp toMultiple(const kelCore::TimeStamp& value, int unit, bool roundUp)
{
  const kelCore::Seconds seconds = value.secondsSinceRefYear();
  // With 3 digits the unit is 1000000: 250400000 ns leaves 400000, giving 250000000 when cut down
  // and 251000000 when rounded up.
  const int32_t remainder = seconds.getNanoseconds() % unit;
  int32_t nanoseconds = seconds.getNanoseconds() - remainder;
  // An exact multiple stays as it is. Rounding up can reach a full 1000000000 ns, for which the
  // Seconds constructor has to carry.
  if (roundUp && remainder != 0)
    nanoseconds += unit;
  return kelCore::TimeStamp(value.referenceYear(), kelCore::Seconds(seconds.getSeconds(), nanoseconds));
}

/// The offset from UTC of the local wall-clock time whose fields are the stamp's UTC fields. A wall-clock
/// time that the local zone skips takes the offset of the instant with those fields.
int localOffsetAtWallClock(const kelCore::TimeStamp& value)
{
  const tm fields = kelCore::getTimeStruct(value);
  // The tm fields count years from 1900 and months from 0, while QDate takes the full year and
  // months from 1.
  const QDate date(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday);
  const QTime time(fields.tm_hour, fields.tm_min, fields.tm_sec);
  const QDateTime local(date, time, Qt::LocalTime);
  if (local.isValid())
    return local.offsetFromUtc();
  return QDateTime(date, time, Qt::UTC).toLocalTime().offsetFromUtc();
}

/// Walks the parts from position 0, each from where the previous one ended: the first Invalid part
/// decides, else the first Intermediate one, else the text is Acceptable. Characters behind the last
/// part are not looked at.
template <typename Visit>
QValidator::State walkParts(const std::vector<std::unique_ptr<SegmentedText>>& parts, const QString& text, Visit visit)
{
  QValidator::State result = QValidator::Acceptable;
  int position = 0;
  for (const auto& part : parts)
  {
    QValidator::State state = QValidator::Acceptable;
    position = visit(*part, text, position, state);
    // Stops here because the parts behind have no reliable start position. When the visit stores,
    // the parts before this one have already been changed.
    if (state == QValidator::Invalid)
      return state;
    if (state != QValidator::Acceptable)
      result = state;
  }
  return result;
}

}

SegmentedTexts::SegmentedTexts()
{
  // The concrete constructors call makeSegments_ themselves, as it is still pure virtual while
  // this constructor runs.
  adjustTimeRange_();
}

// Defined here, where SegmentedText is complete; the header only declares it, and deleting the
// parts needs the full type.
SegmentedTexts::~SegmentedTexts() = default;

// The parts keep their values. In the formats that count from the reference year, the same text
// therefore spells another time once that year changes.
void SegmentedTexts::setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start,
  const kelCore::TimeStamp& end)
{
  scenarioReferenceYear_ = scenarioReferenceYear;
  start_ = start;
  end_ = end;
  adjustTimeRange_();
}

void SegmentedTexts::timeRange(int& scenarioReferenceYear, kelCore::TimeStamp& start, kelCore::TimeStamp& end) const
{
  scenarioReferenceYear = scenarioReferenceYear_;
  start = start_;
  end = end_;
}

void SegmentedTexts::getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const
{
  limitBeforeStart = limitBeforeStart_;
  limitAfterEnd = limitAfterEnd_;
}

// The shown time is not checked again; the new limits take effect at the next clampTime or
// setTimeStamp.
void SegmentedTexts::setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd)
{
  limitBeforeStart_ = limitBeforeStart;
  limitAfterEnd_ = limitAfterEnd;
}

// Compares with the widened range, the same one that setTimeStamp checks, so a clamped time is not
// ignored there as long as the start is not behind the end.
kelCore::TimeStamp SegmentedTexts::clampTime(const kelCore::TimeStamp& value) const
{
  if (limitBeforeStart_ && value < adjustedStart_)
    return adjustedStart_;
  if (limitAfterEnd_ && value > adjustedEnd_)
    return adjustedEnd_;
  return value;
}

void SegmentedTexts::valueEdited()
{
  emit timeEdited(timeStamp());
}

void SegmentedTexts::valueChanged()
{
  emit timeChanged(timeStamp());
}

QValidator::State SegmentedTexts::validateText(const QString& text) const
{
  const QValidator::State partsState = walkParts(parts_, text,
    [](const SegmentedText& part, const QString& all, int position, QValidator::State& state) {
      return part.validateText(all, position, state);
    });
  // Parts that are still incomplete give no time worth comparing with the range.
  if (partsState != QValidator::Acceptable)
    return partsState;
  // The time is read by another object of the same format, so that this object's parts stay as
  // they are. It reads every fraction digit shown: at a coarser precision a time at the range's
  // start, typed in full, would read as before it and be graded outside the range.
  std::unique_ptr<SegmentedTexts> scratch = makeScratch_();
  // Reference year, precision and zone are what timeStamp depends on. The range is not copied
  // because this object does the comparison.
  scratch->scenarioReferenceYear_ = scenarioReferenceYear_;
  // Rebuilds the scratch parts when the precision differs from the default, so it has to come
  // before the text is stored.
  scratch->setPrecision(precision_);
  scratch->setTimeZone(timeZone());
  scratch->storeParts_(text);
  if (!scratch->dateExists_())
    return QValidator::Invalid;
  // Both ends count here even when their limits are not enforced. Outside the range is only
  // Intermediate, so setText still stores such a text and typing can go on.
  return inRange_(scratch->timeStamp(), true, true) ? QValidator::Acceptable : QValidator::Intermediate;
}

bool SegmentedTexts::dateExists_() const
{
  return true;
}

QString SegmentedTexts::text() const
{
  QString result;
  for (const auto& part : parts_)
    result += part->text();
  return result;
}

QValidator::State SegmentedTexts::setText(const QString& text)
{
  // Grading comes first because storeParts_ overwrites parts from the left before it meets an
  // unreadable one.
  const QValidator::State state = validateText(text);
  if (state != QValidator::Invalid)
    storeParts_(text);
  return state;
}

QValidator::State SegmentedTexts::storeParts_(const QString& text)
{
  return walkParts(parts_, text, [](SegmentedText& part, const QString& all, int position, QValidator::State& state) {
    return part.setText(all, position, state);
  });
}

void SegmentedTexts::setPrecision(unsigned int digits)
{
  if (digits > MAXIMUM_PRECISION)
    digits = MAXIMUM_PRECISION;
  // An unchanged precision keeps the parts and their values.
  if (digits == precision_)
    return;
  precision_ = digits;
  adjustTimeRange_();
  // Destroys the old parts: pointers obtained earlier from locatePart or the tab stop methods must
  // not be used any more.
  makeSegments_();
}

SegmentedText* SegmentedTexts::locatePart(int position) const
{
  if (parts_.empty())
    return nullptr;
  if (position == 0)
    return parts_.front().get();
  int end = 0;
  for (const auto& part : parts_)
  {
    end += part->numberOfCharacters();
    // At a boundary the tab stop that ends there wins over the separator behind it. In "60:00.250"
    // position 2 gives the minutes, while position 3, behind the colon, gives the seconds.
    if (end > position || (end == position && part->tabStop()))
      return part.get();
  }
  // A position behind the text belongs to the last part.
  return parts_.back().get();
}

// A part that is not in the row gives the length of the whole text.
int SegmentedTexts::getFirstCharacterLocation(const SegmentedText* part) const
{
  int position = 0;
  for (const auto& each : parts_)
  {
    if (each.get() == part)
      break;
    position += each->numberOfCharacters();
  }
  return position;
}

SegmentedText* SegmentedTexts::nextTabStop(const SegmentedText* part) const
{
  bool behind = false;
  for (const auto& each : parts_)
  {
    // Tested before the comparison below, so the given part is never its own successor. Null or a
    // foreign part gives null.
    if (behind && each->tabStop())
      return each.get();
    if (each.get() == part)
      behind = true;
  }
  return nullptr;
}

SegmentedText* SegmentedTexts::previousTabStop(const SegmentedText* part) const
{
  SegmentedText* found = nullptr;
  for (const auto& each : parts_)
  {
    if (each.get() == part)
      return found;
    if (each->tabStop())
      found = each.get();
  }
  // The part is not in the row; tab stops found on the way do not count.
  return nullptr;
}

void SegmentedTexts::stepTime(const kelCore::Seconds& step)
{
  // Clamping first makes a step past an enforced limit land on that limit; setTimeStamp alone
  // would ignore it.
  setTimeStamp(clampTime(timeStamp() + step));
}

void SegmentedTexts::addPart(std::unique_ptr<SegmentedText> part)
{
  parts_.push_back(std::move(part));
}

// Leaves the raw pointers of the concrete format dangling until its makeSegments_ assigns them
// again.
void SegmentedTexts::clearParts()
{
  parts_.clear();
}

NumberText* SegmentedTexts::createFactionOfSeconds_(unsigned int digits)
{
  // The null result also replaces the caller's pointer to a fraction part that clearParts
  // destroyed.
  if (digits == 0)
    return nullptr;
  // Point and digits may both be absent at the end, so "3600" reads as well as "3600.250".
  addPart(std::make_unique<SeparatorText>(".", true));
  // Three digits give the range 0 to 999 and a step of 0.001 seconds.
  auto fraction = std::make_unique<NumberText>(this, 0, powerOfTen(digits) - 1, digits, true,
    1.0 / powerOfTen(digits), true);
  NumberText* result = fraction.get();
  addPart(std::move(fraction));
  return result;
}

bool SegmentedTexts::inRange_(const kelCore::TimeStamp& value, bool checkStart, bool checkEnd) const
{
  // Both bounds belong to the range.
  return !((checkStart && value < adjustedStart_) || (checkEnd && value > adjustedEnd_));
}

int SegmentedTexts::fractionToField_(const kelCore::Seconds& value) const
{
  return value.getNanoseconds() / powerOfTen(9 - precision_);
}

int SegmentedTexts::fractionFromField_(int value, int digits)
{
  // Scales by the digits actually typed, not by the precision: "25" is 25 * 10000000 = 250000000
  // ns, a quarter of a second. A value of at most `digits` digits stays below 1000000000.
  return value * powerOfTen(9 - digits);
}

int SegmentedTexts::fractionNanoseconds_(const NumberText* fraction)
{
  // There is no fraction part at precision 0, and its text is empty when the fraction was left
  // out.
  if (fraction == nullptr || fraction->digits() == 0)
    return 0;
  return fractionFromField_(fraction->value(), fraction->digits());
}

// Has to run whenever the range or the precision changes. Widening keeps the bounds themselves
// enterable: a start of 10.2504 s shown as 10.250 would otherwise lie before the range.
void SegmentedTexts::adjustTimeRange_()
{
  const int unit = powerOfTen(9 - precision_);
  adjustedStart_ = toMultiple(start_, unit, false);
  adjustedEnd_ = toMultiple(end_, unit, true);
}

// The seconds, minutes and hours formats count from the start of the scenario reference year.

namespace {

/// Seconds since the start of the reference year of a time rounded to the precision.
kelCore::Seconds roundedSinceReferenceYear(const kelCore::TimeStamp& value, unsigned int precision, int referenceYear)
{
  // Rounds before the caller splits the time, so that a carry reaches the larger units: a time
  // rounded up to 60.000 s shows as 1:00.000 in the minutes format.
  const kelCore::TimeStamp rounded(value.referenceYear(), value.secondsSinceRefYear().rounded(precision));
  return rounded.secondsSinceRefYear(referenceYear);
}

}

SecondsTexts::SecondsTexts()
{
  // Within a constructor this runs the class's own version, with the default precision that the
  // base has already set.
  makeSegments_();
}

kelCore::TimeStamp SecondsTexts::timeStamp() const
{
  return kelCore::TimeStamp(scenarioReferenceYear(), kelCore::Seconds(seconds_->value(),
    fractionNanoseconds_(fraction_)));
}

void SecondsTexts::setTimeStamp(const kelCore::TimeStamp& value)
{
  // Only enforced limits are checked, and a refused time leaves the old text standing.
  if (!inRange_(value, limitBeforeStart(), limitAfterEnd()))
    return;
  const kelCore::Seconds since = roundedSinceReferenceYear(value, precision(), scenarioReferenceYear());
  seconds_->setValue(static_cast<int>(since.getSeconds()));
  if (fraction_)
    fraction_->setValue(fractionToField_(since));
}

// The count from the reference year does not depend on a zone. The call must still be accepted, as
// validateText passes the zone on in every format.
void SecondsTexts::setTimeZone(kelCore::TimeZone)
{
}

kelCore::TimeZone SecondsTexts::timeZone() const
{
  return kelCore::TIMEZONE_UTC;
}

void SecondsTexts::makeSegments_()
{
  clearParts();
  // The maximum is the largest int, which has ten digits, because the part hands out its value as
  // an int.
  auto seconds = std::make_unique<NumberText>(this, 0, 2147483647, 10, false, 1.0, false);
  seconds_ = seconds.get();
  addPart(std::move(seconds));
  fraction_ = createFactionOfSeconds_(precision());
}

std::unique_ptr<SegmentedTexts> SecondsTexts::makeScratch_() const
{
  return std::make_unique<SecondsTexts>();
}

MinutesTexts::MinutesTexts()
{
  makeSegments_();
}

kelCore::TimeStamp MinutesTexts::timeStamp() const
{
  // Multiplies in 64 bits: the largest minutes value, 36792000, makes 2207520000 seconds, more
  // than an int holds.
  const int64_t seconds = static_cast<int64_t>(minutes_->value()) * 60 + seconds_->value();
  return kelCore::TimeStamp(scenarioReferenceYear(), kelCore::Seconds(seconds, fractionNanoseconds_(fraction_)));
}

void MinutesTexts::setTimeStamp(const kelCore::TimeStamp& value)
{
  if (!inRange_(value, limitBeforeStart(), limitAfterEnd()))
    return;
  const kelCore::Seconds since = roundedSinceReferenceYear(value, precision(), scenarioReferenceYear());
  const int64_t seconds = since.getSeconds();
  minutes_->setValue(static_cast<int>(seconds / 60));
  // The remainder below a minute: 3725 seconds become 62 minutes and 5 seconds, shown as "62:05".
  seconds_->setValue(static_cast<int>(seconds - 60 * (seconds / 60)));
  if (fraction_)
    fraction_->setValue(fractionToField_(since));
}

void MinutesTexts::setTimeZone(kelCore::TimeZone)
{
}

kelCore::TimeZone MinutesTexts::timeZone() const
{
  return kelCore::TIMEZONE_UTC;
}

void MinutesTexts::makeSegments_()
{
  clearParts();
  auto minutes = std::make_unique<NumberText>(this, 0, MAXIMUM_MINUTES, 8, false, 60.0, false);
  minutes_ = minutes.get();
  addPart(std::move(minutes));
  addPart(std::make_unique<SeparatorText>(":", false));
  auto seconds = std::make_unique<NumberText>(this, 0, 59, 2, true, 1.0, false);
  seconds_ = seconds.get();
  addPart(std::move(seconds));
  fraction_ = createFactionOfSeconds_(precision());
}

std::unique_ptr<SegmentedTexts> MinutesTexts::makeScratch_() const
{
  return std::make_unique<MinutesTexts>();
}

HoursTexts::HoursTexts()
{
  makeSegments_();
}

kelCore::TimeStamp HoursTexts::timeStamp() const
{
  const int64_t seconds = (static_cast<int64_t>(hours_->value()) * 60 + minutes_->value()) * 60 + seconds_->value();
  return kelCore::TimeStamp(scenarioReferenceYear(), kelCore::Seconds(seconds, fractionNanoseconds_(fraction_)));
}

void HoursTexts::setTimeStamp(const kelCore::TimeStamp& value)
{
  if (!inRange_(value, limitBeforeStart(), limitAfterEnd()))
    return;
  const kelCore::Seconds since = roundedSinceReferenceYear(value, precision(), scenarioReferenceYear());
  const int64_t seconds = since.getSeconds();
  // 3725 seconds give 1 hour and a rest of 125, which splits into 2 minutes and 5 seconds:
  // "1:02:05".
  const int64_t hours = seconds / 3600;
  const int64_t rest = seconds - 3600 * hours;
  hours_->setValue(static_cast<int>(hours));
  minutes_->setValue(static_cast<int>(rest / 60));
  seconds_->setValue(static_cast<int>(rest - 60 * (rest / 60)));
  if (fraction_)
    fraction_->setValue(fractionToField_(since));
}

void HoursTexts::setTimeZone(kelCore::TimeZone)
{
}

kelCore::TimeZone HoursTexts::timeZone() const
{
  return kelCore::TIMEZONE_UTC;
}

void HoursTexts::makeSegments_()
{
  clearParts();
  auto hours = std::make_unique<NumberText>(this, 0, MAXIMUM_HOURS, 6, false, 3600.0, false);
  hours_ = hours.get();
  addPart(std::move(hours));
  addPart(std::make_unique<SeparatorText>(":", false));
  auto minutes = std::make_unique<NumberText>(this, 0, 59, 2, true, 60.0, false);
  minutes_ = minutes.get();
  addPart(std::move(minutes));
  addPart(std::make_unique<SeparatorText>(":", false));
  auto seconds = std::make_unique<NumberText>(this, 0, 59, 2, true, 1.0, false);
  seconds_ = seconds.get();
  addPart(std::move(seconds));
  fraction_ = createFactionOfSeconds_(precision());
}

std::unique_ptr<SegmentedTexts> HoursTexts::makeScratch_() const
{
  return std::make_unique<HoursTexts>();
}

// The ordinal and month-day-year formats show the calendar date of the time itself.

kelCore::TimeStamp CalendarTexts::timeStamp() const
{
  // The day counts from 0, so 1 February 01:00 has 31 days and 1 hour before it: 745 hours, or
  // 2682000 seconds into the year.
  const int64_t seconds = ((static_cast<int64_t>(dayOfYear_()) * 24 + hours_->value()) * 60 + minutes_->value()) * 60 +
    seconds_->value();
  const kelCore::TimeStamp wallClock(year_->value(), kelCore::Seconds(seconds, fractionNanoseconds_(fraction_)));
  if (zone_ != kelCore::TIMEZONE_LOCAL)
    return wallClock;
  // The offset is looked up from the wall-clock fields, as the instant is not known yet. With an
  // offset of 3600, 12:00 local becomes 11:00 UTC.
  return wallClock - kelCore::Seconds(static_cast<int64_t>(localOffsetAtWallClock(wallClock)), 0);
}

void CalendarTexts::setTimeStamp(const kelCore::TimeStamp& value)
{
  // The range is compared with the time itself, before any shift to local time.
  if (!inRange_(value, limitBeforeStart(), limitAfterEnd()))
    return;
  kelCore::TimeStamp shown = value;
  // Shifts the stamp so that its UTC fields read as the local wall clock; it serves only for
  // display from here on.
  if (zone_ == kelCore::TIMEZONE_LOCAL)
    shown = value + kelCore::Seconds(kelCore::localOffsetFromUtc(value), 0);
  // Rounding the whole stamp lets a carry pass through the day into the year: the last instant of
  // 31 December can show as 1 January of the next year.
  const kelCore::TimeStamp rounded(shown.referenceYear(), shown.secondsSinceRefYear().rounded(precision()));
  uint32_t day = 0;
  uint32_t hours = 0;
  uint32_t minutes = 0;
  uint32_t seconds = 0;
  rounded.getTimeComponents(day, hours, minutes, seconds);
  // A time stamp is normalised: its day always lies inside its year.
  setDate_(rounded.referenceYear(), static_cast<int>(day));
  hours_->setValue(static_cast<int>(hours));
  minutes_->setValue(static_cast<int>(minutes));
  seconds_->setValue(static_cast<int>(seconds));
  if (fraction_)
    fraction_->setValue(fractionToField_(rounded.secondsSinceRefYear()));
}

void CalendarTexts::setTimeZone(kelCore::TimeZone zone)
{
  // The parts are not rewritten, so the same text now spells another instant. To keep the time,
  // read it before the change and set it again afterwards.
  zone_ = zone;
}

kelCore::TimeZone CalendarTexts::timeZone() const
{
  return zone_;
}

std::unique_ptr<NumberText> CalendarTexts::makeYear_()
{
  auto year = std::make_unique<NumberText>(this, FIRST_YEAR, LAST_YEAR, 4, false, SECONDS_PER_YEAR, false);
  // year_ only observes the part. The caller must add the returned part to the row, or year_ is
  // left dangling.
  year_ = year.get();
  return year;
}

// Called after the date parts have been added, since it appends at the end of the row.
void CalendarTexts::makeTimeOfDaySegments_()
{
  addPart(std::make_unique<SeparatorText>(" ", false));
  auto hours = std::make_unique<NumberText>(this, 0, 23, 2, true, 3600.0, false);
  hours_ = hours.get();
  addPart(std::move(hours));
  addPart(std::make_unique<SeparatorText>(":", false));
  auto minutes = std::make_unique<NumberText>(this, 0, 59, 2, true, 60.0, false);
  minutes_ = minutes.get();
  addPart(std::move(minutes));
  addPart(std::make_unique<SeparatorText>(":", false));
  auto seconds = std::make_unique<NumberText>(this, 0, 59, 2, true, 1.0, false);
  seconds_ = seconds.get();
  addPart(std::move(seconds));
  fraction_ = createFactionOfSeconds_(precision());
}

OrdinalTexts::OrdinalTexts()
{
  makeSegments_();
}

void OrdinalTexts::makeSegments_()
{
  clearParts();
  auto day = std::make_unique<NumberText>(this, 1, 366, 3, true, SECONDS_PER_DAY, false);
  day_ = day.get();
  addPart(std::move(day));
  addPart(std::make_unique<SeparatorText>(" ", false));
  addPart(makeYear_());
  makeTimeOfDaySegments_();
}

std::unique_ptr<SegmentedTexts> OrdinalTexts::makeScratch_() const
{
  return std::make_unique<OrdinalTexts>();
}

int OrdinalTexts::dayOfYear_() const
{
  // The text counts days from 1, the time calculation from 0: "001" is day 0.
  return day_->value() - 1;
}

void OrdinalTexts::setDate_(int year, int dayOfYear)
{
  day_->setValue(dayOfYear + 1);
  year_->setValue(year);
}

MonthDayYearTexts::MonthDayYearTexts()
{
  makeSegments_();
}

void MonthDayYearTexts::makeSegments_()
{
  clearParts();
  // Made first because the month part needs a pointer to it, although it stands behind the day.
  // Moving the unique_ptr later does not change the part's address.
  std::unique_ptr<NumberText> year = makeYear_();
  auto month = std::make_unique<MonthText>(this, year.get());
  month_ = month.get();
  addPart(std::move(month));
  addPart(std::make_unique<SeparatorText>(" ", false));
  // Accepts 31 in every month; dateExists_ rejects the days that the chosen month lacks.
  auto day = std::make_unique<NumberText>(this, 1, 31, 2, false, SECONDS_PER_DAY, false);
  day_ = day.get();
  addPart(std::move(day));
  addPart(std::make_unique<SeparatorText>(" ", false));
  addPart(std::move(year));
  makeTimeOfDaySegments_();
}

std::unique_ptr<SegmentedTexts> MonthDayYearTexts::makeScratch_() const
{
  return std::make_unique<MonthDayYearTexts>();
}

bool MonthDayYearTexts::dateExists_() const
{
  // "Feb 30 2024" compares 30 with 29 and so is Invalid, although its parts read well. The lower
  // end needs no check, as the day part starts at 1.
  return day_->value() <= kelCore::daysPerMonth(year_->value(), month_->intValue());
}

int MonthDayYearTexts::dayOfYear_() const
{
  return kelCore::getYearDay(month_->intValue(), day_->value(), year_->value());
}

void MonthDayYearTexts::setDate_(int year, int dayOfYear)
{
  int month = 0;
  int monthDay = 0;
  // The year decides where the days behind 28 February fall: zero-based day 59 is 29 February in
  // 2024 but 1 March in 2023.
  kelCore::getMonthAndDayOfMonth(month, monthDay, year, dayOfYear);
  month_->setIntValue(month);
  day_->setValue(monthDay);
  year_->setValue(year);
}

}
