#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fx.h>

#include "pluginapi/FUDialogBox.h"

class FUCheckIconList;
namespace SnapShotPlugin {
class SnapShot;
}

/// "Snapshot Tool", the snapshot settings window of the FOX host: the output directory, the
/// file-name pattern with its variables, the image type, the time source of the names, the timer
/// interval and, in the plotting program, the plot tabs (components) to capture. It holds its own
/// copy of the settings and hands them to the snapshot engine when a picture is taken, the timer
/// is started or the window goes. Its placement, output path and components live in the FOX
/// registry, section "PixWindow"; as every dialog of the plug-in layer it also keeps its geometry
/// under "WindowDimensions", which it takes when it is created, and is first placed on the screen
/// when that holds none. GUI thread only.
class PixWindow : public FUDialogBox
{
  FXDECLARE(PixWindow)

public:
  enum
  {
    ID_IMAGE_FORMAT = FUDialogBox::ID_LAST,
    ID_CHECK_LIST,
    ID_START,
    ID_SNAP,
    ID_STOP,
    ID_DIR_BROWSE,
    ID_CHECK_ALL,
    ID_REFRESH,
    ID_VARIABLE_FIRST,
    ID_VARIABLE_LAST = ID_VARIABLE_FIRST + 9,
    ID_LAST
  };

  /// The registry section of the window's settings.
  static const char* const SECTION;
  /// The key code of the Print Screen key of 3270 keyboards, which takes pictures in the plotting
  /// program.
  static constexpr FX::FXuint PRINT_SCREEN_KEY = 0xFD1D;

  PixWindow(FX::FXApp* application, FX::FXIcon* icon = nullptr, FX::FXIcon* miniIcon = nullptr);
  PixWindow(FX::FXWindow* owner, FX::FXIcon* icon = nullptr, FX::FXIcon* miniIcon = nullptr);
  /// Hands the settings to the engine and writes the registry.
  ~PixWindow() override;

  void create() override;
  /// Shows the window with the component list brought up to date.
  void show() override;
  using FUDialogBox::show;

  /// Attaches the engine (not owned) and takes over its settings.
  void setSnapShot(SnapShotPlugin::SnapShot* engine);
  void setUseScenarioTime(bool use);
  void setSaveCurrentPlotTab(bool save);
  /// Ticks or clears the rows of that tab.
  void setPlotTabActive(const std::string& tab, bool active);
  /// Takes the directory, pattern and image type (jpg or png; another keeps the current one)
  /// from a full output path.
  void setOutputDirFileType(const std::string& path);

  // The values the host's service sets directly, shown by the window.
  void setDirectory(const FX::FXString& directory) { directory_ = directory; }
  void setFilename(const FX::FXString& pattern) { pattern_ = pattern; }
  void setExtension(const FX::FXString& extension) { extension_ = extension; }
  void setInterval(int seconds) { interval_ = seconds; }

  const FX::FXString& directory() const { return directory_; }
  const FX::FXString& filename() const { return pattern_; }
  const FX::FXString& extension() const { return extension_; }
  int interval() const { return interval_; }
  bool saveCurrentPlotTab() const { return saveCurrentTab_ != 0; }
  bool useScenarioTime() const;
  FUCheckIconList* componentList() const { return componentList_; }
  FX::FXListBox* formatList() const { return formatList_; }
  FX::FXButton* startButton() const { return startButton_; }
  FX::FXButton* stopButton() const { return stopButton_; }
  FX::FXSpinner* intervalSpinner() const { return intervalSpinner_; }
  FX::FXGroupBox* componentGroup() const { return componentGroup_; }
  FX::FXButton* toolbarButton() const { return toolbarButton_; }

  long onCmdImageFormatList(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCheckList(FX::FXObject*, FX::FXSelector, void*);
  long onCmdStartTimer(FX::FXObject*, FX::FXSelector, void*);
  long onCmdSnapButton(FX::FXObject*, FX::FXSelector, void*);
  long onCmdStopTimer(FX::FXObject*, FX::FXSelector, void*);
  long onCmdDirBrowseButton(FX::FXObject*, FX::FXSelector, void*);
  long onCmdCheckAllButton(FX::FXObject*, FX::FXSelector, void*);
  long onCmdRefreshButton(FX::FXObject*, FX::FXSelector, void*);
  long onCmdNewVariable(FX::FXObject*, FX::FXSelector, void*);

protected:
  PixWindow() = default;

private:
  /// A plot tab and whether its pictures are taken.
  struct Component
  {
    FX::FXString name;
    bool save = false;
  };

  void initialize_(FX::FXIcon* icon, FX::FXIcon* miniIcon);
  void constructUserInterface_();
  void readRegistry_();
  void writeRegistry_();
  /// Hands the window's settings to the engine.
  void updateSnapshot_();
  /// Brings the rows in line with the plotting program's tabs; new tabs start checked.
  void getComponentList_();
  int addItem_(const FX::FXString& name, bool save);
  /// Removes the first row of the name and its record; the number of records left.
  int remItem_(const FX::FXString& name);
  void setItemCheck_(int row, bool check);
  Component* record_(int row) const;
  void showTimerRunning_(bool running);

  FUCheckIconList* componentList_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  FX::FXListBox* formatList_ = nullptr;
  FX::FXListBox* timeSourceList_ = nullptr;
  // Declared so that the variables menu goes before the two menus it opens, and the icon last.
  std::unique_ptr<FX::FXIcon> toolbarIcon_;
  std::unique_ptr<FX::FXMenuPane> componentVariablesMenu_;
  std::unique_ptr<FX::FXMenuPane> timeVariablesMenu_;
  std::unique_ptr<FX::FXMenuPane> variablesMenu_;
  /// A child of the host's plug-in tool bar, deleted with this window.
  FX::FXButton* toolbarButton_ = nullptr;
  FX::FXButton* startButton_ = nullptr;
  FX::FXButton* stopButton_ = nullptr;
  FX::FXGroupBox* componentGroup_ = nullptr;
  FX::FXuchar saveCurrentTab_ = 1;
  FX::FXDataTarget saveCurrentTabTarget_;
  FX::FXString directory_;
  FX::FXDataTarget directoryTarget_;
  FX::FXString pattern_ = "%COMP%-%TIME%";
  FX::FXDataTarget patternTarget_;
  FX::FXString extension_ = "jpg";
  int interval_ = 15;
  FX::FXDataTarget intervalTarget_;
  FX::FXSpinner* intervalSpinner_ = nullptr;
  SnapShotPlugin::SnapShot* engine_ = nullptr;
};
