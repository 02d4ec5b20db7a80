// The handlers of the widget calls. Handles are not checked here: a null or
// stale handle goes on to the widget implementation.

#include "pluginserver/dispatch/Demarshall.h"

#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

void* Demarshall::mapClassInstance(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_POINTER>(record, "mapClassInstance");
  api_->mapObjectToClass(r.pointer, static_cast<PIObject*>(r.pointer2));
  return nullptr;
}

void* Demarshall::addMenu(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_STRING>(record, "addMenu");
  return api_->addMenu(caller, r.pointer, r.text);
}

void* Demarshall::addMenuSeparator(PluginClientData* caller, void* record)
{
  return api_->addMenuSeparator(caller, record);
}

void* Demarshall::addMenuItem(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_FUNCTION>(record, "addMenuItem");
  return api_->addMenuItem(caller, r.pointer, r.text, r.function);
}

void* Demarshall::addToolButton(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_FUNCTION>(record, "addToolButton");
  return api_->addToolbarButton(caller, r.text, r.pointer, r.function);
}

void* Demarshall::createIcon(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "createIcon");
  switch (r.intValue)
  {
  case 0:
    return api_->createIcon(caller, at_<std::string>(r.pointer, "createIcon"));
  case 1:
    return api_->createIconByGIFArray(caller, static_cast<const unsigned char*>(r.pointer));
  default:
    throw InvalidParameters("createIcon");
  }
}

void* Demarshall::addVerticalFrame(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_OPTS>(record, "addVerticalFrame");
  return api_->addVerticalLayout(caller, r.pointer, r.options);
}

void* Demarshall::addHorizontalFrame(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_OPTS>(record, "addHorizontalFrame");
  return api_->addHorizontalLayout(caller, r.pointer, r.options);
}

void* Demarshall::addGroupBox(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_STRING>(record, "addGroupBox");
  return api_->addGroupBox(r.pointer, r.text, r.options);
}

void* Demarshall::addVerticalMatrix(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "addVerticalMatrix");
  return api_->addVerticalMatrix(caller, r.pointer, r.intValue, r.options);
}

void* Demarshall::addHorizontalMatrix(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "addHorizontalMatrix");
  return api_->addHorizontalMatrix(caller, r.pointer, r.intValue, r.options);
}

void* Demarshall::addSwitcher(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_OPTS>(record, "addSwitcher");
  return api_->addSwitcherLayout(caller, r.pointer, r.options);
}

void* Demarshall::addDialog(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_STRING>(record, "addDialog");
  return api_->createDialog(caller, r.text, r.pointer, r.options);
}

void* Demarshall::showDialog(PluginClientData*, void* record)
{
  api_->showDialog(record);
  return nullptr;
}

void* Demarshall::addButton(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_FUNCTION>(record, "addButton");
  return api_->addButton(caller, r.pointer, r.text, r.function, r.options);
}

void* Demarshall::addTextField(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_FUNCTION>(record, "addTextField");
  return api_->addTextField(caller, r.pointer, r.intValue, r.function, r.options);
}

void* Demarshall::addLabel(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_STRING>(record, "addLabel");
  return api_->addLabel(r.pointer, r.text, r.options);
}

void* Demarshall::addRadioButton(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_FUNCTION>(record, "addRadioButton");
  return api_->addRadio(caller, r.pointer, r.text, r.function, r.options);
}

void* Demarshall::addCheckButton(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_FUNCTION>(record, "addCheckButton");
  return api_->addCheck(caller, r.pointer, r.text, r.function, r.options);
}

void* Demarshall::addColorwell(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_FUNCTION>(record, "addColorwell");
  return api_->addColorWell(caller, r.pointer, uint32_t(r.intValue), r.function, r.options);
}

void* Demarshall::addOptionMenu(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_FUNCTION>(record, "addOptionMenu");
  return api_->addOptionMenu(caller, r.pointer, r.function, r.options);
}

void* Demarshall::addSpinner(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_FUNCTION>(record, "addSpinner");
  return api_->addSpinner(caller, r.pointer, r.intValue, r.function, r.options);
}

void* Demarshall::addList(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_STRING>(record, "addList");
  return api_->addList(r.pointer, r.text, r.intValue, r.options);
}

void* Demarshall::listAppendItem(PluginClientData*, void* record)
{
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  if (!validCatchAll_(r, 1, 0, 2, 1))
    throw InvalidParameters("listAppendItem");
  r->ints[0] = api_->appendListItem(r->pointers[0], r->strings[0], r->pointers[1]);
  return nullptr;
}

