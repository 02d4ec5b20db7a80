#include "pluginserver/dispatch/test/RecordingPiGui.h"
#include "pluginserver/dispatch/test/Describe.h"

namespace PIServerTest
{

// BEGIN GENERATED PiGuiApi recording definitions
// Plug-in stop and object bookkeeping
void RecordingPiGui::notifyPluginStop(const PluginClientData* a1)
{
  log_.record<void>("notifyPluginStop", {describe(a1)});
}

void RecordingPiGui::removeQObject(void* a1)
{
  log_.record<void>("removeQObject", {describe(a1)});
}

int RecordingPiGui::executeOpaque(void* a1, void* a2) const
{
  return log_.record<int>("executeOpaque", {describe(a1), describe(a2)});
}

void RecordingPiGui::mapObjectToClass(void* a1, PIObject* a2)
{
  log_.record<void>("mapObjectToClass", {describe(a1), describe(a2)});
}

void RecordingPiGui::changeObjectFunction(PluginClientData* a1, void* a2, FunctorTwoParams__* a3)
{
  log_.record<void>("changeObjectFunction", {describe(a1), describe(a2), describe(a3)});
}

// Menus, tool bars and icons
void* RecordingPiGui::getOpaqueToolBar(PluginClientData* a1)
{
  return log_.record<void*>("getOpaqueToolBar", {describe(a1)});
}

void* RecordingPiGui::getOpaqueMenuPane(PluginClientData* a1)
{
  return log_.record<void*>("getOpaqueMenuPane", {describe(a1)});
}

void* RecordingPiGui::addMenu(PluginClientData* a1, void* a2, std::string const& a3)
{
  return log_.record<void*>("addMenu", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::addMenuSeparator(PluginClientData* a1, void* a2)
{
  return log_.record<void*>("addMenuSeparator", {describe(a1), describe(a2)});
}

void* RecordingPiGui::addMenuItem(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4)
{
  return log_.record<void*>("addMenuItem", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingPiGui::setMenuIcon(void* a1, void* a2)
{
  log_.record<void>("setMenuIcon", {describe(a1), describe(a2)});
}

void* RecordingPiGui::addToolbarButton(PluginClientData* a1, std::string const& a2, void* a3, FunctorTwoParams__* a4)
{
  return log_.record<void*>("addToolbarButton", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void* RecordingPiGui::createIcon(PluginClientData* a1, std::string const& a2)
{
  return log_.record<void*>("createIcon", {describe(a1), describe(a2)});
}

void* RecordingPiGui::createIconByGIFArray(PluginClientData* a1, unsigned char const* a2)
{
  return log_.record<void*>("createIconByGIFArray", {describe(a1), describe(a2)});
}

void* RecordingPiGui::createIconByBMPArray(PluginClientData* a1, unsigned char const* a2)
{
  return log_.record<void*>("createIconByBMPArray", {describe(a1), describe(a2)});
}

void* RecordingPiGui::createIconByPNGArray(PluginClientData* a1, unsigned char const* a2)
{
  return log_.record<void*>("createIconByPNGArray", {describe(a1), describe(a2)});
}

// Any widget
void RecordingPiGui::deletePiObject(PluginClientData* a1, void* a2)
{
  log_.record<void>("deletePiObject", {describe(a1), describe(a2)});
}

void RecordingPiGui::enablePiObject(void* a1, bool a2)
{
  log_.record<void>("enablePiObject", {describe(a1), describe(a2)});
}

void RecordingPiGui::checkPiObject(void* a1, bool a2)
{
  log_.record<void>("checkPiObject", {describe(a1), describe(a2)});
}

void RecordingPiGui::hidePiObject(void* a1, bool a2)
{
  log_.record<void>("hidePiObject", {describe(a1), describe(a2)});
}

bool RecordingPiGui::hasFocus(void* a1)
{
  return log_.record<bool>("hasFocus", {describe(a1)});
}

void RecordingPiGui::setFocus(void* a1)
{
  log_.record<void>("setFocus", {describe(a1)});
}

bool RecordingPiGui::isShown(void* a1)
{
  return log_.record<bool>("isShown", {describe(a1)});
}

// Layouts and containers
void* RecordingPiGui::addVerticalLayout(PluginClientData* a1, void* a2, PI_VISUAL_OPTIONS const* a3)
{
  return log_.record<void*>("addVerticalLayout", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::addHorizontalLayout(PluginClientData* a1, void* a2, PI_VISUAL_OPTIONS const* a3)
{
  return log_.record<void*>("addHorizontalLayout", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::addGroupBox(void* a1, std::string const& a2, PI_VISUAL_OPTIONS const* a3)
{
  return log_.record<void*>("addGroupBox", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::addVerticalMatrix(PluginClientData* a1, void* a2, int a3, PI_VISUAL_OPTIONS const* a4)
{
  return log_.record<void*>("addVerticalMatrix", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void* RecordingPiGui::addHorizontalMatrix(PluginClientData* a1, void* a2, int a3, PI_VISUAL_OPTIONS const* a4)
{
  return log_.record<void*>("addHorizontalMatrix", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void* RecordingPiGui::addSwitcherLayout(PluginClientData* a1, void* a2, PI_VISUAL_OPTIONS const* a3)
{
  return log_.record<void*>("addSwitcherLayout", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiGui::setSwitcherCurrent(void* a1, int a2)
{
  return log_.record<int>("setSwitcherCurrent", {describe(a1), describe(a2)});
}

// Dialogs
void* RecordingPiGui::createDialog(PluginClientData* a1, std::string const& a2, void* a3, PI_VISUAL_OPTIONS const* a4)
{
  return log_.record<void*>("createDialog", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

bool RecordingPiGui::canDialogBeDockable(void* a1)
{
  return log_.record<bool>("canDialogBeDockable", {describe(a1)});
}

bool RecordingPiGui::isDialogDockable(void* a1)
{
  return log_.record<bool>("isDialogDockable", {describe(a1)});
}

void RecordingPiGui::setDialogDockable(void* a1, bool a2)
{
  log_.record<void>("setDialogDockable", {describe(a1), describe(a2)});
}

void RecordingPiGui::setDialogCanBeDockable(void* a1, bool a2)
{
  log_.record<void>("setDialogCanBeDockable", {describe(a1), describe(a2)});
}

void RecordingPiGui::showDialog(void* a1)
{
  log_.record<void>("showDialog", {describe(a1)});
}

void RecordingPiGui::setDialogIcon(void* a1, void* a2)
{
  log_.record<void>("setDialogIcon", {describe(a1), describe(a2)});
}

void RecordingPiGui::setButtonIcon(void* a1, void* a2)
{
  log_.record<void>("setButtonIcon", {describe(a1), describe(a2)});
}

void RecordingPiGui::registerCloseObserver(PluginClientData* a1, void* a2, PIGUI::PIDialogBox::CloseObserver* a3,
                                           PIGUI::PIDialogBox* a4)
{
  log_.record<void>("registerCloseObserver", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingPiGui::unregisterCloseObserver(void* a1, PIGUI::PIDialogBox::CloseObserver* a2)
{
  log_.record<void>("unregisterCloseObserver", {describe(a1), describe(a2)});
}

// Labels, buttons, text fields and colour wells
void* RecordingPiGui::addLabel(void* a1, std::string const& a2, PI_VISUAL_OPTIONS const* a3)
{
  return log_.record<void*>("addLabel", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::setLabelIcon(void* a1, void* a2)
{
  log_.record<void>("setLabelIcon", {describe(a1), describe(a2)});
}

void* RecordingPiGui::addButton(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                                PI_VISUAL_OPTIONS const* a5)
{
  return log_.record<void*>("addButton", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

void* RecordingPiGui::addRadio(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                               PI_VISUAL_OPTIONS const* a5)
{
  return log_.record<void*>("addRadio", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

void* RecordingPiGui::addCheck(PluginClientData* a1, void* a2, std::string const& a3, FunctorTwoParams__* a4,
                               PI_VISUAL_OPTIONS const* a5)
{
  return log_.record<void*>("addCheck", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

void* RecordingPiGui::addTextField(PluginClientData* a1, void* a2, int a3, FunctorTwoParams__* a4,
                                   PI_VISUAL_OPTIONS const* a5)
{
  return log_.record<void*>("addTextField", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

void* RecordingPiGui::addColorWell(PluginClientData* a1, void* a2, unsigned int a3, FunctorTwoParams__* a4,
                                   PI_VISUAL_OPTIONS const* a5)
{
  return log_.record<void*>("addColorWell", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

// Lists
void* RecordingPiGui::addList(void* a1, std::string const& a2, int a3, PI_VISUAL_OPTIONS const* a4)
{
  return log_.record<void*>("addList", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiGui::appendListItem(void* a1, std::string const& a2, void* a3)
{
  return log_.record<int>("appendListItem", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::removeListItem(void* a1, int a2)
{
  log_.record<void>("removeListItem", {describe(a1), describe(a2)});
}

int RecordingPiGui::numListItems(void* a1)
{
  return log_.record<int>("numListItems", {describe(a1)});
}

int RecordingPiGui::selectedListItem(void* a1, int a2)
{
  return log_.record<int>("selectedListItem", {describe(a1), describe(a2)});
}

void RecordingPiGui::selectListItem(void* a1, int a2, bool a3)
{
  log_.record<void>("selectListItem", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::killListSelection(void* a1)
{
  log_.record<void>("killListSelection", {describe(a1)});
}

std::string RecordingPiGui::getListItemText(void* a1, int a2)
{
  return log_.record<std::string>("getListItemText", {describe(a1), describe(a2)});
}

void RecordingPiGui::setListItemText(void* a1, int a2, std::string const& a3)
{
  log_.record<void>("setListItemText", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::getListItemData(void* a1, int a2)
{
  return log_.record<void*>("getListItemData", {describe(a1), describe(a2)});
}

void RecordingPiGui::setListItemData(void* a1, int a2, void* a3)
{
  log_.record<void>("setListItemData", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::appendListHeader(void* a1, std::string const& a2, int a3)
{
  log_.record<void>("appendListHeader", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::removeListHeader(void* a1, int a2)
{
  log_.record<void>("removeListHeader", {describe(a1), describe(a2)});
}

// Option menus
void* RecordingPiGui::addOptionMenu(PluginClientData* a1, void* a2, FunctorTwoParams__* a3, PI_VISUAL_OPTIONS const* a4)
{
  return log_.record<void*>("addOptionMenu", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

int RecordingPiGui::appendOptionMenuItem(void* a1, std::string const& a2)
{
  return log_.record<int>("appendOptionMenuItem", {describe(a1), describe(a2)});
}

int RecordingPiGui::getOptionMenuNumItems(void* a1)
{
  return log_.record<int>("getOptionMenuNumItems", {describe(a1)});
}

std::string RecordingPiGui::getOptionMenuItemText(void* a1, int a2)
{
  return log_.record<std::string>("getOptionMenuItemText", {describe(a1), describe(a2)});
}

int RecordingPiGui::setOptionMenuItemText(void* a1, int a2, std::string const& a3)
{
  return log_.record<int>("setOptionMenuItemText", {describe(a1), describe(a2), describe(a3)});
}

int RecordingPiGui::removeOptionMenuItem(void* a1, int a2)
{
  return log_.record<int>("removeOptionMenuItem", {describe(a1), describe(a2)});
}

// Pop-up menus
void* RecordingPiGui::addPopup(PluginClientData* a1)
{
  return log_.record<void*>("addPopup", {describe(a1)});
}

void RecordingPiGui::popupExecute(void* a1)
{
  log_.record<void>("popupExecute", {describe(a1)});
}

void RecordingPiGui::popupExecute(void* a1, int a2, int a3)
{
  log_.record<void>("popupExecute", {describe(a1), describe(a2), describe(a3)});
}

// Sliders and spinners
void* RecordingPiGui::addSlider(PluginClientData* a1, void* a2, int a3, FunctorTwoParams__* a4,
                                PI_VISUAL_OPTIONS const* a5)
{
  return log_.record<void*>("addSlider", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

void RecordingPiGui::setSliderRange(void* a1, int a2, int a3)
{
  log_.record<void>("setSliderRange", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::addSpinner(PluginClientData* a1, void* a2, int a3, FunctorTwoParams__* a4,
                                 PI_VISUAL_OPTIONS const* a5)
{
  return log_.record<void*>("addSpinner", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5)});
}

void RecordingPiGui::setSpinnerRange(void* a1, int a2, int a3)
{
  log_.record<void>("setSpinnerRange", {describe(a1), describe(a2), describe(a3)});
}

// Widget values
void RecordingPiGui::setPiObjectValue(void* a1, std::string const& a2)
{
  log_.record<void>("setPiObjectValue", {describe(a1), describe(a2)});
}

void RecordingPiGui::setPiObjectValue(void* a1, double a2)
{
  log_.record<void>("setPiObjectValue", {describe(a1), describe(a2)});
}

void RecordingPiGui::setPiObjectValue(void* a1, int a2)
{
  log_.record<void>("setPiObjectValue", {describe(a1), describe(a2)});
}

std::string RecordingPiGui::piObjectValueText(void* a1)
{
  return log_.record<std::string>("piObjectValueText", {describe(a1)});
}

int RecordingPiGui::piObjectValueInt(void* a1)
{
  return log_.record<int>("piObjectValueInt", {describe(a1)});
}

double RecordingPiGui::piObjectValueDouble(void* a1)
{
  return log_.record<double>("piObjectValueDouble", {describe(a1)});
}

// Registry values
std::string RecordingPiGui::getRegistryValue(PluginClientData* a1, std::string const& a2)
{
  return log_.record<std::string>("getRegistryValue", {describe(a1), describe(a2)});
}

void RecordingPiGui::setRegistryValue(PluginClientData* a1, std::string const& a2, std::string const& a3)
{
  log_.record<void>("setRegistryValue", {describe(a1), describe(a2), describe(a3)});
}

// Mouse and coordinates
void RecordingPiGui::grabMouse(PluginClientData* a1)
{
  log_.record<void>("grabMouse", {describe(a1)});
}

void RecordingPiGui::ungrabMouse(PluginClientData* a1)
{
  log_.record<void>("ungrabMouse", {describe(a1)});
}

void RecordingPiGui::translateCoordsFromMainWindow(int* a1, int* a2, int a3, int a4)
{
  log_.record<void>("translateCoordsFromMainWindow", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

// Progress dialogs
void* RecordingPiGui::createProgressDialog(PluginClientData* a1, void* a2, std::string const& a3, std::string const& a4,
                                           bool a5, int a6)
{
  return log_.record<void*>("createProgressDialog", {describe(a1), describe(a2), describe(a3), describe(a4), describe(a5), describe(a6)});
}

void RecordingPiGui::progressShow(void* a1)
{
  log_.record<void>("progressShow", {describe(a1)});
}

void RecordingPiGui::progressHide(void* a1)
{
  log_.record<void>("progressHide", {describe(a1)});
}

void RecordingPiGui::progressRunWhileEvents(void* a1)
{
  log_.record<void>("progressRunWhileEvents", {describe(a1)});
}

bool RecordingPiGui::progressIsCanceled(void* a1)
{
  return log_.record<bool>("progressIsCanceled", {describe(a1)});
}

int RecordingPiGui::progressMaximum(void* a1)
{
  return log_.record<int>("progressMaximum", {describe(a1)});
}

int RecordingPiGui::progressValue(void* a1)
{
  return log_.record<int>("progressValue", {describe(a1)});
}

void RecordingPiGui::progressSetMaximum(void* a1, int a2)
{
  log_.record<void>("progressSetMaximum", {describe(a1), describe(a2)});
}

void RecordingPiGui::progressSetValue(void* a1, int a2)
{
  log_.record<void>("progressSetValue", {describe(a1), describe(a2)});
}

void RecordingPiGui::progressSetLabelText(void* a1, std::string const& a2)
{
  log_.record<void>("progressSetLabelText", {describe(a1), describe(a2)});
}

// Text fields
void RecordingPiGui::setPlaceholderText(void* a1, std::string const& a2)
{
  log_.record<void>("setPlaceholderText", {describe(a1), describe(a2)});
}

// Tab widgets
void* RecordingPiGui::addTabWidget(void* a1, PI_VISUAL_OPTIONS const* a2)
{
  return log_.record<void*>("addTabWidget", {describe(a1), describe(a2)});
}

int RecordingPiGui::tabWidgetNumTabs(void* a1)
{
  return log_.record<int>("tabWidgetNumTabs", {describe(a1)});
}

int RecordingPiGui::tabWidgetCurrent(void* a1)
{
  return log_.record<int>("tabWidgetCurrent", {describe(a1)});
}

void RecordingPiGui::tabWidgetSetCurrent(void* a1, int a2)
{
  log_.record<void>("tabWidgetSetCurrent", {describe(a1), describe(a2)});
}

void RecordingPiGui::tabWidgetSetIcon(void* a1, int a2, void* a3)
{
  log_.record<void>("tabWidgetSetIcon", {describe(a1), describe(a2), describe(a3)});
}

std::string RecordingPiGui::tabWidgetGetText(void* a1, int a2)
{
  return log_.record<std::string>("tabWidgetGetText", {describe(a1), describe(a2)});
}

void RecordingPiGui::tabWidgetSetText(void* a1, int a2, std::string const& a3)
{
  log_.record<void>("tabWidgetSetText", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::tabWidgetAddTab(void* a1, std::string const& a2, PIGUI::PIVerticalFrameFactory const& a3)
{
  return log_.record<void*>("tabWidgetAddTab", {describe(a1), describe(a2), describe(a3)});
}

void* RecordingPiGui::tabWidgetInsertTab(void* a1, int a2, std::string const& a3,
                                         PIGUI::PIVerticalFrameFactory const& a4)
{
  return log_.record<void*>("tabWidgetInsertTab", {describe(a1), describe(a2), describe(a3), describe(a4)});
}

void RecordingPiGui::tabWidgetRemoveTab(void* a1, int a2)
{
  log_.record<void>("tabWidgetRemoveTab", {describe(a1), describe(a2)});
}

// Window sizes and style sheets
void RecordingPiGui::setWindowMinimumSize(void* a1, int a2, int a3)
{
  log_.record<void>("setWindowMinimumSize", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::getWindowMinimumSize(void* a1, int& a2, int& a3)
{
  log_.record<void>("getWindowMinimumSize", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::setWindowMaximumSize(void* a1, int a2, int a3)
{
  log_.record<void>("setWindowMaximumSize", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::getWindowMaximumSize(void* a1, int& a2, int& a3)
{
  log_.record<void>("getWindowMaximumSize", {describe(a1), describe(a2), describe(a3)});
}

void RecordingPiGui::setStyleSheet(void* a1, std::string const& a2)
{
  log_.record<void>("setStyleSheet", {describe(a1), describe(a2)});
}

std::string RecordingPiGui::getStyleSheet(void* a1)
{
  return log_.record<std::string>("getStyleSheet", {describe(a1)});
}

// Cursor override
void RecordingPiGui::beginCursorOverride(void* a1, ZADezuri::PICursorShape_t a2)
{
  log_.record<void>("beginCursorOverride", {describe(a1), describe(a2)});
}

void RecordingPiGui::endCursorOverride(void* a1)
{
  log_.record<void>("endCursorOverride", {describe(a1)});
}

// List selection mode
void RecordingPiGui::setListSelectionMode(void* a1, PIGUI::PIList::SelectionMode a2)
{
  log_.record<void>("setListSelectionMode", {describe(a1), describe(a2)});
}

PIGUI::PIList::SelectionMode RecordingPiGui::getListSelectionMode(void* a1)
{
  return log_.record<PIGUI::PIList::SelectionMode>("getListSelectionMode", {describe(a1)});
}
// END GENERATED PiGuiApi recording definitions

}
