#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kelQt { class SettingsModel; }

namespace Orvane { namespace BookmarkEvents {

/// A group or command of a preference file of the previous major version.
class PrefCommand
{
public:
  virtual ~PrefCommand() = default;
  /// The keyword the object is registered under in its group.
  virtual std::string name() const = 0;
  /// Applies the line's tokens (all of them, at every level): 0 applied, 1 refused.
  virtual int execute(std::vector<std::string>& tokens, kelQt::SettingsModel& settings, unsigned int lineNumber) = 0;
};

/**
 * Reads a preference file of the previous major version (".prefs") and carries over the settings
 * that have an equivalent here: the HUD switches, the main window's bars, the ocean display, the
 * HUD's time format, time precision, geodetic format and status overlay. Each line holds a group
 * keyword, a command keyword and a value, matched without regard to case; a line that cannot be
 * applied is reported with its line number and skipped, and reading goes on.
 */
class Orvane9Preferences
{
public:
  /// The settings model outlives the importer.
  explicit Orvane9Preferences(kelQt::SettingsModel& settings);
  virtual ~Orvane9Preferences();

  /// 0 when the file was read to its end, whatever its lines did; 1 when it does not open.
  int loadFile(const std::string& fileName);

private:
  kelQt::SettingsModel& settings_;
  std::unique_ptr<PrefCommand> root_;
};

} }
