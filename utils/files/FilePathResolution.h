#pragma once

#include <string>

/// Resolving, splitting and copying file names given as byte strings with '/' separators. The
/// functions keep no state, report through their result and throw nothing of their own.
namespace UTILS
{

/// Resolves `name` against the directory of `referenceFile` (made absolute against the working
/// directory) into `fullName`. Returns "" on success, "NULL" for a null `fullName` or an empty name,
/// or a message naming the name when it cannot be resolved; `fullName` is then unchanged.
std::string getFullName(std::string* fullName, const std::string& name, const std::string& referenceFile);
/// As getFullName, then also a message when the resolved name is no regular file or cannot be read;
/// `fullName` then holds the resolved name.
std::string getFullFileName(std::string* fullName, const std::string& name, const std::string& referenceFile);

/// Splits a full name into its directory ('\\' turned into '/') and its file name, without the last
/// extension unless `keepExtension`. An empty full name leaves both outputs unchanged.
void processName(const std::string& fullName, std::string& name, std::string& directory, bool keepExtension);
/// Splits a full name into its directory ('\\' turned into '/') and its file name, extension kept, when
/// it names an existing regular file or, with `mayBeMissing`, anything but an existing directory; false
/// otherwise, with both outputs unchanged.
bool processFile(const std::string& fullName, bool mayBeMissing, std::string& directory, std::string& name);

/// Copies `source` into `destinationDirectory`, creating that one directory level when it is missing.
/// -1 for an empty source, 0 when copied, 1 when the destination is empty or cannot be created, is the
/// source itself, or the copy failed.
int copyFile(const std::string& source, const std::string& destinationDirectory);
/// Copies `source` below `destinationRoot` at the place it has relative to the directory of
/// `referenceFile`, creating the directories between. -1 for an empty source; 0 when copied or when
/// there is nothing to copy; 1 when the reference or root is empty, the source lies outside the
/// reference file's directory, a directory cannot be created, or the copy failed.
int copyFileRelative(const std::string& source, const std::string& referenceFile, const std::string& destinationRoot);

}
