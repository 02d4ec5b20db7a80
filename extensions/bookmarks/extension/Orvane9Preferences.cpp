#include "extensions/bookmarks/extension/Orvane9Preferences.h"

#include <map>
#include <utility>
#include "core/text/LineReader.h"
#include "core/text/LineTokenizer.h"
#include "core/text/NumberUtils.h"
#include "core/text/RegularFile.h"
#include "core/text/StringUtils.h"
#include "extensions/bookmarks/extension/BookmarkEventsExtension.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "utils/qt/SettingsKeys.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

/// Writing false here detaches the HUD's units from the global units, so that the HUD unit written next holds.
const QString HUD_MIRROR_GLOBAL = QStringLiteral("Units/HUD/Mirror Global");

/// Reads a boolean word: ON, TRUE or 1, OFF, FALSE or 0, in any case.
bool readBoolean(const std::string& text, bool& value)
{
  const std::string word = kelCore::upperCase(text);
  if (word == "ON" || word == "TRUE" || word == "1")
    value = true;
  else if (word == "OFF" || word == "FALSE" || word == "0")
    value = false;
  else
    return false;
  return true;
}

/// Selects a child by the token at its index.
class CommandGroup : public PrefCommand
{
public:
  explicit CommandGroup(unsigned int tokenIndex) : tokenIndex_(tokenIndex) {}

