// The handlers of the common calls and of the two registry codes.

#include "pluginserver/dispatch/Demarshall.h"

#include <vector>
#include "pluginserver/dispatch/FileDialogRecord.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/server/PluginClientData.h"

namespace PIServer
{

// Unpacks the common plug-in calls, passes them to api_ and hands the answers back. Simple calls
// read the record as one fixed type, while grouped calls use a catch-all record whose selector
// picks the operation. In the grouped calls require_ states the smallest element counts before a
// case indexes the record. Answers return by three routes: written into the record, written
// through one of its pointers, or as the handler's return value, so the plug-in's stub has to know
// which one a call uses. Handlers that act for a particular plug-in pass caller along, also to
// complete its registry keys.
void* Demarshall::commonGetToolBar(PluginClientData* caller, void*)
{
  return api_->getOpaqueToolBar(caller);
}

void* Demarshall::commonGetMenuPane(PluginClientData* caller, void*)
{
  return api_->getOpaqueMenuPane(caller);
}

void* Demarshall::commonRegisterFoxVersion(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "commonRegisterFoxVersion");
  switch (selector_(r))
  {
  case 0:
    require_(r, 4, 0, 0, 0, "commonRegisterFoxVersion.registerFoxVersion");
    // The two inputs sit in slots 1 and 2 and the answer in slot 3, which is why four ints are
    // required. The verify calls have no inputs and answer in slot 1.
    r.ints[3] = api_->registerFoxVersion(caller, r.ints[1], r.ints[2]);
    break;
  case 1:
    require_(r, 2, 0, 0, 0, "commonRegisterFoxVersion.verifyFoxVersion");
    r.ints[1] = api_->verifyFoxVersion(caller);
    break;
  case 2:
    require_(r, 2, 0, 0, 0, "commonRegisterFoxVersion.verifyFoxVersionDirectAccess");
    r.ints[1] = api_->verifyFoxVersionDirectAccess(caller);
    break;
  default:
    throw InvalidParameters("commonRegisterFoxVersion.switch");
  }
  return nullptr;
}

void* Demarshall::setRegistryValue(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_STRING>(record, "setRegistryValue");
  // The key is completed for this caller before use, and getRegistryValue completes it the same
  // way. The two must stay alike, or a value stored by a plug-in would not be found again under
  // the same short key.
  api_->setRegistryValue(caller, makeCompleteKey_(caller, r.text, "setRegistryValue"), r.text2);
  return nullptr;
}

void* Demarshall::getRegistryValue(PluginClientData* caller, void* record)
{
  auto& r = record_<PI_DATA_POINTER_AND_STRING>(record, "getRegistryValue");
  // The text field brings the key in and carries the value out. The key is overwritten, so a
  // caller that reuses the record has to set it again.
  r.text = api_->getRegistryValue(caller, makeCompleteKey_(caller, r.text, "getRegistryValue"));
  return record;
}

void* Demarshall::commonShowLoadDialog(PluginClientData*, void* record)
{
  auto& r = record_<FileDialogRecord>(record, "showLoadDialog");
  // The title field is replaced by the dialog's result, and the handler returns its address. That
  // pointer refers into the caller's record and lasts no longer than it does. The section goes on
  // as given, without makeCompleteKey_, unlike in commonShowFileDialog.
  r.title = api_->showLoadDialog(r.title, r.directoryKey, r.fileMask, r.section, r.flag, nullptr, std::string());
  return &r.title;
}

void* Demarshall::commonShowSaveDialog(PluginClientData*, void* record)
{
  auto& r = record_<FileDialogRecord>(record, "showSaveDialog");
  // The save call takes the flag before the section, the reverse of the load call, so the argument
  // lists cannot be copied from one to the other.
  r.title = api_->showSaveDialog(r.title, r.directoryKey, r.fileMask, r.flag, r.section, nullptr, std::string());
  return &r.title;
}

