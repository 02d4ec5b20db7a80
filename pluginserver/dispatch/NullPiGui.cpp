#include "pluginserver/dispatch/NullPiGui.h"

namespace PIServer
{

// BEGIN GENERATED PiGuiApi null definitions
// Plug-in stop and object bookkeeping
void NullPiGui::notifyPluginStop(const PluginClientData*)
{
}

void NullPiGui::removeQObject(void*)
{
}

int NullPiGui::executeOpaque(void*, void*) const
{
  return 0;
}

void NullPiGui::mapObjectToClass(void*, PIObject*)
{
}

void NullPiGui::changeObjectFunction(PluginClientData*, void*, FunctorTwoParams__*)
{
}

// Menus, tool bars and icons
void* NullPiGui::getOpaqueToolBar(PluginClientData*)
{
  return nullptr;
}

void* NullPiGui::getOpaqueMenuPane(PluginClientData*)
{
  return nullptr;
}

void* NullPiGui::addMenu(PluginClientData*, void*, std::string const&)
{
  return nullptr;
}

void* NullPiGui::addMenuSeparator(PluginClientData*, void*)
{
  return nullptr;
}

void* NullPiGui::addMenuItem(PluginClientData*, void*, std::string const&, FunctorTwoParams__*)
{
  return nullptr;
}

void NullPiGui::setMenuIcon(void*, void*)
{
}

void* NullPiGui::addToolbarButton(PluginClientData*, std::string const&, void*, FunctorTwoParams__*)
{
  return nullptr;
}

void* NullPiGui::createIcon(PluginClientData*, std::string const&)
{
  return nullptr;
}

void* NullPiGui::createIconByGIFArray(PluginClientData*, unsigned char const*)
{
  return nullptr;
}

void* NullPiGui::createIconByBMPArray(PluginClientData*, unsigned char const*)
{
  return nullptr;
}

void* NullPiGui::createIconByPNGArray(PluginClientData*, unsigned char const*)
{
  return nullptr;
}

// Any widget
void NullPiGui::deletePiObject(PluginClientData*, void*)
{
}

void NullPiGui::enablePiObject(void*, bool)
{
}

void NullPiGui::checkPiObject(void*, bool)
{
}

void NullPiGui::hidePiObject(void*, bool)
{
}

bool NullPiGui::hasFocus(void*)
{
  return false;
}

void NullPiGui::setFocus(void*)
{
}

bool NullPiGui::isShown(void*)
{
  return false;
}

// Layouts and containers
void* NullPiGui::addVerticalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addHorizontalLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addGroupBox(void*, std::string const&, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addVerticalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addHorizontalMatrix(PluginClientData*, void*, int, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addSwitcherLayout(PluginClientData*, void*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

int NullPiGui::setSwitcherCurrent(void*, int)
{
  return 0;
}

// Dialogs
void* NullPiGui::createDialog(PluginClientData*, std::string const&, void*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

bool NullPiGui::canDialogBeDockable(void*)
{
  return false;
}

bool NullPiGui::isDialogDockable(void*)
{
  return false;
}

void NullPiGui::setDialogDockable(void*, bool)
{
}

void NullPiGui::setDialogCanBeDockable(void*, bool)
{
}

void NullPiGui::showDialog(void*)
{
}

void NullPiGui::setDialogIcon(void*, void*)
{
}

void NullPiGui::setButtonIcon(void*, void*)
{
}

void NullPiGui::registerCloseObserver(PluginClientData*, void*, PIGUI::PIDialogBox::CloseObserver*, PIGUI::PIDialogBox*)
{
}

void NullPiGui::unregisterCloseObserver(void*, PIGUI::PIDialogBox::CloseObserver*)
{
}

// Labels, buttons, text fields and colour wells
void* NullPiGui::addLabel(void*, std::string const&, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void NullPiGui::setLabelIcon(void*, void*)
{
}

void* NullPiGui::addButton(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addRadio(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addCheck(PluginClientData*, void*, std::string const&, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addTextField(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void* NullPiGui::addColorWell(PluginClientData*, void*, unsigned int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

// Lists
void* NullPiGui::addList(void*, std::string const&, int, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

int NullPiGui::appendListItem(void*, std::string const&, void*)
{
  return 0;
}

void NullPiGui::removeListItem(void*, int)
{
}

int NullPiGui::numListItems(void*)
{
  return 0;
}

int NullPiGui::selectedListItem(void*, int)
{
  return 0;
}

void NullPiGui::selectListItem(void*, int, bool)
{
}

void NullPiGui::killListSelection(void*)
{
}

std::string NullPiGui::getListItemText(void*, int)
{
  return {};
}

void NullPiGui::setListItemText(void*, int, std::string const&)
{
}

void* NullPiGui::getListItemData(void*, int)
{
  return nullptr;
}

void NullPiGui::setListItemData(void*, int, void*)
{
}

void NullPiGui::appendListHeader(void*, std::string const&, int)
{
}

void NullPiGui::removeListHeader(void*, int)
{
}

// Option menus
void* NullPiGui::addOptionMenu(PluginClientData*, void*, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

int NullPiGui::appendOptionMenuItem(void*, std::string const&)
{
  return 0;
}

int NullPiGui::getOptionMenuNumItems(void*)
{
  return 0;
}

std::string NullPiGui::getOptionMenuItemText(void*, int)
{
  return {};
}

int NullPiGui::setOptionMenuItemText(void*, int, std::string const&)
{
  return 0;
}

int NullPiGui::removeOptionMenuItem(void*, int)
{
  return 0;
}

// Pop-up menus
void* NullPiGui::addPopup(PluginClientData*)
{
  return nullptr;
}

void NullPiGui::popupExecute(void*)
{
}

void NullPiGui::popupExecute(void*, int, int)
{
}

// Sliders and spinners
void* NullPiGui::addSlider(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void NullPiGui::setSliderRange(void*, int, int)
{
}

void* NullPiGui::addSpinner(PluginClientData*, void*, int, FunctorTwoParams__*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

void NullPiGui::setSpinnerRange(void*, int, int)
{
}

// Widget values
void NullPiGui::setPiObjectValue(void*, std::string const&)
{
}

void NullPiGui::setPiObjectValue(void*, double)
{
}

void NullPiGui::setPiObjectValue(void*, int)
{
}

std::string NullPiGui::piObjectValueText(void*)
{
  return {};
}

int NullPiGui::piObjectValueInt(void*)
{
  return 0;
}

double NullPiGui::piObjectValueDouble(void*)
{
  return 0.0;
}

// Registry values
std::string NullPiGui::getRegistryValue(PluginClientData*, std::string const&)
{
  return {};
}

void NullPiGui::setRegistryValue(PluginClientData*, std::string const&, std::string const&)
{
}

// Mouse and coordinates
void NullPiGui::grabMouse(PluginClientData*)
{
}

void NullPiGui::ungrabMouse(PluginClientData*)
{
}

void NullPiGui::translateCoordsFromMainWindow(int*, int*, int, int)
{
}

// Progress dialogs
void* NullPiGui::createProgressDialog(PluginClientData*, void*, std::string const&, std::string const&, bool, int)
{
  return nullptr;
}

void NullPiGui::progressShow(void*)
{
}

void NullPiGui::progressHide(void*)
{
}

void NullPiGui::progressRunWhileEvents(void*)
{
}

bool NullPiGui::progressIsCanceled(void*)
{
  return false;
}

int NullPiGui::progressMaximum(void*)
{
  return 0;
}

int NullPiGui::progressValue(void*)
{
  return 0;
}

void NullPiGui::progressSetMaximum(void*, int)
{
}

void NullPiGui::progressSetValue(void*, int)
{
}

void NullPiGui::progressSetLabelText(void*, std::string const&)
{
}

// Text fields
void NullPiGui::setPlaceholderText(void*, std::string const&)
{
}

// Tab widgets
void* NullPiGui::addTabWidget(void*, PI_VISUAL_OPTIONS const*)
{
  return nullptr;
}

int NullPiGui::tabWidgetNumTabs(void*)
{
  return 0;
}

int NullPiGui::tabWidgetCurrent(void*)
{
  return -1;
}

void NullPiGui::tabWidgetSetCurrent(void*, int)
{
}

void NullPiGui::tabWidgetSetIcon(void*, int, void*)
{
}

std::string NullPiGui::tabWidgetGetText(void*, int)
{
  return {};
}

void NullPiGui::tabWidgetSetText(void*, int, std::string const&)
{
}

void* NullPiGui::tabWidgetAddTab(void*, std::string const&, PIGUI::PIVerticalFrameFactory const&)
{
  return nullptr;
}

void* NullPiGui::tabWidgetInsertTab(void*, int, std::string const&, PIGUI::PIVerticalFrameFactory const&)
{
  return nullptr;
}

void NullPiGui::tabWidgetRemoveTab(void*, int)
{
}

// Window sizes and style sheets
void NullPiGui::setWindowMinimumSize(void*, int, int)
{
}

void NullPiGui::getWindowMinimumSize(void*, int&, int&)
{
}

void NullPiGui::setWindowMaximumSize(void*, int, int)
{
}

void NullPiGui::getWindowMaximumSize(void*, int&, int&)
{
}

void NullPiGui::setStyleSheet(void*, std::string const&)
{
}

std::string NullPiGui::getStyleSheet(void*)
{
  return {};
}

// Cursor override
void NullPiGui::beginCursorOverride(void*, ZADezuri::PICursorShape_t)
{
}

void NullPiGui::endCursorOverride(void*)
{
}

// List selection mode
void NullPiGui::setListSelectionMode(void*, PIGUI::PIList::SelectionMode)
{
}

PIGUI::PIList::SelectionMode NullPiGui::getListSelectionMode(void*)
{
  return {};
}
// END GENERATED PiGuiApi null definitions

}
