// The toolkit widget handlers of the older handler map: containers,
// controls, menus and tool buttons, lists, and the values of objects.
#include "pluginserver/server/PluginServer.h"

#include <algorithm>
#include "pluginapi/PIDataRecords.h"
#include "pluginserver/fox/FUColorWell.h"
#include "pluginserver/fox/FUListBox.h"
#include "pluginserver/fox/FUToggleButton.h"
#include "pluginserver/fox/WidgetHandlerSupport.h"

using PIServer::command;
using PIServer::foxText;
using PIServer::handlerError;
using PIServer::handlerWarning;
using PIServer::inRange;
using PIServer::objectOf;

namespace
{

/// The record of the type, or null.
template <typename Record>
Record* recordOf(void* record)
{
  // The cast checks nothing. The function code alone decides which record type the plug-in has
  // passed, so each handler must name the type that belongs to its code.
  return static_cast<Record*>(record);
}

/// The widget's size and paddings from the record's visual options, as toolkit constructors take them.
struct Geometry
{
  // Keeps a reference and copies nothing: the record must have its options set and must live as
  // long as this object. The handlers build it after their null tests, because it reads the record
  // at once.
  explicit Geometry(const PI_DATA_BASE_CLASS& record) : o(*record.options) {}
  FX::FXuint flags() const { return static_cast<FX::FXuint>(o.flags); }
  const PI_VISUAL_OPTIONS& o;
};

/// The pane or tool bar the server hands out for the code, asked with the plug-in's toolkit check passed for the call.
FX::FXComposite* pluginBar(PluginServer& server, PluginClientData* plugin, PIServerFunctions_t code)
{
  // setValidFOX returns the earlier state, which is put back after the call, so a plug-in that
  // never registered its version does not stay approved.
  const bool wasValid = plugin ? plugin->setValidFOX(true) : false;
  void* bar = server.handlePluginFunction(plugin, code, nullptr);
  if (plugin)
    plugin->setValidFOX(wasValid);
  // The void pointer is turned back into an FXObject first and then cast down the class tree, so
  // that the compiler can adjust the address where the classes require it.
  return static_cast<FX::FXComposite*>(static_cast<FX::FXObject*>(bar));
}

/// The menu pane a menu or menu item goes into: the parent menu's, or the plug-in menu pane for none.
FX::FXComposite* menuPane(PluginServer& server, PluginClientData* plugin, void* parent)
{
  // A given parent has to be a menu cascade. Its pane can be null, which is why the callers test
  // the result before they add anything.
  if (parent)
    return objectOf<FX::FXMenuCascade>(parent)->getMenu();
  return pluginBar(server, plugin, PI_SERVERFUNC_ENGINE_GETPLUGINMENUPANE);
}

/// The window a hide or enable request goes to: a cascade's pane, else the object.
FX::FXWindow* targetWindow(FX::FXObject* object)
{
  // A cascade is the entry that opens a submenu, so a request about it is passed to the submenu.
  // Anything else is taken to be a window without a check here.
  if (PluginServer::isSubClassOf(object, "FXMenuCascade"))
    return static_cast<FX::FXMenuCascade*>(object)->getMenu();
  return static_cast<FX::FXWindow*>(object);
}

/// Removes the first occurrence of the object from the list.
void forget(std::vector<FX::FXObject*>& objects, FX::FXObject* object)
{
  // Compares addresses and does not touch the objects. An object that is not listed, such as an
  // entry inside a submenu, is simply not found.
  const auto found = std::find(objects.begin(), objects.end(), object);
  if (found != objects.end())
    objects.erase(found);
}

}