void* Demarshall::listRemoveItem(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "listRemoveItem");
  api_->removeListItem(r.pointer, r.intValue);
  return nullptr;
}

void* Demarshall::listNumItems(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "listNumItems");
  r.intValue = api_->numListItems(r.pointer);
  return nullptr;
}

void* Demarshall::listGetSelected(PluginClientData*, void* record)
{
  // The stub takes a null result for failure, so success answers the filled field.
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "listGetSelected");
  r.intValue = api_->selectedListItem(r.pointer, r.intValue);
  return &r.intValue;
}

void* Demarshall::listSetSelected(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_BOOL>(record, "listSetSelected");
  api_->selectListItem(r.pointer, r.intValue, r.boolValue);
  return nullptr;
}

void* Demarshall::listDeselectAll(PluginClientData*, void* record)
{
  api_->killListSelection(record);
  return nullptr;
}

void* Demarshall::listGetItemText(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_STRING>(record, "listGetItemText");
  r.text = api_->getListItemText(r.pointer, r.intValue);
  return &r.text;
}

void* Demarshall::listSetItemText(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_STRING>(record, "listSetItemText");
  api_->setListItemText(r.pointer, r.intValue, r.text);
  return nullptr;
}

void* Demarshall::listGetItemData(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "listGetItemData");
  return api_->getListItemData(r.pointer, r.intValue);
}

void* Demarshall::listSetItemData(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_POINTER_AND_INT>(record, "listSetItemData");
  api_->setListItemData(r.pointer, r.intValue, r.pointer2);
  return nullptr;
}

void* Demarshall::listAppendHeader(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_STRING>(record, "listAppendHeader");
  api_->appendListHeader(r.pointer, r.text, r.intValue);
  return nullptr;
}

void* Demarshall::listRemoveHeader(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "listRemoveHeader");
  api_->removeListHeader(r.pointer, r.intValue);
  return nullptr;
}

void* Demarshall::addOption(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_STRING>(record, "addOption");
  r.intValue = api_->appendOptionMenuItem(r.pointer, r.text);
  return nullptr;
}

void* Demarshall::spinnerSetLimit(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_POINTER_AND_INT>(record, "spinnerSetLimit");
  api_->setSpinnerRange(r.pointer, at_<int32_t>(r.pointer2, "spinnerSetLimit"), r.intValue);
  return nullptr;
}

void* Demarshall::switcherSetCurrent(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_POINTER_AND_INT>(record, "switcherSetCurrent");
  r.intValue = api_->setSwitcherCurrent(r.pointer, at_<int32_t>(r.pointer2, "switcherSetCurrent"));
  return nullptr;
}

void* Demarshall::deleteObject(PluginClientData* caller, void* record)
{
  api_->deletePiObject(caller, record);
  return nullptr;
}

void* Demarshall::hideObject(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_BOOL>(record, "hideObject");
  api_->hidePiObject(r.pointer, r.boolValue);
  return nullptr;
}

void* Demarshall::enableObject(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_BOOL>(record, "enableObject");
  api_->enablePiObject(r.pointer, r.boolValue);
  return nullptr;
}

void* Demarshall::checkObject(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_BOOL>(record, "checkObject");
  api_->checkPiObject(r.pointer, r.boolValue);
  return nullptr;
}

void* Demarshall::setObjectFunction(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_FUNCTION>(record, "setObjectFunction");
  api_->changeObjectFunction(caller, r.pointer, r.function);
  return nullptr;
}

void* Demarshall::objectHasFocus(PluginClientData*, void* record)
{
  return api_->hasFocus(record) ? reinterpret_cast<void*>(1) : nullptr;
}

void* Demarshall::objectShown(PluginClientData*, void* record)
{
  return api_->isShown(record) ? reinterpret_cast<void*>(1) : nullptr;
}

void* Demarshall::objectGetInt(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "objectGetInt");
  r.intValue = api_->piObjectValueInt(r.pointer);
  return nullptr;
}

void* Demarshall::objectGetDouble(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_DOUBLE>(record, "objectGetDouble");
  r.doubleValue = api_->piObjectValueDouble(r.pointer);
  return nullptr;
}

void* Demarshall::objectGetString(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_STRING>(record, "objectGetString");
  r.text = api_->piObjectValueText(r.pointer);
  return nullptr;
}

void* Demarshall::objectSetInt(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_INT>(record, "objectSetInt");
  api_->setPiObjectValue(r.pointer, int(r.intValue));
  return nullptr;
}

