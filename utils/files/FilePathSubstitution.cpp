#include "utils/files/FilePathSubstitution.h"

#include <cstdlib>
#include "utils/files/FileHelpers.h"

namespace UTILS
{

FilePathSubstitution::FilePathSubstitution()
{
  static const char* const VARIABLES[] = {"ORVANE_TERRAIN", "ORVANE_DIR", "ORVANE_HOME", "ORVANE_USER_DIR"};
  for (const char* name : VARIABLES)
  {
    // A variable that is set but empty still takes part: its empty prefix matches every name.
    if (const char* value = std::getenv(name))
      table_.add(fileForwardSlashes(value), std::string("$(") + name + ")");
  }
}

void FilePathSubstitution::setCaseSensitive(bool caseSensitive)
{
  table_.setCaseSensitive(caseSensitive);
}

std::string FilePathSubstitution::contract(const std::string& path) const
{
  return table_.substitute(fileForwardSlashes(path));
}

}
