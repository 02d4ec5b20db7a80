#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "pluginserver/dispatch/NullPiGui.h"
#include "pluginserver/dispatch/NullPiLintra.h"
#include "pluginserver/dispatch/NullPiOrvane.h"
#include "pluginserver/dispatch/NullZaDezuri.h"
#include "pluginserver/dispatch/PluginServerLink.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"

namespace PIServer
{

namespace
{

/// The given implementation, or a new Null object for an empty pointer.
template <typename Null, typename Api>
std::shared_ptr<Api> orNull(std::shared_ptr<Api> api)
{
  return api ? std::move(api) : std::make_shared<Null>();
}

}

PluginApiContext::PluginApiContext(PluginServerLink* server)
  : server_(server),
    zaDezuri_(std::make_shared<NullZaDezuri>()),
    doVeri_(std::make_shared<NullDoVeri>()),
    piGui_(std::make_shared<NullPiGui>()),
    piLintra_(std::make_shared<NullPiLintra>()),
    piOrvane_(std::make_shared<NullPiOrvane>())
{
}

PluginApiContext::~PluginApiContext()
{
  // Released in the reverse order of their making.
  piOrvane_.reset();
  piLintra_.reset();
  piGui_.reset();
  doVeri_.reset();
  zaDezuri_.reset();
}

void PluginApiContext::setZaDezuri(std::shared_ptr<ZaDezuriApi> api)
{
  zaDezuri_ = orNull<NullZaDezuri>(std::move(api));
}

void PluginApiContext::setDoVeri(std::shared_ptr<DoVeriApi> api)
{
  doVeri_ = orNull<NullDoVeri>(std::move(api));
}

void PluginApiContext::setPiGui(std::shared_ptr<PiGuiApi> api)
{
  piGui_ = orNull<NullPiGui>(std::move(api));
}

void PluginApiContext::setPiLintra(std::shared_ptr<PiLintraApi> api)
{
  piLintra_ = orNull<NullPiLintra>(std::move(api));
}

void PluginApiContext::setPiOrvane(std::shared_ptr<PiOrvaneApi> api)
{
  piOrvane_ = orNull<NullPiOrvane>(std::move(api));
}

void PluginApiContext::notifyPluginStop(const PluginClientData* plugin)
{
  piGui_->notifyPluginStop(plugin);
  zaDezuri_->notifyPluginStop(plugin);
  doVeri_->notifyPluginStop(plugin);
  piOrvane_->notifyPluginStop(plugin);
}

const std::string& PluginApiContext::overridePluginName() const
{
  static const std::string none;
  return server_ ? server_->overridePluginName() : none;
}

void PluginApiContext::setOverridePluginName(const std::string& name)
{
  if (server_)
    server_->setOverridePluginName(name);
}

void PluginApiContext::installTimeBoundsHelper(TimeBoundsHelper* helper)
{
  if (auto* user = dynamic_cast<TimeBoundsHelperUser*>(doVeri_.get()))
    user->setTimeBoundsHelper(helper);
}

// BEGIN GENERATED PiGuiApi context definitions
// Plug-in stop and object bookkeeping
void PluginApiContext::removeQObject(void* a1)
{
  piGui_->removeQObject(a1);
}

int PluginApiContext::executeOpaque(void* a1, void* a2) const
{
  return piGui_->executeOpaque(a1, a2);
}

void PluginApiContext::mapObjectToClass(void* a1, PIObject* a2)
{
  piGui_->mapObjectToClass(a1, a2);
}

void PluginApiContext::changeObjectFunction(PluginClientData* a1, void* a2, FunctorTwoParams__* a3)
{
  piGui_->changeObjectFunction(a1, a2, a3);
}

// Menus, tool bars and icons
void* PluginApiContext::getOpaqueToolBar(PluginClientData* a1)
{
  return piGui_->getOpaqueToolBar(a1);
}

void* PluginApiContext::getOpaqueMenuPane(PluginClientData* a1)
{
  return piGui_->getOpaqueMenuPane(a1);
}

void* PluginApiContext::addMenu(PluginClientData* a1, void* a2, std::string const& a3)
{
  return piGui_->addMenu(a1, a2, a3);
}

void* PluginApiContext::addMenuSeparator(PluginClientData* a1, void* a2)
{
  return piGui_->addMenuSeparator(a1, a2);
}

void* PluginApiContext::addMenuItem(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4)
{
  return piGui_->addMenuItem(a1, a2, a3, a4);
}

void PluginApiContext::setMenuIcon(void* a1, void* a2)
{
  piGui_->setMenuIcon(a1, a2);
}

void* PluginApiContext::addToolbarButton(PluginClientData* a1, std::string const& a2, void* a3, FunctorTwoParams__* a4)
{
  return piGui_->addToolbarButton(a1, a2, a3, a4);
}

void* PluginApiContext::createIcon(PluginClientData* a1, std::string const& a2)
{
  return piGui_->createIcon(a1, a2);
}

void* PluginApiContext::createIconByGIFArray(PluginClientData* a1, unsigned char const* a2)
{
  return piGui_->createIconByGIFArray(a1, a2);
}

void* PluginApiContext::createIconByBMPArray(PluginClientData* a1, unsigned char const* a2)
{
  return piGui_->createIconByBMPArray(a1, a2);
}

void* PluginApiContext::createIconByPNGArray(PluginClientData* a1, unsigned char const* a2)
{
  return piGui_->createIconByPNGArray(a1, a2);
}

// Any widget
void PluginApiContext::deletePiObject(PluginClientData* a1, void* a2)
{
  piGui_->deletePiObject(a1, a2);
}

void PluginApiContext::enablePiObject(void* a1, bool a2)
{
  piGui_->enablePiObject(a1, a2);
}

void PluginApiContext::checkPiObject(void* a1, bool a2)
{
  piGui_->checkPiObject(a1, a2);
}

void PluginApiContext::hidePiObject(void* a1, bool a2)
{
  piGui_->hidePiObject(a1, a2);
}

bool PluginApiContext::hasFocus(void* a1)
{
  return piGui_->hasFocus(a1);
}

void PluginApiContext::setFocus(void* a1)
{
  piGui_->setFocus(a1);
}

bool PluginApiContext::isShown(void* a1)
{
  return piGui_->isShown(a1);
}

// Layouts and containers
void* PluginApiContext::addVerticalLayout(PluginClientData* a1, void* a2, PI_VISUAL_OPTIONS const* a3)
{
  return piGui_->addVerticalLayout(a1, a2, a3);
}

void* PluginApiContext::addHorizontalLayout(PluginClientData* a1, void* a2, PI_VISUAL_OPTIONS const* a3)
{
  return piGui_->addHorizontalLayout(a1, a2, a3);
}

void* PluginApiContext::addGroupBox(void* a1, std::string const& a2, PI_VISUAL_OPTIONS const* a3)
{
  return piGui_->addGroupBox(a1, a2, a3);
}

void* PluginApiContext::addVerticalMatrix(PluginClientData* a1, void* a2, int a3, PI_VISUAL_OPTIONS const* a4)
{
  return piGui_->addVerticalMatrix(a1, a2, a3, a4);
}

void* PluginApiContext::addHorizontalMatrix(PluginClientData* a1, void* a2, int a3, PI_VISUAL_OPTIONS const* a4)
{
  return piGui_->addHorizontalMatrix(a1, a2, a3, a4);
}

void* PluginApiContext::addSwitcherLayout(PluginClientData* a1, void* a2, PI_VISUAL_OPTIONS const* a3)
{
  return piGui_->addSwitcherLayout(a1, a2, a3);
}

int PluginApiContext::setSwitcherCurrent(void* a1, int a2)
{
  return piGui_->setSwitcherCurrent(a1, a2);
}

// Dialogs
void* PluginApiContext::createDialog(PluginClientData* a1, std::string const& a2, void* a3, PI_VISUAL_OPTIONS const* a4)
{
  return piGui_->createDialog(a1, a2, a3, a4);
}

bool PluginApiContext::canDialogBeDockable(void* a1)
{
  return piGui_->canDialogBeDockable(a1);
}

bool PluginApiContext::isDialogDockable(void* a1)
{
  return piGui_->isDialogDockable(a1);
}

void PluginApiContext::setDialogDockable(void* a1, bool a2)
{
  piGui_->setDialogDockable(a1, a2);
}

void PluginApiContext::setDialogCanBeDockable(void* a1, bool a2)
{
  piGui_->setDialogCanBeDockable(a1, a2);
}

void PluginApiContext::showDialog(void* a1)
{
  piGui_->showDialog(a1);
}

void PluginApiContext::setDialogIcon(void* a1, void* a2)
{
  piGui_->setDialogIcon(a1, a2);
}

void PluginApiContext::setButtonIcon(void* a1, void* a2)
{
  piGui_->setButtonIcon(a1, a2);
}

void PluginApiContext::registerCloseObserver(PluginClientData* a1, void* a2, PIGUI::PIDialogBox::CloseObserver* a3,
                                             PIGUI::PIDialogBox* a4)
{
  piGui_->registerCloseObserver(a1, a2, a3, a4);
}

void PluginApiContext::unregisterCloseObserver(void* a1, PIGUI::PIDialogBox::CloseObserver* a2)
{
  piGui_->unregisterCloseObserver(a1, a2);
}

// Labels, buttons, text fields and colour wells
void* PluginApiContext::addLabel(void* a1, std::string const& a2, PI_VISUAL_OPTIONS const* a3)
{
  return piGui_->addLabel(a1, a2, a3);
}

void PluginApiContext::setLabelIcon(void* a1, void* a2)
{
  piGui_->setLabelIcon(a1, a2);
}

void* PluginApiContext::addButton(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                                  PI_VISUAL_OPTIONS const* a5)
{
  return piGui_->addButton(a1, a2, a3, a4, a5);
}

void* PluginApiContext::addRadio(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                                 PI_VISUAL_OPTIONS const* a5)
{
  return piGui_->addRadio(a1, a2, a3, a4, a5);
}

void* PluginApiContext::addCheck(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                                 PI_VISUAL_OPTIONS const* a5)
{
  return piGui_->addCheck(a1, a2, a3, a4, a5);
}

void* PluginApiContext::addTextField(PluginClientData* a1, void* a2, int a3, FunctorTwoParams__* a4,
                                     PI_VISUAL_OPTIONS const* a5)
{
  return piGui_->addTextField(a1, a2, a3, a4, a5);
}

void* PluginApiContext::addColorWell(PluginClientData* a1, void* a2, unsigned int a3, FunctorTwoParams__* a4,
                                     PI_VISUAL_OPTIONS const* a5)
{
  return piGui_->addColorWell(a1, a2, a3, a4, a5);
}

// Lists
void* PluginApiContext::addList(void* a1, std::string const& a2, int a3, PI_VISUAL_OPTIONS const* a4)
{
  return piGui_->addList(a1, a2, a3, a4);
}

int PluginApiContext::appendListItem(void* a1, std::string const& a2, void* a3)
{
  return piGui_->appendListItem(a1, a2, a3);
}

void PluginApiContext::removeListItem(void* a1, int a2)
{
  piGui_->removeListItem(a1, a2);
}

int PluginApiContext::numListItems(void* a1)
{
  return piGui_->numListItems(a1);
}

int PluginApiContext::selectedListItem(void* a1, int a2)
{
  return piGui_->selectedListItem(a1, a2);
}

void PluginApiContext::selectListItem(void* a1, int a2, bool a3)
{
  piGui_->selectListItem(a1, a2, a3);
}

void PluginApiContext::killListSelection(void* a1)
{
  piGui_->killListSelection(a1);
}

std::string PluginApiContext::getListItemText(void* a1, int a2)
{
  return piGui_->getListItemText(a1, a2);
}

void PluginApiContext::setListItemText(void* a1, int a2, std::string const& a3)
{
  piGui_->setListItemText(a1, a2, a3);
}

void* PluginApiContext::getListItemData(void* a1, int a2)
{
  return piGui_->getListItemData(a1, a2);
}

void PluginApiContext::setListItemData(void* a1, int a2, void* a3)
{
  piGui_->setListItemData(a1, a2, a3);
}

void PluginApiContext::appendListHeader(void* a1, std::string const& a2, int a3)
{
  piGui_->appendListHeader(a1, a2, a3);
}

void PluginApiContext::removeListHeader(void* a1, int a2)
{
  piGui_->removeListHeader(a1, a2);
}

// Option menus
void* PluginApiContext::addOptionMenu(PluginClientData* a1, void* a2, FunctorTwoParams__* a3,
                                      PI_VISUAL_OPTIONS const* a4)
{
  return piGui_->addOptionMenu(a1, a2, a3, a4);
}

int PluginApiContext::appendOptionMenuItem(void* a1, std::string const& a2)
{
  return piGui_->appendOptionMenuItem(a1, a2);
}

int PluginApiContext::getOptionMenuNumItems(void* a1)
{
  return piGui_->getOptionMenuNumItems(a1);
}

std::string PluginApiContext::getOptionMenuItemText(void* a1, int a2)
{
  return piGui_->getOptionMenuItemText(a1, a2);
}

int PluginApiContext::setOptionMenuItemText(void* a1, int a2, std::string const& a3)
{
  return piGui_->setOptionMenuItemText(a1, a2, a3);
}

int PluginApiContext::removeOptionMenuItem(void* a1, int a2)
{
  return piGui_->removeOptionMenuItem(a1, a2);
}

// Pop-up menus
void* PluginApiContext::addPopup(PluginClientData* a1)
{
  return piGui_->addPopup(a1);
}

void PluginApiContext::popupExecute(void* a1)
{
  piGui_->popupExecute(a1);
}

void PluginApiContext::popupExecute(void* a1, int a2, int a3)
{
  piGui_->popupExecute(a1, a2, a3);
}

// Sliders and spinners
void* PluginApiContext::addSlider(PluginClientData* a1, void* a2, int a3, FunctorTwoParams__* a4,
                                  PI_VISUAL_OPTIONS const* a5)
{
  return piGui_->addSlider(a1, a2, a3, a4, a5);
}

void PluginApiContext::setSliderRange(void* a1, int a2, int a3)
{
  piGui_->setSliderRange(a1, a2, a3);
}

void* PluginApiContext::addSpinner(PluginClientData* a1, void* a2, int a3, FunctorTwoParams__* a4,
                                   PI_VISUAL_OPTIONS const* a5)
{
  return piGui_->addSpinner(a1, a2, a3, a4, a5);
}

void PluginApiContext::setSpinnerRange(void* a1, int a2, int a3)
{
  piGui_->setSpinnerRange(a1, a2, a3);
}

// Widget values
void PluginApiContext::setPiObjectValue(void* a1, std::string const& a2)
{
  piGui_->setPiObjectValue(a1, a2);
}

void PluginApiContext::setPiObjectValue(void* a1, double a2)
{
  piGui_->setPiObjectValue(a1, a2);
}

void PluginApiContext::setPiObjectValue(void* a1, int a2)
{
  piGui_->setPiObjectValue(a1, a2);
}

std::string PluginApiContext::piObjectValueText(void* a1)
{
  return piGui_->piObjectValueText(a1);
}

int PluginApiContext::piObjectValueInt(void* a1)
{
  return piGui_->piObjectValueInt(a1);
}

double PluginApiContext::piObjectValueDouble(void* a1)
{
  return piGui_->piObjectValueDouble(a1);
}

// Registry values
std::string PluginApiContext::getRegistryValue(PluginClientData* a1, std::string const& a2)
{
  return piGui_->getRegistryValue(a1, a2);
}

void PluginApiContext::setRegistryValue(PluginClientData* a1, std::string const& a2, std::string const& a3)
{
  piGui_->setRegistryValue(a1, a2, a3);
}

// Mouse and coordinates
void PluginApiContext::grabMouse(PluginClientData* a1)
{
  piGui_->grabMouse(a1);
}

void PluginApiContext::ungrabMouse(PluginClientData* a1)
{
  piGui_->ungrabMouse(a1);
}

void PluginApiContext::translateCoordsFromMainWindow(int* a1, int* a2, int a3, int a4)
{
  piGui_->translateCoordsFromMainWindow(a1, a2, a3, a4);
}

// Progress dialogs
void* PluginApiContext::createProgressDialog(PluginClientData* a1, void* a2, std::string const& a3,
                                             std::string const& a4, bool a5, int a6)
{
  return piGui_->createProgressDialog(a1, a2, a3, a4, a5, a6);
}

void PluginApiContext::progressShow(void* a1)
{
  piGui_->progressShow(a1);
}

void PluginApiContext::progressHide(void* a1)
{
  piGui_->progressHide(a1);
}

void PluginApiContext::progressRunWhileEvents(void* a1)
{
  piGui_->progressRunWhileEvents(a1);
}

bool PluginApiContext::progressIsCanceled(void* a1)
{
  return piGui_->progressIsCanceled(a1);
}

int PluginApiContext::progressMaximum(void* a1)
{
  return piGui_->progressMaximum(a1);
}

int PluginApiContext::progressValue(void* a1)
{
  return piGui_->progressValue(a1);
}

void PluginApiContext::progressSetMaximum(void* a1, int a2)
{
  piGui_->progressSetMaximum(a1, a2);
}

void PluginApiContext::progressSetValue(void* a1, int a2)
{
  piGui_->progressSetValue(a1, a2);
}

void PluginApiContext::progressSetLabelText(void* a1, std::string const& a2)
{
  piGui_->progressSetLabelText(a1, a2);
}

// Text fields
void PluginApiContext::setPlaceholderText(void* a1, std::string const& a2)
{
  piGui_->setPlaceholderText(a1, a2);
}

// Tab widgets
void* PluginApiContext::addTabWidget(void* a1, PI_VISUAL_OPTIONS const* a2)
{
  return piGui_->addTabWidget(a1, a2);
}

int PluginApiContext::tabWidgetNumTabs(void* a1)
{
  return piGui_->tabWidgetNumTabs(a1);
}

int PluginApiContext::tabWidgetCurrent(void* a1)
{
  return piGui_->tabWidgetCurrent(a1);
}

void PluginApiContext::tabWidgetSetCurrent(void* a1, int a2)
{
  piGui_->tabWidgetSetCurrent(a1, a2);
}

void PluginApiContext::tabWidgetSetIcon(void* a1, int a2, void* a3)
{
  piGui_->tabWidgetSetIcon(a1, a2, a3);
}

std::string PluginApiContext::tabWidgetGetText(void* a1, int a2)
{
  return piGui_->tabWidgetGetText(a1, a2);
}

void PluginApiContext::tabWidgetSetText(void* a1, int a2, std::string const& a3)
{
  piGui_->tabWidgetSetText(a1, a2, a3);
}

void* PluginApiContext::tabWidgetAddTab(void* a1, std::string const& a2, PIGUI::PIVerticalFrameFactory const& a3)
{
  return piGui_->tabWidgetAddTab(a1, a2, a3);
}

void* PluginApiContext::tabWidgetInsertTab(void* a1, int a2, std::string const& a3,
                                           PIGUI::PIVerticalFrameFactory const& a4)
{
  return piGui_->tabWidgetInsertTab(a1, a2, a3, a4);
}

void PluginApiContext::tabWidgetRemoveTab(void* a1, int a2)
{
  piGui_->tabWidgetRemoveTab(a1, a2);
}

// Window sizes and style sheets
void PluginApiContext::setWindowMinimumSize(void* a1, int a2, int a3)
{
  piGui_->setWindowMinimumSize(a1, a2, a3);
}

void PluginApiContext::getWindowMinimumSize(void* a1, int& a2, int& a3)
{
  piGui_->getWindowMinimumSize(a1, a2, a3);
}

void PluginApiContext::setWindowMaximumSize(void* a1, int a2, int a3)
{
  piGui_->setWindowMaximumSize(a1, a2, a3);
}

void PluginApiContext::getWindowMaximumSize(void* a1, int& a2, int& a3)
{
  piGui_->getWindowMaximumSize(a1, a2, a3);
}

void PluginApiContext::setStyleSheet(void* a1, std::string const& a2)
{
  piGui_->setStyleSheet(a1, a2);
}

std::string PluginApiContext::getStyleSheet(void* a1)
{
  return piGui_->getStyleSheet(a1);
}

// Cursor override
void PluginApiContext::beginCursorOverride(void* a1, ZADezuri::PICursorShape_t a2)
{
  piGui_->beginCursorOverride(a1, a2);
}

void PluginApiContext::endCursorOverride(void* a1)
{
  piGui_->endCursorOverride(a1);
}

// List selection mode
void PluginApiContext::setListSelectionMode(void* a1, PIGUI::PIList::SelectionMode a2)
{
  piGui_->setListSelectionMode(a1, a2);
}

PIGUI::PIList::SelectionMode PluginApiContext::getListSelectionMode(void* a1)
{
  return piGui_->getListSelectionMode(a1);
}
// END GENERATED PiGuiApi context definitions

// BEGIN GENERATED ZaDezuriApi context definitions
// File dialogs
std::string PluginApiContext::showLoadDialog(std::string const& a1, std::string const& a2, std::string const& a3,
                                             std::string const& a4, bool a5, void* a6, std::string const& a7)
{
  return zaDezuri_->showLoadDialog(a1, a2, a3, a4, a5, a6, a7);
}

std::string PluginApiContext::showSaveDialog(std::string const& a1, std::string const& a2, std::string const& a3,
                                             bool a4, std::string const& a5, void* a6, std::string const& a7)
{
  return zaDezuri_->showSaveDialog(a1, a2, a3, a4, a5, a6, a7);
}

void PluginApiContext::setStoredDirectory(std::string const& a1, std::string const& a2, std::string const& a3)
{
  zaDezuri_->setStoredDirectory(a1, a2, a3);
}

std::string PluginApiContext::showDirectorySelectDialog(std::string const& a1, std::string const& a2,
                                                        std::string const& a3, void* a4, std::string const& a5)
{
  return zaDezuri_->showDirectorySelectDialog(a1, a2, a3, a4, a5);
}

// Application identity, status text and message box
std::string PluginApiContext::getApplicationName()
{
  return zaDezuri_->getApplicationName();
}

int PluginApiContext::getApplicationID()
{
  return zaDezuri_->getApplicationID();
}

double PluginApiContext::getApplicationVersion()
{
  return zaDezuri_->getApplicationVersion();
}

void PluginApiContext::printStatusText(std::string const& a1)
{
  zaDezuri_->printStatusText(a1);
}

void PluginApiContext::debugMessageBox(void* a1, std::string const& a2, std::string const& a3)
{
  zaDezuri_->debugMessageBox(a1, a2, a3);
}

// Viewports
void PluginApiContext::setViewport(std::string const& a1)
{
  zaDezuri_->setViewport(a1);
}

std::string PluginApiContext::getViewport(int a1)
{
  return zaDezuri_->getViewport(a1);
}

int PluginApiContext::getNumViewports()
{
  return zaDezuri_->getNumViewports();
}

void PluginApiContext::nextViewport()
{
  zaDezuri_->nextViewport();
}

int PluginApiContext::deleteViewport(std::string const& a1)
{
  return zaDezuri_->deleteViewport(a1);
}

void PluginApiContext::deleteAllViewports()
{
  zaDezuri_->deleteAllViewports();
}

int PluginApiContext::createViewport(int a1, std::string const& a2, double a3, double a4, double a5, double a6)
{
  return zaDezuri_->createViewport(a1, a2, a3, a4, a5, a6);
}

int PluginApiContext::toggleViewport(std::string const& a1, bool a2)
{
  return zaDezuri_->toggleViewport(a1, a2);
}

// Overlay text
int PluginApiContext::createOverlayText(ZADezuri::PIOverlayText const* a1)
{
  return zaDezuri_->createOverlayText(a1);
}

int PluginApiContext::updateOverlayText(int a1, ZADezuri::PIOverlayText const* a2)
{
  return zaDezuri_->updateOverlayText(a1, a2);
}

int PluginApiContext::removeOverlayText(int a1)
{
  return zaDezuri_->removeOverlayText(a1);
}

int PluginApiContext::getOverlayText(int a1, ZADezuri::PIOverlayText* a2)
{
  return zaDezuri_->getOverlayText(a1, a2);
}

int PluginApiContext::setOverlayTextBackgroundColor(int a1, unsigned int a2)
{
  return zaDezuri_->setOverlayTextBackgroundColor(a1, a2);
}

int PluginApiContext::getOverlayTextBackgroundColor(int a1, unsigned int* a2)
{
  return zaDezuri_->getOverlayTextBackgroundColor(a1, a2);
}

// Server status
void PluginApiContext::setServerStatus(ZADezuri::PIServerStatus_t a1)
{
  zaDezuri_->setServerStatus(a1);
}

ZADezuri::PIServerStatus_t PluginApiContext::getServerStatus()
{
  return zaDezuri_->getServerStatus();
}

void PluginApiContext::setServerStatusColor(unsigned int a1)
{
  zaDezuri_->setServerStatusColor(a1);
}

unsigned int PluginApiContext::getServerStatusColor()
{
  return zaDezuri_->getServerStatusColor();
}

// Redraw, range calculation, earth eclipse and wait cursor
void PluginApiContext::forceOpenGLRedraw()
{
  zaDezuri_->forceOpenGLRedraw();
}

double PluginApiContext::rangeCalculateValue(unsigned long a1, unsigned long a2, unsigned long a3,
                                             ZADezuri::PIEarthModelCalculations_t a4)
{
  return zaDezuri_->rangeCalculateValue(a1, a2, a3, a4);
}

int PluginApiContext::checkEarthEclipse(unsigned long a1, bool* a2)
{
  return zaDezuri_->checkEarthEclipse(a1, a2);
}

void PluginApiContext::beginWaitCursor()
{
  zaDezuri_->beginWaitCursor();
}

void PluginApiContext::endWaitCursor()
{
  zaDezuri_->endWaitCursor();
}

// FOX toolkit version checks
int PluginApiContext::registerFoxVersion(PluginClientData* a1, int a2, int a3)
{
  return zaDezuri_->registerFoxVersion(a1, a2, a3);
}

int PluginApiContext::verifyFoxVersion(PluginClientData* a1)
{
  return zaDezuri_->verifyFoxVersion(a1);
}

int PluginApiContext::verifyFoxVersionDirectAccess(PluginClientData* a1)
{
  return zaDezuri_->verifyFoxVersionDirectAccess(a1);
}

// Actions and hot keys
unsigned int PluginApiContext::parseAccelerator(std::string const& a1)
{
  return zaDezuri_->parseAccelerator(a1);
}

std::string PluginApiContext::unparseAccelerator(unsigned int a1)
{
  return zaDezuri_->unparseAccelerator(a1);
}

int PluginApiContext::createAction(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                   FunctorTwoParams__* a4)
{
  return zaDezuri_->createAction(a1, a2, a3, a4);
}

int PluginApiContext::executeAction(std::string const& a1)
{
  return zaDezuri_->executeAction(a1);
}

bool PluginApiContext::doesActionExist(std::string const& a1)
{
  return zaDezuri_->doesActionExist(a1);
}

unsigned int PluginApiContext::getHotKey(std::string const& a1, int a2)
{
  return zaDezuri_->getHotKey(a1, a2);
}

int PluginApiContext::setHotKey(std::string const& a1, unsigned int a2, int a3)
{
  return zaDezuri_->setHotKey(a1, a2, a3);
}

std::string PluginApiContext::getActionForHotKey(unsigned int a1)
{
  return zaDezuri_->getActionForHotKey(a1);
}

bool PluginApiContext::isActionEnabled(std::string const& a1)
{
  return zaDezuri_->isActionEnabled(a1);
}

bool PluginApiContext::isActionChecked(std::string const& a1)
{
  return zaDezuri_->isActionChecked(a1);
}

bool PluginApiContext::isActionShown(std::string const& a1)
{
  return zaDezuri_->isActionShown(a1);
}

int PluginApiContext::setActionEnabled(const PluginClientData* a1, std::string const& a2, bool a3)
{
  return zaDezuri_->setActionEnabled(a1, a2, a3);
}

int PluginApiContext::setActionChecked(const PluginClientData* a1, std::string const& a2, bool a3)
{
  return zaDezuri_->setActionChecked(a1, a2, a3);
}

int PluginApiContext::setActionVisible(const PluginClientData* a1, std::string const& a2, bool a3)
{
  return zaDezuri_->setActionVisible(a1, a2, a3);
}

void PluginApiContext::getActionNames(std::vector<std::string>& a1)
{
  zaDezuri_->getActionNames(a1);
}

int PluginApiContext::loadHotKeyFile(std::string const& a1)
{
  return zaDezuri_->loadHotKeyFile(a1);
}

void PluginApiContext::saveHotKeyFile(std::string const& a1)
{
  zaDezuri_->saveHotKeyFile(a1);
}

// Preference files
int PluginApiContext::loadPrefsFile(std::string const& a1)
{
  return zaDezuri_->loadPrefsFile(a1);
}

void PluginApiContext::savePrefsFile(std::string const& a1)
{
  zaDezuri_->savePrefsFile(a1);
}

// File export and open handlers
int PluginApiContext::registerFileExportHandler(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                ZADezuri::FileImportExportDelegate* a4, int a5)
{
  return zaDezuri_->registerFileExportHandler(a1, a2, a3, a4, a5);
}

int PluginApiContext::registerFileOpenAdvancedGui(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                  ZADezuri::FileImportExportDelegate* a4, int a5)
{
  return zaDezuri_->registerFileOpenAdvancedGui(a1, a2, a3, a4, a5);
}

int PluginApiContext::registerFileExportHandler(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                ZADezuri::FileExportDelegate* a4, int a5)
{
  return zaDezuri_->registerFileExportHandler(a1, a2, a3, a4, a5);
}

int PluginApiContext::registerFileOpenAdvancedGui(PluginClientData* a1, std::string const& a2, std::string const& a3,
                                                  ZADezuri::FileExportDelegate* a4)
{
  return zaDezuri_->registerFileOpenAdvancedGui(a1, a2, a3, a4);
}

// Recording
ZADezuri::PIRecording_t PluginApiContext::startRecording(std::string const& a1, bool a2, bool a3, double a4, bool a5,
                                                         double a6, double a7)
{
  return zaDezuri_->startRecording(a1, a2, a3, a4, a5, a6, a7);
}

ZADezuri::PIRecording_t PluginApiContext::stopRecording()
{
  return zaDezuri_->stopRecording();
}

// Toasts and notification
int PluginApiContext::showToastNotification(std::string const& a1, ZADezuri::ToastDuration a2)
{
  return zaDezuri_->showToastNotification(a1, a2);
}

void PluginApiContext::setNotifyLevel(ZADezuri::NotifySeverity a1)
{
  zaDezuri_->setNotifyLevel(a1);
}

ZADezuri::NotifySeverity PluginApiContext::getNotifyLevel()
{
  return zaDezuri_->getNotifyLevel();
}

void PluginApiContext::notify(std::string const& a1, ZADezuri::NotifySeverity a2, std::string const& a3)
{
  zaDezuri_->notify(a1, a2, a3);
}

// Services
int PluginApiContext::registerService(ZADezuri::Service* a1)
{
  return zaDezuri_->registerService(a1);
}

int PluginApiContext::unregisterService(ZADezuri::Service* a1)
{
  return zaDezuri_->unregisterService(a1);
}

// Cursor override
void PluginApiContext::beginCursorOverride(ZADezuri::PICursorShape_t a1)
{
  zaDezuri_->beginCursorOverride(a1);
}

void PluginApiContext::endCursorOverride()
{
  zaDezuri_->endCursorOverride();
}

// Settings values
int PluginApiContext::setSettingsValueStr(std::string const& a1, std::string const& a2)
{
  return zaDezuri_->setSettingsValueStr(a1, a2);
}

int PluginApiContext::setSettingsValueInt(std::string const& a1, int a2)
{
  return zaDezuri_->setSettingsValueInt(a1, a2);
}

int PluginApiContext::setSettingsValueDouble(std::string const& a1, double a2)
{
  return zaDezuri_->setSettingsValueDouble(a1, a2);
}

int PluginApiContext::setSettingsValueBool(std::string const& a1, bool a2)
{
  return zaDezuri_->setSettingsValueBool(a1, a2);
}

int PluginApiContext::setSettingsValueColor(std::string const& a1, unsigned int a2)
{
  return zaDezuri_->setSettingsValueColor(a1, a2);
}

int PluginApiContext::setSettingsValueStringVec(std::string const& a1, std::vector<std::string> const& a2)
{
  return zaDezuri_->setSettingsValueStringVec(a1, a2);
}

std::string PluginApiContext::getSettingsValueStr(std::string const& a1, std::string const& a2)
{
  return zaDezuri_->getSettingsValueStr(a1, a2);
}

int PluginApiContext::getSettingsValueInt(std::string const& a1, int a2)
{
  return zaDezuri_->getSettingsValueInt(a1, a2);
}

double PluginApiContext::getSettingsValueDouble(std::string const& a1, double a2)
{
  return zaDezuri_->getSettingsValueDouble(a1, a2);
}

bool PluginApiContext::getSettingsValueBool(std::string const& a1, bool a2)
{
  return zaDezuri_->getSettingsValueBool(a1, a2);
}

unsigned int PluginApiContext::getSettingsValueColor(std::string const& a1, unsigned int a2)
{
  return zaDezuri_->getSettingsValueColor(a1, a2);
}

std::vector<std::string> PluginApiContext::getSettingsValueStringVec(std::string const& a1,
                                                                     std::vector<std::string> const& a2)
{
  return zaDezuri_->getSettingsValueStringVec(a1, a2);
}

bool PluginApiContext::doesSettingExist(std::string const& a1)
{
  return zaDezuri_->doesSettingExist(a1);
}
// END GENERATED ZaDezuriApi context definitions

// BEGIN GENERATED DoVeriApi context definitions
// Scenario
void PluginApiContext::initializeScenario(std::string const& a1, unsigned short a2, DOVeri::PINetworkProtocol_t a3,
                                          bool a4, PluginClientData* a5)
{
  doVeri_->initializeScenario(a1, a2, a3, a4, a5);
}

bool PluginApiContext::isScenarioInitialized()
{
  return doVeri_->isScenarioInitialized();
}

void PluginApiContext::deleteScenario()
{
  doVeri_->deleteScenario();
}

std::string PluginApiContext::getDescription()
{
  return doVeri_->getDescription();
}

void PluginApiContext::setDescription(std::string const& a1)
{
  doVeri_->setDescription(a1);
}

int PluginApiContext::loadDataFile(std::string const& a1)
{
  return doVeri_->loadDataFile(a1);
}

std::string PluginApiContext::getScenarioFileName()
{
  return doVeri_->getScenarioFileName();
}

void PluginApiContext::setScenarioFileName(std::string const& a1)
{
  doVeri_->setScenarioFileName(a1);
}

std::string PluginApiContext::getClassification()
{
  return doVeri_->getClassification();
}

void PluginApiContext::setClassification(std::string const& a1)
{
  doVeri_->setClassification(a1);
}

unsigned int PluginApiContext::getClassificationColor()
{
  return doVeri_->getClassificationColor();
}

void PluginApiContext::setClassificationColor(unsigned int a1)
{
  doVeri_->setClassificationColor(a1);
}

int PluginApiContext::getReferenceYear()
{
  return doVeri_->getReferenceYear();
}

void PluginApiContext::setReferenceYear(int a1)
{
  doVeri_->setReferenceYear(a1);
}

double PluginApiContext::getLatitudeOrigin()
{
  return doVeri_->getLatitudeOrigin();
}

void PluginApiContext::setLatitudeOrigin(double a1)
{
  doVeri_->setLatitudeOrigin(a1);
}

double PluginApiContext::getLongitudeOrigin()
{
  return doVeri_->getLongitudeOrigin();
}

void PluginApiContext::setLongitudeOrigin(double a1)
{
  doVeri_->setLongitudeOrigin(a1);
}

double PluginApiContext::getAltitudeOrigin()
{
  return doVeri_->getAltitudeOrigin();
}

void PluginApiContext::setAltitudeOrigin(double a1)
{
  doVeri_->setAltitudeOrigin(a1);
}

void PluginApiContext::setOriginLLA(double a1, double a2, double a3)
{
  doVeri_->setOriginLLA(a1, a2, a3);
}

void PluginApiContext::setTangentPlaneOffsets(double a1, double a2, double a3)
{
  doVeri_->setTangentPlaneOffsets(a1, a2, a3);
}

double PluginApiContext::getTangentPlaneOffsetX()
{
  return doVeri_->getTangentPlaneOffsetX();
}

double PluginApiContext::getTangentPlaneOffsetY()
{
  return doVeri_->getTangentPlaneOffsetY();
}

double PluginApiContext::getTangentPlaneAngle()
{
  return doVeri_->getTangentPlaneAngle();
}

int PluginApiContext::getScenarioCoordReferenceFrame(DOVeri::PICoordReferenceFrame* a1)
{
  return doVeri_->getScenarioCoordReferenceFrame(a1);
}

double PluginApiContext::getWindSpeed()
{
  return doVeri_->getWindSpeed();
}

void PluginApiContext::setWindSpeed(double a1)
{
  doVeri_->setWindSpeed(a1);
}

double PluginApiContext::getWindDirection()
{
  return doVeri_->getWindDirection();
}

void PluginApiContext::setWindDirection(double a1)
{
  doVeri_->setWindDirection(a1);
}

// Entities: creation, identity, removal, search, adding data
unsigned long PluginApiContext::createPlatform(DOVeri::PIPlatformHeader const* a1, DOVeri::PIPlatformPoint const* a2)
{
  return doVeri_->createPlatform(a1, a2);
}

unsigned long PluginApiContext::createBeam(unsigned long a1, DOVeri::PIBeamHeader const* a2,
                                           DOVeri::PIBeamPoint const* a3, bool a4)
{
  return doVeri_->createBeam(a1, a2, a3, a4);
}

unsigned long PluginApiContext::createGate(unsigned long a1, DOVeri::PIGateHeader const* a2,
                                           DOVeri::PIGatePoint const* a3, bool a4)
{
  return doVeri_->createGate(a1, a2, a3, a4);
}

unsigned long PluginApiContext::createLobGroup(unsigned long a1, DOVeri::PILobHeader const* a2)
{
  return doVeri_->createLobGroup(a1, a2);
}

unsigned long PluginApiContext::createLaser(unsigned long a1, DOVeri::PILaserHeader const* a2, unsigned long a3)
{
  return doVeri_->createLaser(a1, a2, a3);
}

unsigned long PluginApiContext::createProjector(unsigned long a1, DOVeri::PIProjectorHeader const* a2)
{
  return doVeri_->createProjector(a1, a2);
}

unsigned long PluginApiContext::createCustomRendering(unsigned long a1, DOVeri::PICustomRenderingHeader const* a2)
{
  return doVeri_->createCustomRendering(a1, a2);
}

int PluginApiContext::createGenericData(unsigned long a1, DOVeri::PIGenericDataPoint const* a2)
{
  return doVeri_->createGenericData(a1, a2);
}

int PluginApiContext::deleteGenericData(unsigned long a1, std::string const& a2)
{
  return doVeri_->deleteGenericData(a1, a2);
}

std::string PluginApiContext::getObjectAlias(unsigned long a1)
{
  return doVeri_->getObjectAlias(a1);
}

int PluginApiContext::setObjectAlias(unsigned long a1, std::string const& a2)
{
  return doVeri_->setObjectAlias(a1, a2);
}

void PluginApiContext::commitObject(unsigned long a1)
{
  doVeri_->commitObject(a1);
}

DOVeri::PIScenarioObjectType_t PluginApiContext::getObjectType(unsigned long a1)
{
  return doVeri_->getObjectType(a1);
}

void PluginApiContext::removeEntity(unsigned long a1, bool a2)
{
  doVeri_->removeEntity(a1, a2);
}

unsigned long PluginApiContext::findPlatform(std::string const& a1)
{
  return doVeri_->findPlatform(a1);
}

unsigned long PluginApiContext::findBeam(std::string const& a1)
{
  return doVeri_->findBeam(a1);
}

unsigned long PluginApiContext::findGate(std::string const& a1)
{
  return doVeri_->findGate(a1);
}

unsigned long PluginApiContext::findPlatformBeamOrGate(std::string const& a1)
{
  return doVeri_->findPlatformBeamOrGate(a1);
}

int PluginApiContext::addDataPoint(unsigned long a1, DOVeri::PIPlatformPoint const* a2)
{
  return doVeri_->addDataPoint(a1, a2);
}

int PluginApiContext::addDataPoints(unsigned long a1, std::vector<DOVeri::PIPlatformPoint> const* a2)
{
  return doVeri_->addDataPoints(a1, a2);
}

int PluginApiContext::addDataPoints(std::vector<std::pair<unsigned long, DOVeri::PIPlatformPoint>> const* a1)
{
  return doVeri_->addDataPoints(a1);
}

int PluginApiContext::addDataPoints(std::multimap<unsigned long, DOVeri::PIPlatformPoint> const* a1)
{
  return doVeri_->addDataPoints(a1);
}

int PluginApiContext::addDataPoint(unsigned long a1, DOVeri::PIBeamPoint const* a2)
{
  return doVeri_->addDataPoint(a1, a2);
}

int PluginApiContext::addDataPoint(unsigned long a1, DOVeri::PIGatePoint const* a2)
{
  return doVeri_->addDataPoint(a1, a2);
}

int PluginApiContext::addDataPoint(unsigned long a1, DOVeri::PILobPoint const* a2)
{
  return doVeri_->addDataPoint(a1, a2);
}

int PluginApiContext::addLaserOriDataPoint(unsigned long a1, DOVeri::PILaserPoint const* a2)
{
  return doVeri_->addLaserOriDataPoint(a1, a2);
}

int PluginApiContext::addLaserMaxRangeDataPoint(unsigned long a1, double a2, double a3)
{
  return doVeri_->addLaserMaxRangeDataPoint(a1, a2, a3);
}

int PluginApiContext::addLaserWidthDataPoint(unsigned long a1, double a2, int a3)
{
  return doVeri_->addLaserWidthDataPoint(a1, a2, a3);
}

int PluginApiContext::addLaserOffsetDataPoint(unsigned long a1, DOVeri::PILaserOffset const* a2)
{
  return doVeri_->addLaserOffsetDataPoint(a1, a2);
}

int PluginApiContext::addLobGroupDrawStyle(unsigned long a1, DOVeri::PILobDrawStyle const* a2)
{
  return doVeri_->addLobGroupDrawStyle(a1, a2);
}

unsigned long PluginApiContext::getOriginalId(unsigned long a1)
{
  return doVeri_->getOriginalId(a1);
}

// Entities: reading data points
int PluginApiContext::getDataPoint(unsigned long a1, double a2, DOVeri::PIPlatformPoint* a3,
                                   DOVeri::DOVeriRetrievalMethod_t a4, DOVeri::PICoordReferenceFrame const& a5)
{
  return doVeri_->getDataPoint(a1, a2, a3, a4, a5);
}

int PluginApiContext::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIPlatformPoint>* a4,
                                    DOVeri::PICoordReferenceFrame const& a5)
{
  return doVeri_->getDataPoints(a1, a2, a3, a4, a5);
}