void* Demarshall::commonShowFileDialog(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "commonShowFileDialog");
  switch (selector_(r))
  {
  case 0:
    // Slots 0 to 4 are inputs and slot 5 receives the result, so six strings must be present even
    // though the caller fills five. The select-directory case has one input fewer and answers in
    // slot 4.
    require_(r, 2, 0, 1, 6, "showFileLoadDialog");
    r.strings[5] = api_->showLoadDialog(r.strings[0], r.strings[1], r.strings[2],
                                        makeCompleteKey_(caller, r.strings[3], "showFileLoadDialog"),
                                        r.ints[1] != 0, r.pointers[0], r.strings[4]);
    break;
  case 1:
    require_(r, 2, 0, 1, 6, "showFileSaveDialog");
    r.strings[5] = api_->showSaveDialog(r.strings[0], r.strings[1], r.strings[2], r.ints[1] != 0,
                                        makeCompleteKey_(caller, r.strings[3], "showFileSaveDialog"),
                                        r.pointers[0], r.strings[4]);
    break;
  case 2:
    require_(r, 1, 0, 0, 3, "setStoredDirectory");
    api_->setStoredDirectory(r.strings[0], r.strings[1], makeCompleteKey_(caller, r.strings[2], "setStoredDirectory"));
    break;
  case 3:
    require_(r, 1, 0, 1, 5, "showDirectorySelectDialog");
    r.strings[4] = api_->showDirectorySelectDialog(r.strings[0], r.strings[1],
                                                   makeCompleteKey_(caller, r.strings[2], "showDirectorySelectDialog"),
                                                   r.pointers[0], r.strings[3]);
    break;
  default:
    throw InvalidParameters("commonShowFileDialog");
  }
  return nullptr;
}

void* Demarshall::commonGetApplicationName(PluginClientData*, void* record)
{
  // The record is itself a std::string, and it must already be constructed because the name is
  // assigned to it. The id and version calls below likewise write straight into a bare int32_t and
  // a bare double.
  auto& result = record_<std::string>(record, "getApplicationName");
  result = api_->getApplicationName();
  return record;
}

void* Demarshall::commonGetApplicationID(PluginClientData*, void* record)
{
  auto& result = record_<int32_t>(record, "getApplicationID");
  result = api_->getApplicationID();
  return record;
}

void* Demarshall::commonGetApplicationVersion(PluginClientData*, void* record)
{
  auto& result = record_<double>(record, "getApplicationVersion");
  result = api_->getApplicationVersion();
  return record;
}

void* Demarshall::commonMessageBox(PluginClientData*, void* record)
{
  auto& r = record_<PI_DATA_POINTER_STRING_AND_STRING>(record, "messageBox");
  api_->debugMessageBox(r.pointer, r.text, r.text2);
  return nullptr;
}

void* Demarshall::commonPrintStatusText(PluginClientData*, void* record)
{
  // The record is the first character of a C string. It must end in a zero byte, since the
  // std::string constructor reads until it finds one.
  api_->printStatusText(std::string(&record_<const char>(record, "printStatusText")));
  return nullptr;
}

void* Demarshall::commonTextOverlay(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonTextOverlay");
  switch (selector_(r))
  {
  case 0:
  {
    const char* name = "commonTextOverlay.createOverlayText";
    require_(r, 1, 0, 2, 0, name);
    // For creation pointers[0] is an output: the reference lets the new id be written into the
    // caller's int32_t, so ints needs no result slot. The other cases read an existing id from the
    // same place and answer in ints[1].
    int32_t& id = at_<int32_t>(r.pointers[0], name);
    id = api_->createOverlayText(&at_<ZADezuri::PIOverlayText>(r.pointers[1], name));
    break;
  }
  case 1:
  {
    const char* name = "commonTextOverlay.updateOverlayText";
    require_(r, 2, 0, 2, 0, name);
    const int32_t id = at_<int32_t>(r.pointers[0], name);
    r.ints[1] = api_->updateOverlayText(id, &at_<ZADezuri::PIOverlayText>(r.pointers[1], name));
    break;
  }
  case 2:
  {
    const char* name = "commonTextOverlay.removeOverlayText";
    require_(r, 2, 0, 1, 0, name);
    r.ints[1] = api_->removeOverlayText(at_<int32_t>(r.pointers[0], name));
    break;
  }
  case 3:
  {
    const char* name = "commonTextOverlay.getOverlayText";
    require_(r, 2, 0, 2, 0, name);
    const int32_t id = at_<int32_t>(r.pointers[0], name);
    r.ints[1] = api_->getOverlayText(id, &at_<ZADezuri::PIOverlayText>(r.pointers[1], name));
    break;
  }
  case 4:
  {
    const char* name = "commonTextOverlay.setOverlayTextBackgroundColor";
    require_(r, 3, 0, 1, 0, name);
    // Slot 1 is kept for the result, so the colour comes from slot 2 and three ints are required.
    r.ints[1] = api_->setOverlayTextBackgroundColor(at_<int32_t>(r.pointers[0], name), uint32_t(r.ints[2]));
    break;
  }
  case 5:
  {
    // The colour output goes on untested: a null one is the caller's choice.
    const char* name = "commonTextOverlay.getOverlayTextBackgroundColor";
    require_(r, 2, 0, 2, 0, name);
    r.ints[1] =
      api_->getOverlayTextBackgroundColor(at_<int32_t>(r.pointers[0], name), static_cast<unsigned int*>(r.pointers[1]));
    break;
  }
  default:
    throw InvalidParameters("commonTextOverlay");
  }
  return nullptr;
}