// The handlers mapped here follow one pattern: read the record as the type of the function code,
// refuse it if a needed pointer is missing, then create, change or ask a widget. New widgets pass
// through adopt_ or createIfNeeded_, and plug-ins name them in later calls by the pointer they got
// back. Widgets that send events use the shared target_ and objectMessage_, and objectFunctions_
// holds the call-back functions by widget address.
void PluginServer::initWidgetMessageMap_()
{
  // The cast on createIcon picks the member with the handler's signature, which the compiler
  // cannot choose by itself when a name has several overloads.
  static const std::pair<PIServerFunctions_t, FunctionHandler> WIDGET_HANDLERS[] = {
    {PI_SERVERFUNC_ENGINE_REGISTERVERSION, &PluginServer::registerFoxVersion},
    {PI_SERVERFUNC_GUI_SETREGISTRYVALUE, &PluginServer::setRegistryValue},
    {PI_SERVERFUNC_GUI_GETREGISTRYVALUE, &PluginServer::getRegistryValue},
    {PI_SERVERFUNC_MENU_ADDMENU, &PluginServer::addMenu},
    {PI_SERVERFUNC_MENU_ADDSEPARATOR, &PluginServer::addMenuSeparator},
    {PI_SERVERFUNC_MENU_ADDMENUITEM, &PluginServer::addMenuItem},
    {PI_SERVERFUNC_MENU_ADDTOOLBUTTON, &PluginServer::addToolButton},
    {PI_SERVERFUNC_GUI_CREATEICON, static_cast<FunctionHandler>(&PluginServer::createIcon)},
    {PI_SERVERFUNC_CONTAINER_ADDVERTICALFRAME, &PluginServer::addVerticalFrame},
    {PI_SERVERFUNC_CONTAINER_ADDHORIZONTALFRAME, &PluginServer::addHorizontalFrame},
    {PI_SERVERFUNC_CONTAINER_ADDGROUPBOX, &PluginServer::addGroupBox},
    {PI_SERVERFUNC_CONTAINER_ADDVERTICALMATRIX, &PluginServer::addVerticalMatrix},
    {PI_SERVERFUNC_CONTAINER_ADDHORIZONTALMATRIX, &PluginServer::addHorizontalMatrix},
    {PI_SERVERFUNC_CONTAINER_ADDSWITCHER, &PluginServer::addSwitcher},
    {PI_SERVERFUNC_CONTAINER_ADDDIALOG, &PluginServer::addDialog},
    {PI_SERVERFUNC_CONTAINER_SHOWDIALOG, &PluginServer::showDialog},
    {PI_SERVERFUNC_GUI_SHOWLOADDIALOG, &PluginServer::showLoadDialog},
    {PI_SERVERFUNC_GUI_SHOWSAVEDIALOG, &PluginServer::showSaveDialog},
    {PI_SERVERFUNC_CONTROL_ADDBUTTON, &PluginServer::addButton},
    {PI_SERVERFUNC_CONTROL_ADDTEXTFIELD, &PluginServer::addTextField},
    {PI_SERVERFUNC_CONTROL_ADDLABEL, &PluginServer::addLabel},
    {PI_SERVERFUNC_CONTROL_ADDRADIOBUTTON, &PluginServer::addRadioButton},
    {PI_SERVERFUNC_CONTROL_ADDCHECKBUTTON, &PluginServer::addCheckButton},
    {PI_SERVERFUNC_CONTROL_ADDCOLORWELL, &PluginServer::addColorwell},
    {PI_SERVERFUNC_CONTROL_ADDOPTIONMENU, &PluginServer::addOptionMenu},
    {PI_SERVERFUNC_CONTROL_ADDSPINNER, &PluginServer::addSpinner},
    {PI_SERVERFUNC_LIST_ADDLIST, &PluginServer::addList},
    {PI_SERVERFUNC_LIST_APPENDITEM, &PluginServer::listAppendItem},
    {PI_SERVERFUNC_LIST_REMOVEITEM, &PluginServer::listRemoveItem},
    {PI_SERVERFUNC_LIST_NUMITEMS, &PluginServer::listNumItems},
    {PI_SERVERFUNC_LIST_GETSELECTED, &PluginServer::listGetSelected},
    {PI_SERVERFUNC_LIST_SETSELECTED, &PluginServer::listSetSelected},
    {PI_SERVERFUNC_LIST_DESELECTALL, &PluginServer::listDeselectAll},
    {PI_SERVERFUNC_LIST_GETITEMTEXT, &PluginServer::listGetItemText},
    {PI_SERVERFUNC_LIST_SETITEMTEXT, &PluginServer::listSetItemText},
    {PI_SERVERFUNC_LIST_GETITEMDATA, &PluginServer::listGetItemData},
    {PI_SERVERFUNC_LIST_SETITEMDATA, &PluginServer::listSetItemData},
    {PI_SERVERFUNC_LIST_APPENDHEADER, &PluginServer::listAppendHeader},
    {PI_SERVERFUNC_LIST_REMOVEHEADER, &PluginServer::listRemoveHeader},
    {PI_SERVERFUNC_CONTROL_ADDOPTION, &PluginServer::addOption},
    {PI_SERVERFUNC_CONTROL_SPINNERSETLIMIT, &PluginServer::spinnerSetLimit},
    {PI_SERVERFUNC_CONTAINER_SWITCHERSETCURRENT, &PluginServer::switcherSetCurrent},
    {PI_SERVERFUNC_OBJECT_DELETE, &PluginServer::deleteObject},
    {PI_SERVERFUNC_OBJECT_HIDE, &PluginServer::hideObject},
    {PI_SERVERFUNC_OBJECT_ENABLE, &PluginServer::enableObject},
    {PI_SERVERFUNC_OBJECT_CHECK, &PluginServer::checkObject},
    {PI_SERVERFUNC_OBJECT_MAPFUNCTION, &PluginServer::objectMapFunc},
    {PI_SERVERFUNC_OBJECT_HASFOCUS, &PluginServer::objectHasFocus},
    {PI_SERVERFUNC_OBJECT_SHOWN, &PluginServer::objectShown},
    {PI_SERVERFUNC_OBJECT_GETINT, &PluginServer::objectGetInt},
    {PI_SERVERFUNC_OBJECT_GETDOUBLE, &PluginServer::objectGetDouble},
    {PI_SERVERFUNC_OBJECT_GETSTRING, &PluginServer::objectGetString},
    {PI_SERVERFUNC_OBJECT_SETINT, &PluginServer::objectSetInt},
    {PI_SERVERFUNC_OBJECT_SETDOUBLE, &PluginServer::objectSetDouble},
    {PI_SERVERFUNC_OBJECT_SETSTRING, &PluginServer::objectSetString},
    {PI_SERVERFUNC_OBJECT_SETFOCUS, &PluginServer::objectSetFocus},
    {PI_SERVERFUNC_OBJECT_SETICON, &PluginServer::setObjectIcon},
    {PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS, &PluginServer::optionMenuAccessors},
    {PI_SERVERFUNC_CONTAINER_CLOSEOBSERVER, &PluginServer::handleCloseObserver},
    {PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, &PluginServer::progressDialog},
    {PI_SERVERFUNC_COMMON_FILEDIALOG, &PluginServer::showDialogParent},
    {PI_SERVERFUNC_TABWIDGET, &PluginServer::tabWidget},
    {PI_SERVERFUNC_LIST_LISTEX, &PluginServer::listEx},
    {PI_SERVERFUNC_CONTROL_ADDSLIDER, &PluginServer::addSlider},
    {PI_SERVERFUNC_CONTROL_SLIDERSETLIMIT, &PluginServer::sliderSetLimit},
    {PI_SERVERFUNC_COMMON_DEBUGMSGBOX, &PluginServer::messageBox},
    {PI_SERVERFUNC_COMMON_WAITCURSOR, &PluginServer::waitCursor},
    {PI_SERVERFUNC_COMMON_NOTIFY, &PluginServer::commonNotify},
  };
  for (const auto& entry : WIDGET_HANDLERS)
    mapFunctionHandler_(entry.first, entry.second);
}

// Containers

