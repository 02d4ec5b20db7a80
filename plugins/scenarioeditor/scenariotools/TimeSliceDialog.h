#pragma once

#include <memory>
#include <QDialog>
#include "core/time/TimeFormatter.h"

class Ui_TimeSliceDialog;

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
 * Picks a time slice inside the scenario's span: start, end and duration each have a time entry and a slider
 * that stay in step; a duration that does not fit after the start pushes the start earlier. Times are
 * seconds since the start of the reference year. OK is enabled while the end is after the start.
 */
class TimeSliceDialog : public QDialog
{
  Q_OBJECT

public:
  TimeSliceDialog(int referenceYear, QWidget* parent);
  ~TimeSliceDialog() override;

  void setScenarioTimeRange(double start, double end);
  void setTimeSliceRange(double start, double end);
  void getTimeSliceRange(double& start, double& end) const;
  void setTimeFormat(kelCore::TimeFormat format, int precision);
  void setDurationFormat(kelCore::TimeFormat format, int precision);

  /// The slider position of a time within [low, high], held to the slider's range: 0 for an empty span.
  static int position(double time, double low, double high);
  /// The time of a slider position within [low, high]: low for an empty span.
  static double time(int position, double low, double high);

private slots:
  void updateStartViaWidget_(const kelCore::TimeStamp& stamp);
  void updateStartViaSlider_(int value);
  void updateEndViaWidget_(const kelCore::TimeStamp& stamp);
  void updateEndViaSlider_(int value);
  void updateDurationViaWidget_(const kelCore::TimeStamp& stamp);
  void updateDurationViaSlider_(int value);

private:
  double shown_(const kelQt::TimeWidget* entry) const;
  void show_(double time, kelQt::TimeWidget* entry) const;
  /// The duration controls after the start or end moved.
  void updateDuration_();
  /// The start and end fitted to the duration.
  void fitToDuration_(double duration);
  void updateScenarioLabels_();
  void updateEnable_();

  std::unique_ptr<Ui_TimeSliceDialog> ui_;
  int referenceYear_;
  double scenarioStart_ = 0.0;
  double scenarioEnd_ = 0.0;
};

}