void* Demarshall::commonServerStatus(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonServerStatus");
  static const char* const names[] = {"commonServerStatus.setServerStatus", "commonServerStatus.getServerStatus",
                                      "commonServerStatus.setServerStatusColor",
                                      "commonServerStatus.getServerStatusColor"};
  const uint32_t selector = selector_(r);
  // Selectors 0 to 3 index names, which has four entries, and 4 is answered apart. Both this test
  // and the early return for 4 must stay ahead of the lookup, or the index would run past the
  // array.
  if (selector > 4)
    throw InvalidParameters("commonServerStatus");
  if (selector == 4)
  {
    // This host always reaches the network: the flag it answers is set.
    require_(r, 2, 0, 0, 0, "commonServerStatus.isNetworkEnabled");
    r.ints[1] = 1;
    return nullptr;
  }
  require_(r, 1, 0, 1, 0, names[selector]);
  // One uint32_t serves both directions. The setters read it and the getters write through the
  // reference, so the caller's variable changes without a result slot in ints.
  uint32_t& value = at_<uint32_t>(r.pointers[0], names[selector]);
  switch (selector)
  {
  case 0:
    api_->setServerStatus(ZADezuri::PIServerStatus_t(value));
    break;
  case 1:
    value = api_->getServerStatus();
    break;
  case 2:
    api_->setServerStatusColor(value);
    break;
  case 3:
    value = api_->getServerStatusColor();
    break;
  }
  return nullptr;
}

void* Demarshall::commonSetViewPort(PluginClientData*, void* record)
{
  api_->setViewport(record_<std::string>(record, "commonSetViewPort"));
  return nullptr;
}

void* Demarshall::commonGetViewPort(PluginClientData*, void* record)
{
  // Held by the host until the next call; the plug-in's stub copies it at once.
  static std::string viewportName;
  // One string is shared by all calls, so the next call replaces the name and may move its buffer.
  // A pointer kept from an earlier call must not be used after that.
  viewportName = api_->getViewport(record_<int32_t>(record, "commonGetViewPort"));
  return viewportName.data();
}

void* Demarshall::commonNumViewPorts(PluginClientData*, void* record)
{
  auto& result = record_<int32_t>(record, "commonNumViewPorts");
  // The count is stored in the caller's int32_t and the return value is nullptr, unlike
  // commonGetApplicationID, which returns the record. A stub must read its own variable here.
  result = api_->getNumViewports();
  return nullptr;
}

void* Demarshall::commonNextViewPort(PluginClientData*, void*)
{
  api_->nextViewport();
  return nullptr;
}

void* Demarshall::commonDeleteViewPort(PluginClientData*, void* record)
{
  // A null record is a valid request and means all viewports. A stub that passes null by mistake
  // therefore deletes every one instead of failing.
  if (record)
    api_->deleteViewport(*static_cast<std::string*>(record));
  else
    api_->deleteAllViewports();
  return nullptr;
}

