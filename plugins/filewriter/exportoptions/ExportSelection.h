#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <QObject>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kelQt
{
class TimeWidget;
}

namespace FileWriterLib
{

/**
 * What the export option pages share: the time span in two time widgets, and the platforms and
 * geo-filters to export, each chosen in its dialog behind a button and counted in a label, and the tool
 * tips of those buttons and of the cull check. The platform
 * and geo-filter totals are fixed when the selection is built; every platform starts selected, and the
 * geo-filter button is enabled only when the host offers filters. Texts are translated in the context of
 * the page that uses it.
 */
class ExportSelection : public QObject
{
  Q_OBJECT

public:
  struct Controls
  {
    kelQt::TimeWidget* startTime;
    kelQt::TimeWidget* endTime;
    QPushButton* platformButton;
    QLabel* platformLabel;
    QPushButton* geoFilterButton;
    QLabel* geoFilterLabel;
    QCheckBox* cullCheck;
  };

  /// The span is in seconds since the start of the reference year; the time widgets show it in the host's
  /// global time format and precision, and keep a time typed after the span's end as typed.
  ExportSelection(QWidget* page, const char* context, const Controls& controls, int referenceYear, double startTime,
    double endTime);

  /// The start and end of the span shown, in seconds since the start of the reference year.
  double startTime() const;
  double endTime() const;
  /// 0 when the writers take the span; 1 otherwise, with the reason on the console (FileWriterLib::spanRefusal): a
  /// span that ends before it starts, or starts after the scenario's end, holds no time to export.
  int checkSpan() const;
  const std::vector<uint64_t>& platforms() const { return selectedPlatforms_; }
  const std::vector<std::string>& geoFilters() const { return selectedGeoFilters_; }

private slots:
  void displayPlatformSelection_();
  void displayGeoFilterSelection_();

private:
  void updatePlatformLabel_();
  void updateFilterLabel_();

  QWidget* page_;
  const char* context_;
  Controls controls_;
  int referenceYear_;
  std::vector<uint64_t> selectedPlatforms_;
  std::vector<std::string> selectedGeoFilters_;
  uint64_t numPlatforms_ = 0;
  bool platformsChosen_ = false;
  uint64_t numGeoFilters_ = 0;
};

}
