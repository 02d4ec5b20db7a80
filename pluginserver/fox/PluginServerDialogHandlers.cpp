// The toolkit dialog and service handlers of the older handler map: the
// toolkit version, registry values, icons, dialogs and their close
// observers, file dialogs, progress dialogs, tab books, option lists,
// message boxes, the busy cursor and notifications.
#include "pluginserver/server/PluginServer.h"

#include <FXPNGIcon.h>
#include "kelNotify/Notify.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PITabWidget.h"
#include "pluginserver/dispatch/FileDialogRecord.h"
#include "pluginserver/fox/CloseDialogBox.h"
#include "pluginserver/fox/FUProgressDialog.h"
#include "pluginserver/fox/RegistryFileDialogs.h"
#include "pluginserver/fox/ServerConsole.h"
#include "pluginserver/fox/WidgetHandlerSupport.h"
#include "pluginserver/server/PluginFOXException.h"
#include "utils/system/Win7TaskbarProgress.h"

using PIServer::command;
using PIServer::foxText;
using PIServer::handlerError;
using PIServer::handlerWarning;
using PIServer::inRange;
using PIServer::objectOf;

namespace
{

/// The defaults of the file dialogs, replaced by the request's non-empty fields.
struct FileDialogSettings
{
  std::string key = "FileLoadKey";
  std::string section = "SETTINGS";
  std::string patterns = "All Files (*)";

  FileDialogSettings(const std::string& requestKey, const std::string& requestPatterns,
                     const std::string& requestSection)
  {
    if (!requestKey.empty())
      key = requestKey;
    if (!requestPatterns.empty())
      patterns = requestPatterns;
    if (!requestSection.empty())
      section = requestSection;
  }
};

/// The paths joined with ";".
std::string joined(const std::vector<std::string>& paths)
{
  std::string result;
  for (const std::string& path : paths)
    result += (result.empty() ? "" : ";") + path;
  return result;
}

/// Asks for one or several readable files; the answer, empty when cancelled.
std::string askLoad(FX::FXWindow* owner, const FileDialogSettings& settings, const std::string& caption, bool several)
{
  if (several)
  {
    std::vector<std::string> files;
    if (!UTILS::FURegGetReadableFileMult(files, owner, settings.key.c_str(), foxText(settings.patterns),
                                         foxText(caption), nullptr, settings.section.c_str(), nullptr))
      return "";
    return joined(files);
  }
  std::string file;
  if (!UTILS::FURegGetReadableFile(file, owner, settings.key.c_str(), foxText(settings.patterns), foxText(caption),
                                   nullptr, settings.section.c_str(), nullptr, 0))
    return "";
  return file;
}

/// Asks for a writable file; the answer, empty when cancelled.
std::string askSave(FX::FXWindow* owner, const FileDialogSettings& settings, const std::string& caption,
                    bool appendExtension)
{
  std::string file;
  if (!UTILS::FURegGetWritableFile(owner, file, settings.key.c_str(), foxText(settings.patterns), appendExtension,
                                   foxText(caption), nullptr, settings.section.c_str(), nullptr, true))
    return "";
  return file;
}

/// An icon of the image class from the bytes of the request, created when the application is.
template <typename Icon>
FX::FXIcon* iconFromBytes(FX::FXApp* application, const void* bytes, FX::FXuint options)
{
  auto* icon = new Icon(application, bytes, FXRGB(192, 192, 192), options);
  if (application->isInitialized())
    icon->create();
  return icon;
}

}

void* PluginServer::registerFoxVersion(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || !plugin)
    return handlerWarning(*this, "PI_SERVERFUNC_ENGINE_REGISTERVERSION: Bad pointer.\n");
  if (request->ints.empty())
    return handlerWarning(*this, "PI_SERVERFUNC_ENGINE_REGISTERVERSION: Bad number of parameters.\n");
  const int32_t selector = request->ints[0];
  if (selector == 0 && request->ints.size() == 4)
  {
    const bool valid = request->ints[1] == 1 && request->ints[2] == 6;
    plugin->setValidFOX(valid);
    request->ints[3] = valid ? 0 : 1;
    if (!valid)
    {
      FX::FXString text;
      text.format("Plug-in '%s' uses unsupported FOX version %d.%d.\n", plugin->metaData().name.c_str(),
                  request->ints[1], request->ints[2]);
      handlerWarning(*this, text.text());
    }
    return nullptr;
  }
  if ((selector == 1 || selector == 2) && request->ints.size() >= 2)
  {
    if (!plugin->isValidFOX())
      throw PluginFOXException(plugin);
    request->ints[1] = 1;
    return nullptr;
  }
  return handlerWarning(*this, "PI_SERVERFUNC_ENGINE_REGISTERVERSION: Bad parameters specified.\n");
}

