#pragma once

#include <string>

class PluginClientData;
class PluginServer;

namespace PIServer
{

/**
 * Answers what the plug-ins' file handlers and open delegates can open: the
 * plug-in that reads an extension, whether anything can be opened at all, and
 * the file-dialog filter of every type. Built on the stack around the current
 * plug-in server (may be null); owns nothing.
 */
class FileExtensionQuery
{
public:
  explicit FileExtensionQuery(PluginServer* server);
  virtual ~FileExtensionQuery();

  /// The plug-in whose handler of the smallest priority (the first of equal ones) matches the extension (without the dot); null when none.
  PluginClientData* dataForExtension(const std::string& extension) const;
  /// Whether a handler names a pattern other than "*", or an open delegate exists.
  bool hasValidExtensions() const;
  /// "All Supported Formats (patterns)" and then every entry on a line of its own; empty when there is none.
  std::string extensionList(bool openDelegatesOnly) const;

private:
  PluginServer* server_;
};

}