void* Demarshall::commonCreateViewPort(PluginClientData*, void* record)
{
  auto* r = static_cast<PI_DATA_CATCHALL*>(record);
  // There is no selector in this record: ints[0] is already the first argument. The test asks for
  // one int, four doubles and one string, which is exactly what the call below indexes.
  if (!validCatchAll_(r, 1, 4, 0, 1))
    throw InvalidParameters("commonCreateViewPort");
  api_->createViewport(r->ints[0], r->strings[0], r->doubles[0], r->doubles[1], r->doubles[2], r->doubles[3]);
  return nullptr;
}

void* Demarshall::commonForceRedraw(PluginClientData*, void*)
{
  api_->forceOpenGLRedraw();
  return nullptr;
}

void* Demarshall::commonWaitCursor(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonWaitCursor");
  switch (selector_(r))
  {
  case 0:
    api_->beginWaitCursor();
    break;
  case 1:
    api_->endWaitCursor();
    break;
  case 2:
    // The shape in ints[1] needs a count check of its own. The other cases read nothing beyond the
    // selector and go without one.
    require_(r, 2, 0, 0, 0, "commonWaitCursor.beginCursorOverride");
    api_->beginCursorOverride(ZADezuri::PICursorShape_t(r.ints[1]));
    break;
  case 3:
    api_->endCursorOverride();
    break;
  default:
    break; // an unknown selector does nothing
  }
  return nullptr;
}

void* Demarshall::commonHotKeys(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "commonHotKeys");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 0, 1, "commonHotKeys.parseAccelerator");
    // Key codes are unsigned but travel in signed slots. The cast here and the uint32_t casts in
    // the cases that take a key code undo each other, so a code with its top bit set survives the
    // round trip.
    r.ints[1] = int32_t(api_->parseAccelerator(r.strings[0]));
    break;
  case 1:
    // The string slot is purely an output, yet the caller must supply it, since the text is
    // assigned to an existing element. getActionForHotKey works the same way.
    require_(r, 2, 0, 0, 1, "commonHotKeys.unparseAccelerator");
    r.strings[0] = api_->unparseAccelerator(uint32_t(r.ints[1]));
    break;
  case 2:
    require_(r, 2, 0, 1, 2, "commonHotKeys.createAction");
    r.ints[1] =
      api_->createAction(caller, r.strings[0], r.strings[1], static_cast<FunctorTwoParams__*>(r.pointers[0]));
    break;
  case 3:
    require_(r, 2, 0, 0, 1, "commonHotKeys.executeAction");
    r.ints[1] = api_->executeAction(r.strings[0]);
    break;
  case 4:
    require_(r, 2, 0, 0, 1, "commonHotKeys.doesActionExist");
    r.ints[1] = api_->doesActionExist(r.strings[0]) ? 1 : 0;
    break;
  case 5:
    require_(r, 3, 0, 0, 1, "commonHotKeys.getHotKey");
    r.ints[1] = int32_t(api_->getHotKey(r.strings[0], r.ints[2]));
    break;
  case 6:
    // The result keeps slot 1, so the key code moves to slot 2 and the index to slot 3. In
    // getHotKey, which has no key code to pass in, the index is in slot 2.
    require_(r, 4, 0, 0, 1, "commonHotKeys.setHotKey");
    r.ints[1] = api_->setHotKey(r.strings[0], uint32_t(r.ints[2]), r.ints[3]);
    break;
  case 7:
    require_(r, 2, 0, 0, 1, "commonHotKeys.getActionForHotKey");
    r.strings[0] = api_->getActionForHotKey(uint32_t(r.ints[1]));
    break;
  case 8:
    require_(r, 2, 0, 0, 1, "commonHotKeys.isActionEnabled");
    r.ints[1] = api_->isActionEnabled(r.strings[0]) ? 1 : 0;
    break;
  case 9:
    require_(r, 2, 0, 0, 1, "commonHotKeys.isActionChecked");
    r.ints[1] = api_->isActionChecked(r.strings[0]) ? 1 : 0;
    break;
  case 10:
    require_(r, 2, 0, 0, 1, "commonHotKeys.isActionShown");
    r.ints[1] = api_->isActionShown(r.strings[0]) ? 1 : 0;
    break;
  case 11:
    require_(r, 2, 0, 0, 1, "commonHotKeys.loadHotKeyFile");
    r.ints[1] = api_->loadHotKeyFile(r.strings[0]);
    break;
  case 12:
    require_(r, 1, 0, 0, 1, "commonHotKeys.saveHotKeyFile");
    api_->saveHotKeyFile(r.strings[0]);
    break;
  case 13:
    // The three setters pass caller along with the action name, while the queries above need just
    // the name. The flag is in slot 2 because slot 1 takes the result.
    require_(r, 3, 0, 0, 1, "commonHotKeys.setActionEnabled");
    r.ints[1] = api_->setActionEnabled(caller, r.strings[0], r.ints[2] != 0);
    break;
  case 14:
    require_(r, 3, 0, 0, 1, "commonHotKeys.setActionChecked");
    r.ints[1] = api_->setActionChecked(caller, r.strings[0], r.ints[2] != 0);
    break;
  case 15:
    require_(r, 3, 0, 0, 1, "commonHotKeys.setActionVisible");
    r.ints[1] = api_->setActionVisible(caller, r.strings[0], r.ints[2] != 0);
    break;
  case 16:
    require_(r, 1, 0, 1, 0, "commonHotKeys.getActionNames");
    // The names are delivered into the vector behind pointers[0], which the caller creates and
    // owns.
    api_->getActionNames(at_<std::vector<std::string>>(r.pointers[0], "commonHotKeys.getActionNames"));
    break;
  default:
    throw InvalidParameters("commonHotKeys");
  }
  return nullptr;
}