int PluginApiContext::getDataPoint(unsigned long a1, double a2, DOVeri::PIBeamPoint* a3,
                                   DOVeri::DOVeriRetrievalMethod_t a4)
{
  return doVeri_->getDataPoint(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIBeamPoint>* a4)
{
  return doVeri_->getDataPoints(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoint(unsigned long a1, double a2, DOVeri::PIGatePoint* a3,
                                   DOVeri::DOVeriRetrievalMethod_t a4)
{
  return doVeri_->getDataPoint(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoint(unsigned long a1, double a2, DOVeri::PIProjectorPoint* a3,
                                   DOVeri::DOVeriRetrievalMethod_t a4)
{
  return doVeri_->getDataPoint(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIGatePoint>* a4)
{
  return doVeri_->getDataPoints(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PILobPoint>* a4)
{
  return doVeri_->getDataPoints(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoint(unsigned long a1, double a2, DOVeri::PILaserPoint* a3,
                                   DOVeri::DOVeriRetrievalMethod_t a4)
{
  return doVeri_->getDataPoint(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PILaserPoint>* a4)
{
  return doVeri_->getDataPoints(a1, a2, a3, a4);
}

int PluginApiContext::getLaserWidths(unsigned long a1, double a2, double a3, std::vector<std::pair<double, int>>* a4)
{
  return doVeri_->getLaserWidths(a1, a2, a3, a4);
}

int PluginApiContext::getLaserMaxRange(unsigned long a1, double a2, double a3,
                                       std::vector<std::pair<double, double>>* a4)
{
  return doVeri_->getLaserMaxRange(a1, a2, a3, a4);
}

int PluginApiContext::getLaserOffsets(unsigned long a1, double a2, double a3, std::vector<DOVeri::PILaserOffset>* a4)
{
  return doVeri_->getLaserOffsets(a1, a2, a3, a4);
}

int PluginApiContext::getLobGroupDrawStyles(unsigned long a1, double a2, double a3,
                                            std::vector<DOVeri::PILobDrawStyle>* a4)
{
  return doVeri_->getLobGroupDrawStyles(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoints(unsigned long a1, double a2, double a3, std::vector<DOVeri::PIProjectorPoint>* a4)
{
  return doVeri_->getDataPoints(a1, a2, a3, a4);
}

int PluginApiContext::getDataPoints(unsigned long a1, std::vector<DOVeri::PIGenericDataPoint>* a2)
{
  return doVeri_->getDataPoints(a1, a2);
}

int PluginApiContext::getDataPoints(unsigned long a1, double a2, std::vector<DOVeri::PIGenericDataPoint>* a3)
{
  return doVeri_->getDataPoints(a1, a2, a3);
}

int PluginApiContext::getCurrentGenericData(unsigned long a1, std::vector<DOVeri::PIGenericDataPoint>* a2, bool a3)
{
  return doVeri_->getCurrentGenericData(a1, a2, a3);
}

int PluginApiContext::getNumberDataPoints(unsigned long a1)
{
  return doVeri_->getNumberDataPoints(a1);
}

// History lengths and headers
int PluginApiContext::getHistoryLengthPoints(unsigned long a1)
{
  return doVeri_->getHistoryLengthPoints(a1);
}

void PluginApiContext::setHistoryLengthPoints(unsigned long a1, int a2)
{
  doVeri_->setHistoryLengthPoints(a1, a2);
}

double PluginApiContext::getHistoryLengthSeconds(unsigned long a1)
{
  return doVeri_->getHistoryLengthSeconds(a1);
}

void PluginApiContext::setHistoryLengthSeconds(unsigned long a1, double a2)
{
  doVeri_->setHistoryLengthSeconds(a1, a2);
}

void PluginApiContext::updateHeader(unsigned long a1, DOVeri::PIPlatformHeader const* a2)
{
  doVeri_->updateHeader(a1, a2);
}

void PluginApiContext::updateHeader(unsigned long a1, DOVeri::PIBeamHeader const* a2)
{
  doVeri_->updateHeader(a1, a2);
}

void PluginApiContext::updateHeader(unsigned long a1, DOVeri::PIGateHeader const* a2)
{
  doVeri_->updateHeader(a1, a2);
}

void PluginApiContext::updateHeader(unsigned long a1, DOVeri::PILobHeader const* a2)
{
  doVeri_->updateHeader(a1, a2);
}

void PluginApiContext::updateHeader(unsigned long a1, DOVeri::PIProjectorHeader const* a2)
{
  doVeri_->updateHeader(a1, a2);
}

void PluginApiContext::updateHeader(unsigned long a1, DOVeri::PICustomRenderingHeader const* a2)
{
  doVeri_->updateHeader(a1, a2);
}

int PluginApiContext::getHeader(unsigned long a1, DOVeri::PIPlatformHeader* a2)
{
  return doVeri_->getHeader(a1, a2);
}

int PluginApiContext::getHeader(unsigned long a1, DOVeri::PIBeamHeader* a2)
{
  return doVeri_->getHeader(a1, a2);
}

int PluginApiContext::getHeader(unsigned long a1, DOVeri::PIGateHeader* a2)
{
  return doVeri_->getHeader(a1, a2);
}

int PluginApiContext::getHeader(unsigned long a1, DOVeri::PILobHeader* a2)
{
  return doVeri_->getHeader(a1, a2);
}

int PluginApiContext::getHeader(unsigned long a1, DOVeri::PILaserHeader* a2)
{
  return doVeri_->getHeader(a1, a2);
}

int PluginApiContext::getHeader(unsigned long a1, DOVeri::PIProjectorHeader* a2)
{
  return doVeri_->getHeader(a1, a2);
}

int PluginApiContext::getHeader(unsigned long a1, DOVeri::PICustomRenderingHeader* a2)
{
  return doVeri_->getHeader(a1, a2);
}

// Entity lists
int PluginApiContext::getPlatformList(std::vector<unsigned long>* a1)
{
  return doVeri_->getPlatformList(a1);
}

int PluginApiContext::getBeamList(std::vector<unsigned long>* a1)
{
  return doVeri_->getBeamList(a1);
}

int PluginApiContext::getLaserList(std::vector<unsigned long>* a1)
{
  return doVeri_->getLaserList(a1);
}

int PluginApiContext::getBeamList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return doVeri_->getBeamList(a1, a2);
}

int PluginApiContext::getLaserList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return doVeri_->getLaserList(a1, a2);
}

int PluginApiContext::getGateList(std::vector<unsigned long>* a1)
{
  return doVeri_->getGateList(a1);
}

int PluginApiContext::getGateList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return doVeri_->getGateList(a1, a2);
}

int PluginApiContext::getLobGroupList(std::vector<unsigned long>* a1)
{
  return doVeri_->getLobGroupList(a1);
}

int PluginApiContext::getLobGroupList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return doVeri_->getLobGroupList(a1, a2);
}

int PluginApiContext::getProjectorList(std::vector<unsigned long>* a1)
{
  return doVeri_->getProjectorList(a1);
}

int PluginApiContext::getProjectorList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return doVeri_->getProjectorList(a1, a2);
}

int PluginApiContext::getCustomRenderingList(std::vector<unsigned long>* a1)
{
  return doVeri_->getCustomRenderingList(a1);
}

int PluginApiContext::getCustomRenderingList(unsigned long a1, std::vector<unsigned long>* a2)
{
  return doVeri_->getCustomRenderingList(a1, a2);
}

int PluginApiContext::getObjectList(std::vector<unsigned long>* a1)
{
  return doVeri_->getObjectList(a1);
}

int PluginApiContext::getGenericDataList(std::vector<unsigned long>* a1)
{
  return doVeri_->getGenericDataList(a1);
}

// Entity properties over time
DOVeri::PIPoint PluginApiContext::getObjectOffset(unsigned long a1)
{
  return doVeri_->getObjectOffset(a1);
}

void PluginApiContext::setObjectOffset(unsigned long a1, DOVeri::PIPoint const& a2)
{
  doVeri_->setObjectOffset(a1, a2);
}

DOVeri::PIPoint PluginApiContext::getPlatformOrientationOffset(unsigned long a1)
{
  return doVeri_->getPlatformOrientationOffset(a1);
}

void PluginApiContext::setPlatformOrientationOffset(unsigned long a1, DOVeri::PIPoint const& a2)
{
  doVeri_->setPlatformOrientationOffset(a1, a2);
}

DOVeri::PIPoint PluginApiContext::getObjectOrientationOffset(unsigned long a1)
{
  return doVeri_->getObjectOrientationOffset(a1);
}

void PluginApiContext::setObjectOrientationOffset(unsigned long a1, DOVeri::PIPoint const& a2)
{
  doVeri_->setObjectOrientationOffset(a1, a2);
}

unsigned long PluginApiContext::getObjectHost(unsigned long a1)
{
  return doVeri_->getObjectHost(a1);
}

double PluginApiContext::getEarliestTime(unsigned long a1)
{
  return doVeri_->getEarliestTime(a1);
}

double PluginApiContext::getLatestTime(unsigned long a1)
{
  return doVeri_->getLatestTime(a1);
}

DOVeri::PIVisibilityStatus_t PluginApiContext::getStatus(unsigned long a1, double a2)
{
  return doVeri_->getStatus(a1, a2);
}

void PluginApiContext::setStatus(unsigned long a1, DOVeri::PIVisibilityStatus_t a2, double a3)
{
  doVeri_->setStatus(a1, a2, a3);
}

DOVeri::PITrackingStatus_t PluginApiContext::getTrackingStatus(unsigned long a1, double a2)
{
  return doVeri_->getTrackingStatus(a1, a2);
}

void PluginApiContext::setTrackingStatus(unsigned long a1, DOVeri::PITrackingStatus_t a2, double a3)
{
  doVeri_->setTrackingStatus(a1, a2, a3);
}

unsigned int PluginApiContext::getColor(unsigned long a1, double a2)
{
  return doVeri_->getColor(a1, a2);
}

void PluginApiContext::setColor(unsigned long a1, unsigned int a2, double a3)
{
  doVeri_->setColor(a1, a2, a3);
}

unsigned long PluginApiContext::getTarget(unsigned long a1, double a2)
{
  return doVeri_->getTarget(a1, a2);
}

void PluginApiContext::setTarget(unsigned long a1, unsigned long a2, double a3)
{
  doVeri_->setTarget(a1, a2, a3);
}

void PluginApiContext::getTargets(unsigned long a1, double a2, double a3,
                                  std::vector<std::pair<double, unsigned long>>* a4)
{
  doVeri_->getTargets(a1, a2, a3, a4);
}

void PluginApiContext::getStates(unsigned long a1, double a2, double a3, std::vector<std::pair<double, bool>>* a4)
{
  doVeri_->getStates(a1, a2, a3, a4);
}

void PluginApiContext::getColors(unsigned long a1, double a2, double a3,
                                 std::vector<std::pair<double, unsigned int>>* a4)
{
  doVeri_->getColors(a1, a2, a3, a4);
}

void PluginApiContext::getPlatformScale(unsigned long a1, double* a2, double* a3, double* a4)
{
  doVeri_->getPlatformScale(a1, a2, a3, a4);
}

void PluginApiContext::setPlatformScale(unsigned long a1, double a2, double a3, double a4)
{
  doVeri_->setPlatformScale(a1, a2, a3, a4);
}

bool PluginApiContext::getEntityInterpolatePosition(unsigned long a1)
{
  return doVeri_->getEntityInterpolatePosition(a1);
}

void PluginApiContext::setEntityInterpolatePosition(unsigned long a1, bool a2)
{
  doVeri_->setEntityInterpolatePosition(a1, a2);
}

// Clock and time conversion
void PluginApiContext::clockSetMode(DOVeri::PIClockMode_t a1, double a2)
{
  doVeri_->clockSetMode(a1, a2);
}

DOVeri::PIClockMode_t PluginApiContext::clockGetMode()
{
  return doVeri_->clockGetMode();
}

double PluginApiContext::clockGetTime()
{
  return doVeri_->clockGetTime();
}

void PluginApiContext::clockSetTime(double a1, double a2)
{
  doVeri_->clockSetTime(a1, a2);
}

double PluginApiContext::clockGetTALO()
{
  return doVeri_->clockGetTALO();
}

void PluginApiContext::clockSetTALO(double a1)
{
  doVeri_->clockSetTALO(a1);
}

bool PluginApiContext::clockIsPlaying()
{
  return doVeri_->clockIsPlaying();
}

void PluginApiContext::clockStop()
{
  doVeri_->clockStop();
}

void PluginApiContext::clockPlay()
{
  doVeri_->clockPlay();
}

void PluginApiContext::clockAutoConfigureBeginEnd()
{
  doVeri_->clockAutoConfigureBeginEnd();
}

void PluginApiContext::clockSetBegin(double a1)
{
  doVeri_->clockSetBegin(a1);
}

double PluginApiContext::clockGetBegin()
{
  return doVeri_->clockGetBegin();
}

void PluginApiContext::clockSetEnd(double a1)
{
  doVeri_->clockSetEnd(a1);
}

double PluginApiContext::clockGetEnd()
{
  return doVeri_->clockGetEnd();
}

void PluginApiContext::clockSetStep(double a1)
{
  doVeri_->clockSetStep(a1);
}

double PluginApiContext::clockGetStep()
{
  return doVeri_->clockGetStep();
}

void PluginApiContext::clockDisableUserControls(bool a1)
{
  doVeri_->clockDisableUserControls(a1);
}

bool PluginApiContext::clockGetUserControlsDisabled()
{
  return doVeri_->clockGetUserControlsDisabled();
}

void PluginApiContext::clockSetTimeFormat(kelCore::TimeFormat a1)
{
  doVeri_->clockSetTimeFormat(a1);
}

kelCore::TimeFormat PluginApiContext::clockGetTimeFormat()
{
  return doVeri_->clockGetTimeFormat();
}

double PluginApiContext::convertTime(int a1, double a2, int a3)
{
  return doVeri_->convertTime(a1, a2, a3);
}

double PluginApiContext::convertToScenarioTime(int a1, double a2)
{
  return doVeri_->convertToScenarioTime(a1, a2);
}

double PluginApiContext::clockGetVisualTime()
{
  return doVeri_->clockGetVisualTime();
}

void PluginApiContext::clockSetVisualTime(double a1)
{
  doVeri_->clockSetVisualTime(a1);
}

bool PluginApiContext::clockIsVisualTimeActive()
{
  return doVeri_->clockIsVisualTimeActive();
}

// Category data
int PluginApiContext::addCategoryData(unsigned long a1, DOVeri::PICategoryDataPoint const* a2)
{
  return doVeri_->addCategoryData(a1, a2);
}

int PluginApiContext::removeCategoryData(unsigned long a1, DOVeri::PICategoryDataPoint const* a2)
{
  return doVeri_->removeCategoryData(a1, a2);
}

int PluginApiContext::retrieveAllCategoryData(unsigned long a1, std::vector<DOVeri::PICategoryDataPoint>* a2)
{
  return doVeri_->retrieveAllCategoryData(a1, a2);
}

int PluginApiContext::retrieveScenarioCategories(std::map<std::string, std::set<std::string>*>* a1)
{
  return doVeri_->retrieveScenarioCategories(a1);
}

int PluginApiContext::retrieveCurrentCategoryData(unsigned long a1, std::map<std::string, std::string>* a2, bool a3)
{
  return doVeri_->retrieveCurrentCategoryData(a1, a2, a3);
}

void* PluginApiContext::regCBCategoryDataChange(PluginClientData* a1, unsigned long a2,
                                                void (*a3)(unsigned long, void*), void* a4)
{
  return doVeri_->regCBCategoryDataChange(a1, a2, a3, a4);
}

int PluginApiContext::removeCBCategoryDataChange(void* a1)
{
  return doVeri_->removeCBCategoryDataChange(a1);
}

int PluginApiContext::getEntitiesByCategoryString(std::string const& a1, std::vector<unsigned long>* a2)
{
  return doVeri_->getEntitiesByCategoryString(a1, a2);
}

int PluginApiContext::getEntitiesByCategoryAndValue(std::string const& a1, std::string const& a2,
                                                    DOVeri::PIScenarioObjectType_t a3, std::vector<unsigned long>* a4)
{
  return doVeri_->getEntitiesByCategoryAndValue(a1, a2, a3, a4);
}

// Projectors, pointing offsets, radar cross-section files, pre-authorisation call-backs, original ids, flushing
int PluginApiContext::addProjector(std::string const& a1, std::string const& a2, unsigned long* a3)
{
  return doVeri_->addProjector(a1, a2, a3);
}

int PluginApiContext::removeProjector(unsigned long a1)
{
  return doVeri_->removeProjector(a1);
}

int PluginApiContext::addProjectorFOV(unsigned long a1, double a2, double a3)
{
  return doVeri_->addProjectorFOV(a1, a2, a3);
}

int PluginApiContext::addProjectorOnOff(unsigned long a1, double a2, bool a3)
{
  return doVeri_->addProjectorOnOff(a1, a2, a3);
}

int PluginApiContext::setProjectorRasterFileName(unsigned long a1, std::string const& a2)
{
  return doVeri_->setProjectorRasterFileName(a1, a2);
}

int PluginApiContext::getProjectorRasterFileName(unsigned long a1, std::string* a2)
{
  return doVeri_->getProjectorRasterFileName(a1, a2);
}

int PluginApiContext::setProjectorRasterID(unsigned long a1, long a2)
{
  return doVeri_->setProjectorRasterID(a1, a2);
}

double PluginApiContext::getAzimuthOffset(unsigned long a1)
{
  return doVeri_->getAzimuthOffset(a1);
}

void PluginApiContext::setAzimuthOffset(unsigned long a1, double a2)
{
  doVeri_->setAzimuthOffset(a1, a2);
}

double PluginApiContext::getElevationOffset(unsigned long a1)
{
  return doVeri_->getElevationOffset(a1);
}

void PluginApiContext::setElevationOffset(unsigned long a1, double a2)
{
  doVeri_->setElevationOffset(a1, a2);
}

void PluginApiContext::setPlatformRCSPatternFileName(unsigned long a1, std::string const& a2)
{
  doVeri_->setPlatformRCSPatternFileName(a1, a2);
}

std::string PluginApiContext::getPlatformRCSPatternFileName(unsigned long a1)
{
  return doVeri_->getPlatformRCSPatternFileName(a1);
}

void* PluginApiContext::regCBPreAuthorizePlatformData(PluginClientData* a1, unsigned long a2,
                                                      int (*a3)(unsigned long, DOVeri::PIPlatformPoint*, void*),
                                                      void* a4)
{
  return doVeri_->regCBPreAuthorizePlatformData(a1, a2, a3, a4);
}

int PluginApiContext::removeCBPreAuthorize(void* a1)
{
  return doVeri_->removeCBPreAuthorize(a1);
}

int PluginApiContext::findObjectsByOriginalID(unsigned long a1, std::vector<unsigned long>* a2)
{
  return doVeri_->findObjectsByOriginalID(a1, a2);
}

int PluginApiContext::findObject(DOVeri::PIScenarioObjectType_t a1, std::string const& a2,
                                 std::vector<unsigned long>* a3)
{
  return doVeri_->findObject(a1, a2, a3);
}

int PluginApiContext::flushEntityData(unsigned long a1, DOVeri::FlushType a2)
{
  return doVeri_->flushEntityData(a1, a2);
}

// Data tables
int PluginApiContext::addDataTable(unsigned long a1, std::string const& a2, std::vector<std::string> const* a3,
                                   std::vector<UTILS::VariableType_t> const* a4, long* a5)
{
  return doVeri_->addDataTable(a1, a2, a3, a4, a5);
}

int PluginApiContext::findDataTable(unsigned long a1, std::string const& a2, long* a3)
{
  return doVeri_->findDataTable(a1, a2, a3);
}

int PluginApiContext::getAllDataTableIDs(unsigned long a1, std::vector<long>* a2)
{
  return doVeri_->getAllDataTableIDs(a1, a2);
}

std::string PluginApiContext::getDataTableName(long a1)
{
  return doVeri_->getDataTableName(a1);
}

int PluginApiContext::getDataTableColumns(long a1, std::vector<long>* a2)
{
  return doVeri_->getDataTableColumns(a1, a2);
}

int PluginApiContext::removeDataTable(long a1)
{
  return doVeri_->removeDataTable(a1);
}

int PluginApiContext::setDataTableColumnUnits(long a1, std::vector<UTILS::UnitType_t> const* a2)
{
  return doVeri_->setDataTableColumnUnits(a1, a2);
}

int PluginApiContext::findDataTableColumn(long a1, std::string const& a2, long* a3)
{
  return doVeri_->findDataTableColumn(a1, a2, a3);
}

int PluginApiContext::getDataTableNumColumns(long a1, long* a2)
{
  return doVeri_->getDataTableNumColumns(a1, a2);
}

int PluginApiContext::getDataTableColumnName(long a1, long a2, std::string* a3)
{
  return doVeri_->getDataTableColumnName(a1, a2, a3);
}

int PluginApiContext::getDataTableColumnUnits(long a1, long a2, UTILS::UnitType_t* a3)
{
  return doVeri_->getDataTableColumnUnits(a1, a2, a3);
}

int PluginApiContext::getDataTableColumnStorageType(long a1, long a2, UTILS::VariableType_t* a3)
{
  return doVeri_->getDataTableColumnStorageType(a1, a2, a3);
}

int PluginApiContext::addDataTableRow(long a1, DataTableRowT const* a2)
{
  return doVeri_->addDataTableRow(a1, a2);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned char const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, signed char const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned short const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, short const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned int const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, int const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, unsigned long const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, long const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, float const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::addDataTableRowArrayToNullLessTable(long a1, double a2, double const* a3)
{
  return doVeri_->addDataTableRowArrayToNullLessTable(a1, a2, a3);
}

int PluginApiContext::forEachDataTableRow(PluginClientData* a1, long a2, double a3, double a4,
                                          PerDataTableRowFunctor* a5)
{
  return doVeri_->forEachDataTableRow(a1, a2, a3, a4, a5);
}

int PluginApiContext::getDataTableColumnValueIterator(long a1, long a2, double a3, DOVeri::TableColumnIterator* a4)
{
  return doVeri_->getDataTableColumnValueIterator(a1, a2, a3, a4);
}

int PluginApiContext::deleteDataTableIterator(void* a1)
{
  return doVeri_->deleteDataTableIterator(a1);
}

int PluginApiContext::getDataTableCellTime(DOVeri::TableColumnIterator const* a1, double* a2)
{
  return doVeri_->getDataTableCellTime(a1, a2);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned char* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, signed char* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned short* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, short* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned int* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, int* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, unsigned long* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, long* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, float* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, double* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::getDataTableCellValue(long a1, long a2, DOVeri::TableColumnIterator const* a3, std::string* a4)
{
  return doVeri_->getDataTableCellValue(a1, a2, a3, a4);
}

int PluginApiContext::addDataTableColumn(long a1, long* a2, std::string const& a3, UTILS::VariableType_t a4,
                                         UTILS::UnitType_t a5)
{
  return doVeri_->addDataTableColumn(a1, a2, a3, a4, a5);
}
// END GENERATED DoVeriApi context definitions

// BEGIN GENERATED PiOrvaneApi context definitions
// Overhead mode, cursor, selection and magnetic variance
bool PluginApiContext::getOverheadMode()
{
  return piOrvane_->getOverheadMode();
}

bool PluginApiContext::getMostRecentCursorLatLon(double* a1, double* a2)
{
  return piOrvane_->getMostRecentCursorLatLon(a1, a2);
}

unsigned long PluginApiContext::getCurrentSelection()
{
  return piOrvane_->getCurrentSelection();
}

void PluginApiContext::setCurrentSelection(unsigned long a1)
{
  piOrvane_->setCurrentSelection(a1);
}

double PluginApiContext::getMagneticVariance(double a1, double a2, double a3, double a4)
{
  return piOrvane_->getMagneticVariance(a1, a2, a3, a4);
}

double PluginApiContext::getMagneticVariance(unsigned long a1, double a2)
{
  return piOrvane_->getMagneticVariance(a1, a2);
}

// Three-dimensional landmarks
int PluginApiContext::createSim3dLandmark(PIORVANE::PISim3dLandmark const* a1)
{
  return piOrvane_->createSim3dLandmark(a1);
}

int PluginApiContext::updateSim3dLandmark(int a1, PIORVANE::PISim3dLandmark const* a2)
{
  return piOrvane_->updateSim3dLandmark(a1, a2);
}

int PluginApiContext::getSim3dLandmark(int a1, PIORVANE::PISim3dLandmark* a2)
{
  return piOrvane_->getSim3dLandmark(a1, a2);
}

int PluginApiContext::removeSim3dLandmark(int a1)
{
  return piOrvane_->removeSim3dLandmark(a1);
}

int PluginApiContext::setSim3dLandmarkColor(int a1, bool a2, unsigned int a3)
{
  return piOrvane_->setSim3dLandmarkColor(a1, a2, a3);
}

bool PluginApiContext::getSim3dLandmarkUsingOverrideColor(int a1)
{
  return piOrvane_->getSim3dLandmarkUsingOverrideColor(a1);
}

unsigned int PluginApiContext::getSim3dLandmarkOverrideColor(int a1)
{
  return piOrvane_->getSim3dLandmarkOverrideColor(a1);
}

int PluginApiContext::setLandmarkPreference(int a1, std::string const& a2, std::string const& a3)
{
  return piOrvane_->setLandmarkPreference(a1, a2, a3);
}

int PluginApiContext::getLandmarkPreference(int a1, std::string const& a2, std::string* a3)
{
  return piOrvane_->getLandmarkPreference(a1, a2, a3);
}

// Drawn lines and circles
int PluginApiContext::createAnimatedLine(double a1, double a2, double a3, double a4, double a5, double a6,
                                         unsigned int a7, unsigned int a8, unsigned int a9, unsigned int a10,
                                         double a11, int a12, double a13, double a14, double a15, bool a16)
{
  return piOrvane_->createAnimatedLine(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16);
}

int PluginApiContext::createCircle(double a1, double a2, double a3, double a4, unsigned int a5, double a6, double a7,
                                   double a8, bool a9)
{
  return piOrvane_->createCircle(a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void PluginApiContext::removeAnimatedLine(int a1)
{
  piOrvane_->removeAnimatedLine(a1);
}

// Alpha volume
void PluginApiContext::setAlphaVolume(unsigned long a1, bool a2)
{
  piOrvane_->setAlphaVolume(a1, a2);
}

bool PluginApiContext::getAlphaVolume(unsigned long a1)
{
  return piOrvane_->getAlphaVolume(a1);
}

// Range tool and entity calculations
void PluginApiContext::rangeRemoveAll()
{
  piOrvane_->rangeRemoveAll();
}

int PluginApiContext::loadRangeConfiguration(std::string const& a1, bool a2, std::string const& a3)
{
  return piOrvane_->loadRangeConfiguration(a1, a2, a3);
}

std::string PluginApiContext::getRangeConfiguration()
{
  return piOrvane_->getRangeConfiguration();
}

void PluginApiContext::rangeAssociationOptions(unsigned long a1, unsigned long a2, bool a3,
                                               PIORVANE::EEarthModelCalculations_t a4)
{
  piOrvane_->rangeAssociationOptions(a1, a2, a3, a4);
}

int PluginApiContext::calculateEntityValue(PIORVANE::PIEntityCalculation a1, unsigned long a2, double a3,
                                           std::vector<double>& a4)
{
  return piOrvane_->calculateEntityValue(a1, a2, a3, a4);
}

// Bookmark events
int PluginApiContext::addBookmarkEvent(double a1, std::string const& a2, std::string const& a3, void** a4)
{
  return piOrvane_->addBookmarkEvent(a1, a2, a3, a4);
}

int PluginApiContext::removeBookmarkEvent(void* a1)
{
  return piOrvane_->removeBookmarkEvent(a1);
}

int PluginApiContext::getAllBookmarkEvents(std::vector<void*>* a1)
{
  return piOrvane_->getAllBookmarkEvents(a1);
}

int PluginApiContext::getBookmarkEventData(void* a1, double* a2, std::string* a3, std::string* a4)
{
  return piOrvane_->getBookmarkEventData(a1, a2, a3, a4);
}

int PluginApiContext::getBookmarkEvent(void* a1, double* a2, std::string* a3, std::string* a4)
{
  return piOrvane_->getBookmarkEvent(a1, a2, a3, a4);
}

// Entity hooks
void PluginApiContext::getEntityHooks(std::vector<unsigned long>& a1)
{
  piOrvane_->getEntityHooks(a1);
}

int PluginApiContext::setEntityHooked(unsigned long a1, bool a2)
{
  return piOrvane_->setEntityHooked(a1, a2);
}

bool PluginApiContext::isEntityHooked(unsigned long a1)
{
  return piOrvane_->isEntityHooked(a1);
}

int PluginApiContext::unhookAllEntities()
{
  return piOrvane_->unhookAllEntities();
}

int PluginApiContext::registerHookObserver(PluginClientData* a1, PIORVANE::HookObserver* a2)
{
  return piOrvane_->registerHookObserver(a1, a2);
}

int PluginApiContext::removeHookObserver(PIORVANE::HookObserver* a1)
{
  return piOrvane_->removeHookObserver(a1);
}

// Text and label settings, label visibility and preference draw flags
int PluginApiContext::getTextSettings(unsigned long a1, PIORVANE::PISimTextSettings* a2)
{
  return piOrvane_->getTextSettings(a1, a2);
}

int PluginApiContext::setTextSettings(unsigned long a1, PIORVANE::PISimTextSettings const* a2, bool a3)
{
  return piOrvane_->setTextSettings(a1, a2, a3);
}

int PluginApiContext::getLabelSettings(unsigned long a1, PIORVANE::PISimLabelSettings* a2)
{
  return piOrvane_->getLabelSettings(a1, a2);
}

int PluginApiContext::setLabelSettings(unsigned long a1, PIORVANE::PISimLabelSettings const* a2, bool a3)
{
  return piOrvane_->setLabelSettings(a1, a2, a3);
}

bool PluginApiContext::getLabelVisibility(unsigned long a1)
{
  return piOrvane_->getLabelVisibility(a1);
}

void PluginApiContext::setLabelVisibility(unsigned long a1, bool a2, bool a3)
{
  piOrvane_->setLabelVisibility(a1, a2, a3);
}

void PluginApiContext::setPrefDrawFlag(unsigned long a1, bool a2, bool a3)
{
  piOrvane_->setPrefDrawFlag(a1, a2, a3);
}

bool PluginApiContext::getPrefDrawFlag(unsigned long a1)
{
  return piOrvane_->getPrefDrawFlag(a1);
}

// Data, media, audio, scenario export and bookmark files
int PluginApiContext::saveDataFile(std::string const& a1, std::map<std::string, std::string> const& a2)
{
  return piOrvane_->saveDataFile(a1, a2);
}

int PluginApiContext::saveDataFile(std::string const& a1, std::string const& a2, DOVeri::PICoordSystem_t a3,
                                   DOVeri::PITimeFormat_t a4, bool a5, bool a6, bool a7)
{
  return piOrvane_->saveDataFile(a1, a2, a3, a4, a5, a6, a7);
}

void PluginApiContext::loadMediaFile(std::string const& a1)
{
  piOrvane_->loadMediaFile(a1);
}

void PluginApiContext::loadAudioFile(std::string const& a1, double a2, double a3)
{
  piOrvane_->loadAudioFile(a1, a2, a3);
}

int PluginApiContext::exportAsi(std::string const& a1, double a2, double a3, DOVeri::PICoordSystem_t a4,
                                DOVeri::PITimeFormat_t a5, bool a6, bool a7, double a8, PIORVANE::PIFilenameType_t a9,
                                bool a10, bool a11, bool a12, bool a13)
{
  return piOrvane_->exportAsi(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13);
}

int PluginApiContext::saveBookmarksFile(std::string const& a1)
{
  return piOrvane_->saveBookmarksFile(a1);
}

// Views and camera
void PluginApiContext::cycleEyeView(bool a1)
{
  piOrvane_->cycleEyeView(a1);
}

void PluginApiContext::createView(std::string const& a1)
{
  piOrvane_->createView(a1);
}

int PluginApiContext::changeView(std::string const& a1, std::string const& a2)
{
  return piOrvane_->changeView(a1, a2);
}

void PluginApiContext::deleteView(std::string const& a1)
{
  piOrvane_->deleteView(a1);
}

int PluginApiContext::setViewportFov(std::string const& a1, double a2, bool a3, double a4)
{
  return piOrvane_->setViewportFov(a1, a2, a3, a4);
}

void PluginApiContext::changeFrustum(double a1, double a2, double a3, double a4, std::string const& a5, bool a6)
{
  piOrvane_->changeFrustum(a1, a2, a3, a4, a5, a6);
}

int PluginApiContext::motionFrame(std::string const& a1, unsigned int a2, std::string const& a3)
{
  return piOrvane_->motionFrame(a1, a2, a3);
}

int PluginApiContext::motionTime(std::string const& a1, double a2, std::string const& a3)
{
  return piOrvane_->motionTime(a1, a2, a3);
}

void PluginApiContext::motionStop(std::string const& a1)
{
  piOrvane_->motionStop(a1);
}

std::string PluginApiContext::getCurrentViewport()
{
  return piOrvane_->getCurrentViewport();
}

std::string PluginApiContext::getViewString(std::string const& a1)
{
  return piOrvane_->getViewString(a1);
}

int PluginApiContext::tetherCamera(std::string const& a1, unsigned long a2)
{
  return piOrvane_->tetherCamera(a1, a2);
}

int PluginApiContext::tetherCamera(std::string const& a1, std::vector<unsigned long> const& a2)
{
  return piOrvane_->tetherCamera(a1, a2);
}

unsigned long PluginApiContext::getCameraTetherId(std::string const& a1)
{
  return piOrvane_->getCameraTetherId(a1);
}

int PluginApiContext::getCameraTetherIds(std::vector<unsigned long>& a1, std::string const& a2)
{
  return piOrvane_->getCameraTetherIds(a1, a2);
}

void PluginApiContext::loadViewFile(std::string const& a1)
{
  piOrvane_->loadViewFile(a1);
}

int PluginApiContext::saveViewFile(std::string const& a1)
{
  return piOrvane_->saveViewFile(a1);
}

void PluginApiContext::setCameraCenterPos(double a1, double a2, double a3)
{
  piOrvane_->setCameraCenterPos(a1, a2, a3);
}

void PluginApiContext::setCameraRAE(double a1, double a2, double a3)
{
  piOrvane_->setCameraRAE(a1, a2, a3);
}

int PluginApiContext::getCameraCenterPos(double* a1, double* a2, double* a3)
{
  return piOrvane_->getCameraCenterPos(a1, a2, a3);
}

int PluginApiContext::getCameraRAE(double* a1, double* a2, double* a3)
{
  return piOrvane_->getCameraRAE(a1, a2, a3);
}

int PluginApiContext::getEyePosition(double* a1, double* a2, double* a3)
{
  return piOrvane_->getEyePosition(a1, a2, a3);
}

// Scenario overlays and compasses
void PluginApiContext::setSimOverlayFormat(PIORVANE::PISimOverlayInfo_t a1)
{
  piOrvane_->setSimOverlayFormat(a1);
}

void PluginApiContext::setSimOverlayTimeFormat(PIORVANE::PISimOverlayTimeFormat_t a1)
{
  piOrvane_->setSimOverlayTimeFormat(a1);
}

void PluginApiContext::showHeadingCompass(bool a1)
{
  piOrvane_->showHeadingCompass(a1);
}

void PluginApiContext::showWindCompass(bool a1)
{
  piOrvane_->showWindCompass(a1);
}

PIORVANE::PISimOverlayInfo_t PluginApiContext::getSimOverlayFormat()
{
  return piOrvane_->getSimOverlayFormat();
}

PIORVANE::PISimOverlayTimeFormat_t PluginApiContext::getSimOverlayTimeFormat()
{
  return piOrvane_->getSimOverlayTimeFormat();
}

// Circle highlight
int PluginApiContext::setCircleHighlight(unsigned long a1, bool a2, unsigned int a3, bool a4)
{
  return piOrvane_->setCircleHighlight(a1, a2, a3, a4);
}

bool PluginApiContext::getCircleHighlightEnabled(unsigned long a1)
{
  return piOrvane_->getCircleHighlightEnabled(a1);
}

unsigned int PluginApiContext::getCircleHighlightColor(unsigned long a1)
{
  return piOrvane_->getCircleHighlightColor(a1);
}

// Alias use
bool PluginApiContext::getUseAlias(unsigned long a1)
{
  return piOrvane_->getUseAlias(a1);
}

int PluginApiContext::setUseAlias(unsigned long a1, bool a2)
{
  return piOrvane_->setUseAlias(a1, a2);
}

// Preferences
int PluginApiContext::setPreference(unsigned long a1, std::string const& a2, std::string const& a3)
{
  return piOrvane_->setPreference(a1, a2, a3);
}

int PluginApiContext::getPreference(unsigned long a1, std::string const& a2, std::string* a3)
{
  return piOrvane_->getPreference(a1, a2, a3);
}

int PluginApiContext::savePreferencesStream(std::ostream& a1)
{
  return piOrvane_->savePreferencesStream(a1);
}

int PluginApiContext::loadPreferencesStream(std::istream& a1)
{
  return piOrvane_->loadPreferencesStream(a1);
}

int PluginApiContext::saveEntityPreferencesStream(unsigned long a1, std::ostream& a2)
{
  return piOrvane_->saveEntityPreferencesStream(a1, a2);
}

int PluginApiContext::loadEntityPreferencesStream(unsigned long a1, std::istream& a2)
{
  return piOrvane_->loadEntityPreferencesStream(a1, a2);
}

int PluginApiContext::getPreferenceList(DOVeri::PIScenarioObjectType_t a1,
                                        std::vector<PIORVANE::PISetPreferenceEntry>& a2)
{
  return piOrvane_->getPreferenceList(a1, a2);
}

// Options
double PluginApiContext::getSimOption(PIORVANE::SimOptionName_t a1)
{
  return piOrvane_->getSimOption(a1);
}

void PluginApiContext::setSimOption(PIORVANE::SimOptionName_t a1, double a2)
{
  piOrvane_->setSimOption(a1, a2);
}

// Cursor position, screen coordinates, terrain altitude and entity under the cursor
int PluginApiContext::getMouseCursorLLA(double* a1, double* a2, double* a3, DOVeri::PIVerticalDatum_t a4)
{
  return piOrvane_->getMouseCursorLLA(a1, a2, a3, a4);
}

int PluginApiContext::getMouseCursorLLA(int a1, int a2, double* a3, double* a4, double* a5,
                                        DOVeri::PIVerticalDatum_t a6)
{
  return piOrvane_->getMouseCursorLLA(a1, a2, a3, a4, a5, a6);
}

PIORVANE::GTSXYReturnCode PluginApiContext::geodeticToScreenXY(double a1, double a2, double a3, double* a4, double* a5,
                                                               std::string const& a6)
{
  return piOrvane_->geodeticToScreenXY(a1, a2, a3, a4, a5, a6);
}

double PluginApiContext::getAltitudeForLL(double a1, double a2, DOVeri::PIVerticalDatum_t a3)
{
  return piOrvane_->getAltitudeForLL(a1, a2, a3);
}

unsigned long PluginApiContext::getMouseCursorEntity()
{
  return piOrvane_->getMouseCursorEntity();
}

unsigned long PluginApiContext::getMouseCursorPlatform()
{
  return piOrvane_->getMouseCursorPlatform();
}

// Track history and override colours
void PluginApiContext::setTrackHistory(unsigned long a1, int a2)
{
  piOrvane_->setTrackHistory(a1, a2);
}

int PluginApiContext::getTrackHistory(unsigned long a1)
{
  return piOrvane_->getTrackHistory(a1);
}

void PluginApiContext::setTrackOverrideColor(unsigned long a1, unsigned int a2, bool a3)
{
  piOrvane_->setTrackOverrideColor(a1, a2, a3);
}

unsigned int PluginApiContext::getTrackOverrideColor(unsigned long a1)
{
  return piOrvane_->getTrackOverrideColor(a1);
}

bool PluginApiContext::getUseTrackOverrideColor(unsigned long a1)
{
  return piOrvane_->getUseTrackOverrideColor(a1);
}

void PluginApiContext::setOverrideColor(unsigned long a1, unsigned int a2, bool a3)
{
  piOrvane_->setOverrideColor(a1, a2, a3);
}

unsigned int PluginApiContext::getOverrideColor(unsigned long a1)
{
  return piOrvane_->getOverrideColor(a1);
}

bool PluginApiContext::getUseOverrideColor(unsigned long a1)
{
  return piOrvane_->getUseOverrideColor(a1);
}

// Overlay (GOG) and WVS files
void* PluginApiContext::loadGOGFile(std::string const& a1, unsigned long a2, bool a3)
{
  return piOrvane_->loadGOGFile(a1, a2, a3);
}

int PluginApiContext::unloadGOGFile(void* a1)
{
  return piOrvane_->unloadGOGFile(a1);
}

int PluginApiContext::showGOGFile(void* a1, bool a2)
{
  return piOrvane_->showGOGFile(a1, a2);
}

int PluginApiContext::setGOGLineColor(void* a1, unsigned int a2)
{
  return piOrvane_->setGOGLineColor(a1, a2);
}

int PluginApiContext::setGOGFillColor(void* a1, unsigned int a2)
{
  return piOrvane_->setGOGFillColor(a1, a2);
}

int PluginApiContext::getAllGOGObjects(std::vector<void*>* a1, PIORVANE::GOGStorageType a2)
{
  return piOrvane_->getAllGOGObjects(a1, a2);
}

int PluginApiContext::getGOGFilename(void* a1, std::string* a2)
{
  return piOrvane_->getGOGFilename(a1, a2);
}

int PluginApiContext::setGOGOrientationOffsets(void* a1, bool a2, bool a3, bool a4, double a5, double a6, double a7)
{
  return piOrvane_->setGOGOrientationOffsets(a1, a2, a3, a4, a5, a6, a7);
}

int PluginApiContext::getGOGOrientationOffsets(void* a1, bool* a2, bool* a3, bool* a4, double* a5, double* a6,
                                               double* a7)
{
  return piOrvane_->getGOGOrientationOffsets(a1, a2, a3, a4, a5, a6, a7);
}

unsigned long PluginApiContext::getGOGHost(void* a1)
{
  return piOrvane_->getGOGHost(a1);
}

void* PluginApiContext::loadWVSFile(std::string const& a1)
{
  return piOrvane_->loadWVSFile(a1);
}

int PluginApiContext::unloadWVSFile(void* a1)
{
  return piOrvane_->unloadWVSFile(a1);
}

int PluginApiContext::showWVSFile(void* a1, bool a2)
{
  return piOrvane_->showWVSFile(a1, a2);
}

void* PluginApiContext::loadGOGStream(std::istream& a1, unsigned long a2)
{
  return piOrvane_->loadGOGStream(a1, a2);
}

int PluginApiContext::serializeGOGToStream(void* a1, std::ostream& a2)
{
  return piOrvane_->serializeGOGToStream(a1, a2);
}

void* PluginApiContext::getGOGObject(std::string const& a1)
{
  return piOrvane_->getGOGObject(a1);
}

int PluginApiContext::registerGOGObserver(PluginClientData* a1, PIORVANE::GOGEventObserver* a2)
{
  return piOrvane_->registerGOGObserver(a1, a2);
}

int PluginApiContext::removeGOGObserver(PIORVANE::GOGEventObserver* a1)
{
  return piOrvane_->removeGOGObserver(a1);
}

// Beam antennas
int PluginApiContext::setAntennaInfo(unsigned long a1, PIORVANE::PIAntennaName_t a2, PIORVANE::PIAntennaAlgorithm_t a3,
                                     PIORVANE::PIAntennaPolarity_t a4, std::string const& a5, double a6, double a7,
                                     double a8)
{
  return piOrvane_->setAntennaInfo(a1, a2, a3, a4, a5, a6, a7, a8);
}

void PluginApiContext::clearAntennaInfo(unsigned long a1)
{
  piOrvane_->clearAntennaInfo(a1);
}

int PluginApiContext::setAntennaGain(unsigned long a1, double a2)
{
  return piOrvane_->setAntennaGain(a1, a2);
}

int PluginApiContext::setAntennaPower(unsigned long a1, double a2)
{
  return piOrvane_->setAntennaPower(a1, a2);
}

int PluginApiContext::setAntennaFrequency(unsigned long a1, double a2)
{
  return piOrvane_->setAntennaFrequency(a1, a2);
}

PIORVANE::PIAntennaName_t PluginApiContext::getAntennaName(unsigned long a1)
{
  return piOrvane_->getAntennaName(a1);
}

PIORVANE::PIAntennaAlgorithm_t PluginApiContext::getAntennaAlgorithm(unsigned long a1)
{
  return piOrvane_->getAntennaAlgorithm(a1);
}

std::string PluginApiContext::getAntennaFilename(unsigned long a1)
{
  return piOrvane_->getAntennaFilename(a1);
}

double PluginApiContext::getAntennaGain(unsigned long a1)
{
  return piOrvane_->getAntennaGain(a1);
}

double PluginApiContext::getAntennaPower(unsigned long a1)
{
  return piOrvane_->getAntennaPower(a1);
}

double PluginApiContext::getAntennaFrequency(unsigned long a1)
{
  return piOrvane_->getAntennaFrequency(a1);
}

double PluginApiContext::getAntennaPatternGain(unsigned long a1, double a2, double a3)
{
  return piOrvane_->getAntennaPatternGain(a1, a2, a3);
}

int PluginApiContext::setAntennaPolarity(unsigned long a1, PIORVANE::PIAntennaPolarity_t a2)
{
  return piOrvane_->setAntennaPolarity(a1, a2);
}

PIORVANE::PIAntennaPolarity_t PluginApiContext::getAntennaPolarity(unsigned long a1)
{
  return piOrvane_->getAntennaPolarity(a1);
}

// Preference rules
int PluginApiContext::loadPrefRuleFile(std::string const& a1, std::vector<unsigned int>* a2)
{
  return piOrvane_->loadPrefRuleFile(a1, a2);
}

int PluginApiContext::savePrefRuleFile(std::string const& a1)
{
  return piOrvane_->savePrefRuleFile(a1);
}

int PluginApiContext::removePrefRule(unsigned int a1)
{
  return piOrvane_->removePrefRule(a1);
}

void PluginApiContext::forceApplyAllPrefRules()
{
  piOrvane_->forceApplyAllPrefRules();
}

int PluginApiContext::addPrefRule(std::string const& a1, unsigned int* a2, int a3)
{
  return piOrvane_->addPrefRule(a1, a2, a3);
}

int PluginApiContext::removeAllPrefRules()
{
  return piOrvane_->removeAllPrefRules();
}

// Screen text
int PluginApiContext::loadScreenTextFile(std::string const& a1, std::vector<unsigned int>* a2)
{
  return piOrvane_->loadScreenTextFile(a1, a2);
}

int PluginApiContext::removeScreenText(unsigned int a1)
{
  return piOrvane_->removeScreenText(a1);
}

int PluginApiContext::addScreenText(std::string const& a1, unsigned int* a2)
{
  return piOrvane_->addScreenText(a1, a2);
}

// RF propagation
int PluginApiContext::rfpropRegister()
{
  return piOrvane_->rfpropRegister();
}

int PluginApiContext::rfpropSetModelType(unsigned long a1, PIORVANE::PIRFPropModelType_t a2)
{
  return piOrvane_->rfpropSetModelType(a1, a2);
}

int PluginApiContext::rfpropSetRadarParams(unsigned long a1, float a2, float a3, float a4, float a5, float a6, float a7,
                                           float a8, float a9, float a10, PIORVANE::PIRFPropAntPatternType_t a11,
                                           PIORVANE::PIRFPropAntPolarType_t a12)
{
  return piOrvane_->rfpropSetRadarParams(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

int PluginApiContext::rfpropSetPODLossThreshold(unsigned long a1, std::vector<float> const* a2)
{
  return piOrvane_->rfpropSetPODLossThreshold(a1, a2);
}

int PluginApiContext::rfpropSetColorMap(unsigned long a1, PIORVANE::PIRFPropThresholdType_t a2,
                                        std::map<float, unsigned int> const* a3)
{
  return piOrvane_->rfpropSetColorMap(a1, a2, a3);
}

double PluginApiContext::rfpropGetPOD(unsigned long a1, float a2, float a3, float a4)
{
  return piOrvane_->rfpropGetPOD(a1, a2, a3, a4);
}

double PluginApiContext::rfpropGetLoss(unsigned long a1, float a2, float a3, float a4)
{
  return piOrvane_->rfpropGetLoss(a1, a2, a3, a4);
}

double PluginApiContext::rfpropGetPPF(unsigned long a1, float a2, float a3, float a4)
{
  return piOrvane_->rfpropGetPPF(a1, a2, a3, a4);
}

double PluginApiContext::rfpropGetSNR(unsigned long a1, float a2, float a3, float a4, float a5, float a6, float a7,
                                      float a8)
{
  return piOrvane_->rfpropGetSNR(a1, a2, a3, a4, a5, a6, a7, a8);
}

double PluginApiContext::rfpropGetCNR(unsigned long a1, float a2, float a3)
{
  return piOrvane_->rfpropGetCNR(a1, a2, a3);
}

double PluginApiContext::rfpropGetOneWayPower(unsigned long a1, float a2, float a3, float a4, float a5, float a6,
                                              float a7)
{
  return piOrvane_->rfpropGetOneWayPower(a1, a2, a3, a4, a5, a6, a7);
}

double PluginApiContext::rfpropGetReceivedPower(unsigned long a1, float a2, float a3, float a4, float a5, float a6,
                                                float a7, float a8)
{
  return piOrvane_->rfpropGetReceivedPower(a1, a2, a3, a4, a5, a6, a7, a8);
}

int PluginApiContext::rfpropSetInputFiles(unsigned long a1, std::vector<std::string> const* a2)
{
  return piOrvane_->rfpropSetInputFiles(a1, a2);
}

int PluginApiContext::rfpropSetDisplay(unsigned long a1, bool a2)
{
  return piOrvane_->rfpropSetDisplay(a1, a2);
}

int PluginApiContext::rfpropSetPreCalc(unsigned long a1, bool a2)
{
  return piOrvane_->rfpropSetPreCalc(a1, a2);
}

int PluginApiContext::rfpropSetRangeTool(unsigned long a1, bool a2)
{
  return piOrvane_->rfpropSetRangeTool(a1, a2);
}

int PluginApiContext::rfpropSetAGLHeight(unsigned long a1, bool a2, double a3)
{
  return piOrvane_->rfpropSetAGLHeight(a1, a2, a3);
}

int PluginApiContext::rfpropSetDrawSpace(unsigned long a1, PIORVANE::PIRFPropDrawSpaceType_t a2)
{
  return piOrvane_->rfpropSetDrawSpace(a1, a2);
}

int PluginApiContext::rfpropSetHeight(unsigned long a1, double a2)
{
  return piOrvane_->rfpropSetHeight(a1, a2);
}

int PluginApiContext::rfpropSetThickness(unsigned long a1, int a2)
{
  return piOrvane_->rfpropSetThickness(a1, a2);
}

int PluginApiContext::rfpropSetHistory(unsigned long a1, int a2)
{
  return piOrvane_->rfpropSetHistory(a1, a2);
}

int PluginApiContext::rfpropSetTransparency(unsigned long a1, int a2)
{
  return piOrvane_->rfpropSetTransparency(a1, a2);
}

int PluginApiContext::rfpropSetThresholdMode(unsigned long a1, PIORVANE::PIRFPropDisplayThresholdType_t a2)
{
  return piOrvane_->rfpropSetThresholdMode(a1, a2);
}

int PluginApiContext::rfpropSetThresholdType(unsigned long a1, PIORVANE::PIRFPropThresholdType_t a2)
{
  return piOrvane_->rfpropSetThresholdType(a1, a2);
}

int PluginApiContext::rfpropSetThresholdValue(unsigned long a1, int a2)
{
  return piOrvane_->rfpropSetThresholdValue(a1, a2);
}

int PluginApiContext::rfpropSetAboveColor(unsigned long a1, unsigned int a2)
{
  return piOrvane_->rfpropSetAboveColor(a1, a2);
}

int PluginApiContext::rfpropSetBelowColor(unsigned long a1, unsigned int a2)
{
  return piOrvane_->rfpropSetBelowColor(a1, a2);
}

int PluginApiContext::rfpropClearCache(unsigned long a1, bool a2)
{
  return piOrvane_->rfpropClearCache(a1, a2);
}

bool PluginApiContext::rfpropSlotExists(unsigned long a1, double a2)
{
  return piOrvane_->rfpropSlotExists(a1, a2);
}

int PluginApiContext::rfpropSetSlotData(unsigned long a1, std::vector<PIORVANE::PIRFPropSlotData*> const* a2)
{
  return piOrvane_->rfpropSetSlotData(a1, a2);
}

int PluginApiContext::rfpropGetSlotData(unsigned long a1, std::vector<PIORVANE::PIRFPropSlotData>* a2, double a3)
{
  return piOrvane_->rfpropGetSlotData(a1, a2, a3);
}

int PluginApiContext::rfpropGetInputFiles(unsigned long a1, std::vector<std::string>* a2)
{
  return piOrvane_->rfpropGetInputFiles(a1, a2);
}

bool PluginApiContext::rfpropValid(unsigned long a1)
{
  return piOrvane_->rfpropValid(a1);
}

// Scenario file information and streams
int PluginApiContext::getSoundFile(std::string* a1, double* a2, double* a3)
{
  return piOrvane_->getSoundFile(a1, a2, a3);
}

int PluginApiContext::getDEDFiles(std::vector<std::string>* a1)
{
  return piOrvane_->getDEDFiles(a1);
}

int PluginApiContext::getWVSFiles(std::vector<std::string>* a1)
{
  return piOrvane_->getWVSFiles(a1);
}

int PluginApiContext::getGOGFiles(std::vector<std::string>* a1)
{
  return piOrvane_->getGOGFiles(a1);
}

std::string PluginApiContext::getViewFile()
{
  return piOrvane_->getViewFile();
}

std::string PluginApiContext::getMediaFile()
{
  return piOrvane_->getMediaFile();
}

std::string PluginApiContext::getITConfigFile()
{
  return piOrvane_->getITConfigFile();
}

std::string PluginApiContext::getRuleFile()
{
  return piOrvane_->getRuleFile();
}

int PluginApiContext::getAttachedGOGFiles(unsigned long a1, std::vector<std::string>* a2)
{
  return piOrvane_->getAttachedGOGFiles(a1, a2);
}

int PluginApiContext::getMediaFiles(std::vector<std::string>* a1)
{
  return piOrvane_->getMediaFiles(a1);
}

int PluginApiContext::deserializeStream(PIORVANE::FileFormat a1, std::istream& a2,
                                        std::map<std::string, std::string> const& a3)
{
  return piOrvane_->deserializeStream(a1, a2, a3);
}

int PluginApiContext::serializeToStream(PIORVANE::FileFormat a1, std::ostream& a2,
                                        std::map<std::string, std::string> const& a3)
{
  return piOrvane_->serializeToStream(a1, a2, a3);
}

int PluginApiContext::getFileMetadata(PIORVANE::FileFormat a1, std::map<std::string, std::string>* a2)
{
  return piOrvane_->getFileMetadata(a1, a2);
}

// Terrain configuration, spheres, texture and altitude layers, raster sets and layer options
int PluginApiContext::loadTerrainConfiguration(std::string const& a1, bool a2)
{
  return piOrvane_->loadTerrainConfiguration(a1, a2);
}

int PluginApiContext::createSphere(std::string const& a1, int* a2)
{
  return piOrvane_->createSphere(a1, a2);
}

int PluginApiContext::deleteSphere(int a1)
{
  return piOrvane_->deleteSphere(a1);
}

int PluginApiContext::deleteAllSpheres()
{
  return piOrvane_->deleteAllSpheres();
}

int PluginApiContext::findSphere(std::string const& a1, int* a2)
{
  return piOrvane_->findSphere(a1, a2);
}

int PluginApiContext::setSphereRadius(int a1, double a2)
{
  return piOrvane_->setSphereRadius(a1, a2);
}

int PluginApiContext::setSphereHorizonCullingRadius(int a1, double a2)
{
  return piOrvane_->setSphereHorizonCullingRadius(a1, a2);
}

int PluginApiContext::setSphereFacingMode(int a1, PIORVANE::PISphereFacingMode_t a2)
{
  return piOrvane_->setSphereFacingMode(a1, a2);
}

int PluginApiContext::setSphereSemiTransparent(int a1, bool a2)
{
  return piOrvane_->setSphereSemiTransparent(a1, a2);
}

int PluginApiContext::addSphereToViewport(std::string const& a1, int a2)
{
  return piOrvane_->addSphereToViewport(a1, a2);
}

int PluginApiContext::removeSphereFromViewport(std::string const& a1, int a2)
{
  return piOrvane_->removeSphereFromViewport(a1, a2);
}

int PluginApiContext::addTextureLayer(int a1, int a2, std::string const& a3, int* a4)
{
  return piOrvane_->addTextureLayer(a1, a2, a3, a4);
}

int PluginApiContext::removeTextureLayer(int a1, int a2)
{
  return piOrvane_->removeTextureLayer(a1, a2);
}

int PluginApiContext::getTerrainLayers(std::vector<int>& a1)
{
  return piOrvane_->getTerrainLayers(a1);
}

std::string PluginApiContext::getLayerName(int a1)
{
  return piOrvane_->getLayerName(a1);
}

int PluginApiContext::setTextureLayerActive(int a1, int a2, bool a3)
{
  return piOrvane_->setTextureLayerActive(a1, a2, a3);
}

bool PluginApiContext::getTextureLayerActive(int a1)
{
  return piOrvane_->getTextureLayerActive(a1);
}

int PluginApiContext::setTextureLayerOpacity(int a1, double a2)
{
  return piOrvane_->setTextureLayerOpacity(a1, a2);
}

double PluginApiContext::getTextureLayerOpacity(int a1)
{
  return piOrvane_->getTextureLayerOpacity(a1);
}

int PluginApiContext::setTextureLayerCloudTransparency(int a1, int a2, bool a3, int a4, int a5)
{
  return piOrvane_->setTextureLayerCloudTransparency(a1, a2, a3, a4, a5);
}

int PluginApiContext::setTextureLayerAltitude(int a1, double a2)
{
  return piOrvane_->setTextureLayerAltitude(a1, a2);
}

double PluginApiContext::getTextureLayerAltitude(int a1)
{
  return piOrvane_->getTextureLayerAltitude(a1);
}

std::string PluginApiContext::getTextureLayerFilenameOrUrl(int a1)
{
  return piOrvane_->getTextureLayerFilenameOrUrl(a1);
}

int PluginApiContext::setTextureLayerWaterMask(int a1, int a2, bool a3)
{
  return piOrvane_->setTextureLayerWaterMask(a1, a2, a3);
}

int PluginApiContext::addAltitudeLayer(int a1, int a2, std::string const& a3, int* a4)
{
  return piOrvane_->addAltitudeLayer(a1, a2, a3, a4);
}

int PluginApiContext::removeAltitudeLayer(int a1, int a2)
{
  return piOrvane_->removeAltitudeLayer(a1, a2);
}

int PluginApiContext::setAltitudeLayerActive(int a1, int a2, bool a3)
{
  return piOrvane_->setAltitudeLayerActive(a1, a2, a3);
}

int PluginApiContext::addSqliteDbFileRasterSet(std::string const& a1, int* a2, std::string const& a3)
{
  return piOrvane_->addSqliteDbFileRasterSet(a1, a2, a3);
}

int PluginApiContext::addSqliteDbFileRasterSetCache(std::string const& a1, int* a2, int a3)
{
  return piOrvane_->addSqliteDbFileRasterSetCache(a1, a2, a3);
}

int PluginApiContext::addOgcWmsRasterSet(std::string const& a1, double a2, double a3, double a4, double a5, int* a6)
{
  return piOrvane_->addOgcWmsRasterSet(a1, a2, a3, a4, a5, a6);
}

int PluginApiContext::addProjectedTextureRasterSet(std::string const& a1, int* a2)
{
  return piOrvane_->addProjectedTextureRasterSet(a1, a2);
}

int PluginApiContext::addGeoreferencedFileRasterSet(std::string const& a1, bool a2, bool a3, std::string const& a4,
                                                    int* a5)
{
  return piOrvane_->addGeoreferencedFileRasterSet(a1, a2, a3, a4, a5);
}

int PluginApiContext::addTimedGroupRasterSet(std::string const& a1, int* a2)
{
  return piOrvane_->addTimedGroupRasterSet(a1, a2);
}

int PluginApiContext::addSimpleWaveRasterSet(double a1, double a2, double a3, double a4, int* a5)
{
  return piOrvane_->addSimpleWaveRasterSet(a1, a2, a3, a4, a5);
}

int PluginApiContext::addPluginRasterSet(std::string const& a1, std::string const& a2, int* a3)
{
  return piOrvane_->addPluginRasterSet(a1, a2, a3);
}

int PluginApiContext::addInMemoryGeographicRasterSet(long a1, double a2, double a3, double a4, double a5, bool a6,
                                                     int* a7)
{
  return piOrvane_->addInMemoryGeographicRasterSet(a1, a2, a3, a4, a5, a6, a7);
}

int PluginApiContext::setRasterSetExtents(int a1, double a2, double a3, double a4, double a5, bool a6)
{
  return piOrvane_->setRasterSetExtents(a1, a2, a3, a4, a5, a6);
}

int PluginApiContext::removeRasterSet(int a1)
{
  return piOrvane_->removeRasterSet(a1);
}

double PluginApiContext::getLayerOption(int a1, PIORVANE::LayerOptionName a2)
{
  return piOrvane_->getLayerOption(a1, a2);
}

std::string PluginApiContext::getLayerOptionString(int a1, PIORVANE::LayerOptionName a2)
{
  return piOrvane_->getLayerOptionString(a1, a2);
}

int PluginApiContext::setLayerOption(int a1, PIORVANE::LayerOptionName a2, double a3)
{
  return piOrvane_->setLayerOption(a1, a2, a3);
}

int PluginApiContext::setLayerOptionString(int a1, PIORVANE::LayerOptionName a2, std::string const& a3)
{
  return piOrvane_->setLayerOptionString(a1, a2, a3);
}

int PluginApiContext::addOrUpdateGeographicRaster(long* a1, std::string const& a2, double* a3, bool a4, void* a5,
                                                  int a6, int a7, int a8, unsigned int a9, unsigned int a10)
{
  return piOrvane_->addOrUpdateGeographicRaster(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

// Textures
int PluginApiContext::addTextureFile(std::string const& a1, int a2, int a3, int a4, long* a5)
{
  return piOrvane_->addTextureFile(a1, a2, a3, a4, a5);
}

int PluginApiContext::addTexture(unsigned int a1, int a2, int a3, int a4, int a5, int a6, unsigned int a7,
                                 unsigned int a8, void* a9, std::string const& a10, long* a11)
{
  return piOrvane_->addTexture(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

int PluginApiContext::addTextureStream(std::istream& a1, int a2, std::string const& a3, long* a4)
{
  return piOrvane_->addTextureStream(a1, a2, a3, a4);
}

int PluginApiContext::updateTexture(long a1, unsigned int a2, int a3, int a4, int a5, int a6, int a7, unsigned int a8,
                                    unsigned int a9, void const* a10)
{
  return piOrvane_->updateTexture(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10);
}

int PluginApiContext::updateTexture(long a1, std::string const& a2)
{
  return piOrvane_->updateTexture(a1, a2);
}

int PluginApiContext::updateTextureStream(long a1, std::istream& a2, int a3, int a4)
{
  return piOrvane_->updateTextureStream(a1, a2, a3, a4);
}

int PluginApiContext::removeTexture(long a1)
{
  return piOrvane_->removeTexture(a1);
}

int PluginApiContext::setPlatformTextureIcon(unsigned long a1, long a2)
{
  return piOrvane_->setPlatformTextureIcon(a1, a2);
}

// Projector acceptance
int PluginApiContext::setEntityAcceptsProjector(unsigned long a1, unsigned long a2, bool a3)
{
  return piOrvane_->setEntityAcceptsProjector(a1, a2, a3);
}

// DISCN files
int PluginApiContext::loadDISCNFile(std::string const& a1)
{
  return piOrvane_->loadDISCNFile(a1);
}

// Radar cross section
PIORVANE::PIAntennaPolarity_t PluginApiContext::getRCSPolarization(unsigned long a1)
{
  return piOrvane_->getRCSPolarization(a1);
}

void PluginApiContext::setRCSPolarization(unsigned long a1, PIORVANE::PIAntennaPolarity_t a2)
{
  piOrvane_->setRCSPolarization(a1, a2);
}

float PluginApiContext::getRCSFrequency(unsigned long a1)
{
  return piOrvane_->getRCSFrequency(a1);
}

void PluginApiContext::setRCSFrequency(unsigned long a1, float a2)
{
  piOrvane_->setRCSFrequency(a1, a2);
}

double PluginApiContext::getRCSdB(unsigned long a1, double a2, double a3, double a4, PIORVANE::PIAntennaPolarity_t a5)
{
  return piOrvane_->getRCSdB(a1, a2, a3, a4, a5);
}

// Context menus
int PluginApiContext::registerContextMenuCallback(PluginClientData* a1, PIORVANE::ContextMenuCallback* a2)
{
  return piOrvane_->registerContextMenuCallback(a1, a2);
}

int PluginApiContext::removeContextMenuCallback(PIORVANE::ContextMenuCallback* a1)
{
  return piOrvane_->removeContextMenuCallback(a1);
}

int PluginApiContext::addContextMenuItem(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                                         int a5, void* a6, bool a7)
{
  return piOrvane_->addContextMenuItem(a1, a2, a3, a4, a5, a6, a7);
}

int PluginApiContext::addContextMenuSeparator(void* a1, int a2)
{
  return piOrvane_->addContextMenuSeparator(a1, a2);
}

void* PluginApiContext::addContextMenuSubMenu(void* a1, std::string const& a2, int a3)
{
  return piOrvane_->addContextMenuSubMenu(a1, a2, a3);
}

// Track draw mode
int PluginApiContext::setPlatformTrackDrawMode(unsigned long a1, DOVeri::PITrackStyle_t a2)
{
  return piOrvane_->setPlatformTrackDrawMode(a1, a2);
}

// Entity status call-backs
void* PluginApiContext::regCBEntityStatus(PluginClientData* a1, PIORVANE::EntityStatusCallback* a2)
{
  return piOrvane_->regCBEntityStatus(a1, a2);
}

int PluginApiContext::removeCBEntityStatus(void* a1)
{
  return piOrvane_->removeCBEntityStatus(a1);
}

// HUD windows
int PluginApiContext::registerHudWindow(PluginClientData* a1, std::string const& a2, double a3, double a4)
{
  return piOrvane_->registerHudWindow(a1, a2, a3, a4);
}

int PluginApiContext::removeHudWindow(PluginClientData* a1, std::string const& a2)
{
  return piOrvane_->removeHudWindow(a1, a2);
}

int PluginApiContext::getAllHudWindows(std::vector<std::string>* a1)
{
  return piOrvane_->getAllHudWindows(a1);
}

int PluginApiContext::getHudWindowPosition(std::string const& a1, double* a2, double* a3)
{
  return piOrvane_->getHudWindowPosition(a1, a2, a3);
}

int PluginApiContext::setHudWindowPosition(std::string const& a1, double a2, double a3)
{
  return piOrvane_->setHudWindowPosition(a1, a2, a3);
}

int PluginApiContext::resetHudWindowPosition(std::string const& a1)
{
  return piOrvane_->resetHudWindowPosition(a1);
}

int PluginApiContext::resetAllHudWindowPositions()
{
  return piOrvane_->resetAllHudWindowPositions();
}

int PluginApiContext::getHudWindowSize(std::string const& a1, double* a2, double* a3, double* a4, double* a5)
{
  return piOrvane_->getHudWindowSize(a1, a2, a3, a4, a5);
}

int PluginApiContext::setHudWindowSize(PluginClientData* a1, std::string const& a2, double a3, double a4, double a5,
                                       double a6)
{
  return piOrvane_->setHudWindowSize(a1, a2, a3, a4, a5, a6);
}

// Replay
int PluginApiContext::enableReplay(bool a1, std::string const& a2, std::string const& a3)
{
  return piOrvane_->enableReplay(a1, a2, a3);
}

// Shaders
int PluginApiContext::attachShader(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                   std::string const& a4)
{
  return piOrvane_->attachShader(a1, a2, a3, a4);
}

int PluginApiContext::setShaderValueB(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                      std::vector<bool> const& a4)
{
  return piOrvane_->setShaderValueB(a1, a2, a3, a4);
}

int PluginApiContext::setShaderValueI(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                      std::vector<int> const& a4)
{
  return piOrvane_->setShaderValueI(a1, a2, a3, a4);
}

int PluginApiContext::setShaderValueF(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                      std::vector<float> const& a4)
{
  return piOrvane_->setShaderValueF(a1, a2, a3, a4);
}

int PluginApiContext::getShaderValueB(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                      std::vector<bool>* a4)
{
  return piOrvane_->getShaderValueB(a1, a2, a3, a4);
}

int PluginApiContext::getShaderValueI(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                      std::vector<int>* a4)
{
  return piOrvane_->getShaderValueI(a1, a2, a3, a4);
}

int PluginApiContext::getShaderValueF(PIORVANE::ShaderContext a1, unsigned long a2, std::string const& a3,
                                      std::vector<float>* a4)
{
  return piOrvane_->getShaderValueF(a1, a2, a3, a4);
}
// END GENERATED PiOrvaneApi context definitions

// BEGIN GENERATED PiLintraApi context definitions
// Data objects and columns
unsigned long PluginApiContext::createDataObject(std::string const& a1)
{
  return piLintra_->createDataObject(a1);
}

int PluginApiContext::createColumn(unsigned long a1, std::string const& a2, UTILS::UnitType_t a3)
{
  return piLintra_->createColumn(a1, a2, a3);
}

std::string PluginApiContext::getColumnName(unsigned long a1, int a2)
{
  return piLintra_->getColumnName(a1, a2);
}

void PluginApiContext::addDataToColumn(unsigned long a1, int a2, double a3, double a4, UTILS::UnitType_t a5)
{
  piLintra_->addDataToColumn(a1, a2, a3, a4, a5);
}

double PluginApiContext::getDataFromColumn(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4,
                                           UTILS::UnitType_t a5, double* a6)
{
  return piLintra_->getDataFromColumn(a1, a2, a3, a4, a5, a6);
}

void PluginApiContext::setDataObjectName(unsigned long a1, std::string const& a2)
{
  piLintra_->setDataObjectName(a1, a2);
}

std::string PluginApiContext::getDataObjectName(unsigned long a1)
{
  return piLintra_->getDataObjectName(a1);
}

int PluginApiContext::getDataObjectList(std::vector<unsigned long>* a1)
{
  return piLintra_->getDataObjectList(a1);
}

int PluginApiContext::forceDataCollection(unsigned long a1, int a2)
{
  return piLintra_->forceDataCollection(a1, a2);
}

int PluginApiContext::getColumnForDataTableCell(long a1, long a2)
{
  return piLintra_->getColumnForDataTableCell(a1, a2);
}

int PluginApiContext::getDataRangeFromColumn(unsigned long a1, int a2, double a3, double a4,
                                             std::vector<std::pair<double, double>>* a5)
{
  return piLintra_->getDataRangeFromColumn(a1, a2, a3, a4, a5);
}

int PluginApiContext::getNumColumns(unsigned long a1)
{
  return piLintra_->getNumColumns(a1);
}

int PluginApiContext::getNumArrays(unsigned long a1)
{
  return piLintra_->getNumArrays(a1);
}

int PluginApiContext::getColumnUnitType(unsigned long a1, int a2, UTILS::UnitType_t* a3)
{
  return piLintra_->getColumnUnitType(a1, a2, a3);
}

// Arrays
int PluginApiContext::createArray(unsigned long a1, std::string const& a2, UTILS::UnitType_t a3, UTILS::UnitType_t a4,
                                  std::string const& a5, std::string const& a6)
{
  return piLintra_->createArray(a1, a2, a3, a4, a5, a6);
}

std::string PluginApiContext::getArrayName(unsigned long a1, int a2)
{
  return piLintra_->getArrayName(a1, a2);
}

void PluginApiContext::addArrayData_1_5(unsigned long a1, int a2, double a3, std::vector<double> const* a4)
{
  piLintra_->addArrayData_1_5(a1, a2, a3, a4);
}

void PluginApiContext::addArrayGate(unsigned long a1, int a2, double a3, std::string const& a4, double a5, double a6,
                                    double a7, unsigned int a8, bool a9)
{
  piLintra_->addArrayGate(a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void PluginApiContext::addArrayData(unsigned long a1, int a2, double a3, double a4, double a5,
                                    std::vector<double> const* a6)
{
  piLintra_->addArrayData(a1, a2, a3, a4, a5, a6);
}

int PluginApiContext::getArrayData(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4, double* a5,
                                   double* a6, std::vector<double>* a7, double* a8)
{
  return piLintra_->getArrayData(a1, a2, a3, a4, a5, a6, a7, a8);
}

int PluginApiContext::getArrayUnitTypes(unsigned long a1, int a2, UTILS::UnitType_t* a3, UTILS::UnitType_t* a4)
{
  return piLintra_->getArrayUnitTypes(a1, a2, a3, a4);
}

int PluginApiContext::get3DArrayUnitTypes(unsigned long a1, int a2, UTILS::UnitType_t* a3, UTILS::UnitType_t* a4,
                                          UTILS::UnitType_t* a5)
{
  return piLintra_->get3DArrayUnitTypes(a1, a2, a3, a4, a5);
}

int PluginApiContext::create3DArray(unsigned long a1, std::string const& a2, UTILS::UnitType_t a3, UTILS::UnitType_t a4,
                                    UTILS::UnitType_t a5, std::string const& a6, std::string const& a7)
{
  return piLintra_->create3DArray(a1, a2, a3, a4, a5, a6, a7);
}

void PluginApiContext::add3DArrayData(unsigned long a1, int a2, double a3, double a4, double a5, double a6, double a7,
                                      int a8, std::vector<double> const* a9)
{
  piLintra_->add3DArrayData(a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void PluginApiContext::add3DArrayGate(unsigned long a1, int a2, double a3, std::string const& a4, double a5, double a6,
                                      double a7, double a8, double a9, double a10, unsigned int a11, bool a12)
{
  piLintra_->add3DArrayGate(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void PluginApiContext::get3DAdditionalInfo(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4,
                                           int* a5, double* a6, double* a7)
{
  piLintra_->get3DAdditionalInfo(a1, a2, a3, a4, a5, a6, a7);
}

int PluginApiContext::get3DArrayUnitDescription(unsigned long a1, int a2, std::string* a3, std::string* a4)
{
  return piLintra_->get3DArrayUnitDescription(a1, a2, a3, a4);
}

int PluginApiContext::get3DArrayGate(unsigned long a1, int a2, double a3, DOVeri::DOVeriRetrievalMethod_t a4,
                                     std::vector<PILintra::PIPlotGatePoint>* a5, double* a6)
{
  return piLintra_->get3DArrayGate(a1, a2, a3, a4, a5, a6);
}

// Plot scripts
void PluginApiContext::savePMLScript(std::string const& a1, bool a2, bool a3, bool a4, bool a5, bool a6, bool a7,
                                     bool a8, bool a9, bool a10, bool a11)
{
  piLintra_->savePMLScript(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11);
}

int PluginApiContext::loadPMLScript(std::string const& a1)
{
  return piLintra_->loadPMLScript(a1);
}

int PluginApiContext::loadPMLScriptStream(std::istream& a1, std::string const& a2)
{
  return piLintra_->loadPMLScriptStream(a1, a2);
}

// Plot and pair options
double PluginApiContext::getPlotOption(int a1, PILintra::PIPlotSetting_t a2)
{
  return piLintra_->getPlotOption(a1, a2);
}

std::string PluginApiContext::getPlotOptionString(int a1, PILintra::PIPlotSetting_t a2)
{
  return piLintra_->getPlotOptionString(a1, a2);
}

void PluginApiContext::setPlotOption(int a1, PILintra::PIPlotSetting_t a2, double a3)
{
  piLintra_->setPlotOption(a1, a2, a3);
}

void PluginApiContext::setPlotOptionString(int a1, PILintra::PIPlotSetting_t a2, std::string const& a3)
{
  piLintra_->setPlotOptionString(a1, a2, a3);
}

double PluginApiContext::getPairOption(void* a1, PILintra::PIPlotPairSetting_t a2)
{
  return piLintra_->getPairOption(a1, a2);
}

std::string PluginApiContext::getPairOptionString(void* a1, PILintra::PIPlotPairSetting_t a2)
{
  return piLintra_->getPairOptionString(a1, a2);
}

void PluginApiContext::setPairOption(void* a1, PILintra::PIPlotPairSetting_t a2, double a3)
{
  piLintra_->setPairOption(a1, a2, a3);
}

void PluginApiContext::setPairOptionString(void* a1, PILintra::PIPlotPairSetting_t a2, std::string const& a3)
{
  piLintra_->setPairOptionString(a1, a2, a3);
}

// Plots, cursor and scrolling
int PluginApiContext::findPlot(std::string const& a1)
{
  return piLintra_->findPlot(a1);
}

PILintra::PIPlotType_t PluginApiContext::getPlotType(int a1)
{
  return piLintra_->getPlotType(a1);
}

int PluginApiContext::createPlot(std::string const& a1, PILintra::PIPlotType_t a2)
{
  return piLintra_->createPlot(a1, a2);
}

int PluginApiContext::deletePlot(int a1)
{
  return piLintra_->deletePlot(a1);
}

int PluginApiContext::retrievePlotList(std::vector<int>* a1)
{
  return piLintra_->retrievePlotList(a1);
}

int PluginApiContext::getPlotUnderCursor()
{
  return piLintra_->getPlotUnderCursor();
}

int PluginApiContext::getPlotAtXY(int a1, int a2)
{
  return piLintra_->getPlotAtXY(a1, a2);
}

int PluginApiContext::translateMouseXYToLintra(int a1, int a2, int a3, double* a4, double* a5, UTILS::UnitType_t* a6,
                                               UTILS::UnitType_t* a7)
{
  return piLintra_->translateMouseXYToLintra(a1, a2, a3, a4, a5, a6, a7);
}

int PluginApiContext::getMouseCursorXY(int a1, double* a2, double* a3, UTILS::UnitType_t* a4, UTILS::UnitType_t* a5)
{
  return piLintra_->getMouseCursorXY(a1, a2, a3, a4, a5);
}

void* PluginApiContext::getPairUnderCursor(int a1)
{
  return piLintra_->getPairUnderCursor(a1);
}

int PluginApiContext::retrieveScrollXPlotPairs(int a1, std::vector<void*>* a2)
{
  return piLintra_->retrieveScrollXPlotPairs(a1, a2);
}

int PluginApiContext::retrieveScrollYPlotPairs(int a1, std::vector<void*>* a2)
{
  return piLintra_->retrieveScrollYPlotPairs(a1, a2);
}

int PluginApiContext::setScrollXPlotPairs(int a1, std::vector<void*> const* a2)
{
  return piLintra_->setScrollXPlotPairs(a1, a2);
}

int PluginApiContext::setScrollYPlotPairs(int a1, std::vector<void*> const* a2)
{
  return piLintra_->setScrollYPlotPairs(a1, a2);
}

void PluginApiContext::setColumnWidth(int a1, int a2, double a3, bool a4)
{
  piLintra_->setColumnWidth(a1, a2, a3, a4);
}

double PluginApiContext::getColumnWidth(int a1, int a2)
{
  return piLintra_->getColumnWidth(a1, a2);
}

// Overlay (GOG) files
void* PluginApiContext::lntLoadGOGFile(int a1, std::string const& a2, bool a3)
{
  return piLintra_->lntLoadGOGFile(a1, a2, a3);
}

int PluginApiContext::lntUnloadGOGFile(int a1, void* a2)
{
  return piLintra_->lntUnloadGOGFile(a1, a2);
}

int PluginApiContext::lntShowGOGFile(void* a1, bool a2)
{
  return piLintra_->lntShowGOGFile(a1, a2);
}

bool PluginApiContext::lntIsGOGShown(void* a1)
{
  return piLintra_->lntIsGOGShown(a1);
}

std::string PluginApiContext::lntGetGOGFilename(void* a1)
{
  return piLintra_->lntGetGOGFilename(a1);
}

int PluginApiContext::lntRetrieveGOGList(int a1, std::vector<void*>* a2)
{
  return piLintra_->lntRetrieveGOGList(a1, a2);
}

unsigned int PluginApiContext::lntGetGOGOverrideColor(void* a1)
{
  return piLintra_->lntGetGOGOverrideColor(a1);
}

int PluginApiContext::lntSetGOGOverrideColor(void* a1, unsigned int a2)
{
  return piLintra_->lntSetGOGOverrideColor(a1, a2);
}

// Plot pairs
void* PluginApiContext::createPlotPair(int a1, PILintra::PlotDataColumn_t const* a2,
                                       PILintra::PlotDataColumn_t const* a3)
{
  return piLintra_->createPlotPair(a1, a2, a3);
}

int PluginApiContext::removePlotPair(int a1, void* a2)
{
  return piLintra_->removePlotPair(a1, a2);
}

int PluginApiContext::retrievePlotPairList(int a1, std::vector<void*>* a2)
{
  return piLintra_->retrievePlotPairList(a1, a2);
}

int PluginApiContext::getPlotColumnX(void* a1, PILintra::PlotDataColumn_t* a2)
{
  return piLintra_->getPlotColumnX(a1, a2);
}

int PluginApiContext::getPlotColumnY(void* a1, PILintra::PlotDataColumn_t* a2)
{
  return piLintra_->getPlotColumnY(a1, a2);
}

void* PluginApiContext::createPlotPair(int a1, std::string const& a2, std::string const& a3, std::string const& a4,
                                       std::string const& a5)
{
  return piLintra_->createPlotPair(a1, a2, a3, a4, a5);
}

// Data object properties
int PluginApiContext::setDataObjectColor(unsigned long a1, unsigned int a2)
{
  return piLintra_->setDataObjectColor(a1, a2);
}

unsigned int PluginApiContext::getDataObjectColor(unsigned long a1)
{
  return piLintra_->getDataObjectColor(a1);
}

int PluginApiContext::setDataObjectIcon(unsigned long a1, std::string const& a2)
{
  return piLintra_->setDataObjectIcon(a1, a2);
}

std::string PluginApiContext::getDataObjectIcon(unsigned long a1)
{
  return piLintra_->getDataObjectIcon(a1);
}

// Tabs
int PluginApiContext::getTabNames(std::vector<std::string>* a1)
{
  return piLintra_->getTabNames(a1);
}

int PluginApiContext::setCurrentTab(std::string const& a1)
{
  return piLintra_->setCurrentTab(a1);
}

std::string PluginApiContext::getCurrentTab()
{
  return piLintra_->getCurrentTab();
}

int PluginApiContext::createTab(std::string const& a1)
{
  return piLintra_->createTab(a1);
}

int PluginApiContext::removeTab(std::string const& a1)
{
  return piLintra_->removeTab(a1);
}

int PluginApiContext::renameTab(std::string const& a1, std::string const& a2)
{
  return piLintra_->renameTab(a1, a2);
}

// Graphics
void* PluginApiContext::createCircle(int a1, double a2, double a3, double a4, double a5, UTILS::UnitType_t a6,
                                     UTILS::UnitType_t a7, unsigned int a8, double a9, double a10, double a11, bool a12)
{
  return piLintra_->createCircle(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12);
}

void* PluginApiContext::createGeoCircle(int a1, double a2, double a3, double a4, unsigned int a5, double a6, double a7,
                                        double a8, bool a9)
{
  return piLintra_->createGeoCircle(a1, a2, a3, a4, a5, a6, a7, a8, a9);
}

void* PluginApiContext::createAnimatedLine(int a1, double a2, double a3, double a4, double a5, UTILS::UnitType_t a6,
                                           UTILS::UnitType_t a7, unsigned int a8, unsigned int a9, unsigned int a10,
                                           unsigned int a11, double a12, double a13, double a14, double a15)
{
  return piLintra_->createAnimatedLine(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15);
}

int PluginApiContext::removeGraphic(int a1, void* a2)
{
  return piLintra_->removeGraphic(a1, a2);
}

// Track status events
double PluginApiContext::getTSEventTime(void* a1)
{
  return piLintra_->getTSEventTime(a1);
}

void PluginApiContext::setTSEventTime(void* a1, double a2)
{
  piLintra_->setTSEventTime(a1, a2);
}

std::string PluginApiContext::getTSEventText(void* a1)
{
  return piLintra_->getTSEventText(a1);
}

void PluginApiContext::setTSEventText(void* a1, std::string const& a2)
{
  piLintra_->setTSEventText(a1, a2);
}

int PluginApiContext::retrieveTSEvents(int a1, std::vector<void*>* a2)
{
  return piLintra_->retrieveTSEvents(a1, a2);
}

void* PluginApiContext::createTSEvent(int a1, double a2, std::string const& a3)
{
  return piLintra_->createTSEvent(a1, a2, a3);
}

int PluginApiContext::removeTSEvent(int a1, void* a2)
{
  return piLintra_->removeTSEvent(a1, a2);
}

int PluginApiContext::clearTSEvents(int a1)
{
  return piLintra_->clearTSEvents(a1);
}

// Python code
int PluginApiContext::runPythonCode(std::string const& a1)
{
  return piLintra_->runPythonCode(a1);
}
// END GENERATED PiLintraApi context definitions

}
