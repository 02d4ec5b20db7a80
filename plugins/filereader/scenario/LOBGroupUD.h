#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/EnumerationNamesUD.h"
#include "plugins/filereader/scenario/HeldRecordUD.h"
#include "plugins/filereader/scenario/LOBGroupHeaderUD.h"
#include "plugins/filereader/scenario/MotionStateUD.h"
#include "plugins/filereader/scenario/ObjectLAUD.h"

class LOBMotionUD;
class PlatformUD;

/**
 * A line-of-bearing group hosted by a platform: time-tagged bearings (several may share a time)
 * in a LOBMotionUD created by the first "LOBData" line, and draw-style commands by time. The
 * group holds its header until a scenario registers it; the scenario owns it from then on.
 */
class LOBGroupUD : public ObjectLAUD
{
public:
  /// Holds the header, takes its unique id when it is not 0 and joins the host's group list.
  LOBGroupUD(PlatformUD* host, std::unique_ptr<LOBGroupHeaderUD> header);
  /// Copies with its own header (held until a scenario registers the copy), draw styles and
  /// bearings; the host is the source's.
  LOBGroupUD(const LOBGroupUD& other);
  /// Frees the header held and holds a copy of the other's.
  LOBGroupUD& operator=(const LOBGroupUD& other);
  ~LOBGroupUD() override;

  /// The header's description, or "" without a header.
  std::string Desc() const override;
  /// The header's setDescription; 94 without a header.
  ErrorCodesUD SetDesc(const std::string& description) override;
  /// False, with a message naming what is missing, without id, header, host or bearings.
  bool Valid(const DataFormatUD* format) const override;
  /// Reads a "LOBType", "LOBDesc", "LOBData" or "LOBDrawStyle" line; any other keyword changes nothing.
  ErrorCodesUD Load(const std::vector<std::string>& tokens, const ScenarioUD* scenario, uint64_t lineNumber) override;
  /// Writes the group, its draw styles and bearings; nothing when static or not Valid.
  void Save(std::ostream& stream, const DataFormatUD* format, bool isStatic) const override;

  LOBGroupHeaderUD* header() const { return header_.get(); }
  /// The header held, for the scenario that registers the group; null when none is held.
  std::unique_ptr<LOBGroupHeaderUD> takeHeader();
  /// The header's type; relative without a header.
  UTILS::LOBGroupType_t type() const;
  /// The header's setType; 94 without a header.
  int setType(UTILS::LOBGroupType_t type);
  PlatformUD* host() const { return host_; }
  void setHost(PlatformUD* host) { host_ = host; }
  /// Copies the group's unique id into its header.
  void UpdateHeaderIDs();
  double startTime() const;
  double endTime() const;

  /// Hands the bearing to the container: 51 (the bearing dropped) without one.
  ErrorCodesUD addState(std::unique_ptr<LOBStateUD> state);
  /// Checks the values (messages on the error stream): 51, 54, 68, 69 or 70; else the bearing is added.
  ErrorCodesUD addState(double time, double range, double azimuth, double elevation);
  /// Adds the bearing of one "LOBData" line.
  ErrorCodesUD addState(const std::vector<std::string>& tokens, const DataFormatUD* format);
  void deleteState(double time, double range, double azimuth, double elevation);
  /// Stores the command under its time, replacing one there.
  void addDrawStyle(const LOBDrawStyleCmd& command);
  void deleteDrawStyle(double time);
  void flushDrawStyles();
  const std::map<double, LOBDrawStyleCmd>& drawStyles() const { return drawStyles_; }

private:
  LOBMotionUD* bearings_() const;

  HeldRecordUD<LOBGroupHeaderUD> header_;
  PlatformUD* host_;
  std::map<double, LOBDrawStyleCmd> drawStyles_;
};