void* PluginServer::setRegistryValue(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_POINTER_STRING_AND_STRING*>(record);
  if (!request || request->text.empty() || !plugin || !mainWindow_)
    return handlerError(*this, "setRegistryValue(): Bad pointer.\n");
  application_()->reg().writeStringEntry(plugin->metaData().name.c_str(), request->text.c_str(),
                                         request->text2.c_str());
  return nullptr;
}

void* PluginServer::getRegistryValue(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_POINTER_AND_STRING*>(record);
  if (!request || request->text.empty() || !mainWindow_)
    return handlerError(*this, "getRegistryValue(): Bad pointer.\n");
  const char* value =
    application_()->reg().readStringEntry(PIServer::pluginName(plugin).c_str(), request->text.c_str(), nullptr);
  if (!value)
    return nullptr;
  request->text = value;
  return &request->text;
}

void* PluginServer::createIcon(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_POINTER_AND_INT*>(record);
  if (!request)
    return handlerError(*this, "createIcon(): Bad pointer.\n");
  FX::FXIcon* icon = nullptr;
  if (request->intValue != 0)
  {
    if (!mainWindow_)
      return handlerError(*this, "createIcon(): Bad pointer.\n");
    icon = iconFromBytes<FX::FXGIFIcon>(application_(), request->pointer, FX::IMAGE_ALPHAGUESS);
  }
  else
  {
    const auto* filename = static_cast<const std::string*>(request->pointer);
    if (!filename || !mainWindow_)
      return handlerError(*this, "createIcon(): Bad text data.\n");
    icon = createIcon(application_(), filename->c_str(), true);
  }
  if (icon && plugin)
    plugin->foxObjects().push_back(icon);
  else if (icon)
    handlerError(*this, "createIcon(): Bad sender pointer.\n");
  return icon;
}

// Dialogs

void* PluginServer::addDialog(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_POINTER_AND_STRING*>(record);
  if (!request || !mainWindow_)
    return handlerError(*this, "addDialog(): Bad pointer.\n");
  const PI_VISUAL_OPTIONS& o = *request->options;
  auto* dialog = new CloseDialogBox(mainWindow_, foxText(request->text), static_cast<FX::FXuint>(o.flags) | 0x1FE0000,
                                    0, 0, o.width, o.height, o.padLeft, o.padRight, o.padTop, o.padBottom,
                                    o.horzSpacing, o.vertSpacing);
  if (request->pointer)
    dialog->setIcon(objectOf<FX::FXIcon>(request->pointer));
  if (plugin)
    plugin->foxObjects().push_back(dialog);
  return dialog;
}

void* PluginServer::showDialog(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* dialog = objectOf<FX::FXTopWindow>(record);
  if (!dialog)
    return handlerError(*this, "showDialog(): Bad pointer.\n");
  if (!dialog->id())
  {
    dialog->create();
    dialog->layout();
  }
  dialog->show();
  dialog->setFocus();
  return dialog;
}

void* PluginServer::handleCloseObserver(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty() || request->pointers.size() < 2 || !request->pointers[0])
    return handlerError(*this, "handleCloseObserver(): Bad pointer.\n");
  try
  {
    auto* dialog = objectOf<CloseDialogBox>(request->pointers[0]);
    auto* observer = static_cast<PIGUI::PIDialogBox::CloseObserver*>(request->pointers[1]);
    if (request->ints[0] == 0)
    {
      if (request->pointers.size() < 3)
        return handlerError(*this, "handleCloseObserver(): Bad pointer.\n");
      dialog->addCloseObserver(observer, static_cast<PIGUI::PIDialogBox*>(request->pointers[2]));
    }
    else if (request->ints[0] == 1)
      dialog->removeCloseObserver(observer);
  }
  catch (...)
  {
    reportCurrentException_(plugin, "handle close observer for dialog");
  }
  return nullptr;
}