void* PluginServer::addVerticalFrame(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_OPTS>(record);
  // The pointer is the parent and must be there, since a frame cannot exist without one. The test
  // also has to come before Geometry, which reads the record.
  if (!request || !request->pointer)
    return handlerError(*this, "addVerticalFrame(): Bad pointer.\n");
  const Geometry g(*request);
  // The spacing between children is fixed at 4 here, while addHorizontalFrame takes it from the
  // record. The position is given as 0, 0 because the parent's layout places the frame. A frame
  // starts without a call-back, hence the null.
  return adopt_(new FX::FXVerticalFrame(objectOf<FX::FXComposite>(request->pointer), g.flags(), 0, 0, g.o.width,
                                        g.o.height, g.o.padLeft, g.o.padRight, g.o.padTop, g.o.padBottom, 4, 4),
                nullptr);
}

void* PluginServer::addHorizontalFrame(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_OPTS>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addHorizontalFrame(): Bad pointer.\n");
  const Geometry g(*request);
  // Takes all measures from the record, the spacing between children included.
  return adopt_(new FX::FXHorizontalFrame(objectOf<FX::FXComposite>(request->pointer), g.flags(), 0, 0, g.o.width,
                                          g.o.height, g.o.padLeft, g.o.padRight, g.o.padTop, g.o.padBottom,
                                          g.o.horzSpacing, g.o.vertSpacing),
                nullptr);
}

void* PluginServer::addGroupBox(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_STRING>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addGroupBox(): Bad pointer.\n");
  const Geometry g(*request);
  // As with the horizontal frame, but with a caption. The text is converted to the toolkit's
  // string type first.
  return adopt_(new FX::FXGroupBox(objectOf<FX::FXComposite>(request->pointer), foxText(request->text), g.flags(), 0,
                                   0, g.o.width, g.o.height, g.o.padLeft, g.o.padRight, g.o.padTop, g.o.padBottom,
                                   g.o.horzSpacing, g.o.vertSpacing),
                nullptr);
}

namespace
{

/// A matrix of the count, with the extra option bits; null for a bad request.
FX::FXMatrix* newMatrix(PI_DATA_POINTER_AND_INT* request, FX::FXuint extraFlags)
{
  // The count must be positive. Zero, a negative count and a missing parent all end in the same
  // null, which the two callers turn into an error under their own names.
  if (!request || !request->pointer || request->intValue <= 0)
    return nullptr;
  const Geometry g(*request);
  // The extra bits are added to the plug-in's flags and cannot be switched off by them: flags
  // 0x400 with the extra 0x20000 give 0x20400.
  return new FX::FXMatrix(objectOf<FX::FXComposite>(request->pointer), request->intValue, g.flags() | extraFlags, 0, 0,
                          g.o.width, g.o.height, g.o.padLeft, g.o.padRight, g.o.padTop, g.o.padBottom,
                          g.o.horzSpacing, g.o.vertSpacing);
}

}

void* PluginServer::addVerticalMatrix(PluginClientData*, PIServerFunctions_t, void* record)
{
  // Adds no bits, so the plug-in's own flags reach the matrix unchanged.
  FX::FXMatrix* matrix = newMatrix(recordOf<PI_DATA_POINTER_AND_INT>(record), 0);
  return matrix ? adopt_(matrix, nullptr) : handlerError(*this, "addVerticalMatrix(): Bad pointer.\n");
}

void* PluginServer::addHorizontalMatrix(PluginClientData*, PIServerFunctions_t, void* record)
{
  // Differs from the vertical matrix in this one option bit, which decides how the toolkit reads
  // the count.
  FX::FXMatrix* matrix = newMatrix(recordOf<PI_DATA_POINTER_AND_INT>(record), 0x20000);
  return matrix ? adopt_(matrix, nullptr) : handlerError(*this, "addHorizontalMatrix(): Bad pointer.\n");
}

void* PluginServer::addSwitcher(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_OPTS>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addSwitcher(): Bad pointer.\n");
  const Geometry g(*request);
  // The panels are the children the plug-in adds to the switcher later. switcherSetCurrent chooses
  // between them by their index.
  return adopt_(new FX::FXSwitcher(objectOf<FX::FXComposite>(request->pointer), g.flags(), 0, 0, g.o.width,
                                   g.o.height, g.o.padLeft, g.o.padRight, g.o.padTop, g.o.padBottom),
                nullptr);
}

// Controls

void* PluginServer::addLabel(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_STRING>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addLabel(): Bad pointer.\n");
  const Geometry g(*request);
  // The label has no target and no function, because it sends no commands. The null is its icon.
  return adopt_(new FX::FXLabel(objectOf<FX::FXComposite>(request->pointer), foxText(request->text), nullptr,
                                g.flags() | 0x100000, 0, 0, g.o.width, g.o.height, g.o.padLeft, g.o.padRight,
                                g.o.padTop, g.o.padBottom),
                nullptr);
}

void* PluginServer::addList(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_STRING>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addList(): Bad pointer.\n");
  const Geometry g(*request);
  // The list reports its events to the server but starts without a function of its own;
  // objectMapFunc can supply one. Paddings in the record are not used.
  auto* list = adopt_(new FX::FXIconList(objectOf<FX::FXComposite>(request->pointer), target_, objectMessage_,
                                         g.flags(), 0, 0, g.o.width, g.o.height),
                      nullptr);
  // Without this test an empty text would still count as one section and give the list one blank
  // column.
  if (!request->text.empty())
  {
    const FX::FXString headers = foxText(request->text);
    // One more than the number of tabs: "Name\tSize\tDate" has two tabs and gives sections 0, 1
    // and 2. All columns get the same width, the record's intValue.
    const FX::FXint count = headers.contains('\t') + 1;
    for (FX::FXint i = 0; i < count; ++i)
      list->appendHeader(headers.section('\t', i), nullptr, request->intValue);
  }
  return list;
}

