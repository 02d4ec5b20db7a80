#pragma once

#include <string>

namespace PIServer
{

class MinimalPluginServer;

// The kinds of entry of the server's console, each written verbatim
// (never used as a format); nothing happens while the server has no console.

/// Adds a plain-text entry.
void consoleText(const MinimalPluginServer& server, const std::string& text);
/// Adds a warning entry.
void consoleWarning(const MinimalPluginServer& server, const std::string& text);
/// Adds an error entry.
void consoleError(const MinimalPluginServer& server, const std::string& text);

}