void* Demarshall::objectSetDouble(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_DOUBLE>(record, "objectSetDouble");
  api_->setPiObjectValue(r.pointer, r.doubleValue);
  return nullptr;
}

void* Demarshall::objectSetString(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_STRING>(record, "objectSetString");
  api_->setPiObjectValue(r.pointer, r.text);
  return nullptr;
}

void* Demarshall::mouseFunction(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "mouseFunction");
  switch (selector_(r))
  {
  case 0:
    api_->grabMouse(caller);
    break;
  case 1:
    api_->ungrabMouse(caller);
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "mouseFunction.beginCursorOverride");
    api_->beginCursorOverride(r.pointers[0], ZADezuri::PICursorShape_t(r.ints[1]));
    break;
  case 3:
    require_(r, 1, 0, 1, 0, "mouseFunction.endCursorOverride");
    api_->endCursorOverride(r.pointers[0]);
    break;
  default:
    throw InvalidParameters("mouseFunction");
  }
  return nullptr;
}

void* Demarshall::objectSetFocus(PluginClientData*, void* record)
{
  api_->setFocus(record);
  return nullptr;
}

void* Demarshall::translateWinCoords(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "translateWinCoords");
  if (selector_(r) != 0)
    throw InvalidParameters("translateWinCoords");
  require_(r, 3, 0, 2, 0, "translateWinCoords.translateCoordsFromMainWindow");
  api_->translateCoordsFromMainWindow(static_cast<int*>(r.pointers[0]), static_cast<int*>(r.pointers[1]), r.ints[1],
                                      r.ints[2]);
  return nullptr;
}

void* Demarshall::setObjectIcon(PluginClientData* caller, void* record)
{
  const char* name = "setObjectIcon";
  auto& r = catchAll_(record, name);
  switch (selector_(r))
  {
  case 0:
    require_(r, 1, 0, 2, 0, name);
    api_->setMenuIcon(r.pointers[0], r.pointers[1]);
    return nullptr;
  case 1:
    require_(r, 1, 0, 2, 0, name);
    api_->setLabelIcon(r.pointers[0], r.pointers[1]);
    return nullptr;
  case 2:
    require_(r, 2, 0, 0, 1, name);
    return api_->createIcon(caller, r.strings[0]);
  case 3:
    require_(r, 2, 0, 1, 0, name);
    return api_->createIconByGIFArray(caller, static_cast<const unsigned char*>(r.pointers[0]));
  case 4:
    require_(r, 2, 0, 1, 0, name);
    return api_->createIconByBMPArray(caller, static_cast<const unsigned char*>(r.pointers[0]));
  case 5:
    require_(r, 2, 0, 1, 0, name);
    return api_->createIconByPNGArray(caller, static_cast<const unsigned char*>(r.pointers[0]));
  case 6:
    require_(r, 1, 0, 2, 0, name);
    api_->setDialogIcon(r.pointers[0], r.pointers[1]);
    return nullptr;
  case 7:
    require_(r, 1, 0, 2, 0, name);
    api_->setButtonIcon(r.pointers[0], r.pointers[1]);
    return nullptr;
  default:
    throw InvalidParameters(name);
  }
}

void* Demarshall::optionMenuAccessors(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "optionMenuAccessors");
  require_(r, 1, 0, 1, 0, "optionMenuAccessors");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 1, 0, "PIOptionMenu.getNumOptions");
    r.ints[1] = api_->getOptionMenuNumItems(r.pointers[0]);
    break;
  case 1:
    require_(r, 2, 0, 1, 1, "PIOptionMenu.getOptionText");
    r.strings[0] = api_->getOptionMenuItemText(r.pointers[0], r.ints[1]);
    break;
  case 2:
    require_(r, 3, 0, 1, 1, "PIOptionMenu.setOptionText");
    r.ints[2] = api_->setOptionMenuItemText(r.pointers[0], r.ints[1], r.strings[0]);
    break;
  case 3:
    require_(r, 3, 0, 1, 0, "PIOptionMenu.removeOption");
    r.ints[2] = api_->removeOptionMenuItem(r.pointers[0], r.ints[1]);
    break;
  default:
    throw InvalidParameters("optionMenuAccessors");
  }
  return nullptr;
}

