/*
 * Carries the choices of an ASI export from the options page to the writer as a string map:
 * fillOptions packs the page's preferences into it, and processFileWithOptions unpacks them and
 * writes the file.
 */
#include "plugins/filewriter/exportoptions/AsiExportDelegate.h"

#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "plugins/filewriter/exportoptions/AsiOptionsWidget.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"

namespace FileWriterLib
{

QWidget* AsiExportDelegate::createEditor(QWidget* parent) const
{
  return new AsiOptionsWidget(parent, DOVeri::getReferenceYear(), DOVeri::getEarliestTime(0),
    DOVeri::getLatestTime(0));
}

int AsiExportDelegate::processFileWithOptions(const std::string& fullPath, const Options& options) const
{
  FileWriterPreferences preferences;
  preferences.setFileName(fullPath);
  preferences.fromStringMap(options);
  // The writer's code is passed on as it is: 0 for success, negative for a failure, such as -3
  // with nothing to export.
  AsiWriter writer;
  return writer.write(preferences);
}

int AsiExportDelegate::fillOptions(const QWidget* editor, Options& options) const
{
  const auto* page = dynamic_cast<const AsiOptionsWidget*>(editor);
  // A null editor ends here too, as dynamic_cast keeps it null; options stays untouched.
  if (page == nullptr)
  {
    ZADezuri::debugPrint("Unable to save file, options not readable.\n");
    return 1;
  }
  FileWriterPreferences preferences;
  page->getOptions(preferences);
  preferences.fillStringMap(options);
  return 0;
}

}