void* Demarshall::commonViewMisc(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonViewMisc");
  if (selector_(r) != 0)
    throw InvalidParameters("commonViewMisc");
  // Both inputs are used and nothing is written back, so ints[1] holds the flag here and not a
  // result.
  require_(r, 2, 0, 0, 1, "commonViewMisc.toggleViewport");
  api_->toggleViewport(r.strings[0], r.ints[1] != 0);
  return nullptr;
}

void* Demarshall::commonPrefs(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonPrefs");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 0, 1, "commonPrefs.loadPrefsFile");
    r.ints[1] = api_->loadPrefsFile(r.strings[0]);
    break;
  case 1:
    require_(r, 1, 0, 0, 1, "commonPrefs.savePrefsFile");
    api_->savePrefsFile(r.strings[0]);
    break;
  default:
    throw InvalidParameters("commonPrefs");
  }
  return nullptr;
}

void* Demarshall::commonExportFile(PluginClientData* caller, void* record)
{
  auto& r = catchAll_(record, "commonExportFile");
  switch (selector_(r))
  {
  // Selectors 0 and 4 have the same layout and differ in the delegate type behind pointers[0]. The
  // cast picks the overload, and the selector is all that tells the types apart, so a delegate
  // sent under the wrong one would be used as an object it is not. Selectors 3 and 5 are paired in
  // the same way.
  case 0:
    require_(r, 3, 0, 1, 2, "commonExportFile.registerFileExportHandler");
    r.ints[1] = api_->registerFileExportHandler(caller, r.strings[0], r.strings[1],
                                                static_cast<ZADezuri::FileExportDelegate*>(r.pointers[0]), r.ints[2]);
    break;
  case 1:
  {
    require_(r, 4, 1, 0, 1, "commonExportFile.startRecording");
    // The fifth int and the second and third doubles are optional, so their sizes are tested
    // before they are indexed. With 4 ints and doubles {5.0, 10.0}, the call gets false, an
    // autoStart of 10.0 and an autoHalt of -1.0. This flag must equal 1 exactly, whereas the flags
    // in slots 2 and 3 accept any nonzero value.
    const bool organiseByDate = r.ints.size() >= 5 && r.ints[4] == 1;
    const double autoStart = r.doubles.size() >= 2 ? r.doubles[1] : -1.0;
    const double autoHalt = r.doubles.size() >= 3 ? r.doubles[2] : -1.0;
    r.ints[1] = api_->startRecording(r.strings[0], r.ints[2] != 0, r.ints[3] != 0, r.doubles[0], organiseByDate,
                                     autoStart, autoHalt);
    break;
  }
  case 2:
    require_(r, 2, 0, 0, 0, "commonExportFile.stopRecording");
    r.ints[1] = api_->stopRecording();
    break;
  case 3:
    require_(r, 2, 0, 1, 2, "commonExportFile.registerFileOpenAdvancedGui");
    r.ints[1] = api_->registerFileOpenAdvancedGui(caller, r.strings[0], r.strings[1],
                                                  static_cast<ZADezuri::FileExportDelegate*>(r.pointers[0]));
    break;
  case 4:
    require_(r, 3, 0, 1, 2, "commonExportFile.registerFileExportHandler");
    r.ints[1] = api_->registerFileExportHandler(
      caller, r.strings[0], r.strings[1], static_cast<ZADezuri::FileImportExportDelegate*>(r.pointers[0]), r.ints[2]);
    break;
  case 5:
    require_(r, 2, 0, 1, 2, "commonExportFile.registerFileOpenAdvancedGui");
    // The third int is optional here: a record with two ints passes the check and the call
    // receives 5 in its place.
    r.ints[1] = api_->registerFileOpenAdvancedGui(caller, r.strings[0], r.strings[1],
                                                  static_cast<ZADezuri::FileImportExportDelegate*>(r.pointers[0]),
                                                  r.ints.size() >= 3 ? r.ints[2] : 5);
    break;
  default:
    throw InvalidParameters("commonExportFile");
  }
  return nullptr;
}

