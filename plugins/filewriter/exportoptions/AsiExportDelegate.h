#pragma once

#include <string>
#include "pluginapi/FileDelegates.h"

class QWidget;

namespace FileWriterLib
{

/// The host's export handler for ASI files: builds the ASI options page, reads it into an option map and
/// writes the file from such a map with the batch ASI writer. It keeps no state between calls.
class AsiExportDelegate : public ZADezuri::FileImportExportDelegateV2
{
public:
  /// A new options page over the whole scenario's span, owned by the parent.
  QWidget* createEditor(QWidget* parent) const override;
  /// The ASI writer's result for the file and the options.
  int processFileWithOptions(const std::string& fullPath, const Options& options) const override;
  /// 0 with the page's options written into the map; 1, the map untouched, for no page or another page.
  int fillOptions(const QWidget* editor, Options& options) const override;
};

}
