#pragma once

#include <memory>
#include <string>
#include "pluginapi/PIApplication.h"
#include "plugins/filewriter/FileWriterAdapter.h"
#include "plugins/filewriter/livelogging/LiveLoggingService.h"

class PIObject;

namespace FileWriterLib
{
class MainWindow;
}

/**
 * The file writer's plug-in object. Its start-up registers the file-writer and live-logging services and the
 * host's export handlers of ASI files and scenario archives, and, in every host but the 10-series main program,
 * puts "File Export..." into the plug-in menu with its action and hot key, which open the export window; Close
 * deletes the window and withdraws the services. It answers the host's questions about itself. Everything
 * arrives on the host's GUI thread.
 */
class FileWriterPlugin : public PIApp::PIApplication_v1_24
{
public:
  FileWriterPlugin();
  ~FileWriterPlugin() override;

  std::string Name() override;
  int Callback() override;
  int Close() override;
  bool LoadInORVANE() override;
  bool LoadInLintra() override;
  bool LoadInKestro() override;
  bool LoadInPellam() override;
  std::string Description() const override;
  std::string Author() const override;
  std::string Version() const override;
  std::string URL() const override;
  std::string ContactInfo() const override;
  bool LoadInORVANE10() override;
  int StartUp(const PIApp::CommandLineArguments& args) override;
  /// A scenario going live names itself in the live-logging files by its start and the process id; loading,
  /// closing or leaving live mode forgets the name.
  void listenToEvents(PIApplicationEvents_t event, void* eventData) override;

  /// Shows the export window, built on first use; without a loaded scenario only a message box; 1.
  long onDisplayExportWindow(PIObject* sender, void* data);
  /// The live-logging service's adapter.
  FileWriterLib::LiveLoggingAdapter& liveLogging() { return liveLoggingService_.adapter(); }
  /// The export window once shown; null before and after Close.
  FileWriterLib::MainWindow* exportWindow() const { return exportWindow_.get(); }

private:
  std::unique_ptr<FileWriterLib::MainWindow> exportWindow_;
  FileWriterLib::FileWriterService fileWriterService_;
  FileWriterLib::LiveLoggingService liveLoggingService_;
};