// File dialogs

void* PluginServer::showLoadDialog(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<FileDialogRecord*>(record);
  if (!request || !mainWindow_)
    return handlerError(*this, "showLoadDialog(): Bad pointer.\n");
  const std::string chosen = askLoad(mainWindow_, {request->directoryKey, request->fileMask, request->section},
                                     request->title, request->flag);
  if (chosen.empty())
    return nullptr;
  request->title = chosen;
  return &request->title;
}

void* PluginServer::showSaveDialog(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<FileDialogRecord*>(record);
  if (!request || !mainWindow_)
    return handlerError(*this, "showSaveDialog(): Bad pointer.\n");
  const std::string chosen = askSave(mainWindow_, {request->directoryKey, request->fileMask, request->section},
                                     request->title, request->flag);
  if (chosen.empty())
    return nullptr;
  request->title = chosen;
  return &request->title;
}

void* PluginServer::showDialogParent(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request)
    return handlerError(*this, "showDialogParent(): Bad pointer.\n");
  if (request->ints.empty())
  {
    handlerError(*this, "showDialogParent(): Missing arguments.\n");
    return PIServer::handled();
  }
  const std::vector<std::string>& strings = request->strings;
  const auto owner = [&]() -> FX::FXWindow* {
    return request->pointers[0] ? objectOf<FX::FXWindow>(request->pointers[0]) : mainWindow_;
  };
  switch (request->ints[0])
  {
  case 0:
  case 1:
  {
    if (request->ints.size() < 2 || strings.size() < 6 || request->pointers.empty() || !owner())
    {
      handlerError(*this, "showDialogParent(): Missing arguments.\n");
      break;
    }
    const FileDialogSettings settings(strings[1], strings[2], strings[3]);
    if (!strings[4].empty())
      UTILS::setDefaultRegDirectory(owner(), foxText(settings.section), foxText(settings.key), "",
                                    foxText(strings[4]), false);
    const std::string chosen = request->ints[0] == 0 ? askLoad(owner(), settings, strings[0], request->ints[1] != 0)
                                                     : askSave(owner(), settings, strings[0], request->ints[1] != 0);
    if (!chosen.empty())
      request->strings[5] = chosen;
    break;
  }
  case 2:
    if (strings.size() < 3 || !mainWindow_)
      handlerError(*this, "setStoredDirectory(): Missing arguments.\n");
    else
      UTILS::setDefaultRegDirectory(mainWindow_, foxText(strings[2]), foxText(strings[0]), "", foxText(strings[1]),
                                    true);
    break;
  case 3:
  {
    if (strings.size() < 5 || request->pointers.empty() || !owner())
    {
      handlerError(*this, "showDialogParent(): Missing arguments.\n");
      break;
    }
    if (!strings[3].empty())
      UTILS::setDefaultRegDirectory(owner(), foxText(strings[2]), foxText(strings[1]), "", foxText(strings[3]),
                                    false);
    FX::FXString directory;
    if (!UTILS::FURegGetDirectory(directory, owner(), strings[1].c_str(), strings[0].c_str(), strings[2].c_str()) &&
        !directory.empty())
      request->strings[4] = PIServer::text(directory);
    break;
  }
  default:
    break;
  }
  return PIServer::handled();
}

// Icons, option lists, progress dialogs and tab books

