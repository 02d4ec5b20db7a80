#pragma once

#include <string>

namespace PIGUI
{
class PIWindow;
}

/**
 * The host's modal file dialogs. Each remembers the last directory under a
 * directory name and a group: a group longer than two characters that starts
 * with "/" is shared by every plug-in (the "/" dropped), any other group lies
 * under the calling plug-in's name. An empty directory name remembers
 * nothing. A filter lists entries separated by line ends, each a description
 * with its patterns in brackets separated by commas ("All Files (*)").
 * Results are UTF-8 paths; empty means cancelled or not served. Ask for
 * dialogs only from the GUI thread: they wait for the user far longer than
 * the host waits for a request from another thread.
 */
namespace ZADezuri
{

/// Lets the user pick a file to open, or several joined by ";" when multiple is set.
std::string showFileLoadDialog(const std::string& caption, const std::string& directoryName,
                               const std::string& filter = "All Files (*)", const std::string& group = "SETTINGS",
                               bool multiple = false, const PIGUI::PIWindow* parent = nullptr,
                               const std::string& initialDirectory = "");
/// Lets the user pick a file to save; the flag is passed on to the host.
std::string showFileSaveDialog(const std::string& caption, const std::string& directoryName,
                               const std::string& filter = "All Files (*)", bool flag = false,
                               const std::string& group = "SETTINGS", const PIGUI::PIWindow* parent = nullptr,
                               const std::string& initialDirectory = "");
/// Sets the remembered directory of the name ("$(ORVANE_HOME)" for an empty directory), replacing what was there.
void setStoredDirectory(const std::string& directoryName, const std::string& directory = "",
                        const std::string& group = "SETTINGS");
/// Lets the user pick a directory.
std::string showDirectorySelectDialog(const std::string& caption, const std::string& directoryName,
                                      const std::string& group = "SETTINGS", const PIGUI::PIWindow* parent = nullptr,
                                      const std::string& initialDirectory = "");

}
