#pragma once

#include <map>
#include <string>
#include "core/time/TimeFormatter.h"
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEPreferences.h"

/**
 * Typed reads of an option map (option name to option text), each with the
 * value to use when the option is missing. The processor reads the caller's
 * map, which must outlive it, and never changes it. A missing option and an
 * empty text are alike absent for every getter but getString; option words
 * match without regard to letter case.
 */
class PUOptionsProcessor
{
public:
  explicit PUOptionsProcessor(const std::map<std::string, std::string>& options);

  /// The option's text when the name is in the map, even an empty one; else the default.
  std::string getString(const std::string& name, const std::string& defaultValue) const;
  /// Whether the text is a true token ("1", "true", "on", "yes").
  bool getBoolean(const std::string& name, bool defaultValue) const;
  /// The text as a whole decimal number; 0.0 for a text that is no number.
  double getDouble(const std::string& name, double defaultValue) const;
  /// The text as a time in any supported format, in seconds since the scenario's reference year; the default
  /// when it is no time.
  double getTime(const std::string& name, double defaultValue) const;
  /// The time format that the text names; seconds for a text that names none.
  kelCore::TimeFormat getTimeFormat(const std::string& name, kelCore::TimeFormat defaultValue) const;
  /// The file path type that the text names; absolute for a text that names none.
  PIORVANE::PIFilenameType_t getFilePathType(const std::string& name, PIORVANE::PIFilenameType_t defaultValue) const;
  /// The coordinate system that the text names; LLA for a text that names none.
  DOVeri::PICoordSystem_t getCoordinateSystem(const std::string& name, DOVeri::PICoordSystem_t defaultValue) const;

  /// The option word of a time format; empty for a value without one.
  static std::string timeFormatToString(kelCore::TimeFormat format);
  /// The option word of a file path type; empty for a value without one.
  static std::string filePathTypeToString(PIORVANE::PIFilenameType_t type);
  /// The option word of a coordinate system; empty for a value without one.
  static std::string coordinateSystemToString(DOVeri::PICoordSystem_t system);

private:
  /// The option's text, or the empty text when the name is not in the map.
  std::string find_(const std::string& name) const;

  const std::map<std::string, std::string>& options_;
};
