/*
 * Answers questions about openable files by reading two sources of the plug-in server afresh on
 * each call: its file handlers and, when the server is the Qt one, its open delegates. The choice
 * of a plug-in for an extension looks at the file handlers alone, while the other two answers
 * combine both sources. Nothing is cached, so an answer holds only until handlers or delegates
 * change. A null server gives the empty answer of each method.
 */
#include "pluginserver/qthost/FileExtensionQuery.h"

#include <set>
#include "core/text/StringUtils.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/FileTypeHandler.h"

namespace PIServer
{

FileExtensionQuery::FileExtensionQuery(PluginServer* server) : server_(server)
{
}

FileExtensionQuery::~FileExtensionQuery() = default;

PluginClientData* FileExtensionQuery::dataForExtension(const std::string& extension) const
{
  if (!server_)
    return nullptr;
  // Both sides are lowered before matching, so "ASI" is looked up as ".asi" and also finds a
  // handler that registered "*.ASI".
  const std::string name = "." + kelCore::lowerCase(extension);
  PluginClientData* best = nullptr;
  unsigned bestPriority = 0xFFFFFFFF;
  for (const auto& handler : server_->fileHandlers())
  {
    // The strict comparison lets an earlier handler keep its place among equals: of priorities 5,
    // 3 and 3 the second handler wins.
    if (handler->priority < bestPriority &&
        PluginServer::doExtensionsMatch(kelCore::lowerCase(handler->extensions), name))
    {
      best = handler->plugin;
      bestPriority = handler->priority;
    }
  }
  return best;
}

bool FileExtensionQuery::hasValidExtensions() const
{
  if (!server_)
    return false;
  for (const auto& handler : server_->fileHandlers())
  {
    // A catch-all "*" says nothing about a particular type, so it doesn't count here, whereas a
    // single open delegate counts whatever its filter.
    if (!handler->extensions.empty() && handler->extensions != "*")
      return true;
  }
  auto* qtServer = dynamic_cast<PluginServerQt*>(server_);
  return qtServer && qtServer->fileOpenDelegateManager()->numFilters() > 0;
}

std::string FileExtensionQuery::extensionList(bool openDelegatesOnly) const
{
  if (!server_)
    return std::string();
  // The sets drop duplicates and sort by text, so the order of registration and the priorities
  // don't show in the list.
  std::set<std::string> entries;
  std::set<std::string> patterns;
  if (!openDelegatesOnly)
  {
    for (const auto& handler : server_->fileHandlers())
    {
      if (handler->extensions.empty())
        continue;
      entries.insert(handler->description + " (" + handler->extensions + ")");
      if (handler->extensions != "*")
        patterns.insert(handler->extensions);
    }
  }
  if (auto* qtServer = dynamic_cast<PluginServerQt*>(server_))
  {
    const FileExportDelegateManager* delegates = qtServer->fileOpenDelegateManager();
    for (int index = 0; index < delegates->numFilters(); ++index)
    {
      const std::string filter = delegates->filterText(index).toStdString();
      const size_t open = filter.find('(');
      const size_t close = open == std::string::npos ? std::string::npos : filter.find(')', open);
      if (close == std::string::npos)
        continue;
      // For "Scenario Files (*.asi)" open is 15 and close is 21, so the 5 characters from 16 on,
      // "*.asi", are taken.
      const std::string inside = filter.substr(open + 1, close - open - 1);
      const size_t first = inside.find_first_not_of(" \t\r\n");
      // Blank parentheses leave the filter out; past this check a non-blank character exists,
      // which the trimming below relies on.
      if (first == std::string::npos)
        continue;
      const std::string trimmed = inside.substr(first, inside.find_last_not_of(" \t\r\n") - first + 1);
      entries.insert(filter);
      if (trimmed != "*")
        patterns.insert(trimmed);
    }
  }
  if (entries.empty())
    return std::string();
  // With a handler "Logs" for "*.log" and the filter "Scenario Files (*.asi)", the first line is
  // "All Supported Formats (*.asi *.log)", followed by the lines "Logs (*.log)" and "Scenario
  // Files (*.asi)".
  std::string list = "All Supported Formats (";
  bool firstPattern = true;
  for (const std::string& pattern : patterns)
  {
    list += (firstPattern ? "" : " ") + pattern;
    firstPattern = false;
  }
  list += ")";
  for (const std::string& entry : entries)
    list += "\n" + entry;
  return list;
}

}