void* Demarshall::handleCloseObserver(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "handleCloseObserver");
  require_(r, 1, 0, 2, 0, "handleCloseObserver");
  switch (selector_(r))
  {
  case 0:
    require_(r, 1, 0, 3, 0, "PIDialogBox.registerCloseObserver");
    api_->registerCloseObserver(caller, r.pointers[0], static_cast<PIGUI::PIDialogBox::CloseObserver*>(r.pointers[1]),
                                static_cast<PIGUI::PIDialogBox*>(r.pointers[2]));
    break;
  case 1:
    api_->unregisterCloseObserver(r.pointers[0], static_cast<PIGUI::PIDialogBox::CloseObserver*>(r.pointers[1]));
    break;
  default:
    break; // an unknown selector does nothing
  }
  return nullptr;
}

void* Demarshall::dialogProperties(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "dialogProperties");
  require_(r, 2, 0, 1, 0, "dialogProperties");
  switch (selector_(r))
  {
  case 0:
    r.ints[1] = api_->canDialogBeDockable(r.pointers[0]) ? 1 : 0;
    break;
  case 1:
    r.ints[1] = api_->isDialogDockable(r.pointers[0]) ? 1 : 0;
    break;
  case 2:
    api_->setDialogDockable(r.pointers[0], r.ints[1] != 0);
    break;
  case 3:
    api_->setDialogCanBeDockable(r.pointers[0], r.ints[1] != 0);
    break;
  default:
    break; // an unknown selector does nothing
  }
  return nullptr;
}

void* Demarshall::progressDialog(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "PIProgressDialog");
  require_(r, 1, 0, 1, 0, "PIProgressDialog");
  switch (selector_(r))
  {
  case 0:
    require_(r, 3, 0, 2, 2, "PIProgressDialog.create");
    r.pointers[1] = api_->createProgressDialog(caller, r.pointers[0], r.strings[0], r.strings[1], r.ints[1] != 0,
                                               r.ints[2]);
    break;
  case 1:
    api_->progressShow(r.pointers[0]);
    break;
  case 2:
    api_->progressHide(r.pointers[0]);
    break;
  case 3:
    api_->progressRunWhileEvents(r.pointers[0]);
    break;
  case 4:
    require_(r, 2, 0, 1, 0, "PIProgressDialog.isCanceled");
    r.ints[1] = api_->progressIsCanceled(r.pointers[0]) ? 1 : 0;
    break;
  case 5:
    require_(r, 2, 0, 1, 0, "PIProgressDialog.maximum");
    r.ints[1] = api_->progressMaximum(r.pointers[0]);
    break;
  case 6:
    require_(r, 2, 0, 1, 0, "PIProgressDialog.value");
    r.ints[1] = api_->progressValue(r.pointers[0]);
    break;
  case 7:
    require_(r, 2, 0, 1, 0, "PIProgressDialog.setMaximum");
    api_->progressSetMaximum(r.pointers[0], r.ints[1]);
    break;
  case 8:
    require_(r, 2, 0, 1, 0, "PIProgressDialog.setValue");
    api_->progressSetValue(r.pointers[0], r.ints[1]);
    break;
  case 9:
    require_(r, 0, 0, 1, 1, "PIProgressDialog.setLabelText");
    api_->progressSetLabelText(r.pointers[0], r.strings[0]);
    break;
  default:
    throw InvalidParameters("PIProgressDialog");
  }
  return nullptr;
}

void* Demarshall::textFieldEx(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "TextFieldEx");
  require_(r, 1, 0, 1, 0, "TextFieldEx");
  if (selector_(r) != 0)
    throw InvalidParameters("TextFieldEx");
  require_(r, 1, 0, 1, 1, "TextFieldEx.setPlaceholderText");
  api_->setPlaceholderText(r.pointers[0], r.strings[0]);
  return nullptr;
}

