#pragma once

#include <string>

namespace PIServer
{

class PluginHandle;

/// Opens and closes plug-in libraries for the plug-in server, which can replace it.
class PluginHandleFactory
{
public:
  virtual ~PluginHandleFactory() = default;

  /// The file pattern of plug-in libraries.
  virtual std::string rawFileExtensions() const = 0;
  /// The file-dialog filter text of plug-in libraries.
  virtual std::string extensionsWithDescriptions() const = 0;
  /// The handle of the library at the path; null when it cannot be opened.
  virtual PluginHandle* dlOpen(const std::string& path) = 0;
  /// Closes the handle's library.
  virtual void dlClose(PluginHandle* handle, bool force) = 0;
};

}
