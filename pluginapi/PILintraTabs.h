#pragma once

#include <string>
#include <vector>
#include "pluginapi/PILintraCallFrame.h"

/**
 * The plotting program's tabs, named by their names alone: listing them,
 * reading and setting the current tab, and creating, removing and renaming
 * tabs. Every call is a request of code 511.
 */
namespace PILintra
{

/// Lets the host fill tabNames; the host's answer (0: no names delivered), 1 when unanswered.
int getTabNames(std::vector<std::string>* tabNames);
/// Makes the tab current; the host's status, 1 when unanswered.
int setCurrentTab(const std::string& tabName);
/// The current tab's name; empty when unanswered.
std::string getCurrentTab();
/// Creates a tab; the host's status, 1 when unanswered.
int createTab(const std::string& tabName);
/// Removes a tab; the host's status, 1 when unanswered.
int removeTab(const std::string& tabName);
/// Renames a tab; the host's status, 1 when unanswered.
int renameTab(const std::string& previous, const std::string& newName);

}
