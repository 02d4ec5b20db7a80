#pragma once

#include <memory>
#include <string>

#include "pluginapi/PIApplication.h"
#include "pluginapi/SnapShotInterface.h"

namespace PluginUtils {
class QtApplicationProxy;
}
class PixWindow;
namespace SnapShotPlugin {
class QtSnapShotWindow;
class SnapShot;
}

/// The snapshot plug-in: its menu item and action that show the snapshot window of the host's
/// kind (FOX or Qt); in the Qt hosts its tool bar button, action and hot key that take a picture; the draw hooks that hand the view
/// to the snapshot engine, the "out" option, and the named snapshot service through which other
/// plug-ins and scripts set the engine's options and take pictures, kept in step with the window.
class PixLoader : public PIApp::PIApplication_v1_24
{
public:
  PixLoader();
  ~PixLoader() override;
  PixLoader(const PixLoader&) = delete;
  PixLoader& operator=(const PixLoader&) = delete;

  std::string Name() override;
  int Callback() override;
  int Close() override;
  void drawOnRefresh(int width, int height) override;
  bool LoadInORVANE() override;
  bool LoadInLintra() override;
  bool LoadInKestro() override;
  bool LoadInPellam() override;
  void preDrawOnRefresh(int width, int height) override;
  std::string Description() const override;
  std::string Author() const override;
  std::string Version() const override;
  std::string URL() const override;
  std::string ContactInfo() const override;
  bool LoadInORVANE10() override;
  int ConfigureCommandLine(PIApp::CommandLineRegistration& registration) const override;
  int StartUp(const PIApp::CommandLineArguments& args) override;
  bool LoadInLintra10() override;

  long onCmdShowDialog(PIObject* sender, void* data);
  long onCmdTakeSnapshot(PIObject* sender, void* data);

private:
  class SnapShotService;
  class SnapShotServer;

  bool inQtHost_() const { return inOrvane10_ || inLintra10_; }
  /// The engine's picture of the view at the draw hook the host's kind uses.
  void updateEngine_(int width, int height);

  // What the service does: every setter goes to the engine, then to the window when there is one.
  void setDirectory_(const std::string& directory);
  void setFileExtension_(const std::string& extension);
  void setFilename_(const std::string& pattern);
  void setUseScenarioTime_(bool use);
  void setInterval_(int seconds);
  void takeSnapShot_();
  void takeSnapShot_(const std::string& fileName, bool useScenarioTime);
  void startTimer_();
  void stopTimer_();
  /// 1 in the main programs, which have no plot tabs; else 0.
  int setSaveCurrentPlotTab_(bool save);
  /// 1 in the main programs and for a tab the plotting program does not have; else 0.
  int setPlotTabActive_(const std::string& tab, bool active);

  bool inOrvane10_ = false;
  bool inLintra10_ = false;
  std::unique_ptr<PluginUtils::QtApplicationProxy> applicationProxy_;
  std::unique_ptr<PixWindow> foxWindow_;
  std::unique_ptr<SnapShotPlugin::QtSnapShotWindow> window_;
  std::unique_ptr<SnapShotServer> server_;
  std::unique_ptr<SnapShotPlugin::SnapShot> engine_;
};