void* PluginServer::setObjectIcon(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty())
    return handlerError(*this, "setObjectIcon(): Bad pointer.\n");
  const auto selector = static_cast<uint32_t>(request->ints[0]);
  if (selector > 7)
    return handlerError(*this, "setObjectIcon(): Bad value for subfunction.\n");
  try
  {
    if (selector >= 2 && selector <= 5)
    {
      const bool fromFile = selector == 2;
      if (request->ints.size() < 2 || (fromFile ? request->strings.empty() : request->pointers.empty()))
        return handlerError(*this, "setObjectIcon(): Bad pointer.\n");
      if (!mainWindow_)
        return handlerError(*this, fromFile ? "setObjectIcon(): Bad pointer while loading icon from filename.\n"
                                            : "setObjectIcon(): Bad pointer.\n");
      const FX::FXuint options = request->ints[1] != 0 ? FX::IMAGE_ALPHAGUESS : 0;
      FX::FXIcon* icon = nullptr;
      if (fromFile)
        icon = createIcon(application_(), request->strings[0].c_str(), request->ints[1] != 0);
      else if (selector == 3)
        icon = iconFromBytes<FX::FXGIFIcon>(application_(), request->pointers[0], options);
      else if (selector == 4)
        icon = iconFromBytes<FX::FXBMPIcon>(application_(), request->pointers[0], options);
      else
        icon = iconFromBytes<FX::FXPNGIcon>(application_(), request->pointers[0], options);
      if (icon && plugin)
        plugin->foxObjects().push_back(icon);
      else if (icon && !fromFile)
        handlerWarning(*this, "createIcon(): Bad sender pointer, unable to recover icon memory on exit.\n");
      return icon;
    }
    if (request->pointers.size() < 2 || !request->pointers[0])
      return handlerError(*this, "setObjectIcon(): Bad pointer.\n");
    FX::FXObject* object = objectOf(request->pointers[0]);
    auto* icon = objectOf<FX::FXIcon>(request->pointers[1]);
    struct IconTarget
    {
      const char* className;
      const char* error;
    };
    static const IconTarget TARGETS[] = {
      {"FXMenuCommand", "setObjectIcon(): Received non-menu-command pointer for 'set icon for menu command' function.\n"},
      {"FXLabel", "setObjectIcon(): Received non-label for 'set icon for label' function.\n"},
      {}, {}, {}, {},
      {"FXDialogBox", "setObjectIcon(): Received non-dialog pointer for 'set icon for dialog box' function.\n"},
      {"FXLabel", "setObjectIcon(): Received non-button pointer for 'set icon for button' function.\n"},
    };
    if (!isSubClassOf(object, TARGETS[selector].className))
      return handlerError(*this, TARGETS[selector].error);
    if (selector == 0)
      static_cast<FX::FXMenuCaption*>(object)->setIcon(icon);
    else if (selector == 6)
    {
      static_cast<FX::FXDialogBox*>(object)->setIcon(icon);
      static_cast<FX::FXDialogBox*>(object)->setMiniIcon(icon);
    }
    else
      static_cast<FX::FXLabel*>(object)->setIcon(icon);
    if (icon && static_cast<FX::FXWindow*>(object)->id() && !icon->id())
      icon->create();
    return object;
  }
  catch (...)
  {
    reportCurrentException_(plugin, "setting icon for GUI object");
  }
  return nullptr;
}

void* PluginServer::optionMenuAccessors(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty() || request->pointers.empty())
    return handlerError(*this, "PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS: Bad Pointer.\n");
  if (!request->pointers[0])
    return handlerError(*this, "PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS: Invalid listbox.\n");
  auto* listBox = objectOf<FX::FXListBox>(request->pointers[0]);
  std::vector<int32_t>& ints = request->ints;
  switch (ints[0])
  {
  case 0:
    if (ints.size() < 2)
      handlerError(*this, "PIOptionMenu.getNumOptions(): Invalid parameters.\n");
    else
      ints[1] = listBox->getNumItems();
    break;
  case 1:
    if (ints.size() < 2 || request->strings.empty())
      handlerError(*this, "PIOptionMenu.getOptionText(): Invalid parameters.\n");
    else if (!inRange(ints[1], listBox->getNumItems()))
      handlerError(*this, "PIOptionMenu.getOptionText(): Invalid item index.\n");
    else
      request->strings[0] = PIServer::text(listBox->getItemText(ints[1]));
    break;
  case 2:
    if (ints.size() < 3 || request->strings.empty())
      handlerError(*this, "PIOptionMenu.setOptionText(): Invalid parameters.\n");
    else if (!inRange(ints[1], listBox->getNumItems()))
      handlerError(*this, "PIOptionMenu.setOptionText(): Invalid item index.\n");
    else
    {
      listBox->setItemText(ints[1], foxText(request->strings[0]));
      ints[2] = 0;
    }
    break;
  case 3:
    if (ints.size() < 3)
      handlerError(*this, "PIOptionMenu.removeOption(): Invalid parameters.\n");
    else if (!inRange(ints[1], listBox->getNumItems()))
      handlerError(*this, "PIOptionMenu.removeOption(): Invalid item index.\n");
    else
    {
      listBox->removeItem(ints[1]);
      ints[2] = 0;
      listBox->setNumVisible(std::min(listBox->getNumItems(), 10));
      if (listBox->id())
        listBox->recalc();
    }
    break;
  default:
    handlerError(*this, "PI_SERVERFUNC_CONTROL_OPTIONMENU_ACCESSORS: Bad sub-function value.\n");
    break;
  }
  return PIServer::handled();
}