void* Demarshall::tabWidget(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "TabWidget");
  require_(r, 1, 0, 1, 0, "TabWidget");
  switch (selector_(r))
  {
  case 0:
    require_(r, 1, 0, 3, 0, "TabWidget.create");
    r.pointers[0] = api_->addTabWidget(r.pointers[1], static_cast<const PI_VISUAL_OPTIONS*>(r.pointers[2]));
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "TabWidget.numTabs");
    r.ints[1] = api_->tabWidgetNumTabs(r.pointers[0]);
    break;
  case 2:
    require_(r, 2, 0, 1, 0, "TabWidget.current");
    r.ints[1] = api_->tabWidgetCurrent(r.pointers[0]);
    break;
  case 3:
    require_(r, 2, 0, 1, 0, "TabWidget.setCurrent");
    api_->tabWidgetSetCurrent(r.pointers[0], r.ints[1]);
    break;
  case 4:
    require_(r, 2, 0, 2, 0, "TabWidget.setIcon");
    api_->tabWidgetSetIcon(r.pointers[0], r.ints[1], r.pointers[1]);
    break;
  case 5:
    require_(r, 2, 0, 1, 1, "TabWidget.getText");
    r.strings[0] = api_->tabWidgetGetText(r.pointers[0], r.ints[1]);
    break;
  case 6:
    require_(r, 2, 0, 1, 1, "TabWidget.setText");
    api_->tabWidgetSetText(r.pointers[0], r.ints[1], r.strings[0]);
    break;
  case 7:
    require_(r, 1, 0, 3, 1, "TabWidget.addTab");
    r.pointers[1] = api_->tabWidgetAddTab(r.pointers[0], r.strings[0],
                                          at_<PIGUI::PIVerticalFrameFactory>(r.pointers[2], "TabWidget.addTab"));
    break;
  case 8:
    require_(r, 2, 0, 3, 1, "TabWidget.insertTab");
    r.pointers[1] = api_->tabWidgetInsertTab(r.pointers[0], r.ints[1], r.strings[0],
                                             at_<PIGUI::PIVerticalFrameFactory>(r.pointers[2], "TabWidget.insertTab"));
    break;
  case 9:
    require_(r, 2, 0, 1, 0, "TabWidget.removeTab");
    api_->tabWidgetRemoveTab(r.pointers[0], r.ints[1]);
    break;
  default:
    throw InvalidParameters("Tabs");
  }
  return nullptr;
}

void* Demarshall::piWindowEx(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "PIWindowEx");
  switch (selector_(r))
  {
  case 0:
    require_(r, 3, 0, 1, 0, "PIWindowEx.setMinimumSize");
    api_->setWindowMinimumSize(r.pointers[0], r.ints[1], r.ints[2]);
    break;
  case 1:
    require_(r, 3, 0, 1, 0, "PIWindowEx.getMinimumSize");
    api_->getWindowMinimumSize(r.pointers[0], r.ints[1], r.ints[2]);
    break;
  case 2:
    require_(r, 3, 0, 1, 0, "PIWindowEx.setMaximumSize");
    api_->setWindowMaximumSize(r.pointers[0], r.ints[1], r.ints[2]);
    break;
  case 3:
    require_(r, 3, 0, 1, 0, "PIWindowEx.getMaximumSize");
    api_->getWindowMaximumSize(r.pointers[0], r.ints[1], r.ints[2]);
    break;
  case 4:
    require_(r, 1, 0, 1, 1, "PIWindowEx.setStyleSheet");
    api_->setStyleSheet(r.pointers[0], r.strings[0]);
    break;
  case 5:
    require_(r, 1, 0, 1, 1, "PIWindowEx.getStyleSheet");
    r.strings[0] = api_->getStyleSheet(r.pointers[0]);
    break;
  default:
    throw InvalidParameters("PIWindowEx");
  }
  return nullptr;
}

void* Demarshall::listEx(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "ListEx");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 1, 0, "ListEx.setSelectionMode");
    api_->setListSelectionMode(r.pointers[0], PIGUI::PIList::SelectionMode(r.ints[1]));
    break;
  case 1:
    require_(r, 2, 0, 1, 0, "ListEx.getSelectionMode");
    r.ints[1] = api_->getListSelectionMode(r.pointers[0]);
    break;
  default:
    throw InvalidParameters("ListEx");
  }
  return nullptr;
}

void* Demarshall::addSlider(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_INT_AND_FUNCTION>(record, "addSlider");
  return api_->addSlider(caller, r.pointer, r.intValue, r.function, r.options);
}

void* Demarshall::sliderSetLimit(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_POINTER_AND_INT>(record, "sliderSetLimit");
  api_->setSliderRange(r.pointer, at_<int32_t>(r.pointer2, "sliderSetLimit"), r.intValue);
  return nullptr;
}

void* Demarshall::popupMenu(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "PopupMenu");
  switch (selector_(r))
  {
  case 0:
    require_(r, 1, 0, 1, 0, "PopupMenu.addPopup");
    r.pointers[0] = api_->addPopup(caller);
    break;
  case 1:
    require_(r, 1, 0, 1, 0, "PopupMenu.execute1");
    api_->popupExecute(r.pointers[0]);
    break;
  case 2:
    require_(r, 3, 0, 1, 0, "PopupMenu.execute2");
    api_->popupExecute(r.pointers[0], r.ints[1], r.ints[2]);
    break;
  default:
    throw InvalidParameters("PopupMenu");
  }
  return nullptr;
}

}
