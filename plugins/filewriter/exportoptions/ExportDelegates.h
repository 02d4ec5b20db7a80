#pragma once

#include <string>
#include "pluginapi/FileDelegates.h"

class QWidget;

namespace FileWriterLib
{

class AsiOptionsWidget;
class AsiWriter;
class AsiZipWriter;
class ZipOptionsWidget;

/// The host's export handler of one kind of scenario file: builds its options page, reads the page into an
/// option map and writes the file from such a map with a new writer. It keeps no state between calls.
template <class Page, class Writer>
class ScenarioExportDelegate : public ZADezuri::FileImportExportDelegateV2
{
public:
  /// A new options page over the whole scenario's span, owned by the parent.
  QWidget* createEditor(QWidget* parent) const override;
  /// The writer's result for the file and the options.
  int processFileWithOptions(const std::string& fullPath, const Options& options) const override;
  /// 0 with the page's options written into the map; 1, the map untouched, for no page, another page or a page
  /// whose options it refuses.
  int fillOptions(const QWidget* editor, Options& options) const override;
};

/// ASI files, written by the batch ASI writer.
using AsiExportDelegate = ScenarioExportDelegate<AsiOptionsWidget, AsiWriter>;
/// Scenario archives, written by the archive export over the batch ASI writer.
using AsiZipExportDelegate = ScenarioExportDelegate<ZipOptionsWidget, AsiZipWriter>;

}
