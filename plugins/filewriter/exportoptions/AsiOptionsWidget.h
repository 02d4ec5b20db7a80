#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <QWidget>

class Ui_AsiExportOptions;

namespace FileWriterLib
{

class FileWriterPreferences;

/**
 * The options page of the ASI export: coordinate system, time format, path handling, the platforms and
 * geo-filters to export, saving the external files, culling by angle and the time span. It counts the
 * scenario's platforms and the host's geo-filters when it is built; every platform starts selected.
 */
class AsiOptionsWidget : public QWidget
{
  Q_OBJECT

public:
  /// The span is in seconds since the start of the reference year.
  AsiOptionsWidget(QWidget* parent, int referenceYear, double startTime, double endTime);
  ~AsiOptionsWidget() override;

  /// Copies the page into the record; its create-new-files and include-models options keep their values.
  int getOptions(FileWriterPreferences& options) const;

private slots:
  void displayPlatformSelection_();
  void displayGeoFilterSelection_();

private:
  void updatePlatformLabel_();
  void updateFilterLabel_();

  Ui_AsiExportOptions* ui_;
  int referenceYear_;
  std::vector<uint64_t> selectedPlatforms_;
  std::vector<std::string> selectedGeoFilters_;
  uint64_t numPlatforms_ = 0;
  bool platformsChosen_ = false;
  uint64_t numGeoFilters_ = 0;
};

}
