#pragma once

#include <string>
#include <vector>

namespace UTILS
{

// Path arithmetic for the file names that scenarios and their companion files refer to. The
// separator is "/"; backslashes are turned into "/" where said. Nothing here touches the disk
// except for reading the working directory.

/// The forms into which file names are rewritten.
enum FileNamePathType
{
  FILENAME_ABSOLUTE = 0,   ///< absolute, with an installation directory written as its variable reference
  FILENAME_RELATIVE = 1,   ///< relative to a base directory
  FILENAME_STRIPPED = 2,   ///< the file name alone
  FILENAME_UNCHANGED = 3   ///< exactly as given
};

/// The text before the start-th separator (nothing for a start of 0 or less), one separator, and
/// the text after the (start + count)-th separator: fields start to start + count - 1 removed.
std::string removeSection(const std::string& text, char separator, int start, int count);

/// The path with "name/.." pairs and "." parts removed; the last field is never changed and
/// leading ".." parts of a relative path stay.
std::string removeExtraDotDots(std::string path);

/// The name made absolute against the base directory (the working directory when empty), with
/// "/" separators; an absolute name, or one beginning with "$(" (three characters or more),
/// comes back as it is; "" for an empty name.
std::string getAbsoluteFilename(std::string baseDirectory, std::string name);

/// The name relative to the base directory, with "../" steps where needed; "" for an empty name
/// and for the base directory itself. Parts compare with letter case.
std::string getRelativeFilename(std::string baseDirectory, std::string name);

/// The name in the path form; the base directory is used by the relative form only. "" for an
/// empty name or an unknown form.
std::string convertFileName(const std::string& name, FileNamePathType type, const std::string& baseDirectory);

/// convertFileName of each name, in the same order.
std::vector<std::string> convertFileNames(const std::vector<std::string>& names, FileNamePathType type,
  const std::string& baseDirectory);

}