void* PluginServer::progressDialog(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty() || request->pointers.empty())
    return handlerError(*this, "PI_SERVERFUNC_CONTROL_PROGRESSDIALOG: Bad Pointer.\n");
  try
  {
    std::vector<int32_t>& ints = request->ints;
    auto* dialog = objectOf<FUProgressDialog>(request->pointers[0]);
    void* window = mainWindow_ ? reinterpret_cast<void*>(mainWindow_->id()) : nullptr;
    const auto needs = [&](size_t integers, size_t strings, const char* error) {
      if (ints.size() >= integers && request->strings.size() >= strings && (dialog || ints[0] == 0))
        return true;
      handlerError(*this, error);
      return false;
    };
    switch (ints[0])
    {
    case 0:
      if (ints.size() >= 3 && request->strings.size() >= 2 && request->pointers.size() >= 2 &&
          (request->pointers[0] || mainWindow_))
      {
        FX::FXWindow* owner = request->pointers[0] ? objectOf<FX::FXWindow>(request->pointers[0]) : mainWindow_;
        auto* created = new FUProgressDialog(owner, foxText(request->strings[0]), foxText(request->strings[1]),
                                             ints[1] != 0 ? 0x01220000 : 0x00220000);
        created->setTotal(static_cast<FX::FXuint>(ints[2]));
        created->create();
        request->pointers[1] = created;
      }
      else
        handlerError(*this, "PIProgressDialog(): Invalid parameter count.\n");
      break;
    case 1:
      if (needs(1, 0, "PI_SERVERFUNC_CONTROL_PROGRESSDIALOG: Bad Pointer.\n"))
      {
        dialog->show(FX::PLACEMENT_CURSOR);
        taskbarProgress()->setIndeterminate(window);
      }
      break;
    case 2:
      if (needs(1, 0, "PI_SERVERFUNC_CONTROL_PROGRESSDIALOG: Bad Pointer.\n"))
      {
        dialog->hide();
        taskbarProgress()->clearProgress(window);
      }
      break;
    case 3:
      if (needs(1, 0, "PI_SERVERFUNC_CONTROL_PROGRESSDIALOG: Bad Pointer.\n"))
        dialog->runModalWhileEvents();
      break;
    case 4:
      if (needs(2, 0, "PIProgressDialog::isCanceled(): Invalid parameter count.\n"))
      {
        ints[1] = dialog->isCancelled() ? 1 : 0;
        if (ints[1])
          taskbarProgress()->setErrorState(window);
      }
      break;
    case 5:
      if (needs(2, 0, "PIProgressDialog::maximum(): Invalid parameter count.\n"))
        ints[1] = static_cast<int32_t>(dialog->getTotal());
      break;
    case 6:
      if (needs(2, 0, "PIProgressDialog::value(): Invalid parameter count.\n"))
        ints[1] = static_cast<int32_t>(dialog->getProgress());
      break;
    case 7:
      if (needs(2, 0, "PIProgressDialog::setMaximum(): Invalid parameter count.\n"))
        dialog->setTotal(static_cast<FX::FXuint>(ints[1]));
      break;
    case 8:
      if (needs(2, 0, "PIProgressDialog::setValue(): Invalid parameter count.\n"))
      {
        dialog->setProgress(static_cast<FX::FXuint>(ints[1]));
        taskbarProgress()->setProgress(window, static_cast<unsigned>(ints[1]), dialog->getTotal());
      }
      break;
    case 9:
      if (needs(1, 1, "PIProgressDialog::setLabelText(): Invalid parameter count.\n"))
        dialog->setMessage(foxText(request->strings[0]));
      break;
    default:
      handlerError(*this, "PI_SERVERFUNC_CONTROL_PROGRESSDIALOG: Unrecognized function code.\n");
      break;
    }
  }
  catch (...)
  {
    reportCurrentException_(plugin, "handling PIProgressDialog routines");
  }
  return PIServer::handled();
}