void* PluginServer::addButton(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_STRING_AND_FUNCTION>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addButton(): Bad pointer.\n");
  const Geometry g(*request);
  // Plain and toggling buttons are the same class here. The added option bits are set whatever the
  // plug-in asks for, and the null is the icon.
  return adopt_(new FUToggleButton(objectOf<FX::FXComposite>(request->pointer), foxText(request->text), nullptr,
                                   target_, objectMessage_, g.flags() | 0x4106000, 0, 0, g.o.width, g.o.height,
                                   g.o.padLeft, g.o.padRight, g.o.padTop, g.o.padBottom),
                request->function);
}

void* PluginServer::addTextField(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_FUNCTION>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addTextField(): Bad pointer.\n");
  const Geometry g(*request);
  // The intValue is the width of the field in character columns and not a value to show.
  return adopt_(new FX::FXTextField(objectOf<FX::FXComposite>(request->pointer), request->intValue, target_,
                                    objectMessage_, g.flags() | 0x5000, 0, 0, g.o.width, g.o.height, g.o.padLeft,
                                    g.o.padRight, g.o.padTop, g.o.padBottom),
                request->function);
}

void* PluginServer::addRadioButton(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_STRING_AND_FUNCTION>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addRadioButton(): Bad pointer.\n");
  const Geometry g(*request);
  // The function from the record goes with the new button, so the plug-in needs no separate
  // objectMapFunc call.
  return adopt_(new FX::FXRadioButton(objectOf<FX::FXComposite>(request->pointer), foxText(request->text), target_,
                                      objectMessage_, g.flags() | 0x100000, 0, 0, g.o.width, g.o.height, g.o.padLeft,
                                      g.o.padRight, g.o.padTop, g.o.padBottom),
                request->function);
}

void* PluginServer::addCheckButton(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_STRING_AND_FUNCTION>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addCheckButton(): Bad pointer.\n");
  const Geometry g(*request);
  // Same wiring as the radio button, with one more option bit: with no flags from the plug-in the
  // result is 0x108000.
  return adopt_(new FX::FXCheckButton(objectOf<FX::FXComposite>(request->pointer), foxText(request->text), target_,
                                      objectMessage_, g.flags() | 0x108000, 0, 0, g.o.width, g.o.height, g.o.padLeft,
                                      g.o.padRight, g.o.padTop, g.o.padBottom),
                request->function);
}

void* PluginServer::addColorwell(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_FUNCTION>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addColorwell(): Bad pointer.\n");
  const Geometry g(*request);
  // The well sits in a frame of its own. The frame gets the plug-in's flags and no size or
  // padding; those go to the well inside it.
  auto* frame = adopt_(new FX::FXHorizontalFrame(objectOf<FX::FXComposite>(request->pointer), g.flags(), 0, 0, 0, 0,
                                                 0, 0, 0, 0, 4, 4),
                       nullptr);
  // Plug-ins give colours with the bytes in the opposite order to the toolkit, so the colour is
  // turned round here, as it is in objectGetInt and objectSetInt. The exclusive or flips two
  // option bits against the frame's: flags 0 become 0x401, and 0x401 becomes 0. The plug-in gets
  // the well and not the frame, so later calls act on the well.
  return adopt_(new FUColorWell(frame, PIServer::reversedColour(static_cast<FX::FXuint>(request->intValue)), target_,
                                objectMessage_, g.flags() ^ 0x401, 0, 0, g.o.width, g.o.height, g.o.padLeft,
                                g.o.padRight, g.o.padTop, g.o.padBottom),
                request->function);
}

void* PluginServer::addOptionMenu(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_STRING_AND_FUNCTION>(record);
  if (!request || !request->pointer || !mainWindow_)
    return handlerError(*this, "addOptionMenu(): Bad pointer.\n");
  const Geometry g(*request);
  // The list starts empty and the record's text is not used. The entries come one at a time
  // through addOption.
  return adopt_(new FUListBox(objectOf<FX::FXComposite>(request->pointer), target_, objectMessage_, g.flags(), 0, 0,
                              g.o.width, g.o.height, g.o.padLeft, g.o.padRight, g.o.padTop, g.o.padBottom),
                request->function);
}

void* PluginServer::addSpinner(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_FUNCTION>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "addSpinner(): Bad pointer.\n");
  const Geometry g(*request);
  // The intValue is the number of character columns. The range of values is set separately by
  // spinnerSetLimit.
  return adopt_(new FX::FXSpinner(objectOf<FX::FXComposite>(request->pointer), request->intValue, target_,
                                  objectMessage_, g.flags(), 0, 0, g.o.width, g.o.height, g.o.padLeft, g.o.padRight,
                                  g.o.padTop, g.o.padBottom),
                request->function);
}

void* PluginServer::addSlider(PluginClientData*, PIServerFunctions_t, void*)
{
  // The code stays in the map, so a plug-in that asks for a slider gets an error with a name
  // instead of an unknown call.
  return handlerError(*this, "addSlider(): Not supported in FOX applications.\n");
}

void* PluginServer::sliderSetLimit(PluginClientData*, PIServerFunctions_t, void*)
{
  // Answers in the same way as addSlider: since no slider can be created, there is none whose
  // limits could be set.
  return handlerError(*this, "sliderSetLimit(): Not supported in FOX applications.\n");
}

// Menus and tool buttons

void* PluginServer::addMenu(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_STRING>(record);
  if (!request || request->text.empty() || !mainWindow_)
    return handlerError(*this, "addMenu(): Bad pointer or empty text.\n");
  // A parent menu gives a submenu; without one the entry goes into the plug-in menu.
  FX::FXComposite* pane = menuPane(*this, plugin, request->pointer);
  if (!pane)
    return handlerError(*this, "addMenu(): Cannot find menu pane.\n");
  // The pane is a popup window of its own, owned by the main window and not a child of the cascade
  // that opens it. Deleting the cascade therefore leaves the pane, and deleteObject has to remove
  // both.
  auto* menu = new FX::FXMenuPane(mainWindow_);
  auto* cascade = new FX::FXMenuCascade(pane, foxText(request->text), nullptr, menu);
  // The pane is always noted for the plug-in, since no parent deletes it. The cascade is noted
  // only in the plug-in menu; inside another menu it is a child of that menu's pane and is deleted
  // with it. Listing it there too would leave a dangling pointer once the parent is gone.
  if (plugin)
  {
    plugin->foxObjects().push_back(menu);
    if (!request->pointer)
      plugin->foxObjects().push_back(cascade);
  }
  // A native window can be created only after the one it goes with. While the parent pane has no
  // id yet, the creation is left for later.
  if (pane->id())
    menu->create();
  return createIfNeeded_(cascade);
}

