#pragma once

#include <QDialog>
#include "core/time/TimeFormatter.h"

class QLabel;
class QSpinBox;
class QDialogButtonBox;

namespace kelCore
{
class TimeStamp;
}

namespace kelQt
{
class TimeWidget;
}

namespace QtSep
{

/**
 * "Edit Scenario Times": the scenario's reference year, start, end and duration as they were when the dialog
 * was built, a new reference year and start to choose, and a preview of the end the scenario would then have.
 * The dialog changes nothing; OK is enabled once the year or the start differs.
 */
class ScenarioTimesDialog : public QDialog
{
  Q_OBJECT

public:
  explicit ScenarioTimesDialog(QWidget* parent);

  int getReferenceYear() const;
  /// The start, in seconds since 1 January of the chosen year.
  double getStartTime() const;
  /// The format of the start entry, the preview and the current start and end.
  void setTimeFormat(kelCore::TimeFormat format, int precision);
  void setDurationFormat(kelCore::TimeFormat format, int precision);

private slots:
  void setReferenceYear_(int year);
  void setStartTime_(const kelCore::TimeStamp& stamp);

private:
  void updateEnables_();
  void updateEndTime_();
  QString text_(kelCore::TimeFormat format, const kelCore::TimeStamp& stamp, int precision) const;

  int referenceYear_;
  double beginTime_;
  double endTime_;
  QSpinBox* referenceYearSpinBox_;
  kelQt::TimeWidget* startTimeWidget_;
  QLabel* newEndTimeLabel_;
  QLabel* referenceYearLabel_;
  QLabel* startTimeLabel_;
  QLabel* endTimeLabel_;
  QLabel* durationLabel_;
  QDialogButtonBox* buttonBox_;
};

}
