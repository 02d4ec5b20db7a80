#pragma once

#include <memory>
#include <QSpinBox>
#include "core/time/TimeStamp.h"

class QLineEdit;
class QTimer;

namespace kelQt {

class SegmentedEventFilter;
class SegmentedText;
class SegmentedTexts;

/**
 * A spin box whose line edit shows a segmented time text. The text is coloured by its grade
 * (red: does not read, blue: outside the range), Tab and Shift+Tab jump between the editable
 * parts, the arrow keys step the part under the cursor, and an edit is applied after a short
 * pause (the apply interval) or when the box loses focus. The box emits no signals of its own:
 * its users connect to the texts object's timeEdited and timeChanged. GUI thread only.
 */
class SegmentedSpinBox : public QSpinBox
{
  Q_OBJECT

public:
  explicit SegmentedSpinBox(QWidget* parent = nullptr);
  ~SegmentedSpinBox() override;

  /// Takes ownership of the texts object (the previous one is deleted) and shows its text.
  void setLine(SegmentedTexts* line);
  /// The texts object, or null before setLine.
  SegmentedTexts* line() const { return line_.get(); }

  /// The time last set while its text is unchanged (no digits lost to the precision); otherwise the typed time,
  /// limited to the range as set where a limit is enforced.
  virtual kelCore::TimeStamp timeStamp() const;
  virtual void setTimeStamp(const kelCore::TimeStamp& value);
  /// Passes a changed range to the texts and recolours the text when its grade changed.
  virtual void setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start, const kelCore::TimeStamp& end);
  virtual void getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const;
  virtual void setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd);
  /// Whether the text is coloured by its grade; a change takes effect at the next validation.
  virtual bool colorCode() const;
  virtual void setColorCode(bool value);

  /// Milliseconds from the first acceptable keystroke to the apply; a negative value applies only at focus loss.
  int applyInterval() const { return applyInterval_; }
  void setApplyInterval(int milliseconds) { applyInterval_ = milliseconds; }

  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;
  QSize sizeHint() const override;

protected:
  int valueFromText(const QString& text) const override;
  QString textFromValue(int value) const override;
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private slots:
  /// Applies the typed time: limits it, rewrites the text and emits when the time changed.
  void applyTimestamp_();

private:
  /// Starts the apply timer unless an apply is already pending.
  void queueApplyTimestamp_() const;
  /// Writes a text that the texts produced into the line edit.
  void showText_(const QString& text);
  /// Selects the characters of a part.
  void selectPart_(const SegmentedText* part);

  std::unique_ptr<SegmentedTexts> line_;
  kelCore::TimeStamp focusTimeStamp_;
  bool colorCode_ = true;
  std::unique_ptr<SegmentedEventFilter> mouseFilter_;
  kelCore::TimeStamp setTimeStamp_;
  QString setText_;
  QTimer* applyTimer_;
  int applyInterval_ = 500;
};

/// Selects the part under the cursor when a mouse button is released in the spin box's line edit.
class SegmentedEventFilter : public QObject
{
  Q_OBJECT

public:
  SegmentedEventFilter(QLineEdit* lineEdit, SegmentedTexts* line, QObject* parent = nullptr);

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QLineEdit* lineEdit_;
  SegmentedTexts* line_;
};

}