void* PluginServer::addMenuSeparator(PluginClientData*, PIServerFunctions_t, void* record)
{
  // The record is the cascade itself and not a structure around it.
  auto* cascade = objectOf<FX::FXMenuCascade>(record);
  if (!cascade || !cascade->getMenu())
    return handlerError(*this, "addMenuSeparator(): Bad pointer.\n");
  cascade->recalc();
  // The separator is a child of the pane and is deleted with it, so it is not noted for the
  // plug-in.
  return createIfNeeded_(new FX::FXMenuSeparator(cascade->getMenu()));
}

void* PluginServer::addMenuItem(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_STRING_AND_FUNCTION>(record);
  // A missing record also ends up as a null pane, so one test covers both. From there on the
  // request is known to exist.
  FX::FXComposite* pane = request ? menuPane(*this, plugin, request->pointer) : nullptr;
  if (!pane)
    return handlerError(*this, "addMenuItem(): Cannot find menu pane.\n");
  if (request->text.empty())
    return handlerError(*this, "addMenuItem(): Empty text string.\n");
  auto* item = new FX::FXMenuCommand(pane, foxText(request->text), nullptr, target_, objectMessage_);
  // The rule of addMenu: an entry directly in the plug-in menu is noted for the plug-in, an entry
  // of a submenu is deleted with its pane.
  if (plugin && !request->pointer)
    plugin->foxObjects().push_back(item);
  return adopt_(item, request->function);
}

void* PluginServer::addToolButton(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_STRING_AND_FUNCTION>(record);
  if (!request)
    return handlerError(*this, "addToolButton(): Bad pointer.\n");
  FX::FXComposite* toolBar = pluginBar(*this, plugin, PI_SERVERFUNC_ENGINE_GETPLUGINTOOLBAR);
  if (!toolBar)
    return handlerError(*this, "addToolButton(): Cannot find toolbar.\n");
  // The record's pointer is the icon here and not a parent, as the tool bar is always the parent.
  // Size, padding and options are fixed, so the record's visual options play no part.
  auto* button = new FUToggleButton(toolBar, foxText(request->text), objectOf<FX::FXIcon>(request->pointer), target_,
                                    objectMessage_, 0x2002000, 0, 0, 0, 0, 2, 2, 2, 2);
  // A button made without a plug-in is still returned and works, but no list of plug-in objects
  // contains it. The console message points this out.
  if (plugin)
    plugin->foxObjects().push_back(button);
  else
    handlerError(*this, "addToolButton(): Bad sender pointer.\n");
  return adopt_(button, request->function);
}

// Lists

void* PluginServer::listAppendItem(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_CATCHALL>(record);
  // The counts must match exactly and not just be large enough: one int for the result, one
  // string, and two pointers, the list and the item's data. The data may be null, the list may
  // not.
  if (!request || request->ints.size() != 1 || request->strings.size() != 1 || request->pointers.size() != 2 ||
      !request->pointers[0])
    return handlerError(*this, "listAppendItem(): Bad pointer.\n");
  auto* list = objectOf<FX::FXIconList>(request->pointers[0]);
  // The last argument keeps the toolkit from sending an event, so the test below decides alone
  // whether the plug-in hears of a selection.
  request->ints[0] = list->appendItem(foxText(request->strings[0]), nullptr, nullptr, request->pointers[1], FALSE);
  // A new item that comes selected is reported as a list event would be.
  if (list->isItemSelected(request->ints[0]))
    executeObjectFunction(list, &request->ints[0]);
  // Points into the plug-in's own record, so it is valid as long as that vector is neither changed
  // nor destroyed.
  return &request->ints[0];
}

void* PluginServer::listRemoveItem(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_INT>(record);
  // The order matters: the null tests must pass before the list can be asked for its number of
  // items.
  if (!request || !request->pointer ||
      !inRange(request->intValue, objectOf<FX::FXIconList>(request->pointer)->getNumItems()))
    return handlerError(*this, "listRemoveItem(): Bad pointer.\n");
  // The items behind the removed one move up: without item 1 of three, the former item 2 becomes
  // item 1. A plug-in that removes several should not reuse old indices. No event is sent.
  objectOf<FX::FXIconList>(request->pointer)->removeItem(request->intValue, FALSE);
  return nullptr;
}

void* PluginServer::listNumItems(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_INT>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "listNumItems(): Bad pointer.\n");
  // The count replaces whatever the plug-in had in intValue. The answer is a pointer to it, so
  // that an empty list, with the value 0, still differs from null.
  request->intValue = objectOf<FX::FXIconList>(request->pointer)->getNumItems();
  return &request->intValue;
}

void* PluginServer::listGetSelected(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_INT>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "listGetSelected(): Bad pointer.\n");
  auto* list = objectOf<FX::FXIconList>(request->pointer);
  // A start outside the list is the normal end of a search and gives no error message.
  if (!inRange(request->intValue, list->getNumItems()))
    return nullptr;
  // The start index takes part in the search, so a plug-in walks through a selection by asking
  // again from one past the last answer. With items 1 and 3 of five selected, start 0 gives 1,
  // start 2 gives 3 and start 4 gives null.
  for (FX::FXint i = request->intValue; i < list->getNumItems(); ++i)
  {
    if (list->isItemSelected(i))
    {
      request->intValue = i;
      return &request->intValue;
    }
  }
  return nullptr;
}

