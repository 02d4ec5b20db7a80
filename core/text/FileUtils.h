#pragma once

#include <functional>
#include <string>

namespace kelCore
{

// Turning user- or file-supplied path texts into usable file names. Paths use '/'
// as the separator; a text holding "://" is a URL. The environment is read at each call.

/// True when the text holds "$(" and, at or after it, a ")".
bool hasEnv(const std::string& text);

/// The value of the environment variable without trailing carriage returns; "" when unset.
std::string getEnvVar(const std::string& name);

/// The text with every "$(NAME)" replaced by getEnvVar(NAME); an empty name or one with white space stays literal, an unterminated "$(" ends the expansion.
std::string expandEnv(const std::string& text);

/// The path with '/' separators and the characters : ? * < > | removed from its last component.
std::string sanitizeFilename(const std::string& path);

/// The path with '/' separators and runs of slashes made single (a leading pair is kept); URLs come back unchanged.
std::string toNativeSeparators(const std::string& path);

/// The text from the last '.' to the end (dot included), lower-cased with `lowerCase`; "" without a dot.
std::string getExtension(const std::string& fileName, bool lowerCaseResult = true);

/// True when the name's extension equals `extension` (given with its dot), ignoring case.
bool hasExtension(const std::string& fileName, std::string extension);

/// The path with links, "." and ".." resolved, in native separators; "" when it cannot be resolved
/// (it names nothing, or a directory on the way cannot be searched).
std::string realPath(const std::string& path);

/// The highest number that unusedPath puts after a taken name.
inline constexpr int LAST_NUMBERED_COPY = 999;

/// What unusedPath says when every name is taken.
inline const std::string ALL_NUMBERED_COPIES_TAKEN =
  "This name and those up to \"-" + std::to_string(LAST_NUMBERED_COPY) + "\" are all taken.";

/// `stem + extension` when it is free, else the first free one of `stem + "-" + firstCopy + extension`, … up to
/// "-999". Only a missing name is free: a file, a folder or a link of any kind (a dangling one too, which a file
/// written there would follow) takes it, as does a name for which `held` is true (one the caller is writing).
/// When no name can be told free, `why` says why and the name returned is the one it stopped at: the system's
/// reason for the name whose look failed (a name below a regular file, one too long, a folder that may not be
/// searched), or ALL_NUMBERED_COPIES_TAKEN with the first name.
std::string unusedPath(const std::string& stem, const std::string& extension, std::string& why,
  const std::function<bool(const std::string&)>& held = nullptr, int firstCopy = 2);

}
