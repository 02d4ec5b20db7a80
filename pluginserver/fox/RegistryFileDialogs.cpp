#include "pluginserver/fox/RegistryFileDialogs.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace
{

/// The file list's view bits that a style word carries.
const FX::FXuint VIEW_BITS = FX::ICONLIST_MINI_ICONS | FX::ICONLIST_BIG_ICONS;

/// The patterns of one pattern-list entry: the text inside its last parentheses, else the whole entry.
FX::FXString FUGetPatterns_(const FX::FXString& entry)
{
  const FX::FXint open = entry.rfind('(');
  const FX::FXint close = entry.rfind(')');
  if (open >= 0 && open < close)
    return entry.mid(open + 1, close - open - 1);
  return entry;
}

/// The extension of the first pattern (".earth" of "*.earth,*.txt"); empty when it holds wildcards.
FX::FXString FUFirstExtension_(const FX::FXString& patterns)
{
  if (patterns.length() < 2 || (patterns[0] != '*' && patterns[1] != '.'))
    return FX::FXString();
  FX::FXint end = 2;
  while (end < patterns.length() && patterns[end] != ',' && patterns[end] != '|')
  {
    if (FX::FXString("*?[]^!").find(patterns[end]) >= 0)
      return FX::FXString();
    ++end;
  }
  return patterns.mid(1, end - 1);
}

/// Shows an error box with the text made of the format and the argument.
void showError(FX::FXWindow* owner, const char* title, const char* format, const std::string& argument)
{
  FX::FXMessageBox::error(owner, FX::MBOX_OK, title, format, argument.c_str());
}

/// The registry entry under section and key; empty when there is none or no key.
FX::FXString storedEntry(FX::FXWindow* owner, const char* section, const char* key)
{
  if (!key || !section)
    return FX::FXString();
  return owner->getApp()->reg().readStringEntry(section, key, "");
}

/// The file dialog of the three file functions, set up as they share it.
std::unique_ptr<FX::FXFileDialog> makeFileDialog(FX::FXWindow* owner, const char* key, const FX::FXString& patterns,
                                                  const FX::FXString& caption, FX::FXuint* fileBoxStyle,
                                                  const char* section, const std::string& filename = std::string())
{
  auto dialog = std::make_unique<FX::FXFileDialog>(owner, caption, FX::DECOR_ALL, 0, 0, 500, 300);
  dialog->setMatchMode(dialog->getMatchMode() | FX::FILEMATCH_CASEFOLD);
  if (!filename.empty())
    dialog->setFilename(filename.c_str());
  dialog->setPatternList(patterns);
  if (key)
  {
    const FX::FXString stored = storedEntry(owner, section, key);
    if (!stored.empty() && FX::FXStat::isDirectory(stored))
    {
      char resolved[PATH_MAX];
      dialog->setDirectory(realpath(stored.text(), resolved) ? FX::FXString(resolved) : FX::FXString());
    }
  }
  if (fileBoxStyle)
    dialog->setFileBoxStyle((dialog->getFileBoxStyle() & ~VIEW_BITS) | *fileBoxStyle);
  return dialog;
}

/// What a confirmed file dialog keeps: the view bits, the directory and the pattern index.
void keepConfirmed(FX::FXFileDialog& dialog, FX::FXWindow* owner, const char* key, FX::FXuint* fileBoxStyle,
                   const char* section, FX::FXint* patternIndex, bool writeDirectory = true)
{
  if (fileBoxStyle)
    *fileBoxStyle = dialog.getFileBoxStyle() & VIEW_BITS;
  if (key && section && writeDirectory)
    owner->getApp()->reg().writeStringEntry(section, key, dialog.getDirectory().text());
  if (patternIndex)
    *patternIndex = dialog.getCurrentPattern();
}

}

