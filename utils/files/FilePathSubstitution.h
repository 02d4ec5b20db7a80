#pragma once

#include <string>
#include "utils/files/StringSubstitution.h"

namespace UTILS
{

/**
 * Writes a file name under an installation directory as a reference to the directory's
 * environment variable ("$(ORVANE_DIR)/data/x.png" for "/opt/app/data/x.png" with ORVANE_DIR
 * set to "/opt/app"). The table is read from ORVANE_TERRAIN, ORVANE_DIR, ORVANE_HOME and
 * ORVANE_USER_DIR once, at construction; a directory inside another wins for names below it.
 * The match is on text, not on whole path components.
 */
class FilePathSubstitution
{
public:
  FilePathSubstitution();

  /// Exact comparison of the directory prefix (true, the initial value) or without letter case.
  void setCaseSensitive(bool caseSensitive);
  /// The path with backslashes made "/" and its installation-directory prefix replaced by the reference.
  std::string contract(const std::string& path) const;

private:
  StringSubstitution table_;
};

}
