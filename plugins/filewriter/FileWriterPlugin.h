#pragma once

#include <memory>
#include <string>
#include "pluginapi/PIApplication.h"
#include "plugins/filewriter/FileWriterAdapter.h"
#include "plugins/filewriter/livelogging/LiveLoggingService.h"

class PIObject;

namespace FileWriterLib
{
class LiveLoggingManager;
class MainWindow;
}

/**
 * The file writer's plug-in object. Its start-up registers the file-writer and live-logging services and the
 * host's export handlers of ASI files and scenario archives. In the 10-series main program it makes the
 * live-logging manager and puts "Live Logging..." into the plug-in menu with its action, which show the
 * live-logging dialog, and draws the recording box while a run is in progress; in every other host it puts
 * "File Export..." there with its action and hot key, which open the export window. Close deletes the window
 * and the manager and withdraws the services. It answers the host's questions about itself. Everything
 * arrives on the host's GUI thread.
 */
class FileWriterPlugin : public PIApp::PIApplication_v1_24
{
public:
  FileWriterPlugin();
  ~FileWriterPlugin() override;

  std::string Name() override;
  /// The host's periodic call: flushes a live log whose flush is due (LiveLoggingAdapter::flushWhenDue); 0.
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
  int ConfigureCommandLine(PIApp::CommandLineRegistration& registration) const override;
  int StartUp(const PIApp::CommandLineArguments& args) override;
  void drawOnRefresh(int width, int height) override;
  /// A scenario going live names itself in the live-logging files by its start and the process id, as does the next
  /// live scenario that a feed opens while the clock runs live; loading a file, closing or leaving live mode forgets
  /// the name. The live-logging manager hears every event.
  void listenToEvents(PIApplicationEvents_t event, void* eventData) override;

  /// Shows the export window, built on first use; without a loaded scenario only a message box; 1.
  long onDisplayExportWindow(PIObject* sender, void* data);
  /// Shows the live-logging dialog through the manager, where there is one; 1.
  long onDisplayLoggingWindow(PIObject* sender, void* data);
  /// The live-logging service's adapter.
  FileWriterLib::LiveLoggingAdapter& liveLogging() { return liveLoggingService_.adapter(); }
  /// The export window once shown; null before and after Close.
  FileWriterLib::MainWindow* exportWindow() const { return exportWindow_.get(); }
  /// The live-logging manager of the 10-series main program; null in other hosts and after Close.
  FileWriterLib::LiveLoggingManager* liveLoggingManager() const { return liveLoggingManager_.get(); }

private:
  std::unique_ptr<FileWriterLib::MainWindow> exportWindow_;
  std::unique_ptr<FileWriterLib::LiveLoggingManager> liveLoggingManager_;
  FileWriterLib::FileWriterService fileWriterService_;
  FileWriterLib::LiveLoggingService liveLoggingService_;
};
