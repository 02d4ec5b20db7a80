#include "utils/FilePathSubstitution.h"

#include <algorithm>
#include <cstdlib>

namespace UTILS
{

namespace
{

std::string forwardSlashes(std::string text)
{
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

}

FilePathSubstitution::FilePathSubstitution()
{
  static const char* const VARIABLES[] = {"ORVANE_TERRAIN", "ORVANE_DIR", "ORVANE_HOME", "ORVANE_USER_DIR"};
  for (const char* name : VARIABLES)
  {
    // A variable that is set but empty still takes part: its empty prefix matches every name.
    if (const char* value = std::getenv(name))
      table_.add(forwardSlashes(value), std::string("$(") + name + ")");
  }
}

void FilePathSubstitution::setCaseSensitive(bool caseSensitive)
{
  table_.setCaseSensitive(caseSensitive);
}

std::string FilePathSubstitution::contract(const std::string& path) const
{
  return table_.substitute(forwardSlashes(path));
}

}
