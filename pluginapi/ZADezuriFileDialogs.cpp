/*
 * Sends the file dialogs and the stored-directory call under one request code, told apart by the
 * selector in ints[0]. The three dialogs go through dialogRequest, which adds the answer slot
 * behind their own strings and returns what the host left there. The order of the strings is fixed
 * for each selector.
 */
#include "pluginapi/ZADezuriFileDialogs.h"

#include <cstdint>
#include <utility>
#include <vector>
#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIWindow.h"

using PIBase::CatchAllRequest;

namespace ZADezuri
{

namespace
{

enum FileDialogSelector : int32_t
{
  DIALOG_LOAD = 0,
  DIALOG_SAVE = 1,
  DIALOG_STORE_DIRECTORY = 2,
  DIALOG_DIRECTORY = 3
};

/// Shows one dialog: the strings end with an empty slot that the host fills with the pick.
std::string dialogRequest(std::vector<int32_t> ints, std::vector<std::string> strings, const PIGUI::PIWindow* parent)
{
  strings.emplace_back();
  // The slot number depends on the dialog: 5 for load and save, which pass five strings, 4 for the
  // directory dialog, which passes four. It must be taken before the vector is moved into the
  // request.
  const size_t pick = strings.size() - 1;
  return CatchAllRequest(PI_SERVERFUNC_COMMON_FILEDIALOG)
    .ints(std::move(ints))
    .strings(std::move(strings))
    .pointers({parent ? parent->getObject() : nullptr})
    .send()
    .strings[pick];
}

}

std::string showFileLoadDialog(const std::string& caption, const std::string& directoryName, const std::string& filter,
                               const std::string& group, bool multiple, const PIGUI::PIWindow* parent,
                               const std::string& initialDirectory)
{
  return dialogRequest({DIALOG_LOAD, multiple ? 1 : 0}, {caption, directoryName, filter, group, initialDirectory},
                       parent);
}

std::string showFileSaveDialog(const std::string& caption, const std::string& directoryName, const std::string& filter,
                               bool flag, const std::string& group, const PIGUI::PIWindow* parent,
                               const std::string& initialDirectory)
{
  return dialogRequest({DIALOG_SAVE, flag ? 1 : 0}, {caption, directoryName, filter, group, initialDirectory}, parent);
}

void setStoredDirectory(const std::string& directoryName, const std::string& directory, const std::string& group)
{
  // Bypasses dialogRequest because nothing is picked; without a caption, the directory name comes
  // first.
  CatchAllRequest(PI_SERVERFUNC_COMMON_FILEDIALOG)
    .ints({DIALOG_STORE_DIRECTORY})
    .strings({directoryName, directory, group})
    .send();
}

std::string showDirectorySelectDialog(const std::string& caption, const std::string& directoryName,
                                      const std::string& group, const PIGUI::PIWindow* parent,
                                      const std::string& initialDirectory)
{
  // Has neither a flag nor a filter, so group and initial directory sit one string slot earlier
  // than in the file dialogs.
  return dialogRequest({DIALOG_DIRECTORY}, {caption, directoryName, group, initialDirectory}, parent);
}

}
