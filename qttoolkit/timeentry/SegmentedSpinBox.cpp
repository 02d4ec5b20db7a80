/*
 * Turns a QSpinBox into an editor for a SegmentedTexts object, which holds the time; the box's own
 * number carries no meaning. A change in the line edit runs validate, which grades the text, hands
 * readable text to the texts object and starts or stops the apply timer. The timer or a loss of
 * focus then runs applyTimestamp_, which limits the time, rewrites the text and announces a
 * change. setLine has to come first: until then, setting a time, range or limit has no effect.
 */
#include "qttoolkit/timeentry/SegmentedSpinBox.h"

#include <algorithm>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include "qttoolkit/timeentry/SegmentedText.h"
#include "qttoolkit/timeentry/SegmentedTexts.h"

namespace kelQt {

namespace {

/// The value every text reads as; with the bounds far on either side both step directions stay enabled.
const int TEXT_VALUE = 5000;
// Must equal the lower bound given to setRange: QAbstractSpinBox measures the text of its bounds
// for the size hint, and textFromValue answers this one with a sample time.
const int WIDEST_VALUE = -9999;

/// The part to select for a cursor position: the part itself when it is a tab stop, else the tab stop
/// before it, or the one after it when it starts the text.
SegmentedText* selectablePart(const SegmentedTexts& line, int position)
{
  SegmentedText* part = line.locatePart(position);
  if (part == nullptr || part->tabStop())
    return part;
  return line.getFirstCharacterLocation(part) == 0 ? line.nextTabStop(part) : line.previousTabStop(part);
}

// A null part leaves the selection alone, so the result of selectablePart can be passed on
// unchecked.
void selectPart(QLineEdit* lineEdit, const SegmentedTexts& line, const SegmentedText* part)
{
  if (part != nullptr)
    lineEdit->setSelection(line.getFirstCharacterLocation(part), part->numberOfCharacters());
}

}

SegmentedSpinBox::SegmentedSpinBox(QWidget* parent)
  : QSpinBox(parent),
    focusTimeStamp_(1970, kelCore::ZERO_SECONDS),
    applyTimer_(new QTimer(this))
{
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setMinimumWidth(175);
  setAlignment(Qt::AlignRight);
  setRange(-9999, 9999);
  setContextMenuPolicy(Qt::CustomContextMenu);
  applyTimer_->setSingleShot(true);
  connect(applyTimer_, &QTimer::timeout, this, &SegmentedSpinBox::applyTimestamp_);
}

SegmentedSpinBox::~SegmentedSpinBox() = default;

void SegmentedSpinBox::setLine(SegmentedTexts* line)
{
  // The filter keeps a plain pointer to the old texts object, so it goes first. Qt drops a
  // destroyed filter from the objects it was installed on.
  mouseFilter_.reset();
  line_.reset(line);
  if (!line_)
    return;
  mouseFilter_ = std::make_unique<SegmentedEventFilter>(lineEdit(), line_.get());
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    edit->installEventFilter(mouseFilter_.get());
  showText_(line_->text());
}

kelCore::TimeStamp SegmentedSpinBox::timeStamp() const
{
  if (!line_)
    return setTimeStamp_;
  // A time set with microseconds but shown in whole seconds comes back complete as long as the
  // text is still the one setTimeStamp recorded.
  if (line_->text() == setText_)
    return setTimeStamp_;
  const kelCore::TimeStamp typed = line_->timeStamp();
  int year = 0;
  kelCore::TimeStamp start;
  kelCore::TimeStamp end;
  line_->timeRange(year, start, end);
  bool limitBeforeStart = true;
  bool limitAfterEnd = true;
  line_->getEnforceLimits(limitBeforeStart, limitAfterEnd);
  // Between a keystroke and its apply the typed time may lie outside the range. Only the returned
  // value is limited here; the text stays as typed.
  if (limitBeforeStart && typed < start)
    return start;
  if (limitAfterEnd && typed > end)
    return end;
  return typed;
}

void SegmentedSpinBox::setTimeStamp(const kelCore::TimeStamp& value)
{
  if (!line_)
    return;
  line_->setTimeStamp(value);
  showText_(line_->text());
  setTimeStamp_ = value;
  // Read back from the texts object, at the precision it holds, so that a later apply finds no
  // difference and does not announce a time set by the program as an edit.
  focusTimeStamp_ = line_->timeStamp();
  setText_ = line_->text();
}

void SegmentedSpinBox::setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start,
  const kelCore::TimeStamp& end)
{
  if (!line_)
    return;
  int oldYear = 0;
  kelCore::TimeStamp oldStart;
  kelCore::TimeStamp oldEnd;
  line_->timeRange(oldYear, oldStart, oldEnd);
  if (oldYear == scenarioReferenceYear && oldStart == start && oldEnd == end)
    return;
  const QString current = lineEdit()->text();
  // The same text is graded before and after the range changes, since a new range alone can alter
  // its grade.
  const QValidator::State before = line_->validateText(current);
  line_->setTimeRange(scenarioReferenceYear, start, end);
  if (colorCode_ && line_->validateText(current) != before)
  {
    QString text = current;
    int position = lineEdit()->cursorPosition();
    // Called for its effects: it sets the colour, and it queues an apply if the text is now
    // acceptable or stops a pending one if not.
    validate(text, position);
  }
}

