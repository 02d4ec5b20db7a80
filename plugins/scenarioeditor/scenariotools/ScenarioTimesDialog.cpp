#include "plugins/scenarioeditor/scenariotools/ScenarioTimesDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "qttoolkit/timeentry/TimeWidget.h"

namespace QtSep
{

namespace
{

constexpr int FIRST_YEAR = 1970;
constexpr int LAST_YEAR = 2038;

QLabel* valueLabel(const char* name, QWidget* parent)
{
  auto* label = new QLabel("TextLabel", parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}

ScenarioTimesDialog::ScenarioTimesDialog(QWidget* parent)
  : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
    referenceYear_(DOVeri::getReferenceYear()),
    beginTime_(DOVeri::clockGetBegin()),
    endTime_(DOVeri::clockGetEnd())
{
  setObjectName("Scenario Times Dialog");
  setWindowTitle(tr("Edit Scenario Times"));
  resize(310, 268);
  auto* edited = new QGroupBox(tr("Edited Values"), this);
  auto* editedGrid = new QGridLayout(edited);
  referenceYearSpinBox_ = new QSpinBox(edited);
  referenceYearSpinBox_->setObjectName("referenceYearSpinBox");
  referenceYearSpinBox_->setRange(FIRST_YEAR, LAST_YEAR);
  referenceYearSpinBox_->setAlignment(Qt::AlignRight);
  referenceYearSpinBox_->setLayoutDirection(Qt::LeftToRight);
  startTimeWidget_ = new kelQt::TimeWidget(edited);
  startTimeWidget_->setObjectName("startTimeWidget");
  startTimeWidget_->setColorCodeText(false);
  startTimeWidget_->setLabel(QString());
  newEndTimeLabel_ = valueLabel("newEndTimeLabel", edited);
  editedGrid->addWidget(new QLabel(tr("Reference Year:"), edited), 0, 0);
  editedGrid->addWidget(referenceYearSpinBox_, 0, 1);
  editedGrid->addWidget(new QLabel(tr("Start Time:"), edited), 1, 0);
  editedGrid->addWidget(startTimeWidget_, 1, 1);
  editedGrid->addWidget(new QLabel(tr("End Time:"), edited), 2, 0);
  editedGrid->addWidget(newEndTimeLabel_, 2, 1);

  auto* current = new QGroupBox(tr("Current Values"), this);
  auto* currentGrid = new QGridLayout(current);
  referenceYearLabel_ = valueLabel("referenceYearLabel", current);
  startTimeLabel_ = valueLabel("startTimeLabel", current);
  endTimeLabel_ = valueLabel("endTimeLabel", current);
  durationLabel_ = valueLabel("durationLabel", current);
  int row = 0;
  for (const auto& [text, label] : {std::pair<QString, QLabel*>{tr("Reference Year:"), referenceYearLabel_},
         {tr("Start Time:"), startTimeLabel_}, {tr("End Time:"), endTimeLabel_}, {tr("Duration:"), durationLabel_}})
  {
    currentGrid->addWidget(new QLabel(text, current), row, 0);
    currentGrid->addWidget(label, row++, 1);
  }

  buttonBox_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttonBox_->setObjectName("buttonBox");
  connect(buttonBox_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* groups = new QVBoxLayout;
  groups->addWidget(edited);
  groups->addWidget(current);
  auto* row0 = new QHBoxLayout;
  row0->addLayout(groups);
  row0->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row0);
  layout->addStretch();
  layout->addWidget(buttonBox_);

  referenceYearSpinBox_->setValue(referenceYear_);
  startTimeWidget_->setTimeRange(referenceYear_, kelCore::TimeStamp(referenceYear_, 0.0), kelCore::MAX_TIME_STAMP);
  startTimeWidget_->setTimeStamp(kelCore::TimeStamp(referenceYear_, beginTime_));
  referenceYearLabel_->setText(QString::number(referenceYear_));
  connect(referenceYearSpinBox_, qOverload<int>(&QSpinBox::valueChanged), this, &ScenarioTimesDialog::setReferenceYear_);
  connect(startTimeWidget_, &kelQt::TimeWidget::timeEdited, this, &ScenarioTimesDialog::setStartTime_);
  updateEnables_();
}

int ScenarioTimesDialog::getReferenceYear() const
{
  return referenceYearSpinBox_->value();
}

double ScenarioTimesDialog::getStartTime() const
{
  return startTimeWidget_->timeStamp().secondsSinceRefYear(getReferenceYear()).toDouble();
}

QString ScenarioTimesDialog::text_(kelCore::TimeFormat format, const kelCore::TimeStamp& stamp, int precision) const
{
  const kelCore::TimeFormatterRegistry formatters(false);
  return QString::fromUtf8(
    formatters.toString(format, stamp, referenceYear_, static_cast<unsigned short>(precision)).c_str());
}

void ScenarioTimesDialog::setTimeFormat(kelCore::TimeFormat format, int precision)
{
  startTimeWidget_->setTimeFormat(format);
  startTimeWidget_->setPrecision(static_cast<unsigned int>(precision));
  updateEndTime_();
  startTimeLabel_->setText(text_(format, kelCore::TimeStamp(referenceYear_, beginTime_), precision));
  endTimeLabel_->setText(text_(format, kelCore::TimeStamp(referenceYear_, endTime_), precision));
}

void ScenarioTimesDialog::setDurationFormat(kelCore::TimeFormat format, int precision)
{
  durationLabel_->setText(text_(format, kelCore::TimeStamp(referenceYear_, endTime_ - beginTime_), precision));
}

void ScenarioTimesDialog::setReferenceYear_(int year)
{
  const kelCore::Seconds offset =
    startTimeWidget_->timeStamp().secondsSinceRefYear(startTimeWidget_->scenarioReferenceYear());
  startTimeWidget_->setTimeRange(year, kelCore::TimeStamp(year, 0.0), kelCore::MAX_TIME_STAMP);
  startTimeWidget_->setTimeStamp(kelCore::TimeStamp(year, offset));
  updateEndTime_();
  updateEnables_();
}

void ScenarioTimesDialog::setStartTime_(const kelCore::TimeStamp&)
{
  updateEndTime_();
  updateEnables_();
}

void ScenarioTimesDialog::updateEnables_()
{
  const bool changed = getReferenceYear() != referenceYear_ || !(getStartTime() == beginTime_);
  buttonBox_->button(QDialogButtonBox::Ok)->setEnabled(changed);
}

void ScenarioTimesDialog::updateEndTime_()
{
  const kelCore::TimeStamp end = startTimeWidget_->timeStamp() + kelCore::Seconds(endTime_ - beginTime_);
  newEndTimeLabel_->setText(
    text_(startTimeWidget_->timeFormat(), end, static_cast<int>(startTimeWidget_->precision())));
}

}