void* PluginServer::listSetSelected(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_BOOL>(record);
  if (!request || !request->pointer ||
      !inRange(request->intValue, objectOf<FX::FXIconList>(request->pointer)->getNumItems()))
    return handlerError(*this, "listSetSelected(): Bad pointer.\n");
  auto* list = objectOf<FX::FXIconList>(request->pointer);
  // No event is sent in either case, so a selection the plug-in makes itself does not come back to
  // it as if the user had made it.
  if (request->boolValue)
    list->selectItem(request->intValue, FALSE);
  else
    list->deselectItem(request->intValue, FALSE);
  return nullptr;
}

void* PluginServer::listDeselectAll(PluginClientData*, PIServerFunctions_t, void* record)
{
  if (!record)
    return handlerError(*this, "listDeselectAll(): Bad pointer.\n");
  // The record is the list itself. As in listSetSelected, the change is made without an event.
  objectOf<FX::FXIconList>(record)->killSelection(FALSE);
  return nullptr;
}

void* PluginServer::listGetItemText(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_STRING>(record);
  if (!request || !request->pointer ||
      !inRange(request->intValue, objectOf<FX::FXIconList>(request->pointer)->getNumItems()))
    return handlerError(*this, "listGetItemText(): Bad pointer.\n");
  // The text is copied into the record and the answer points to that copy. It stays usable when
  // the item changes later, but not after the record is gone.
  request->text = PIServer::text(objectOf<FX::FXIconList>(request->pointer)->getItemText(request->intValue));
  return &request->text;
}

void* PluginServer::listSetItemText(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_STRING>(record);
  if (!request || !request->pointer ||
      !inRange(request->intValue, objectOf<FX::FXIconList>(request->pointer)->getNumItems()))
    return handlerError(*this, "listSetItemText(): Bad pointer.\n");
  // Replaces the whole text of the item. An empty text is accepted, unlike in addOption.
  objectOf<FX::FXIconList>(request->pointer)->setItemText(request->intValue, foxText(request->text));
  return nullptr;
}

void* PluginServer::listGetItemData(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_INT>(record);
  if (!request || !request->pointer ||
      !inRange(request->intValue, objectOf<FX::FXIconList>(request->pointer)->getNumItems()))
    return handlerError(*this, "listGetItemData(): Bad pointer.\n");
  // The answer is the stored pointer itself and not a place that holds it. Null can therefore also
  // mean an item without data.
  return objectOf<FX::FXIconList>(request->pointer)->getItemData(request->intValue);
}

void* PluginServer::listSetItemData(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_POINTER_AND_INT>(record);
  if (!request || !request->pointer ||
      !inRange(request->intValue, objectOf<FX::FXIconList>(request->pointer)->getNumItems()))
    return handlerError(*this, "listSetItemData(): Bad pointer.\n");
  // The first pointer is the list, the second the new data. The list stores the bare address, so
  // the plug-in keeps ownership and must keep the data alive. Null clears it.
  objectOf<FX::FXIconList>(request->pointer)->setItemData(request->intValue, request->pointer2);
  return nullptr;
}

void* PluginServer::listAppendHeader(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_STRING>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "listAppendHeader(): Bad pointer.\n");
  // One header per call, at the right end, with intValue as its width. Tabs are not split here as
  // they are in addList.
  objectOf<FX::FXIconList>(request->pointer)->appendHeader(foxText(request->text), nullptr, request->intValue);
  return nullptr;
}

void* PluginServer::listRemoveHeader(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_INT>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "listRemoveHeader(): Bad pointer.\n");
  auto* list = objectOf<FX::FXIconList>(request->pointer);
  // Headers are counted apart from items, so the index is tested against the number of headers. A
  // bad index gets its own message, separate from a bad pointer.
  if (!inRange(request->intValue, list->getNumHeaders()))
    return handlerError(*this, "listRemoveHeader(): Bad value for header.\n");
  list->removeHeader(request->intValue);
  return nullptr;
}

void* PluginServer::listEx(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_CATCHALL>(record);
  if (!request || request->ints.empty() || request->pointers.empty() || !request->pointers[0])
    return handlerError(*this, "listEx(): Bad pointer.\n");
  auto* list = objectOf<FX::FXIconList>(request->pointers[0]);
  // The two style bits 0x100000 and 0x200000 together hold the selection mode. The mask covers
  // both, because they have to be read and replaced as a pair.
  const FX::FXuint MODE_BITS = 0x300000;
  switch (request->ints[0])
  {
  case 0:
  {
    if (request->ints.size() < 2)
      return handlerError(*this, "PIList::setSelectionMode(): Bad number of arguments.\n");
    // Plug-in mode 1 becomes 0x200000, mode 2 becomes 0x300000, and any other number counts as
    // mode 0 with neither bit set.
    const FX::FXuint mode = request->ints[1] == 1 ? 0x200000 : request->ints[1] == 2 ? MODE_BITS : 0;
    // The old bits are cleared before the new ones go in. Going from mode 2 to mode 1 would
    // otherwise leave 0x100000 set, and the list would stay in mode 2. All other style bits are
    // kept.
    list->setListStyle((list->getListStyle() & ~MODE_BITS) | mode);
    return nullptr;
  }
  case 1:
  {
    if (request->ints.size() < 2)
      return handlerError(*this, "PIList::getSelectionMode(): Bad number of arguments.\n");
    const FX::FXuint mode = list->getListStyle() & MODE_BITS;
    // The reverse of the mapping in case 0. A list with just 0x100000 set, which case 0 never
    // produces but the flags given to addList can, reads as mode 0.
    request->ints[1] = mode == 0x200000 ? 1 : mode == MODE_BITS ? 2 : 0;
    return nullptr;
  }
  default:
    return handlerError(*this, "listEx(): Unsupported sub-function.\n");
  }
}

