/*
 * Implements the parts of a segmented time text: digit groups, month names and fixed separators.
 * Each part reads from a given position, reports its grade through state and returns the position
 * where it stopped, so that reads can be chained from part to part. Grades here are Acceptable or
 * Invalid, and an Invalid read leaves the stored value as it was. A step does not touch the part
 * itself: it goes to the owner as a time difference.
 */
#include "qttoolkit/timeentry/SegmentedText.h"

#include <cmath>
#include <cstdint>
#include "core/time/Calendar.h"
#include "core/time/MonthDayTimeFormatter.h"
#include "qttoolkit/timeentry/SegmentedTexts.h"

namespace kelQt {

namespace {

const int64_t NANOSECONDS_PER_SECOND = 1000000000;

}

SegmentedText::SegmentedText(bool tabStop)
  : tabStop_(tabStop)
{
}

SegmentedText::~SegmentedText() = default;

// The part starts at its minimum. toString_ reads size_ and zeroFill_, so the class must declare
// both ahead of text_.
NumberText::NumberText(SegmentedTexts* owner, int minimum, int maximum, int size, bool zeroFill,
  double secondsPerUnit, bool missingAtEnd)
  : SegmentedText(true),
    owner_(owner),
    minimum_(minimum),
    maximum_(maximum),
    size_(size),
    zeroFill_(zeroFill),
    text_(toString_(minimum)),
    secondsPerUnit_(secondsPerUnit),
    missingAtEnd_(missingAtEnd)
{
}

int NumberText::value() const
{
  return text_.toInt();
}

void NumberText::setValue(int value)
{
  text_ = toString_(value);
}

// With size 3, the value 7 becomes 007 when zero-filled and 7 otherwise. A wider value is not cut.
QString NumberText::toString_(int value) const
{
  return zeroFill_ ? QString("%1").arg(value, size_, 10, QChar('0')) : QString::number(value);
}

int NumberText::numberOfCharacters() const
{
  return text_.size();
}

int NumberText::spaceLeft() const
{
  return size_ - text_.size();
}

void NumberText::stepBy(int steps)
{
  // Whole seconds and nanoseconds are taken apart so that a fraction digit steps exactly.
  const double whole = std::floor(secondsPerUnit_);
  const int64_t unitNanoseconds = std::llround((secondsPerUnit_ - whole) * NANOSECONDS_PER_SECOND);
  // For a unit of 0.1 s, 12 steps make 1200000000 ns, passed on as 1 s and 200000000 ns. Integer
  // division truncates toward zero, so -12 steps give -1 s and -200000000 ns, both with the same
  // sign.
  const int64_t nanoseconds = steps * unitNanoseconds;
  owner_->stepTime(kelCore::Seconds(static_cast<int64_t>(steps) * static_cast<int64_t>(whole) +
    nanoseconds / NANOSECONDS_PER_SECOND, static_cast<int32_t>(nanoseconds % NANOSECONDS_PER_SECOND)));
}

QString NumberText::text() const
{
  return text_;
}

int NumberText::setText(const QString& text, int position, QValidator::State& state)
{
  const int end = validateText(text, position, state);
  // Digits are kept as typed, without zero fill. A part accepted as missing at the end stores an
  // empty text, which value() reads as 0.
  if (state != QValidator::Invalid)
    text_ = text.mid(position, end - position);
  return end;
}

int NumberText::validateText(const QString& text, int position, QValidator::State& state) const
{
  if (position >= text.size())
  {
    state = missingAtEnd_ ? QValidator::Acceptable : QValidator::Invalid;
    return position;
  }
  int end = position;
  // Stops after size_ digits, leaving further ones to the next part: size 2 reads 12 from 1234.
  // The bound of 128 shuts out digits of other scripts, which isDigit accepts.
  while (end < text.size() && end - position < size_ && text[end].isDigit() && text[end].unicode() < 128)
    ++end;
  if (end == position)
  {
    state = QValidator::Invalid;
    return position;
  }
  bool ok = false;
  const qlonglong value = text.mid(position, end - position).toLongLong(&ok);
  // An out-of-range number is Invalid, yet the returned position is past its digits, unlike the
  // case without a digit above.
  state = (ok && value >= minimum_ && value <= maximum_) ? QValidator::Acceptable : QValidator::Invalid;
  return end;
}

MonthText::MonthText(SegmentedTexts* owner, const NumberText* year)
  : SegmentedText(true),
    owner_(owner),
    year_(year)
{
}

int MonthText::numberOfCharacters() const
{
  return 3;
}

int MonthText::spaceLeft() const
{
  return 0;
}

void MonthText::stepBy(int steps)
{
  const int day = 86400;
  // Each step adds the length of the month shown, so the day of the month is kept: January 10 plus
  // 31 days is February 10. Month and year are read again on every pass and rely on stepTime
  // having updated them.
  for (int step = 0; step < steps; ++step)
    owner_->stepTime(kelCore::Seconds(static_cast<int64_t>(kelCore::daysPerMonth(year_->value(), month_)) * day, 0));
  for (int step = 0; step > steps; --step)
  {
    const bool january = month_ == 0;
    // Going back takes the length of the month before: 28 days from March 10 to February 10 in a
    // common year. January, month 0, takes December of the previous year.
    const int days = kelCore::daysPerMonth(january ? year_->value() - 1 : year_->value(), january ? 11 : month_ - 1);
    owner_->stepTime(kelCore::Seconds(-static_cast<int64_t>(days) * day, 0));
  }
}

QString MonthText::text() const
{
  return QString::fromStdString(kelCore::MonthDayTimeFormatter::monthIntToString(month_));
}

int MonthText::setText(const QString& text, int position, QValidator::State& state)
{
  const int end = validateText(text, position, state);
  if (state != QValidator::Invalid)
    month_ = kelCore::MonthDayTimeFormatter::monthStringToInt(text.mid(position, 3).toStdString());
  return end;
}

int MonthText::validateText(const QString& text, int position, QValidator::State& state) const
{
  const QString name = text.mid(position, 3);
  // Fewer than three characters left, as in a half-typed Ja, is Invalid and does not move the
  // position.
  if (name.size() < 3 || kelCore::MonthDayTimeFormatter::monthStringToInt(name.toStdString()) < 0)
  {
    state = QValidator::Invalid;
    return position;
  }
  state = QValidator::Acceptable;
  return position + 3;
}

SeparatorText::SeparatorText(const QString& separator, bool missingAtEnd)
  : SegmentedText(false),
    separator_(separator),
    missingAtEnd_(missingAtEnd)
{
}

int SeparatorText::numberOfCharacters() const
{
  return separator_.size();
}

int SeparatorText::spaceLeft() const
{
  return 0;
}

void SeparatorText::stepBy(int)
{
}

QString SeparatorText::text() const
{
  return separator_;
}

int SeparatorText::setText(const QString& text, int position, QValidator::State& state)
{
  // The separator is fixed, so there is nothing to store and setting only checks.
  return validateText(text, position, state);
}

int SeparatorText::validateText(const QString& text, int position, QValidator::State& state) const
{
  if (position >= text.size())
  {
    state = missingAtEnd_ ? QValidator::Acceptable : QValidator::Invalid;
    return position;
  }
  const QString taken = text.mid(position, separator_.size());
  state = taken == separator_ ? QValidator::Acceptable : QValidator::Invalid;
  // Moves on by the characters really there: with one left for a separator of two, the position
  // advances by one and the grade is Invalid.
  return position + taken.size();
}

}