void SegmentedSpinBox::getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const
{
  if (line_)
    line_->getEnforceLimits(limitBeforeStart, limitAfterEnd);
}

void SegmentedSpinBox::setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd)
{
  if (line_)
    line_->setEnforceLimits(limitBeforeStart, limitAfterEnd);
}

bool SegmentedSpinBox::colorCode() const
{
  return colorCode_;
}

void SegmentedSpinBox::setColorCode(bool value)
{
  colorCode_ = value;
}

QValidator::State SegmentedSpinBox::validate(QString& input, int&) const
{
  if (!line_)
    return QValidator::Acceptable;
  const QValidator::State state = line_->validateText(input);
  const bool colored = isEnabled() && colorCode_;
  switch (state)
  {
  case QValidator::Acceptable:
    lineEdit()->setStyleSheet(QString());
    line_->setText(input);
    queueApplyTimestamp_();
    break;
  case QValidator::Intermediate:
    lineEdit()->setStyleSheet(colored ? "QLineEdit {color: blue }" : QString());
    line_->setText(input);
    // A pending apply would rewrite the text while its time is still out of range; this is left to
    // the loss of focus.
    applyTimer_->stop();
    break;
  case QValidator::Invalid:
    lineEdit()->setStyleSheet(colored ? "QLineEdit {color: red }" : QString());
    // The texts object still holds the last readable text, and a pending apply would write that
    // over what is being typed.
    applyTimer_->stop();
    break;
  }
  // The line edit keeps whatever is typed; the grade above decides what the texts take.
  return QValidator::Acceptable;
}

void SegmentedSpinBox::stepBy(int steps)
{
  if (!line_)
    return;
  SegmentedText* part = selectablePart(*line_, lineEdit()->cursorPosition());
  if (part == nullptr)
    return;
  part->stepBy(steps);
  QString text = line_->text();
  int position = lineEdit()->cursorPosition();
  validate(text, position);
  // The base step changes only the unused number, but it makes QSpinBox refresh the line edit
  // through textFromValue, which returns the stepped text.
  QSpinBox::stepBy(steps);
  // Comes last because the base step may select the whole text, and because a part can move or
  // grow, as from 9 to 10.
  selectPart_(part);
}

QSize SegmentedSpinBox::sizeHint() const
{
  return QAbstractSpinBox::sizeHint();
}

int SegmentedSpinBox::valueFromText(const QString&) const
{
  return TEXT_VALUE;
}

QString SegmentedSpinBox::textFromValue(int value) const
{
  if (value == WIDEST_VALUE)
    return "Jan 31 1970 00:00:00.000000";
  return line_ ? line_->text() : QString();
}

