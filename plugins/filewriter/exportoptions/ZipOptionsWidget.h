#pragma once

#include <memory>
#include <QWidget>

class Ui_ZipExportOptions;

namespace FileWriterLib
{

class ExportSelection;
class FileWriterPreferences;

/**
 * The options page of the scenario archive export: including the platforms' models, the time span, the
 * platforms and geo-filters to export and culling by angle.
 */
class ZipOptionsWidget : public QWidget
{
  Q_OBJECT

public:
  /// The span is in seconds since the start of the reference year.
  ZipOptionsWidget(QWidget* parent, int referenceYear, double startTime, double endTime);
  ~ZipOptionsWidget() override;

  /// Copies the page into the record (its other options keep their values); 0, or 1 with the record untouched
  /// and the reason on the console for a span that ends before it starts.
  int getOptions(FileWriterPreferences& options) const;

private:
  std::unique_ptr<Ui_ZipExportOptions> ui_;
  ExportSelection* selection_;
};

}
