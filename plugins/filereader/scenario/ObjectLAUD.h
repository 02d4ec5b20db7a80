#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/DataFormatUD.h"
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/BaseMotionUD.h"
#include "plugins/filereader/scenario/CommandsUD.h"
#include "plugins/filereader/scenario/ObjectUD.h"

/**
 * An entity with identity, time-tagged on/off and colour commands and an owned motion
 * container: the base of platforms, beams, gates, line-of-bearing groups and custom renderings.
 * At most one command of each kind per time; a command holds from its time until the next.
 */
class ObjectLAUD : public ObjectUD
{
public:
  ObjectLAUD(ScenarioUD* scenario, ObjectTypeUD type);
  ObjectLAUD(const ObjectLAUD& other);
  ObjectLAUD& operator=(const ObjectLAUD& other);
  ~ObjectLAUD() override;

  void setInterpolate(bool interpolate) override { interpolate_ = interpolate; }
  bool getInterpolate() const override { return interpolate_; }
  /// The base update, then the colour in force at the time (0 before the first colour command,
  /// unchanged without any).
  void Update(const double& time) override;
  uint64_t UniqueID() const override { return uniqueID_; }
  void SetUniqueID(uint64_t id) override { uniqueID_ = id; }
  uint64_t GetOriginalID() const override { return originalID_; }
  void SetOriginalID(uint64_t id) override { originalID_ = id; }
  bool Active() const override { return active_; }
  /// False without on/off commands (`active` untouched) and before the first one (`active` false);
  /// otherwise true with the value of the latest command at or before the time.
  bool ActiveAtTime(const double& time, bool& active) const override;
  /// Sets the command at exactly that time, or inserts a new one.
  void AddOnOffCmd(double time, bool on) override;

  /// Destroys the current motion container and takes ownership of `motion`, becoming its owner.
  void SetMotion(std::unique_ptr<BaseMotionUD> motion);
  /// The motion container, or null.
  BaseMotionUD* motion() const { return motion_.get(); }
  /// False without colour commands or colour pointer (nothing written) and before the first
  /// command (0 written); otherwise true with the colour of the latest command at or before the time.
  bool ColorAtTime(const double& time, uint32_t* color) const;
  /// Adds a colour command; a command equal to the colour already in force is dropped, and one at
  /// the time of an existing command replaces it only when asked.
  void AddColorCmd(double time, uint32_t color, bool replace);
  /// The colour in force at the last update.
  uint32_t currentColor() const { return currentColor_; }

  const std::map<double, OnOffCmd>& onOffCmds() const { return onOffCmds_; }
  const std::map<double, ColorCmd>& colorCmds() const { return colorCmds_; }

protected:
  /// Writes one on/off or colour command line: entity id, time, value, time format, reference year, separator.
  using OnOffLineWriter = void (*)(std::ostream&, uint64_t, double, bool, kelCore::TimeFormat, int, const std::string&);
  using ColorLineWriter = void (*)(
    std::ostream&, uint64_t, double, uint32_t, kelCore::TimeFormat, int, const std::string&);

  /// The first switch-on time, or the bogus time (also without a motion container).
  double switchedStartTime() const;
  /// The end of the track while switched on at the last on/off command, else that command's time; the bogus
  /// time without a motion container or on/off commands.
  double switchedEndTime() const;
  /// Writes the on/off and then the colour commands of the format's save window, each block under its column
  /// comment ("#Keyword, <idColumn>, ..."): the command in force at the window's beginning, then every command
  /// after it up to the window's end.
  void saveSwitchCommands(std::ostream& stream, const DataFormatUD& format, const char* idColumn,
    OnOffLineWriter onOffLine, ColorLineWriter colorLine) const;
  /// Reads the lines every switched entity takes, named after its kind ("Beam", "Gate"): "<kind>Interpolate" and
  /// "<kind>InterpolatePos" (an optional 0 or 1), "<kind>OnOffCmd" and "<kind>ColorCmd" (a time and a value).
  /// False for any other line or a wrong number of tokens; else true with the line's code in `code`.
  bool loadSwitchLine(const std::vector<std::string>& tokens, const std::string& kind, const ScenarioUD& scenario,
    uint64_t lineNumber, ErrorCodesUD& code);

  void setActive(bool active) { active_ = active; }
  bool* activeFlag() { return &active_; }

private:
  uint64_t uniqueID_ = 0;
  uint64_t originalID_ = 0;
  bool active_ = false;
  bool interpolate_ = true;
  uint32_t currentColor_ = 0;
  std::map<double, OnOffCmd> onOffCmds_;
  std::map<double, ColorCmd> colorCmds_;
  std::unique_ptr<BaseMotionUD> motion_;
};