bool SegmentedSpinBox::event(QEvent* event)
{
  // Handled here because QWidget::event turns Tab into a focus change before keyPressEvent would
  // see it. Without a target part the key goes on to QSpinBox, so Tab can still leave the box.
  if (event->type() == QEvent::KeyPress && line_)
  {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const SegmentedText* current = line_->locatePart(lineEdit()->cursorPosition());
    const SegmentedText* target = nullptr;
    if (shift && key->key() == Qt::Key_Backtab)
      target = line_->previousTabStop(current);
    else if (!shift && key->key() == Qt::Key_Tab)
      target = line_->nextTabStop(current);
    else if (!shift && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
    {
      // Moving the focus away applies the text through focusOutEvent.
      focusNextPrevChild(true);
      return true;
    }
    if (target != nullptr)
    {
      selectPart_(target);
      return true;
    }
  }
  return QSpinBox::event(event);
}

void SegmentedSpinBox::focusInEvent(QFocusEvent* event)
{
  if (line_)
    focusTimeStamp_ = line_->timeStamp();
  QSpinBox::focusInEvent(event);
}

void SegmentedSpinBox::focusOutEvent(QFocusEvent* event)
{
  // Runs before the base handler, which emits editingFinished, so that a slot on that signal finds
  // the time already limited.
  applyTimestamp_();
  QSpinBox::focusOutEvent(event);
}

void SegmentedSpinBox::applyTimestamp_()
{
  applyTimer_->stop();
  if (!line_)
    return;
  const kelCore::TimeStamp typed = line_->timeStamp();
  const kelCore::TimeStamp clamped = line_->clampTime(typed);
  if (clamped != typed)
    line_->setTimeStamp(clamped);

  QLineEdit* edit = lineEdit();
  // Writing the text loses cursor and selection, so both are saved first and put back afterwards.
  const int selectionStart = edit->selectionStart();
  const int selectionLength = edit->selectedText().size();
  const int cursor = edit->cursorPosition();
  const QString text = line_->text();
  showText_(text);
  edit->setCursorPosition(std::min(cursor, text.size()));
  if (selectionStart >= 0)
  {
    // The rewritten text may be shorter. With 20 characters, a selection of 5 from position 18 is
    // cut to 2; an empty text gives start 0 and length 0.
    const int start = std::max(0, std::min(selectionStart, text.size() - 1));
    edit->setSelection(start, std::min(selectionLength, text.size() - start));
  }

  const kelCore::TimeStamp applied = line_->timeStamp();
  // Compared with the time at focus, the last set or the last apply, so an apply that changes
  // nothing stays silent.
  if (applied != focusTimeStamp_)
  {
    line_->valueChanged();
    line_->valueEdited();
    focusTimeStamp_ = applied;
  }
}

void SegmentedSpinBox::queueApplyTimestamp_() const
{
  // A running timer keeps its deadline, so steady typing cannot put off the apply. If the interval
  // was cut from 500 to 100 with 400 left, the test fails and the timer restarts with 100.
  if (applyTimer_->isActive() && applyTimer_->remainingTime() < applyInterval_)
    return;
  if (applyInterval_ >= 0)
    applyTimer_->start(applyInterval_);
}

void SegmentedSpinBox::showText_(const QString& text)
{
  lineEdit()->setText(text);
  // The line edit's change runs validate, which would queue an apply of the text just written.
  applyTimer_->stop();
}

void SegmentedSpinBox::selectPart_(const SegmentedText* part)
{
  selectPart(lineEdit(), *line_, part);
}

SegmentedEventFilter::SegmentedEventFilter(QLineEdit* lineEdit, SegmentedTexts* line, QObject* parent)
  : QObject(parent),
    lineEdit_(lineEdit),
    line_(line)
{
}

bool SegmentedEventFilter::eventFilter(QObject* watched, QEvent* event)
{
  // setLine installs the filter on every line edit found in the box, but only the box's own is
  // acted on.
  if (event->type() != QEvent::MouseButtonRelease || watched != lineEdit_)
    return QObject::eventFilter(watched, event);
  selectPart(lineEdit_, *line_, selectablePart(*line_, lineEdit_->cursorPosition()));
  // Consumed, so the line edit's own release handling does not run after the part is selected.
  return true;
}

}
