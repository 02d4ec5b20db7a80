#pragma once

#include <memory>
#include <QWidget>

class Ui_AsiExportOptions;

namespace FileWriterLib
{

class ExportSelection;
class FileWriterPreferences;

/**
 * The options page of the ASI export: coordinate system, time format, path handling, the platforms and
 * geo-filters to export, saving the external files, culling by angle and the time span.
 */
class AsiOptionsWidget : public QWidget
{
  Q_OBJECT

public:
  /// The span is in seconds since the start of the reference year.
  AsiOptionsWidget(QWidget* parent, int referenceYear, double startTime, double endTime);
  ~AsiOptionsWidget() override;

  /// Copies the page into the record (its create-new-files and include-models options keep their values); 0, or 1
  /// with the record untouched and the reason on the console for a span that ends before it starts.
  int getOptions(FileWriterPreferences& options) const;

private:
  std::unique_ptr<Ui_AsiExportOptions> ui_;
  ExportSelection* selection_;
};

}
