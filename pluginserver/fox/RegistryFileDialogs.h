#pragma once

#include <fx.h>
#include <string>
#include <vector>

/**
 * File and directory dialogs that start in the directory of the last
 * confirmed choice, kept in the owner application's registry under a
 * section and key of the caller's choosing (read and written only when a key
 * is given). The checking forms re-open the dialog until the choice can be
 * read or written, saying why a choice was refused in an error box; only
 * cancelling ends them with false. A file box style word, when given, carries
 * the file list's view mode (small or big icons) from one dialog to the next.
 * GUI thread only: each dialog runs a nested modal loop.
 */
namespace UTILS
{

/// Whether the path may be written.
bool FUIsWritable(const FX::FXString& path);
/// Whether the file may be written there (and, when asked, the user agreed to replace it); refusals are shown.
bool FUCheckWritableFilename(FX::FXWindow* owner, const std::string& path, const char* caption, bool askOverwrite);
/// Stores the directory (after the environment variable's value) unless forced or a stored entry names something that exists; true when the entry was kept.
bool setDefaultRegDirectory(FX::FXWindow* owner, const FX::FXString& section, const FX::FXString& key,
                            const FX::FXString& environmentVariable, const FX::FXString& directory, bool force);
/// Whether no existing directory is stored under the section and key.
bool initialDirectoryRegistrySettingNeeded(FX::FXApp* application, const char* section, const char* key);
/// Asks for one existing file; true when one was chosen.
bool FURegFileOpen(std::string& result, FX::FXWindow* owner, const char* key, const FX::FXString& patterns,
                   const FX::FXString& caption, FX::FXuint* fileBoxStyle, const char* section,
                   FX::FXint* patternIndex, FX::FXint initialPattern);
/// Asks for one readable file; true when one was chosen.
bool FURegGetReadableFile(std::string& result, FX::FXWindow* owner, const char* key, const FX::FXString& patterns,
                          const FX::FXString& caption, FX::FXuint* fileBoxStyle, const char* section,
                          FX::FXint* patternIndex, FX::FXint initialPattern);
/// Asks for several files; true when the dialog was confirmed.
bool FURegFileOpenMult(std::vector<std::string>& results, FX::FXWindow* owner, const char* key,
                       const FX::FXString& patterns, const FX::FXString& caption, FX::FXuint* fileBoxStyle,
                       const char* section, FX::FXint* patternIndex);
/// Asks for several files; true with the readable ones when at least one was.
bool FURegGetReadableFileMult(std::vector<std::string>& results, FX::FXWindow* owner, const char* key,
                              const FX::FXString& patterns, const FX::FXString& caption, FX::FXuint* fileBoxStyle,
                              const char* section, FX::FXint* patternIndex);
/// Asks for a file name to save to, pre-filled with the given one; true when one was chosen.
bool FURegFileSave(std::string& filename, FX::FXWindow* owner, const char* key, const FX::FXString& patterns,
                   const FX::FXString& caption, FX::FXuint* fileBoxStyle, const char* section,
                   FX::FXString* patternText, FX::FXint* patternIndex);
/// Asks for a writable file name, adding the chosen pattern's extension when asked; true when one was chosen.
bool FURegGetWritableFile(FX::FXWindow* owner, std::string& result, const char* key, const FX::FXString& patterns,
                          bool appendExtension, const FX::FXString& caption, FX::FXuint* fileBoxStyle,
                          const char* section, FX::FXint* patternIndex, bool askOverwrite);
/// Asks for a directory; false when one was chosen (and written to the result), true when cancelled.
bool FURegGetDirectory(FX::FXString& result, FX::FXWindow* owner, const char* key, const char* caption,
                       const char* section);

}