namespace UTILS
{

bool FUIsWritable(const FX::FXString& path)
{
  return FX::FXStat::isWritable(path);
}

bool FUCheckWritableFilename(FX::FXWindow* owner, const std::string& path, const char* caption, bool askOverwrite)
{
  if (!owner || path.empty() || !caption)
    return false;
  const FX::FXString directory = FX::FXPath::directory(path.c_str());
  const std::string directoryText(directory.text(), static_cast<size_t>(directory.length()));
  if (!FX::FXStat::exists(directory))
  {
    showError(owner, "File Write Error", "Directory does not exist: %s", directoryText);
    return false;
  }
  if (!FUIsWritable(directory))
  {
    showError(owner, "File Write Error", "Unable to write to directory due to insufficient access privileges: %s",
              directoryText);
    return false;
  }
  if (!FX::FXStat::exists(path.c_str()))
    return true;
  if (!FX::FXStat::isFile(path.c_str()))
  {
    showError(owner, "File Write Error", "Unable to overwrite existing item: %s\nItem is not a valid file.", path);
    return false;
  }
  if (!FUIsWritable(path.c_str()))
  {
    showError(owner, "File Write Error", "Unable to overwrite file due to insufficient access privileges: %s", path);
    return false;
  }
  if (!askOverwrite)
    return true;
  return FX::FXMessageBox::question(owner, FX::MBOX_YES_NO, caption, "Overwrite existing file: %s\nAre you sure?",
                                    path.c_str()) == FX::MBOX_CLICKED_YES;
}

bool setDefaultRegDirectory(FX::FXWindow* owner, const FX::FXString& section, const FX::FXString& key,
                            const FX::FXString& environmentVariable, const FX::FXString& directory, bool force)
{
  FX::FXRegistry& registry = owner->getApp()->reg();
  if (!force)
  {
    const FX::FXString stored = registry.readStringEntry(section.text(), key.text(), "");
    if (!stored.empty() && FX::FXStat::exists(stored))
      return true;
  }
  FX::FXString value;
  if (!environmentVariable.empty())
  {
    if (const char* set = std::getenv(environmentVariable.text()))
      value = set;
  }
  value += directory;
  registry.writeStringEntry(section.text(), key.text(), value.text());
  return false;
}

bool initialDirectoryRegistrySettingNeeded(FX::FXApp* application, const char* section, const char* key)
{
  if (!application || !section || !key)
    return true;
  const FX::FXString stored = application->reg().readStringEntry(section, key, "");
  return stored.empty() || !FX::FXStat::isDirectory(stored);
}

bool FURegFileOpen(std::string& result, FX::FXWindow* owner, const char* key, const FX::FXString& patterns,
                   const FX::FXString& caption, FX::FXuint* fileBoxStyle, const char* section,
                   FX::FXint* patternIndex, FX::FXint initialPattern)
{
  if (!owner)
    return false;
  auto dialog = makeFileDialog(owner, key, patterns, caption, fileBoxStyle, section);
  dialog->setSelectMode(FX::SELECTFILE_EXISTING);
  dialog->setCurrentPattern(initialPattern);
  if (!dialog->execute(FX::PLACEMENT_OWNER))
    return false;
  result = dialog->getFilename().text();
  keepConfirmed(*dialog, owner, key, fileBoxStyle, section, patternIndex);
  return true;
}

bool FURegGetReadableFile(std::string& result, FX::FXWindow* owner, const char* key, const FX::FXString& patterns,
                          const FX::FXString& caption, FX::FXuint* fileBoxStyle, const char* section,
                          FX::FXint* patternIndex, FX::FXint initialPattern)
{
  if (!owner)
    return false;
  result.clear();
  for (;;)
  {
    std::string chosen;
    if (!FURegFileOpen(chosen, owner, key, patterns, caption, fileBoxStyle, section, patternIndex, initialPattern))
      return false;
    if (FX::FXStat::isReadable(chosen.c_str()))
    {
      result = chosen;
      return true;
    }
    showError(owner, "File Read Error", "Unable to read file due to insufficient access privileges: %s", chosen);
  }
}

bool FURegFileOpenMult(std::vector<std::string>& results, FX::FXWindow* owner, const char* key,
                       const FX::FXString& patterns, const FX::FXString& caption, FX::FXuint* fileBoxStyle,
                       const char* section, FX::FXint* patternIndex)
{
  if (!owner)
    return false;
  auto dialog = makeFileDialog(owner, key, patterns, caption, fileBoxStyle, section);
  dialog->setSelectMode(FX::SELECTFILE_MULTIPLE);
  results.clear();
  if (!dialog->execute(FX::PLACEMENT_OWNER))
    return false;
  // The dialog hands over an array ended by an empty name.
  if (const std::unique_ptr<FX::FXString[]> names{dialog->getFilenames()})
  {
    for (FX::FXint i = 0; !names[i].empty(); ++i)
      results.emplace_back(names[i].text());
  }
  keepConfirmed(*dialog, owner, key, fileBoxStyle, section, patternIndex, !results.empty());
  return true;
}

bool FURegGetReadableFileMult(std::vector<std::string>& results, FX::FXWindow* owner, const char* key,
                              const FX::FXString& patterns, const FX::FXString& caption, FX::FXuint* fileBoxStyle,
                              const char* section, FX::FXint* patternIndex)
{
  if (!owner)
    return false;
  results.clear();
  for (;;)
  {
    std::vector<std::string> chosen;
    if (!FURegFileOpenMult(chosen, owner, key, patterns, caption, fileBoxStyle, section, patternIndex))
      return false;
    std::string refused;
    for (const std::string& name : chosen)
    {
      if (FX::FXStat::isReadable(name.c_str()))
        results.push_back(name);
      else
        refused += name + "\n";
    }
    if (!results.empty())
    {
      if (!refused.empty())
        showError(owner, "File Read Error",
                  "Unable to read the following files due to insufficient access privileges:\n%s", refused);
      return true;
    }
    showError(owner, "File Read Error",
              "Unable to read any of the selected files due to insufficient access privileges:\n%s", refused);
  }
}

bool FURegFileSave(std::string& filename, FX::FXWindow* owner, const char* key, const FX::FXString& patterns,
                   const FX::FXString& caption, FX::FXuint* fileBoxStyle, const char* section,
                   FX::FXString* patternText, FX::FXint* patternIndex)
{
  if (!owner)
    return false;
  auto dialog = makeFileDialog(owner, key, patterns, caption, fileBoxStyle, section, filename);
  dialog->setSelectMode(FX::SELECTFILE_ANY);
  if (!dialog->execute(FX::PLACEMENT_OWNER))
    return false;
  filename = dialog->getFilename().text();
  if (patternText)
    *patternText = dialog->getPatternText(dialog->getCurrentPattern());
  keepConfirmed(*dialog, owner, key, fileBoxStyle, section, patternIndex);
  return true;
}

bool FURegGetWritableFile(FX::FXWindow* owner, std::string& result, const char* key, const FX::FXString& patterns,
                          bool appendExtension, const FX::FXString& caption, FX::FXuint* fileBoxStyle,
                          const char* section, FX::FXint* patternIndex, bool askOverwrite)
{
  if (!owner)
    return false;
  result.clear();
  // The name of the last attempt pre-fills the re-opened dialog.
  std::string name;
  for (;;)
  {
    FX::FXString chosenPattern;
    if (!FURegFileSave(name, owner, key, patterns, caption, fileBoxStyle, section, &chosenPattern, patternIndex))
      return false;
    if (appendExtension)
    {
      const FX::FXString entryPatterns = FUGetPatterns_(chosenPattern);
      if (!FX::FXPath::match(entryPatterns, name.c_str(), FX::FILEMATCH_NOESCAPE))
        name += FUFirstExtension_(entryPatterns).text();
    }
    if (!FUCheckWritableFilename(owner, name, caption.text(), false))
      continue;
    if (askOverwrite && FX::FXStat::exists(name.c_str()) &&
        FX::FXMessageBox::question(owner, FX::MBOX_YES_NO, caption.text(),
                                   "Overwrite existing file: %s\nAre you sure?", name.c_str()) != FX::MBOX_CLICKED_YES)
      continue;
    result = name;
    return true;
  }
}

bool FURegGetDirectory(FX::FXString& result, FX::FXWindow* owner, const char* key, const char* caption,
                       const char* section)
{
  if (!owner)
    return true;
  const char* readSection = section ? section : "SETTINGS";
  const char* readKey = key ? key : "LastDirectory";
  FX::FXDirDialog dialog(owner, caption ? caption : "Find Directory", FX::DECOR_ALL, 0, 0, 400, 300);
  const FX::FXString stored = owner->getApp()->reg().readStringEntry(readSection, readKey, "");
  if (!stored.empty() && FX::FXStat::isDirectory(stored))
    dialog.setDirectory(stored);
  if (!dialog.execute(FX::PLACEMENT_CURSOR))
    return true;
  result = dialog.getDirectory();
  if (key)
    owner->getApp()->reg().writeStringEntry(readSection, key, result.text());
  return false;
}

}