void* PluginServer::tabWidget(PluginClientData* plugin, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty() || request->pointers.empty())
    return handlerError(*this, "PI_SERVERFUNC_TABWIDGET: Bad Pointer.\n");
  const auto selector = static_cast<uint32_t>(request->ints[0]);
  if (selector > 9)
  {
    handlerError(*this, "PI_SERVERFUNC_TABWIDGET: Unrecognized function code.\n");
    return PIServer::handled();
  }
  static const char* const ERRORS[] = {
    "PITabWidget(): Invalid parameter count.\n",           "PITabWidget::numTabs(): Invalid parameter count.\n",
    "PITabWidget::current(): Invalid parameter count.\n",  "PITabWidget::setCurrent(): Invalid parameter count.\n",
    "PITabWidget::setTabIcon(): Invalid parameter count.\n", "PITabWidget::tabText(): Invalid parameter count.\n",
    "PITabWidget::setTabText(): Invalid parameter count.\n", "PITabWidget::addTab(): Invalid parameter count.\n",
    "PITabWidget::insertTab(): Invalid parameter count.\n", "PITabWidget::removeTab(): Invalid parameter count.\n",
  };
  // Per selector: the integers, pointers and strings it needs.
  static const size_t NEEDS[][3] = {{1, 3, 0}, {2, 1, 0}, {2, 1, 0}, {2, 1, 0}, {2, 2, 0},
                                    {2, 1, 1}, {2, 1, 1}, {1, 3, 1}, {2, 3, 1}, {2, 1, 0}};
  std::vector<int32_t>& ints = request->ints;
  std::vector<void*>& pointers = request->pointers;
  auto* book = objectOf<FX::FXTabBook>(pointers[0]);
  const FX::FXint tabs = book && selector != 0 ? book->numChildren() / 2 : 0;
  if (ints.size() < NEEDS[selector][0] || pointers.size() < NEEDS[selector][1] ||
      request->strings.size() < NEEDS[selector][2] || (selector != 0 && !book) ||
      (selector == 0 && (!pointers[1] || !pointers[2])))
  {
    handlerError(*this, ERRORS[selector]);
    return PIServer::handled();
  }
  // A tab index past the end names no tab (a new tab may go at the end); the toolkit would use a missing child.
  if (selector >= 3 && selector != 7 && !inRange(ints[1], tabs + (selector == 8 ? 1 : 0)))
    return handlerError(*this, ERRORS[selector]);
  try
  {
    const auto item = [&]() { return static_cast<FX::FXTabItem*>(book->childAtIndex(2 * ints[1])); };
    switch (selector)
    {
    case 0:
    {
      const auto* o = static_cast<const PI_VISUAL_OPTIONS*>(pointers[2]);
      pointers[0] = adopt_(new FX::FXTabBook(objectOf<FX::FXComposite>(pointers[1]), nullptr, 0,
                                             static_cast<FX::FXuint>(o->flags), 0, 0, o->width, o->height,
                                             o->padLeft, o->padRight, o->padTop, o->padBottom),
                           nullptr);
      break;
    }
    case 1:
      ints[1] = tabs;
      break;
    case 2:
      ints[1] = book->getCurrent();
      break;
    case 3:
      book->setCurrent(ints[1], FALSE);
      break;
    case 4:
      item()->setIcon(objectOf<FX::FXIcon>(pointers[1]));
      break;
    case 5:
      request->strings[0] = PIServer::text(item()->getText());
      break;
    case 6:
      item()->setText(foxText(request->strings[0]));
      break;
    case 7:
    case 8:
    {
      auto* tab = new FX::FXTabItem(book, foxText(request->strings[0]), nullptr, 0x106000, 0, 0, 0, 0, 2, 2, 2, 2);
      auto* page = new FX::FXVerticalFrame(book, 0x6C00, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
      if (selector == 8)
      {
        FX::FXWindow* before = book->childAtIndex(2 * ints[1]);
        if (before != tab)
        {
          tab->reparent(book, before);
          page->reparent(book, before);
        }
      }
      if (book->id())
      {
        tab->create();
        page->create();
        book->recalc();
      }
      const auto* factory = static_cast<const PIGUI::PIVerticalFrameFactory*>(pointers[2]);
      pointers[1] = factory ? factory->newVerticalFrame(page, true) : nullptr;
      break;
    }
    default:
      // The item first; the page then stands where the item was.
      delete book->childAtIndex(2 * ints[1]);
      delete book->childAtIndex(2 * ints[1]);
      book->recalc();
      break;
    }
  }
  catch (...)
  {
    reportCurrentException_(plugin, "handling PITabWidget routines");
  }
  return PIServer::handled();
}

