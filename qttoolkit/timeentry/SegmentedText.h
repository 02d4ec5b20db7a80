#pragma once

#include <QString>
#include <QValidator>

namespace kelQt {

class SegmentedTexts;

/**
 * One part of a segmented time text: a number, a month name or a fixed separator. Parts are
 * validated and stored left to right, each from the position where the previous one ended.
 * Only tab stops (numbers and the month name) are selected, stepped and reached with Tab.
 */
class SegmentedText
{
public:
  explicit SegmentedText(bool tabStop);
  virtual ~SegmentedText();

  /// Whether the part is selected, stepped and reached with Tab.
  bool tabStop() const { return tabStop_; }

  /// Number of characters the part shows now.
  virtual int numberOfCharacters() const = 0;
  /// Characters the part could still take.
  virtual int spaceLeft() const = 0;
  /// Moves the owner's time by the part's unit, `steps` times.
  virtual void stepBy(int steps) = 0;
  /// The part's text.
  virtual QString text() const = 0;
  /// Validates the part in `text` at `position`; stores it when not Invalid; returns the position behind the part.
  virtual int setText(const QString& text, int position, QValidator::State& state) = 0;
  /// The check of setText without storing.
  virtual int validateText(const QString& text, int position, QValidator::State& state) const = 0;

private:
  bool tabStop_;
};

/// A decimal number part with a minimum and a maximum, read with at most `size` digits.
class NumberText : public SegmentedText
{
public:
  /// `secondsPerUnit` is how far one step moves the time; `missingAtEnd` lets the part be absent at the text's end.
  NumberText(SegmentedTexts* owner, int minimum, int maximum, int size, bool zeroFill, double secondsPerUnit,
    bool missingAtEnd);

  /// The text as a decimal integer; 0 when it is no number (an absent fraction).
  int value() const;
  /// Writes the value, zero-filled to the size when the part says so.
  void setValue(int value);
  /// Number of digits in the text.
  int digits() const { return text_.size(); }

  int numberOfCharacters() const override;
  int spaceLeft() const override;
  void stepBy(int steps) override;
  QString text() const override;
  int setText(const QString& text, int position, QValidator::State& state) override;
  int validateText(const QString& text, int position, QValidator::State& state) const override;

private:
  QString toString_(int value) const;

  SegmentedTexts* owner_;
  int minimum_;
  int maximum_;
  int size_;
  bool zeroFill_;
  QString text_;
  double secondsPerUnit_;
  bool missingAtEnd_;
};

/// The three-letter English month name.
class MonthText : public SegmentedText
{
public:
  /// The shown year, for the month lengths, is read from `year`.
  MonthText(SegmentedTexts* owner, const NumberText* year);

  /// The month index, 0 = January.
  int intValue() const { return month_; }
  void setIntValue(int month) { month_ = month; }

  int numberOfCharacters() const override;
  int spaceLeft() const override;
  /// Moves by whole months: up by the length of the shown month, down by the length of the one before.
  void stepBy(int steps) override;
  QString text() const override;
  int setText(const QString& text, int position, QValidator::State& state) override;
  int validateText(const QString& text, int position, QValidator::State& state) const override;

private:
  SegmentedTexts* owner_;
  const NumberText* year_;
  int month_ = 0;
};

/// Fixed text between the numbers; not a tab stop.
class SeparatorText : public SegmentedText
{
public:
  SeparatorText(const QString& separator, bool missingAtEnd);

  int numberOfCharacters() const override;
  int spaceLeft() const override;
  void stepBy(int steps) override;
  QString text() const override;
  int setText(const QString& text, int position, QValidator::State& state) override;
  int validateText(const QString& text, int position, QValidator::State& state) const override;

private:
  QString separator_;
  bool missingAtEnd_;
};

}