void* PluginServer::addOption(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_INT_AND_STRING>(record);
  if (!request || !request->pointer || request->text.empty())
    return handlerError(*this, "addOption(): Bad pointer.\n");
  auto* listBox = objectOf<FX::FXListBox>(request->pointer);
  // An option shows the text up to the first tab: "Red\t1" becomes "Red", and a text without a tab
  // is used whole. The new index is handed back in intValue.
  request->intValue = listBox->appendItem(foxText(request->text).before('\t'));
  // The open list grows with its entries up to ten rows: three entries show three rows, fourteen
  // show ten and can be scrolled.
  listBox->setNumVisible(std::min(listBox->getNumItems(), 10));
  // A new layout is asked for only once the native window exists; creating it lays the box out
  // anyway.
  if (listBox->id())
    listBox->recalc();
  return &request->intValue;
}

void* PluginServer::spinnerSetLimit(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_POINTER_AND_INT>(record);
  if (!request || !request->pointer || !request->pointer2)
    return handlerError(*this, "spinnerSetLimit(): Bad pointer.\n");
  // The two limits arrive by different routes: pointer2 points to a 32-bit lower limit, while
  // intValue is the upper one itself. No event is sent if the current value has to move into the
  // new range.
  objectOf<FX::FXSpinner>(request->pointer)->setRange(*static_cast<const int32_t*>(request->pointer2),
                                                      request->intValue, FALSE);
  return nullptr;
}

void* PluginServer::switcherSetCurrent(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_POINTER_AND_INT>(record);
  if (!request || !request->pointer || !request->pointer2)
    return handlerError(*this, "switcherSetCurrent(): Bad pointer.\n");
  auto* switcher = objectOf<FX::FXSwitcher>(request->pointer);
  const FX::FXint panels = switcher->numChildren();
  // Must come before the clamp below, which would otherwise get an upper bound of -1 under a lower
  // bound of 0, something std::clamp does not allow.
  if (panels == 0)
    return nullptr;
  // The last panel is the highest index there is.
  const FX::FXint index = std::clamp<FX::FXint>(*static_cast<const int32_t*>(request->pointer2), 0, panels - 1);
  switcher->setCurrent(index, FALSE);
  // Hands back the panel that is really shown, so the plug-in can see whether its index was
  // changed.
  request->intValue = switcher->getCurrent();
  return &request->intValue;
}

// Objects and their values

void* PluginServer::deleteObject(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  FX::FXObject* object = objectOf(record);
  if (!object || !plugin)
    return handlerError(*this, "deleteObject(): Bad pointer.\n");
  // The pane of a cascade is not its child and would stay behind, so it is deleted here. It goes
  // first, while the cascade can still be asked for it.
  if (isSubClassOf(object, "FXMenuCascade"))
  {
    FX::FXPopup* pane = static_cast<FX::FXMenuCascade*>(object)->getMenu();
    // Both the pane and the object leave the plug-in's list before they are deleted, so the list
    // holds no pointer that could be deleted a second time.
    forget(plugin->foxObjects(), pane);
    delete pane;
  }
  forget(plugin->foxObjects(), object);
  // The call-backs of a deleted object must not outlive it.
  objectFunctions_.erase(object);
  objectSenders_.erase(object);
  delete object;
  return nullptr;
}

void* PluginServer::hideObject(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_BOOL>(record);
  FX::FXObject* object = request ? objectOf(request->pointer) : nullptr;
  // Tested by class name at run time, because the plug-in may pass any toolkit object, and the
  // casts below are valid for windows alone.
  if (!isSubClassOf(object, "FXWindow"))
    return handlerWarning(*this, "hideObject(): Unable to hide non-window.\n");
  // True means hide. For a cascade the message goes to its submenu pane.
  command(targetWindow(object), request->boolValue ? FX::FXWindow::ID_HIDE : FX::FXWindow::ID_SHOW, nullptr, target_);
  // Goes to the object itself, even if the message went to a pane, so that the surrounding layout
  // closes or reopens the gap.
  static_cast<FX::FXWindow*>(object)->recalc();
  return nullptr;
}

void* PluginServer::enableObject(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_BOOL>(record);
  FX::FXObject* object = request ? objectOf(request->pointer) : nullptr;
  if (!object)
    return handlerWarning(*this, "enableObject(): Unable to enable non-window.\n");
  // True means enable. The work is done by a toolkit message, with a cascade's request again going
  // to its pane.
  command(targetWindow(object), request->boolValue ? FX::FXWindow::ID_ENABLE : FX::FXWindow::ID_DISABLE, nullptr,
          target_);
  return nullptr;
}

void* PluginServer::checkObject(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_BOOL>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "checkObject(): Bad pointer.\n");
  // A message is sent instead of calling a method, so the class of the widget need not be known. A
  // widget that has no answer to it stays as it is.
  command(objectOf(request->pointer), request->boolValue ? FX::FXWindow::ID_CHECK : FX::FXWindow::ID_UNCHECK, nullptr,
          target_);
  return nullptr;
}

void* PluginServer::objectMapFunc(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_FUNCTION>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "objectMapFunc(): Bad pointer.\n");
  // Replaces an earlier function, including the one given when the widget was created. A null
  // function is stored as well. deleteObject removes the entry.
  objectFunctions_[objectOf(request->pointer)] = request->function;
  return nullptr;
}

void* PluginServer::objectHasFocus(PluginClientData*, PIServerFunctions_t, void* record)
{
  FX::FXObject* object = objectOf(record);
  if (!object)
    return handlerError(*this, "objectHasFocus(): Bad pointer.\n");
  // A FUListBox is asked through its own type, so that its own hasFocus is the one called. The
  // FXWindow version would be used otherwise.
  if (isSubClassOf(object, "FUListBox"))
    return PIServer::answer(static_cast<FUListBox*>(object)->hasFocus() ? 1 : 0);
  // Any other object is taken to be a window, so a plug-in must not ask this about an icon or
  // another object that is no window.
  return PIServer::answer(static_cast<FX::FXWindow*>(object)->hasFocus() ? 1 : 0);
}