// Message boxes, the busy cursor and notifications

void* PluginServer::messageBox(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_POINTER_STRING_AND_STRING*>(record);
  FX::FXWindow* owner = request && request->pointer ? objectOf<FX::FXWindow>(request->pointer) : mainWindow_;
  if (!request || !owner)
    return handlerError(*this, "messageBox(): Bad pointer.\n");
  FX::FXString text = foxText(request->text2);
  text.substitute("\t", "    ");
  FX::FXMessageBox::information(owner, FX::MBOX_OK, request->text.c_str(), "%s", text.text());
  return nullptr;
}

void* PluginServer::waitCursor(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!mainWindow_ || !request || request->ints.empty())
    return handlerError(*this, "waitCursor(): Bad pointer.\n");
  if (request->ints[0] == 0)
    application_()->beginWaitCursor();
  else if (request->ints[0] == 1)
    application_()->endWaitCursor();
  else
    handlerError(*this, "waitCursor(): Bad value for mouse cursor mode.\n");
  return PIServer::handled();
}

void* PluginServer::commonNotify(PluginClientData*, PIServerFunctions_t, void* record)
{
  auto* request = static_cast<PI_DATA_CATCHALL*>(record);
  if (!request || request->ints.empty())
  {
    handlerError(*this, "ZADezuri notify(): Bad pointer.\n");
    return PIServer::handled();
  }
  std::vector<int32_t>& ints = request->ints;
  switch (ints[0])
  {
  case 0:
    if (ints.size() < 2)
      handlerError(*this, "setNotifyLevel(): Invalid parameters.\n");
    else
      kelNotify::setNotifyLevel(static_cast<kelNotify::NotifySeverity>(ints[1]));
    break;
  case 1:
    if (ints.size() < 2)
      handlerError(*this, "getNotifyLevel(): Invalid parameters.\n");
    else
      ints[1] = kelNotify::notifyLevel();
    break;
  case 2:
  {
    if (ints.size() < 2 || request->strings.empty())
    {
      handlerError(*this, "notify(): Invalid parameters.\n");
      break;
    }
    std::string text = request->strings[0];
    if (text.empty() || text.back() != '\n')
      text += '\n';
    const auto severity = static_cast<kelNotify::NotifySeverity>(ints[1]);
    kelNotify::notify(severity) << text;
    if (severity == kelNotify::NOTIFY_FATAL || severity == kelNotify::NOTIFY_ERROR)
      PIServer::consoleError(*this, text);
    else if (severity == kelNotify::NOTIFY_WARN)
      PIServer::consoleWarning(*this, text);
    else
      PIServer::consoleText(*this, text);
    break;
  }
  default:
    handlerError(*this, "ZADezuri notify(): Invalid function selection.\n");
    break;
  }
  return PIServer::handled();
}
