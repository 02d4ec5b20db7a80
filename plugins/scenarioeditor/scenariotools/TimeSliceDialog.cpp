#include "plugins/scenarioeditor/scenariotools/TimeSliceDialog.h"

#include <algorithm>
#include <QPushButton>
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "ui_TimeSliceDialog.h"

namespace QtSep
{

namespace
{

constexpr int SLIDER_MAXIMUM = 10000;
/// The scenario labels show their times at this precision, whatever the entries use.
constexpr unsigned short LABEL_PRECISION = 3;

}

int TimeSliceDialog::position(double time, double low, double high)
{
  if (low >= high)
    return 0;
  // A typed time far outside a short span would overflow an int: it stands at the slider's nearer end.
  const double share = 0.5 + (time - low) / (high - low) * SLIDER_MAXIMUM;
  return static_cast<int>(std::clamp(share, 0.0, static_cast<double>(SLIDER_MAXIMUM)));
}

double TimeSliceDialog::time(int position, double low, double high)
{
  if (low >= high)
    return low;
  return low + static_cast<double>(position) / SLIDER_MAXIMUM * (high - low);
}

TimeSliceDialog::TimeSliceDialog(int referenceYear, QWidget* parent)
  : QDialog(parent, Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::Dialog),
    ui_(std::make_unique<Ui_TimeSliceDialog>()),
    referenceYear_(referenceYear)
{
  ui_->setupUi(this);
  setObjectName("Time Slice Dialog");
  ui_->durationTimeWidget->setColorCodeText(false);
  for (QSlider* slider : {ui_->startSlider, ui_->endSlider, ui_->durationSlider})
    slider->setRange(0, SLIDER_MAXIMUM);
  connect(ui_->startTimeWidget, &kelQt::TimeWidget::timeEdited, this, &TimeSliceDialog::updateStartViaWidget_);
  connect(ui_->startSlider, &QSlider::sliderMoved, this, &TimeSliceDialog::updateStartViaSlider_);
  connect(ui_->endTimeWidget, &kelQt::TimeWidget::timeEdited, this, &TimeSliceDialog::updateEndViaWidget_);
  connect(ui_->endSlider, &QSlider::sliderMoved, this, &TimeSliceDialog::updateEndViaSlider_);
  connect(ui_->durationTimeWidget, &kelQt::TimeWidget::timeEdited, this, &TimeSliceDialog::updateDurationViaWidget_);
  connect(ui_->durationSlider, &QSlider::sliderMoved, this, &TimeSliceDialog::updateDurationViaSlider_);
  updateEnable_();
}

TimeSliceDialog::~TimeSliceDialog() = default;

double TimeSliceDialog::shown_(const kelQt::TimeWidget* entry) const
{
  return entry->timeStamp().secondsSinceRefYear(referenceYear_).toDouble();
}

void TimeSliceDialog::show_(double time, kelQt::TimeWidget* entry) const
{
  entry->setTimeStamp(kelCore::TimeStamp(referenceYear_, time));
}

void TimeSliceDialog::setScenarioTimeRange(double start, double end)
{
  scenarioStart_ = start;
  scenarioEnd_ = end;
  const kelCore::TimeStamp first(referenceYear_, start);
  const kelCore::TimeStamp last(referenceYear_, end);
  ui_->startTimeWidget->setTimeRange(referenceYear_, first, last);
  ui_->endTimeWidget->setTimeRange(referenceYear_, first, last);
  ui_->durationTimeWidget->setTimeRange(referenceYear_, kelCore::TimeStamp(referenceYear_, 0.0),
    kelCore::TimeStamp(referenceYear_, end - start));
  updateScenarioLabels_();
  updateEnable_();
}

void TimeSliceDialog::setTimeSliceRange(double start, double end)
{
  show_(start, ui_->startTimeWidget);
  show_(end, ui_->endTimeWidget);
  show_(end - start, ui_->durationTimeWidget);
  ui_->startSlider->setValue(position(start, scenarioStart_, scenarioEnd_));
  ui_->endSlider->setValue(position(end, scenarioStart_, scenarioEnd_));
  ui_->durationSlider->setValue(position(end - start, 0.0, scenarioEnd_ - scenarioStart_));
  updateEnable_();
}

void TimeSliceDialog::getTimeSliceRange(double& start, double& end) const
{
  start = shown_(ui_->startTimeWidget);
  end = shown_(ui_->endTimeWidget);
}

void TimeSliceDialog::setTimeFormat(kelCore::TimeFormat format, int precision)
{
  for (kelQt::TimeWidget* entry : {ui_->startTimeWidget, ui_->endTimeWidget})
  {
    entry->setTimeFormat(format);
    entry->setPrecision(static_cast<unsigned int>(precision));
  }
  updateScenarioLabels_();
}

void TimeSliceDialog::setDurationFormat(kelCore::TimeFormat format, int precision)
{
  ui_->durationTimeWidget->setTimeFormat(format);
  ui_->durationTimeWidget->setPrecision(static_cast<unsigned int>(precision));
  updateScenarioLabels_();
}

void TimeSliceDialog::updateStartViaWidget_(const kelCore::TimeStamp& stamp)
{
  ui_->startSlider->setValue(
    position(stamp.secondsSinceRefYear(referenceYear_).toDouble(), scenarioStart_, scenarioEnd_));
  updateDuration_();
}

void TimeSliceDialog::updateStartViaSlider_(int value)
{
  show_(time(value, scenarioStart_, scenarioEnd_), ui_->startTimeWidget);
  updateDuration_();
}

void TimeSliceDialog::updateEndViaWidget_(const kelCore::TimeStamp& stamp)
{
  ui_->endSlider->setValue(position(stamp.secondsSinceRefYear(referenceYear_).toDouble(), scenarioStart_, scenarioEnd_));
  updateDuration_();
}

void TimeSliceDialog::updateEndViaSlider_(int value)
{
  show_(time(value, scenarioStart_, scenarioEnd_), ui_->endTimeWidget);
  updateDuration_();
}

void TimeSliceDialog::updateDurationViaWidget_(const kelCore::TimeStamp& stamp)
{
  const double duration = stamp.secondsSinceRefYear(referenceYear_).toDouble();
  ui_->durationSlider->setValue(position(duration, 0.0, scenarioEnd_ - scenarioStart_));
  fitToDuration_(duration);
}

void TimeSliceDialog::updateDurationViaSlider_(int value)
{
  const double duration = time(value, 0.0, scenarioEnd_ - scenarioStart_);
  show_(duration, ui_->durationTimeWidget);
  fitToDuration_(duration);
}

void TimeSliceDialog::updateDuration_()
{
  const double start = shown_(ui_->startTimeWidget);
  const double end = shown_(ui_->endTimeWidget);
  const double duration = start < end ? end - start : 0.0;
  ui_->durationSlider->setValue(start < end ? position(duration, 0.0, scenarioEnd_ - scenarioStart_) : 0);
  show_(duration, ui_->durationTimeWidget);
  updateEnable_();
}

void TimeSliceDialog::fitToDuration_(double duration)
{
  const double start = shown_(ui_->startTimeWidget);
  if (start + duration <= scenarioEnd_)
  {
    show_(start + duration, ui_->endTimeWidget);
    ui_->endSlider->setValue(position(start + duration, scenarioStart_, scenarioEnd_));
  }
  else
  {
    show_(scenarioEnd_, ui_->endTimeWidget);
    ui_->endSlider->setValue(SLIDER_MAXIMUM);
    const double excess = duration - (scenarioEnd_ - start);
    const double newStart = excess >= start - scenarioStart_ ? scenarioStart_ : start - excess;
    show_(newStart, ui_->startTimeWidget);
    ui_->startSlider->setValue(position(newStart, scenarioStart_, scenarioEnd_));
  }
  updateEnable_();
}

void TimeSliceDialog::updateScenarioLabels_()
{
  const kelCore::TimeFormatterRegistry formatters(false);
  const auto text = [&](kelCore::TimeFormat format, double seconds) {
    return QString::fromStdString(
      formatters.toString(format, kelCore::TimeStamp(referenceYear_, seconds), referenceYear_, LABEL_PRECISION));
  };
  const kelCore::TimeFormat format = ui_->startTimeWidget->timeFormat();
  ui_->startScenarioLabel->setText(text(format, scenarioStart_));
  ui_->endScenarioLabel->setText(text(format, scenarioEnd_));
  ui_->durationScenarioLabel->setText(text(ui_->durationTimeWidget->timeFormat(), scenarioEnd_ - scenarioStart_));
}

void TimeSliceDialog::updateEnable_()
{
  ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(shown_(ui_->endTimeWidget) - shown_(ui_->startTimeWidget) > 0.0);
}

}
