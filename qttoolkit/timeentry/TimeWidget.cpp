/*
 * Keeps a container for each time format alive and answers reads from the current one, while
 * settings go to all of them so that a format switch finds the next one ready. Typed edits reach
 * only the current spin box; the others catch up in setTimeStamp or, for the one being selected,
 * in setTimeFormat. The containers' signals are relayed as the widget's own, and setTimeStamp and
 * setTimeRange emit change signals themselves. Beside the label the layout holds one field: the
 * current spin box, or a placeholder while time is disabled.
 */
#include "qttoolkit/timeentry/TimeWidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include "qttoolkit/timeentry/TimeFormatContainer.h"

namespace kelQt {

TimeWidget::TimeWidget(QWidget* parent)
  : QWidget(parent)
{
  // The order fixes that of the widget's actions, and the last container added becomes the initial
  // format, here the ordinal one.
  addContainer_(std::make_unique<SecondsContainer>(this), &TimeWidget::setSeconds_);
  addContainer_(std::make_unique<MinutesContainer>(this), &TimeWidget::setMinutes_);
  addContainer_(std::make_unique<HoursContainer>(this), &TimeWidget::setHours_);
  addContainer_(std::make_unique<MonthContainer>(this), &TimeWidget::setMonth_);
  addContainer_(std::make_unique<OrdinalContainer>(this), &TimeWidget::setOrdinal_);
  current_ = containers_.back().get();
  current_->widget()->show();

  label_ = new QLabel(tr("Time:"), this);
  label_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  label_->setContextMenuPolicy(Qt::CustomContextMenu);
  for (const auto& container : containers_)
    connect(container.get(), &TimeFormatContainer::customContextMenuRequested, this,
      &TimeWidget::showRightMouseClickMenu_);

  layout_ = new QHBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->addWidget(label_);
  layout_->addWidget(current_->widget());

  colorCodeAction_ = std::make_unique<QAction>(tr("&Color Code Text"), nullptr);
  colorCodeAction_->setCheckable(true);
  connect(colorCodeAction_.get(), &QAction::triggered, this, &TimeWidget::setColorCode_);
  rightMouseClickMenu_ = new QMenu(this);
  rightMouseClickMenu_->addAction(colorCodeAction_.get());
}

// Needs the complete TimeFormatContainer type, which the header only declares.
TimeWidget::~TimeWidget() = default;

void TimeWidget::addContainer_(std::unique_ptr<TimeFormatContainer> container, void (TimeWidget::*slot)())
{
  auto* action = new QAction(container->name(), this);
  action->setCheckable(true);
  connect(action, &QAction::triggered, this, slot);
  addAction(action);
  // The container owns the action although the widget is its parent. containers_ is destroyed
  // before the QWidget base deletes its children, and a deleted action leaves its parent's child
  // list, so it is deleted once.
  container->setAction(action);
  // A child that is not hidden explicitly appears together with its parent, and all five boxes
  // would show.
  container->widget()->hide();
  connect(container.get(), &TimeFormatContainer::timeEdited, this, &TimeWidget::timeEdited);
  connect(container.get(), &TimeFormatContainer::timeChanged, this, &TimeWidget::timeChanged);
  containers_.push_back(std::move(container));
}

QString TimeWidget::label() const
{
  return label_->text();
}

void TimeWidget::setLabel(const QString& value)
{
  label_->setText(value);
  label_->setVisible(!value.isEmpty());
}

QString TimeWidget::labelToolTip() const
{
  return label_->toolTip();
}

void TimeWidget::setLabelToolTip(const QString& value)
{
  label_->setToolTip(value);
  // Remembered because setTimeFormat would otherwise replace the caller's text with the format's.
  labelToolTipSet_ = !value.isEmpty();
}

kelCore::TimeStamp TimeWidget::timeStamp() const
{
  return current_->timeStamp();
}

void TimeWidget::setTimeStamp(const kelCore::TimeStamp& value)
{
  if (current_->hasFocus())
    return;
  // Taken before the loop, which overwrites the current container too. Setting a time makes the
  // spin boxes emit nothing, so timeChanged has to come from here.
  const kelCore::TimeStamp old = current_->timeStamp();
  for (const auto& container : containers_)
    container->setTimeStamp(value);
  if (value != old)
    emit timeChanged(current_->timeStamp());
}

void TimeWidget::setTimeRange(int scenarioReferenceYear, const kelCore::TimeStamp& start, const kelCore::TimeStamp& end)
{
  if (scenarioReferenceYear == scenarioReferenceYear_ && start == timeRangeStart_ && end == timeRangeEnd_)
    return;
  // Stored before the signal goes out, since slots such as SliderTimeWidgetBinding::rescaleSlider_
  // read the range back through the getters.
  scenarioReferenceYear_ = scenarioReferenceYear;
  timeRangeStart_ = start;
  timeRangeEnd_ = end;
  for (const auto& container : containers_)
    container->setTimeRange(scenarioReferenceYear, start, end);
  emit timeRangeChanged();
}

void TimeWidget::getEnforceLimits(bool& limitBeforeStart, bool& limitAfterEnd) const
{
  // The current container can answer for all, as setEnforceLimits gives each the same flags.
  // Precision, time zone and colour coding are read the same way.
  current_->getEnforceLimits(limitBeforeStart, limitAfterEnd);
}

void TimeWidget::setEnforceLimits(bool limitBeforeStart, bool limitAfterEnd)
{
  for (const auto& container : containers_)
    container->setEnforceLimits(limitBeforeStart, limitAfterEnd);
}

kelCore::TimeFormat TimeWidget::timeFormat() const
{
  return current_->timeFormat();
}

unsigned int TimeWidget::precision() const
{
  return current_->precision();
}

kelCore::TimeZone TimeWidget::timeZone() const
{
  return current_->timeZone();
}

bool TimeWidget::colorCodeText() const
{
  return current_->colorCode();
}

void TimeWidget::setColorCodeText(bool value)
{
  for (const auto& container : containers_)
    container->setColorCode(value);
}

void TimeWidget::disableControlToolTips()
{
  for (const auto& container : containers_)
    container->disableToolTip();
}

void TimeWidget::setTimeFormat(kelCore::TimeFormat newFormat)
{
  if (newFormat == kelCore::TIMEFORMAT_DTG)
    newFormat = kelCore::TIMEFORMAT_MONTHDAY;
  TimeFormatContainer* next = nullptr;
  for (const auto& container : containers_)
  {
    if (container->timeFormat() == newFormat)
      next = container.get();
  }
  if (next == nullptr)
    return;
  layout_->removeWidget(current_->widget());
  current_->widget()->hide();
  // Only the current container has seen the user's edits, so its time is copied before current_
  // moves on.
  next->setTimeStamp(current_->timeStamp());
  current_ = next;
  // While time is disabled the placeholder keeps its place; setTimeEnabled(true) later shows
  // whichever box is current by then.
  if (timeEnabled_)
  {
    current_->widget()->show();
    layout_->addWidget(current_->widget());
  }
  if (!labelToolTipSet_)
    label_->setToolTip(current_->toolTipText());
}

void TimeWidget::setPrecision(unsigned int digits)
{
  // Read before the digits change and put back afterwards. Only the current container gets it
  // back: another receives its time when setTimeFormat selects it.
  const kelCore::TimeStamp time = current_->timeStamp();
  for (const auto& container : containers_)
    container->setPrecision(digits);
  current_->setTimeStamp(time);
}

void TimeWidget::setTimeZone(kelCore::TimeZone newZone)
{
  const kelCore::TimeStamp time = current_->timeStamp();
  for (const auto& container : containers_)
    container->setTimeZone(newZone);
  current_->setTimeStamp(time);
}

void TimeWidget::setTimeEnabled(bool value)
{
  if (value == timeEnabled_)
    return;
  timeEnabled_ = value;
  if (value)
  {
    if (disabledLineEdit_)
    {
      disabledLineEdit_->hide();
      layout_->removeWidget(disabledLineEdit_);
    }
    current_->widget()->show();
    layout_->addWidget(current_->widget());
    return;
  }
  current_->widget()->hide();
  layout_->removeWidget(current_->widget());
  // Created on first use, then hidden and shown again instead of being rebuilt.
  if (!disabledLineEdit_)
  {
    disabledLineEdit_ = new QLineEdit(tr("--------------------------------------"), this);
    disabledLineEdit_->setEnabled(false);
    disabledLineEdit_->setMinimumWidth(175);
    disabledLineEdit_->setSizePolicy(QSizePolicy::Preferred, disabledLineEdit_->sizePolicy().verticalPolicy());
  }
  disabledLineEdit_->show();
  layout_->addWidget(disabledLineEdit_);
}

void TimeWidget::showRightMouseClickMenu_(const QPoint& pos)
{
  // setChecked emits toggled but not triggered, so bringing the check marks up to date does not
  // run the connected slots.
  for (const auto& container : containers_)
    container->action()->setChecked(container.get() == current_);
  colorCodeAction_->setChecked(current_->colorCode());
  rightMouseClickMenu_->exec(label_->mapToGlobal(pos));
}

void TimeWidget::setSeconds_()
{
  setTimeFormat(kelCore::TIMEFORMAT_SECONDS);
}

void TimeWidget::setMinutes_()
{
  setTimeFormat(kelCore::TIMEFORMAT_MINUTES);
}

void TimeWidget::setHours_()
{
  setTimeFormat(kelCore::TIMEFORMAT_HOURS);
}

void TimeWidget::setOrdinal_()
{
  setTimeFormat(kelCore::TIMEFORMAT_ORDINAL);
}

void TimeWidget::setMonth_()
{
  setTimeFormat(kelCore::TIMEFORMAT_MONTHDAY);
}

void TimeWidget::setColorCode_()
{
  // Inverts the containers' colour state itself and not the action's check mark, which the click
  // has already flipped.
  setColorCodeText(!current_->colorCode());
}

}
