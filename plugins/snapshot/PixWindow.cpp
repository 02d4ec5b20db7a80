#include "plugins/snapshot/PixWindow.h"

#include <algorithm>
#include <cstdlib>

#include <FXPNGIcon.h>
#include <gdal.h>

#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PILintraTabs.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/snapshot/FUCheckIconList.h"
#include "plugins/snapshot/SnapShot.h"
#include "plugins/snapshot/SnapshotImages.h"

const char* const PixWindow::SECTION = "PixWindow";

namespace {

/// The variables the menus append to the file-name pattern, in menu order: eight of the time,
/// two of the component.
struct Variable
{
  const char* command;
  const char* text;
};
constexpr Variable VARIABLES[] = {
  {"Time Stamp", "%TIME%"},
  {"Year", "%YYYY%"},
  {"Month", "%MO%"},
  {"Day", "%DD%"},
  {"Hour", "%HH%"},
  {"Min", "%MI%"},
  {"Sec", "%SS%"},
  {"Milliseconds", "%MSEC%"},
  {"Name", "%COMP%"},
  {"Counter", "%NUM%"},
};
constexpr int TIME_VARIABLES = 8;
constexpr int FALLBACK_POSITION = 50;
constexpr int FALLBACK_WIDTH = 750;
constexpr int FALLBACK_HEIGHT = 550;
const char DIRECTORY_KEY[] = "LastDataFileDir";
const char DIRECTORY_SECTION[] = "SETTINGS";

bool inPlottingProgram()
{
  return PILintra::runningInLintra() || PILintra::runningInLintra10();
}

FX::FXString withSlashes(FX::FXString path)
{
  path.substitute('\\', '/');
  return path;
}

/// The directory the user picks, starting at the last one kept in the registry; empty when cancelled.
FX::FXString chooseDirectory(FX::FXWindow* owner, const char* title)
{
  FX::FXRegistry& registry = owner->getApp()->reg();
  FX::FXDirDialog dialog(owner, title, 0, 0, 0, 400, 300);
  const FX::FXString last = registry.readStringEntry(DIRECTORY_SECTION, DIRECTORY_KEY, "");
  if (FX::FXStat::isDirectory(last))
    dialog.setDirectory(last);
  if (!dialog.execute(FX::PLACEMENT_OWNER))
    return FX::FXString();
  const FX::FXString chosen = dialog.getDirectory();
  registry.writeStringEntry(DIRECTORY_SECTION, DIRECTORY_KEY, chosen.text());
  return chosen;
}

}

FXDEFMAP(PixWindow) PixWindowMap[] = {
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_IMAGE_FORMAT, PixWindow::onCmdImageFormatList),
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_CHECK_LIST, PixWindow::onCmdCheckList),
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_START, PixWindow::onCmdStartTimer),
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_SNAP, PixWindow::onCmdSnapButton),
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_STOP, PixWindow::onCmdStopTimer),
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_DIR_BROWSE, PixWindow::onCmdDirBrowseButton),
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_CHECK_ALL, PixWindow::onCmdCheckAllButton),
  FXMAPFUNC(FX::SEL_COMMAND, PixWindow::ID_REFRESH, PixWindow::onCmdRefreshButton),
  FXMAPFUNCS(FX::SEL_COMMAND, PixWindow::ID_VARIABLE_FIRST, PixWindow::ID_VARIABLE_LAST, PixWindow::onCmdNewVariable),
};

FXIMPLEMENT(PixWindow, FUDialogBox, PixWindowMap, ARRAYNUMBER(PixWindowMap))

PixWindow::PixWindow(FX::FXApp* application, FX::FXIcon* icon, FX::FXIcon* miniIcon)
  : FUDialogBox(application, "Snapshot Tool", FX::DECOR_ALL, 0, 0, 350, 250, 0, 0, 0, 0, 0, 0)
{
  initialize_(icon, miniIcon);
}

PixWindow::PixWindow(FX::FXWindow* owner, FX::FXIcon* icon, FX::FXIcon* miniIcon)
  : PixWindow(owner->getApp(), icon, miniIcon)
{
}

