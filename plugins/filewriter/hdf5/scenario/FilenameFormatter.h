#pragma once

#include <string>
#include <vector>

namespace PUHDF5
{

/// Turns a file path into the text stored in the scenario file.
class FilenameFormatter
{
public:
  virtual ~FilenameFormatter() = default;
  virtual std::string format(const std::string& path) const = 0;
  /// Each path formatted, in the input order.
  virtual std::vector<std::string> format(const std::vector<std::string>& paths) const = 0;
};

}