void* PluginServer::objectShown(PluginClientData*, PIServerFunctions_t, void* record)
{
  if (!record)
    return handlerError(*this, "objectShown(): Bad pointer.\n");
  // Tells whether the window itself is set to be shown. It can be true while a parent is hidden
  // and nothing is on the screen.
  return PIServer::answer(objectOf<FX::FXWindow>(record)->shown() ? 1 : 0);
}

void* PluginServer::objectSetFocus(PluginClientData*, PIServerFunctions_t, void* record)
{
  if (!record)
    return handlerError(*this, "objectSetFocus(): Bad pointer.\n");
  objectOf<FX::FXWindow>(record)->setFocus();
  // Nothing is asked for here, so success is reported by this fixed answer.
  return PIServer::handled();
}

void* PluginServer::objectGetInt(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_INT>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "objectGetInt(): Bad pointer.\n");
  FX::FXObject* object = objectOf(request->pointer);
  if (!isSubClassOf(object, "FXWindow"))
    return handlerError(*this, "objectGetInt(): Cannot get value for non-window.\n");
  // Starts from the plug-in's own number. A widget that does not know the message leaves it alone,
  // and the plug-in gets its number back as a default instead of a random value.
  FX::FXint value = request->intValue;
  command(object, FX::FXWindow::ID_GETINTVALUE, &value, target_);
  // The toolkit's byte order is turned back into the plug-in's, the counterpart of objectSetInt. A
  // colour that was set is therefore read back unchanged.
  if (isSubClassOf(object, "FXColorWell"))
    value = static_cast<FX::FXint>(PIServer::reversedColour(static_cast<FX::FXuint>(value)));
  request->intValue = value;
  // The value is given twice, in the record and as the answer, so callers may use either.
  return PIServer::answer(static_cast<FX::FXuint>(value));
}

void* PluginServer::objectGetDouble(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_DOUBLE>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "objectGetDouble(): Bad pointer.\n");
  if (!isSubClassOf(objectOf(request->pointer), "FXWindow"))
    return handlerError(*this, "objectGetDouble(): Cannot get value for non-window.\n");
  // The widget writes straight into the record. If it does not answer the message, the number the
  // plug-in put there remains and is returned.
  command(objectOf(request->pointer), FX::FXWindow::ID_GETREALVALUE, &request->doubleValue, target_);
  return &request->doubleValue;
}

void* PluginServer::objectGetString(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_STRING>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "objectGetString(): Bad pointer.\n");
  FX::FXObject* object = objectOf(request->pointer);
  // List boxes are dealt with before the general case, because the text wanted is that of the
  // current entry. This is also the way for the option menus that addOption fills.
  if (isSubClassOf(object, "FXListBox"))
  {
    auto* listBox = static_cast<FX::FXListBox*>(object);
    const FX::FXint current = listBox->getCurrentItem();
    // The current index is negative when nothing is chosen, and asking for the text of such an
    // entry would be out of range. The answer is then an empty text and not null.
    request->text = current >= 0 ? PIServer::text(listBox->getItemText(current)) : std::string();
    return &request->text;
  }
  if (!isSubClassOf(object, "FXWindow"))
    return handlerError(*this, "objectGetString(): Cannot get value for non-window.\n");
  FX::FXString value;
  command(object, FX::FXWindow::ID_GETSTRINGVALUE, &value, target_);
  // For other windows an empty value gives null, and the record's text is left as it was. A
  // plug-in must therefore look at the answer before it reads the record.
  if (value.empty())
    return nullptr;
  request->text = PIServer::text(value);
  return &request->text;
}

void* PluginServer::objectSetInt(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_INT>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "objectSetInt(): Bad pointer.\n");
  FX::FXObject* object = objectOf(request->pointer);
  if (!isSubClassOf(object, "FXWindow"))
    return handlerError(*this, "objectSetInt(): Cannot set value for non-window.\n");
  // Works on a copy, so the reversal for colour wells does not alter the record, which keeps the
  // colour in the plug-in's order.
  FX::FXint value = request->intValue;
  if (isSubClassOf(object, "FXColorWell"))
    value = static_cast<FX::FXint>(PIServer::reversedColour(static_cast<FX::FXuint>(value)));
  // The message carries the address of the value and not the value itself. The local variable
  // lives long enough, as the message is handled before command returns.
  command(object, FX::FXWindow::ID_SETINTVALUE, &value, target_);
  return nullptr;
}

void* PluginServer::objectSetDouble(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_DOUBLE>(record);
  if (!request || !request->pointer)
    return handlerError(*this, "objectSetDouble(): Bad pointer.\n");
  if (!isSubClassOf(objectOf(request->pointer), "FXWindow"))
    return handlerError(*this, "objectSetDouble(): Cannot set value for non-window.\n");
  // The record's own double is passed by address. No conversion is needed, so there is no local
  // copy as in objectSetInt.
  command(objectOf(request->pointer), FX::FXWindow::ID_SETREALVALUE, &request->doubleValue, target_);
  return nullptr;
}

void* PluginServer::objectSetString(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = recordOf<PI_DATA_POINTER_AND_STRING>(record);
  if (!request)
    return handlerError(*this, "objectSetString(): Bad pointer.\n");
  // A missing widget is passed over without a message here, while a missing record is an error.
  // The other value handlers report both.
  if (!request->pointer)
    return nullptr;
  if (!isSubClassOf(objectOf(request->pointer), "FXWindow"))
    return handlerError(*this, "objectSetString(): Cannot set value for non-window.\n");
  // The widget expects a toolkit string, so the text is converted into a local one that lives
  // until the message has been handled. An empty text is sent like any other and clears the value.
  FX::FXString value = foxText(request->text);
  command(objectOf(request->pointer), FX::FXWindow::ID_SETSTRINGVALUE, &value, target_);
  return nullptr;
}