  int execute(std::vector<std::string>& tokens, kelQt::SettingsModel& settings, unsigned int lineNumber) override
  {
    if (tokenIndex_ >= tokens.size())
    {
      if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Invalid number of tokens on line " << lineNumber << "\n";
      return 1;
    }
    const auto found = commands_.find(kelCore::upperCase(tokens[tokenIndex_]));
    if (found == commands_.end())
    {
      if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
        kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unsupported command \"" << tokens[tokenIndex_] << "\" on line "
                                                   << lineNumber << "\n";
      return 1;
    }
    const int result = found->second->execute(tokens, settings, lineNumber);
    if (result != 0 && kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Command \"" << tokens[0] << "\" on line " << lineNumber
                                                 << " is invalid\n";
    return result;
  }

protected:
  void add(std::unique_ptr<PrefCommand> command)
  {
    std::string key = kelCore::upperCase(command->name());
    commands_.emplace(std::move(key), std::move(command));
  }

private:
  unsigned int tokenIndex_;
  std::map<std::string, std::unique_ptr<PrefCommand>> commands_;
};

/// A command of exactly three tokens whose third is the value.
class ValueCommand : public PrefCommand
{
public:
  int execute(std::vector<std::string>& tokens, kelQt::SettingsModel& settings, unsigned int) override
  {
    return tokens.size() == 3 ? apply(tokens[2], settings) : 1;
  }

protected:
  /// Checks the value before the first write: 0 applied, 1 refused.
  virtual int apply(const std::string& value, kelQt::SettingsModel& settings) const = 0;
};

/// A switch stored as a boolean, inverted for the "Hide" commands.
class BooleanPrefCommand : public ValueCommand
{
public:
  BooleanPrefCommand(std::string commandName, const QString& settingKey, bool invert)
    : commandName_(std::move(commandName)), settingKey_(settingKey), invert_(invert)
  {
  }
  std::string name() const override { return commandName_; }

protected:
  int apply(const std::string& value, kelQt::SettingsModel& settings) const override
  {
    bool on = false;
    if (!readBoolean(value, on))
      return 1;
    settings.setValue(settingKey_, on != invert_);
    return 0;
  }

private:
  std::string commandName_;
  QString settingKey_;
  bool invert_;
};

/// A keyword, in any case, stored as its integer code; HUD units detach the HUD from the global units first.
class KeywordPrefCommand : public ValueCommand
{
public:
  KeywordPrefCommand(std::string commandName, const QString& settingKey, bool hudUnit,
    std::map<std::string, int> codes)
    : commandName_(std::move(commandName)), settingKey_(settingKey), hudUnit_(hudUnit), codes_(std::move(codes))
  {
  }
  std::string name() const override { return commandName_; }

protected:
  int apply(const std::string& value, kelQt::SettingsModel& settings) const override
  {
    const auto found = codes_.find(kelCore::upperCase(value));
    if (found == codes_.end())
      return 1;
    if (hudUnit_)
      settings.setValue(HUD_MIRROR_GLOBAL, false);
    settings.setValue(settingKey_, found->second);
    return 0;
  }

private:
  std::string commandName_;
  QString settingKey_;
  bool hudUnit_;
  /// Keyed by the upper-cased word.
  std::map<std::string, int> codes_;
};

/// The ocean display: off clears the model; on picks the first model and an ocean that is not opaque.
class UnderwaterCommand : public ValueCommand
{
public:
  std::string name() const override { return "Underwater"; }

protected:
  int apply(const std::string& value, kelQt::SettingsModel& settings) const override
  {
    bool on = false;
    if (!readBoolean(value, on))
      return 1;
    const QString model = QStringLiteral("Ocean Model/Model");
    const QString opacity = QStringLiteral("Ocean Model/Opacity");
    if (!on)
    {
      settings.setValue(model, 0);
      return 0;
    }
    if (settings.value(model).toInt() == 0)
      settings.setValue(model, 1);
    if (settings.value(opacity).toInt() == 100)
      settings.setValue(opacity, 70);
    return 0;
  }
};

/// The HUD's time precision, a whole number 0 to 16.
class PrecisionCommand : public ValueCommand
{
public:
  std::string name() const override { return "Precision"; }

protected:
  int apply(const std::string& value, kelQt::SettingsModel& settings) const override
  {
    uint32_t digits = 0;
    if (!kelCore::isValidNumber(value, digits, true) || digits > 16)
      return 1;
    settings.setValue(HUD_MIRROR_GLOBAL, false);
    settings.setValue(QStringLiteral("Units/HUD/Time Precision"), digits);
    return 0;
  }
};

/// The frame-rate read-out, stored as 1 or 0.
class FrameRateCommand : public ValueCommand
{
public:
  std::string name() const override { return "FrameRate"; }

protected:
  int apply(const std::string& value, kelQt::SettingsModel& settings) const override
  {
    bool on = false;
    if (!readBoolean(value, on))
      return 1;
    settings.setValue(QStringLiteral("HUD/Frame Rate"), on ? 1 : 0);
    return 0;
  }
};

class OrvaneGroup : public CommandGroup
{
public:
  OrvaneGroup() : CommandGroup(1)
  {
    const struct
    {
      const char* name;
      QString key;
      bool invert;
    } switches[] = {
      {"CornerLogo", UTILS::HUD_SHOW_LOGOS, false},
      {"ShowClassification", UTILS::HUD_CLASSIFICATION_CHECK, false},
      {"ViewCompass", UTILS::HUD_COMPASS_SHOW_SETTING, false},
      {"WindCompass", UTILS::HUD_COMPASS_SHOW_WINDVANE_SETTING, false},
      {"HideMenuBar", QStringLiteral("Main Window/Display/Show Menu Bar"), true},
      {"HideToolBar", QStringLiteral("Main Window/Display/Show Tool Bar"), true},
      {"HideStatusBar", QStringLiteral("Main Window/Display/Show Status Bar"), true},
      {"HideAllBars", SHOW_ALLBARS_SETTING, true},
      {"GenericDataOverlay", QStringLiteral("HUD/Show Scenario Generic Data"), false},
    };
    for (const auto& entry : switches)
      add(std::make_unique<BooleanPrefCommand>(entry.name, entry.key, entry.invert));
    add(std::make_unique<UnderwaterCommand>());
    // The unit settings' time formats: 1 seconds, 2 minutes, 3 hours, 4 ordinal, 5 month day year.
    add(std::make_unique<KeywordPrefCommand>("FullTime", QStringLiteral("Units/HUD/Time Format"), true,
      std::map<std::string, int>{{"SECONDS", 1}, {"MINUTES", 2}, {"HOURS", 3}, {"DAY", 4}, {"MONTH", 5},
        {"ORDINAL", 4}, {"YEAR", 4}, {"DTG", 4}}));
    // The unit settings' geodetic units: 11 degrees, 12 degrees minutes, 13 degrees minutes seconds.
    add(std::make_unique<KeywordPrefCommand>("LLAFormat", QStringLiteral("Units/HUD/Geodetic Units"), true,
      std::map<std::string, int>{{"DD", 11}, {"DMD", 12}, {"DMS", 13}}));
  }
  std::string name() const override { return "ORVANE"; }
};

class WorldManagerGroup : public CommandGroup
{
public:
  WorldManagerGroup() : CommandGroup(1)
  {
    add(std::make_unique<KeywordPrefCommand>("overlayformat", UTILS::HUD_STATUS_MODE, false,
      std::map<std::string, int>{{"NONE", 0}, {"TIME", 1}, {"TIMESMALL", 2}, {"ALL", 3}, {"TIMELLA", 4}}));
    add(std::make_unique<PrecisionCommand>());
    add(std::make_unique<FrameRateCommand>());
  }
  std::string name() const override { return "WorldManager"; }
};

class AllGroups : public CommandGroup
{
public:
  AllGroups() : CommandGroup(0)
  {
    add(std::make_unique<OrvaneGroup>());
    add(std::make_unique<WorldManagerGroup>());
  }
  std::string name() const override { return "AllGroups"; }
};

}

Orvane9Preferences::Orvane9Preferences(kelQt::SettingsModel& settings)
  : settings_(settings),
    root_(std::make_unique<AllGroups>())
{
}

Orvane9Preferences::~Orvane9Preferences() = default;

int Orvane9Preferences::loadFile(const std::string& fileName)
{
  // What is no regular file (a FIFO would hold the window) is refused as a file that does not open; the
  // caller tells of it.
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
    return 1;
  kelCore::LineReader lines(in);
  std::string line;
  std::vector<std::string> tokens;
  while (lines.nextStripped(line))
  {
    kelCore::tokenizeLine(line, tokens);
    if (!tokens.empty())
      root_->execute(tokens, settings_, static_cast<unsigned int>(lines.lineNumber()));
  }
  if (!lines.tooLong())
    return 0;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << fileName << ": " << lines.error()
                                             << "; the rest of the file is not read\n";
  return 1;
}

} }
