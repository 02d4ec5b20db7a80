/*
 * Links the host's export calls to an options page and a writer, with a FileWriterPreferences
 * record as the middle step. On the way out of the page, the record is filled from the controls
 * and flattened into the host's string map; on the way to the file, a new record is rebuilt from
 * that map, so the page need not exist when the writer runs.
 */
#include "plugins/filewriter/exportoptions/ExportDelegates.h"

#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/asiwriter/AsiWriter.h"
#include "plugins/filewriter/exportoptions/AsiOptionsWidget.h"
#include "plugins/filewriter/exportoptions/ZipOptionsWidget.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "plugins/filewriter/zipexport/AsiZipWriter.h"

namespace FileWriterLib
{

template <class Page, class Writer>
QWidget* ScenarioExportDelegate<Page, Writer>::createEditor(QWidget* parent) const
{
  return new Page(parent, DOVeri::getReferenceYear(), DOVeri::getEarliestTime(0), DOVeri::getLatestTime(0));
}

template <class Page, class Writer>
int ScenarioExportDelegate<Page, Writer>::processFileWithOptions(const std::string& fullPath,
  const Options& options) const
{
  FileWriterPreferences preferences;
  preferences.setFileName(fullPath);
  preferences.fromStringMap(options);
  Writer writer;
  return writer.write(preferences);
}

template <class Page, class Writer>
int ScenarioExportDelegate<Page, Writer>::fillOptions(const QWidget* editor, Options& options) const
{
  const auto* page = dynamic_cast<const Page*>(editor);
  // A null editor and a page of another type both end here, since dynamic_cast gives null for
  // either.
  if (page == nullptr)
  {
    ZADezuri::debugPrint("Unable to save file, options not readable.\n");
    return 1;
  }
  FileWriterPreferences preferences;
  if (page->getOptions(preferences) != 0)
    return 1;
  preferences.fillStringMap(options);
  return 0;
}

// The member bodies are visible only in this file, so each page and writer pair in use must be
// instantiated here or its users fail to link.
template class ScenarioExportDelegate<AsiOptionsWidget, AsiWriter>;
template class ScenarioExportDelegate<ZipOptionsWidget, AsiZipWriter>;

}