void* Demarshall::commonToast(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonToast");
  if (selector_(r) != 0)
    throw InvalidParameters("commonToast");
  require_(r, 3, 0, 0, 1, "commonToast.showToastNotification");
  r.ints[1] = api_->showToastNotification(r.strings[0], ZADezuri::ToastDuration(r.ints[2]));
  return nullptr;
}

void* Demarshall::commonNotify(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonNotify");
  switch (selector_(r))
  {
  case 0:
    require_(r, 2, 0, 0, 0, "commonNotify.setNotifyLevel");
    api_->setNotifyLevel(ZADezuri::NotifySeverity(r.ints[1]));
    break;
  case 1:
    require_(r, 2, 0, 0, 0, "commonNotify.getNotifyLevel");
    r.ints[1] = api_->getNotifyLevel();
    break;
  case 2:
    require_(r, 2, 0, 0, 2, "commonNotify.notify");
    // The severity sits between the two strings in the call, although it comes from ints. ints[1]
    // is an input here, while in getNotifyLevel the same slot takes the answer.
    api_->notify(r.strings[0], ZADezuri::NotifySeverity(r.ints[1]), r.strings[1]);
    break;
  default:
    throw InvalidParameters("commonNotify");
  }
  return nullptr;
}

void* Demarshall::commonRangeCalculateValue(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonRangeCalculateValue");
  const char* name = "commonRangeCalculateValue.rangeCalculateValue";
  if (selector_(r) != 0)
    throw InvalidParameters("commonRangeCalculateValue");
  require_(r, 2, 0, 4, 0, name);
  const uint64_t begin = at_<uint64_t>(r.pointers[0], name);
  const uint64_t end = at_<uint64_t>(r.pointers[1], name);
  const uint64_t type = at_<uint64_t>(r.pointers[2], name);
  // The output is bound before the calculation runs, so all four pointers are resolved first. The
  // result is a double and goes through pointers[3]; ints[1] is an input that selects the
  // calculation.
  double& value = at_<double>(r.pointers[3], name);
  value = api_->rangeCalculateValue(begin, end, type, ZADezuri::PIEarthModelCalculations_t(r.ints[1]));
  return nullptr;
}

void* Demarshall::commonEarthEclipse(PluginClientData*, void* record)
{
  auto& r = catchAll_(record, "commonEarthEclipse");
  const char* name = "commonEarthEclipse.checkEarthEclipse";
  if (selector_(r) != 0)
    throw InvalidParameters("commonEarthEclipse");
  require_(r, 2, 0, 2, 0, name);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  // There are two answers: the return value goes to ints[1], and the address of the caller's
  // variable is passed for the other. That variable must be a real bool, as an int would have the
  // wrong size.
  r.ints[1] = api_->checkEarthEclipse(id, &at_<bool>(r.pointers[1], name));
  return nullptr;
}

}