void PixWindow::initialize_(FX::FXIcon* icon, FX::FXIcon* miniIcon)
{
  saveCurrentTabTarget_.connect(saveCurrentTab_);
  directoryTarget_.connect(directory_);
  patternTarget_.connect(pattern_);
  intervalTarget_.connect(interval_);
  setIcon(icon);
  setMiniIcon(miniIcon);
  constructUserInterface_();
  const char* home = std::getenv("ORVANE_HOME");
  directory_ = home && *home ? FX::FXString(home) + "/" : FX::FXSystem::getTempDirectory();
  readRegistry_();
}

void PixWindow::constructUserInterface_()
{
  GDALAllRegister();
  timeVariablesMenu_ = std::make_unique<FX::FXMenuPane>(this);
  componentVariablesMenu_ = std::make_unique<FX::FXMenuPane>(this);
  for (int index = 0; index < static_cast<int>(std::size(VARIABLES)); ++index)
    new FX::FXMenuCommand(index < TIME_VARIABLES ? timeVariablesMenu_.get() : componentVariablesMenu_.get(),
      VARIABLES[index].command, nullptr, this, ID_VARIABLE_FIRST + index);
  variablesMenu_ = std::make_unique<FX::FXMenuPane>(this);
  new FX::FXMenuCascade(variablesMenu_.get(), "Time", nullptr, timeVariablesMenu_.get());
  new FX::FXMenuCascade(variablesMenu_.get(), "Component", nullptr, componentVariablesMenu_.get());

  auto* column = new FX::FXVerticalFrame(this, FX::FRAME_SUNKEN | FX::LAYOUT_FILL, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
  const FX::FXuint field = FX::FRAME_SUNKEN | FX::FRAME_THICK;
  auto* output = new FX::FXGroupBox(column, "Output Options",
    FX::GROUPBOX_NORMAL | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X, 0, 0, 0, 0, 5, 5, 5, 5, 4, 4);
  auto* matrix = new FX::FXMatrix(output, 4, FX::MATRIX_BY_COLUMNS | FX::LAYOUT_FILL_X);
  new FX::FXLabel(matrix, "Directory:\tDirectory used to save images to", nullptr, FX::LABEL_NORMAL | FX::JUSTIFY_RIGHT);
  (new FX::FXTextField(matrix, 40, &directoryTarget_, FX::FXDataTarget::ID_VALUE, field))->disable();
  new FX::FXButton(matrix, "...\tBrowse for output directory\tBrowse for an output directory to use for saving images",
    nullptr, this, ID_DIR_BROWSE);
  new FX::FXFrame(matrix, 0);
  new FX::FXLabel(matrix, "File Name:\tFilename format used for naming files");
  new FX::FXTextField(matrix, 40, &patternTarget_, FX::FXDataTarget::ID_VALUE, field);
  new FX::FXMenuButton(matrix, "${}\tAdd variables to file name text\tAdds special variables to file name text",
    nullptr, inPlottingProgram() ? variablesMenu_.get() : timeVariablesMenu_.get(),
    FX::MENUBUTTON_DOWN | FX::FRAME_RAISED | FX::FRAME_THICK);
  formatList_ = new FX::FXListBox(matrix, this, ID_IMAGE_FORMAT, field);
  formatList_->appendItem(SnapShotPlugin::SnapShot::EXT_JPG);
  formatList_->appendItem(SnapShotPlugin::SnapShot::EXT_PNG);
  formatList_->setNumVisible(2);
  auto* timing = new FX::FXHorizontalFrame(output, FX::LAYOUT_FILL_X);
  new FX::FXLabel(timing, "Time Source: \tTime source to use when creating filename");
  timeSourceList_ = new FX::FXListBox(timing, nullptr, 0, field);
  timeSourceList_->appendItem("System");
  timeSourceList_->appendItem("Scenario");
  timeSourceList_->setNumVisible(2);
  intervalSpinner_ = new FX::FXSpinner(timing, 5, &intervalTarget_, FX::FXDataTarget::ID_VALUE,
    FX::SPIN_NORMAL | field | FX::LAYOUT_RIGHT);
  intervalSpinner_->setRange(0, 9999);
  new FX::FXLabel(timing, "Seconds betweens snapshots: ", nullptr, FX::LABEL_NORMAL | FX::LAYOUT_RIGHT);

  componentGroup_ = new FX::FXGroupBox(column, "Components to Save",
    FX::GROUPBOX_NORMAL | FX::FRAME_GROOVE | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
  auto* components = new FX::FXVerticalFrame(componentGroup_, FX::LAYOUT_FILL);
  componentList_ = new FUCheckIconList(components, this, ID_CHECK_LIST,
    FX::ICONLIST_DETAILED | FX::FRAME_SUNKEN | FX::LAYOUT_FILL);
  componentList_->appendHeader("Enable", nullptr, 15);
  componentList_->appendHeader("Component", nullptr, 250);
  new FX::FXCheckButton(components,
    "Save Currently Active Component\tSaves snapshots for the active component\tSaves snapshot for the currently "
    "active component",
    &saveCurrentTabTarget_, FX::FXDataTarget::ID_VALUE);
  auto* listButtons = new FX::FXHorizontalFrame(components, FX::LAYOUT_FILL_X);
  new FX::FXButton(listButtons, "Check All\tCheck all views or tabs available\tCheck all views or tabs available",
    nullptr, this, ID_CHECK_ALL);
  new FX::FXButton(listButtons, "Refresh\tRefresh components list\tRefresh component list to reflect any updates",
    nullptr, this, ID_REFRESH);

  auto* buttons = new FX::FXHorizontalFrame(this, FX::LAYOUT_CENTER_X);
  const bool inMainProgram = PIORVANE::runningInORVANE() || PIORVANE::runningInORVANE10();
  new FX::FXButton(buttons,
    inMainProgram ? "Take One Snapshot\tTake snapshot with plug-in settings"
                  : "Take Snapshots of Tabs\tTake snapshots with plug-in settings",
    nullptr, this, ID_SNAP);
  startButton_ = new FX::FXButton(buttons, "Start\tStart taking snapshots on timer", nullptr, this, ID_START);
  stopButton_ = new FX::FXButton(buttons, "Stop\tStop taking snapshots on timer", nullptr, this, ID_STOP);
  stopButton_->disable();

  toolbarIcon_ = std::make_unique<FX::FXPNGIcon>(getApp(), SnapshotImages::camera, 0, FX::IMAGE_ALPHAGUESS);
  auto* toolbar = static_cast<FX::FXComposite*>(ZADezuri::getPluginToolbar());
  if (PILintra::runningInLintra())
  {
    getAccelTable()->addAccel(PRINT_SCREEN_KEY, this, FXSEL(FX::SEL_COMMAND, ID_SNAP));
    // The host may run without a plug-in tool bar.
    if (toolbar)
    {
      toolbarButton_ = new FX::FXButton(toolbar, "\tTake Snapshots\tTakes snapshots based on settings in the snapshot plug-in",
        toolbarIcon_.get(), this, ID_SNAP, FX::BUTTON_TOOLBAR | FX::FRAME_RAISED | FX::LAYOUT_FIX_WIDTH | FX::LAYOUT_FIX_HEIGHT,
        0, 0, 28, 28, 2, 2, 2, 2);
      toolbarButton_->create();
      toolbar->recalc();
    }
  }
  else
  {
    componentGroup_->hide();
  }
  getComponentList_();
}

PixWindow::~PixWindow()
{
  updateSnapshot_();
  writeRegistry_();
  // The host's tool bar would otherwise keep a button aimed at a deleted window.
  delete toolbarButton_;
}

void PixWindow::create()
{
  FUDialogBox::create();
  layout();
}

void PixWindow::show()
{
  FUDialogBox::show();
  getComponentList_();
  getApp()->forceRefresh();
  setFocus();
}

bool PixWindow::useScenarioTime() const
{
  return timeSourceList_->getCurrentItem() == 1;
}

void PixWindow::setSnapShot(SnapShotPlugin::SnapShot* engine)
{
  engine_ = engine;
  if (!engine_)
    return;
  directory_ = engine_->getSaveDir().c_str();
  pattern_ = engine_->getFilename().c_str();
  extension_ = engine_->getFileExtension().c_str();
  interval_ = engine_->getInterval();
  setUseScenarioTime(engine_->getUseScenarioTime());
  saveCurrentTab_ = engine_->getSaveCurrentPlotTab() ? 1 : 0;
  for (int row = 0; row < componentList_->getNumItems(); ++row)
    componentList_->setItemCheck(row, engine_->getPlotTabActive(record_(row)->name.text()) ? 1 : 0);
  if (engine_->isTimerStarted())
    showTimerRunning_(true);
}

void PixWindow::setUseScenarioTime(bool use)
{
  timeSourceList_->setCurrentItem(use ? 1 : 0);
}

void PixWindow::setSaveCurrentPlotTab(bool save)
{
  saveCurrentTab_ = save ? 1 : 0;
  if (engine_)
    engine_->setSaveCurrentPlotTab(save);
}

void PixWindow::setPlotTabActive(const std::string& tab, bool active)
{
  for (int row = 0; row < componentList_->getNumItems(); ++row)
  {
    FX::FXString text = componentList_->getItemText(row);
    text.trim();
    if (text != tab.c_str())
      continue;
    if ((componentList_->isItemChecked(row) != 0) == active)
      break;
    setItemCheck_(row, active);
  }
}

void PixWindow::setOutputDirFileType(const std::string& path)
{
  const FX::FXString full = withSlashes(path.c_str());
  const FX::FXString type = FX::FXPath::extension(full);
  for (const char* known : {SnapShotPlugin::SnapShot::EXT_JPG, SnapShotPlugin::SnapShot::EXT_PNG})
    if (FX::comparecase(type, known) == 0)
      extension_ = known;
  const int item = formatList_->findItem(extension_);
  if (item >= 0)
    formatList_->setCurrentItem(item);
  directory_ = FX::FXPath::directory(full) + "/";
  pattern_ = FX::FXPath::title(full);
}

void PixWindow::readRegistry_()
{
  if (!inPlottingProgram())
    pattern_ = "orvane10-%TIME%";
  FX::FXRegistry& registry = getApp()->reg();
  const int x = registry.readIntEntry(SECTION, "window_x", getX());
  const int y = registry.readIntEntry(SECTION, "window_y", getY());
  const int width = registry.readIntEntry(SECTION, "window_width", getWidth());
  const int height = registry.readIntEntry(SECTION, "window_height", getHeight());
  move(x < 0 ? FALLBACK_POSITION : x, y < 0 ? FALLBACK_POSITION : y);
  resize(width > getRoot()->getWidth() ? FALLBACK_WIDTH : width,
    height > getRoot()->getHeight() ? FALLBACK_HEIGHT : height);
  if (registry.existingEntry(SECTION, "fileDirType"))
    setOutputDirFileType(registry.readStringEntry(SECTION, "fileDirType", ""));
  const int count = registry.readIntEntry(SECTION, "comp_num", 0);
  for (int index = 0; index < count; ++index)
  {
    const FX::FXString nameKey = FX::FXStringFormat("comp_name#%d", index);
    if (!registry.existingEntry(SECTION, nameKey.text()))
      continue;
    const FX::FXString saveKey = FX::FXStringFormat("comp_save#%d", index);
    addItem_(registry.readStringEntry(SECTION, nameKey.text(), ""), registry.readIntEntry(SECTION, saveKey.text(), 0) == 1);
  }
}

void PixWindow::writeRegistry_()
{
  FX::FXRegistry& registry = getApp()->reg();
  if (registry.existingSection(SECTION))
    registry.deleteSection(SECTION);
  registry.writeIntEntry(SECTION, "window_x", getX());
  registry.writeIntEntry(SECTION, "window_y", getY());
  registry.writeIntEntry(SECTION, "window_width", getWidth());
  registry.writeIntEntry(SECTION, "window_height", getHeight());
  registry.writeStringEntry(SECTION, "fileDirType", (directory_ + pattern_ + "." + extension_).text());
  registry.writeIntEntry(SECTION, "comp_num", static_cast<int>(components_.size()));
  for (size_t index = 0; index < components_.size(); ++index)
  {
    registry.writeStringEntry(SECTION, FX::FXStringFormat("comp_name#%d", static_cast<int>(index)).text(),
      components_[index]->name.text());
    registry.writeIntEntry(SECTION, FX::FXStringFormat("comp_save#%d", static_cast<int>(index)).text(),
      components_[index]->save ? 1 : 0);
  }
  registry.write();
}

void PixWindow::updateSnapshot_()
{
  if (!engine_)
    return;
  engine_->setSaveDir(directory_.text());
  engine_->setFilename(pattern_.text());
  engine_->setFileExtension(extension_.text());
  engine_->setInterval(interval_);
  engine_->setUseScenarioTime(useScenarioTime());
  engine_->setSaveCurrentPlotTab(saveCurrentTab_ != 0);
}

PixWindow::Component* PixWindow::record_(int row) const
{
  return static_cast<Component*>(componentList_->getItemData(row));
}

void PixWindow::getComponentList_()
{
  std::vector<std::string> tabs;
  if (PILintra::getTabNames(&tabs) == 0)
  {
    componentList_->clearItems();
    return;
  }
  int row = 0;
  while (row < componentList_->getNumItems())
  {
    const FX::FXString name = record_(row)->name;
    const auto tab = std::find(tabs.begin(), tabs.end(), name.text());
    if (tab == tabs.end())
    {
      remItem_(name);
      continue;
    }
    tabs.erase(tab);
    ++row;
  }
  for (const std::string& tab : tabs)
    addItem_(tab.c_str(), true);
}

int PixWindow::addItem_(const FX::FXString& name, bool save)
{
  const int index = componentList_->getNumItems();
  components_.push_back(std::make_unique<Component>(Component{name, save}));
  componentList_->appendItem("\t" + name, nullptr, nullptr, components_.back().get());
  if (save)
    componentList_->checkItem(index);
  if (engine_)
    engine_->setPlotTabActive(name.text(), save);
  return index;
}

int PixWindow::remItem_(const FX::FXString& name)
{
  for (int row = 0; row < componentList_->getNumItems(); ++row)
  {
    Component* record = record_(row);
    if (record->name != name)
      continue;
    componentList_->removeItem(row);
    components_.erase(std::find_if(components_.begin(), components_.end(),
      [record](const std::unique_ptr<Component>& component) { return component.get() == record; }));
    break;
  }
  return static_cast<int>(components_.size());
}

void PixWindow::setItemCheck_(int row, bool check)
{
  Component* record = record_(row);
  record->save = check;
  componentList_->setItemCheck(row, check ? 1 : 0);
  if (engine_)
    engine_->setPlotTabActive(record->name.text(), check);
}

void PixWindow::showTimerRunning_(bool running)
{
  if (running)
  {
    stopButton_->enable();
    startButton_->disable();
    intervalSpinner_->disable();
  }
  else
  {
    stopButton_->disable();
    startButton_->enable();
    intervalSpinner_->enable();
  }
}

long PixWindow::onCmdImageFormatList(FX::FXObject*, FX::FXSelector, void*)
{
  extension_ = formatList_->getItemText(formatList_->getCurrentItem());
  if (engine_)
    engine_->setFileExtension(extension_.text());
  return 1;
}

long PixWindow::onCmdCheckList(FX::FXObject*, FX::FXSelector, void* data)
{
  const int row = static_cast<int>(reinterpret_cast<FX::FXival>(data));
  if (row >= 0 && row < componentList_->getNumItems())
    setItemCheck_(row, componentList_->isItemChecked(row) != 0);
  return 1;
}

long PixWindow::onCmdStartTimer(FX::FXObject*, FX::FXSelector, void*)
{
  if (!engine_)
    return 1;
  updateSnapshot_();
  engine_->startTimer();
  showTimerRunning_(true);
  return 1;
}

long PixWindow::onCmdSnapButton(FX::FXObject*, FX::FXSelector, void*)
{
  if (!engine_)
    return 1;
  updateSnapshot_();
  engine_->takeSnapShot();
  return 1;
}

long PixWindow::onCmdStopTimer(FX::FXObject*, FX::FXSelector, void*)
{
  showTimerRunning_(false);
  if (engine_)
    engine_->stopTimer();
  return 1;
}

long PixWindow::onCmdDirBrowseButton(FX::FXObject*, FX::FXSelector, void*)
{
  const FX::FXString chosen = chooseDirectory(this, "Save SnapShot File In");
  if (!chosen.empty())
    directory_ = withSlashes(chosen) + "/";
  return 1;
}

long PixWindow::onCmdCheckAllButton(FX::FXObject*, FX::FXSelector, void*)
{
  for (int row = 0; row < componentList_->getNumItems(); ++row)
    setItemCheck_(row, true);
  setSaveCurrentPlotTab(true);
  return 1;
}

long PixWindow::onCmdRefreshButton(FX::FXObject*, FX::FXSelector, void*)
{
  getComponentList_();
  return 1;
}

long PixWindow::onCmdNewVariable(FX::FXObject*, FX::FXSelector selector, void*)
{
  pattern_ += VARIABLES[FXSELID(selector) - ID_VARIABLE_FIRST].text;
  if (engine_)
    engine_->setFilename(pattern_.text());
  return 1;
}
