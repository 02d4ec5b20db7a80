/*
 * Pairs a time format with a segmented spin box and passes most calls on to it, so the box holds
 * the time, range, limits and colour state while the container keeps the format's name,
 * description and menu action. Precision and time zone go one step further, to the texts object
 * the box shows. Edits travel the other way, as relayed signals. The five subclasses differ only
 * in the constructor arguments they choose.
 */
#include "qttoolkit/timeentry/TimeFormatContainer.h"

#include <QAction>
#include "qttoolkit/timeentry/SegmentedSpinBox.h"
#include "qttoolkit/timeentry/SegmentedTexts.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace kelQt {

const QString USAGE_STR = QObject::tr("<p>To edit, mouse click into a field and then type new value or use the up and "
  "down arrows. Move between fields via Tab or Shift+Tab.<p>Use the right mouse click to toggle color coding.  The "
  "text is blue if the time is outside the range of the existing scenario.  The text is red if the format is invalid.");

// The spin box belongs to `parent` and is not deleted here, so the forwarding methods must not be
// called once that widget is gone.
TimeFormatContainer::TimeFormatContainer(kelCore::TimeFormat format, const QString& name, const QString& description,
  SegmentedTexts* texts, QWidget* parent)
  : format_(format),
    name_(name),
    description_(description),
    spinBox_(new SegmentedSpinBox(parent))
{
  // A virtual call inside a constructor reaches this class's version, so a subclass that overrides
  // toolTipText does not change the tip set here.
  spinBox_->setToolTip(toolTipText());
  spinBox_->setLine(texts);
  connect(texts, &SegmentedTexts::timeEdited, this, &TimeFormatContainer::timeEdited);
  connect(texts, &SegmentedTexts::timeChanged, this, &TimeFormatContainer::timeChanged);
  connect(spinBox_, &QWidget::customContextMenuRequested, this, &TimeFormatContainer::customContextMenuRequested);
}

// Defined here, where QAction is a complete type, because the unique_ptr member needs that to
// delete it.
TimeFormatContainer::~TimeFormatContainer() = default;

QAction* TimeFormatContainer::action() const
{
  return action_.get();
}

// Deletes the action held before. The action may also have a QObject parent as long as the
// container is destroyed first, since a deleted action removes itself from its parent.
void TimeFormatContainer::setAction(QAction* action)
{
  action_.reset(action);
}

QWidget* TimeFormatContainer::widget() const
{
  return spinBox_;
}

bool TimeFormatContainer::hasFocus() const
{
  return spinBox_->hasFocus();
}

// Follows the text as it stands, so typing already counts here before it is applied at focus loss.
kelCore::TimeStamp TimeFormatContainer::timeStamp() const
{
  return spinBox_->timeStamp();
}

void TimeFormatContainer::setTimeStamp(const kelCore::TimeStamp& value)
{
  spinBox_->setTimeStamp(value);
}

void TimeFormatContainer::setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start,
  const kelCore::TimeStamp& end)
{
  spinBox_->setTimeRange(scenarioReferenceYear, start, end);
}

void TimeFormatContainer::getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const
{
  spinBox_->getEnforceLimits(limitBeforeStart, limitAfterEnd);
}

void TimeFormatContainer::setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd)
{
  spinBox_->setEnforceLimits(limitBeforeStart, limitAfterEnd);
}

bool TimeFormatContainer::colorCode() const
{
  return spinBox_->colorCode();
}

void TimeFormatContainer::setColorCode(bool value)
{
  spinBox_->setColorCode(value);
}

void TimeFormatContainer::setPrecision(unsigned int digits)
{
  spinBox_->line()->setPrecision(digits);
}

unsigned int TimeFormatContainer::precision() const
{
  return spinBox_->line()->precision();
}

void TimeFormatContainer::setTimeZone(kelCore::TimeZone zone)
{
  spinBox_->line()->setTimeZone(zone);
}

kelCore::TimeZone TimeFormatContainer::timeZone() const
{
  return spinBox_->line()->timeZone();
}

// Clears only the box's own tip; toolTipText still returns the full text, which
// TimeWidget::setTimeFormat puts on the label.
void TimeFormatContainer::disableToolTip()
{
  spinBox_->setToolTip(QString());
}

QString TimeFormatContainer::toolTipText() const
{
  return formatTooltip(tr("Time"), description_ + USAGE_STR);
}

SecondsContainer::SecondsContainer(QWidget* parent)
  : TimeFormatContainer(kelCore::TIMEFORMAT_SECONDS, "Seconds",
      tr("Set the time in seconds since beginning of reference year."), new SecondsTexts, parent)
{
}

MinutesContainer::MinutesContainer(QWidget* parent)
  : TimeFormatContainer(kelCore::TIMEFORMAT_MINUTES, "Minutes",
      tr("Set the time in minutes since beginning of reference year."), new MinutesTexts, parent)
{
}

HoursContainer::HoursContainer(QWidget* parent)
  : TimeFormatContainer(kelCore::TIMEFORMAT_HOURS, "Hours",
      tr("Set the time in hours since beginning of reference year."), new HoursTexts, parent)
{
}

OrdinalContainer::OrdinalContainer(QWidget* parent)
  : TimeFormatContainer(kelCore::TIMEFORMAT_ORDINAL, "Ordinal", tr("Set the time in Ordinal format."),
      new OrdinalTexts, parent)
{
}

// Also serves the date-time group, which TimeWidget::setTimeFormat maps to this format.
MonthContainer::MonthContainer(QWidget* parent)
  : TimeFormatContainer(kelCore::TIMEFORMAT_MONTHDAY, "Month Day Year", tr("Set the time in Month Day Year format."),
      new MonthDayYearTexts, parent)
{
}

}
