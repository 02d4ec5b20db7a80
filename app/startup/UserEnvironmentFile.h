#pragma once

#include <map>
#include <string>

namespace UserHome
{

/**
 * The user environment file "Environment.ini" in the user's configuration
 * directory ($HOME/.config/Tarnwick/): two environment variables the user
 * fixes for every start. One "NAME=value" per line; on reading, other names,
 * lines without "=", section headers and comments are ignored, and a later
 * line for a variable replaces an earlier one. Writing replaces the whole
 * file with the present variables. Used from one thread at a time.
 */
class UserEnvironmentFile
{
public:
  /// The variables the file can hold.
  enum Variable : int
  {
    USER_DIR = 0,  ///< ORVANE_USER_DIR
    TERRAIN = 1    ///< ORVANE_TERRAIN
  };

  /// Reads the file; a missing or unreadable file leaves every variable absent.
  UserEnvironmentFile();

  /// Whether the variable is present (possibly with an empty value).
  bool isSet(Variable variable) const;
  /// The variable's value; empty when it is absent.
  std::string value(Variable variable) const;
  /// The variable's environment name; empty for an unknown value.
  static std::string variableToString(Variable variable);
  /// Sets every present variable in the process environment: 0 done, 1 when none is present (nothing is done).
  int setEnvironmentVariables(bool overwrite) const;
  /// Inserts or replaces the variable and writes the file: 0 written, 1 when it could not be written.
  int set(Variable variable, const std::string& value);
  /// Removes the variable and writes the file, also when it was absent: 0 written, 1 when it could not be written.
  int unset(Variable variable);

private:
  /// Stores the variable of a known name and returns 0; 1 for an unknown name.
  int stringToVariable_(const std::string& name, Variable& variable) const;
  /// The configuration directory, with its trailing slash.
  std::string pathToDirectory_() const;
  /// The path of the file.
  std::string filename_() const;
  /// Writes the present variables: 0 on success, 1 when the file cannot be written.
  int save_() const;
  /// Reads the file: 0 on success, 1 when it cannot be opened.
  int load_();

  std::map<Variable, std::string> values_;
};

}
