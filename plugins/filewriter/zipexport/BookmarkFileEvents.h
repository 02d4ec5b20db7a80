#pragma once

#include <string>
#include "plugins/common/bookmarks/EyePositionChange.h"
#include "plugins/common/bookmarks/GogChange.h"
#include "plugins/common/bookmarks/ImageChange.h"
#include "plugins/common/bookmarks/InsetChange.h"
#include "plugins/common/bookmarks/PrefFileChange.h"
#include "plugins/common/bookmarks/PrefRuleChange.h"
#include "plugins/common/bookmarks/ScreenTextChange.h"
#include "plugins/common/bookmarks/TimeEvent.h"

namespace Ternelo2::BookmarkEvents
{
class BmeStore;
}

namespace FileWriterLib
{

/// Something that names a file.
class FilenameInterface
{
public:
  virtual ~FilenameInterface() = default;
  /// The file named; empty when none.
  virtual std::string filename() const = 0;
};

/**
 * A bookmark event read from a bookmark index only to find the file it names, outside the running host: it
 * is always valid, its hooks do nothing and report that nothing was done, and a clone is a new empty event
 * of the same class, so that the object serves as the prototype of its category.
 */
template <class Base, class Self>
class CopyEvent : public Base, public FilenameInterface
{
public:
  bool isEventValid() const override { return true; }
  Ternelo2::BookmarkEvents::BMEvent* clone() const override { return new Self; }
  std::string filename() const override { return ""; }
};

class CopyGogChange : public CopyEvent<Ternelo2::BookmarkEvents::GogChange, CopyGogChange>
{
public:
  bool executeGOG(const std::string&, bool) override { return false; }
};

class CopyEyePositionChange : public CopyEvent<Ternelo2::BookmarkEvents::EyePositionChange, CopyEyePositionChange>
{
public:
  bool transitionEyePosition(double) override { return false; }
};

/// Names its preference-rule file.
class CopyPrefRuleChange : public CopyEvent<Ternelo2::BookmarkEvents::PrefRuleChange, CopyPrefRuleChange>
{
public:
  void clearPrefRule() override {}
  void appendPrefRule(const std::string&) override {}
  std::string filename() const override { return fileName_; }
};

/// Names its settings file.
class CopyPrefFileChange : public CopyEvent<Ternelo2::BookmarkEvents::PrefFileChange, CopyPrefFileChange>
{
public:
  void loadPrefFile(const std::string&) override {}
  std::string filename() const override { return fileName_; }
};

/// Names its screen image.
class CopyImageChange : public CopyEvent<Ternelo2::BookmarkEvents::ImageChange, CopyImageChange>
{
public:
  void displayImage() override {}
  void clearImage() override {}
  std::string filename() const override { return ImageChange::filename(); }

protected:
  void imageFileChanged_(const std::string&) override {}
};

class CopyInsetChange : public CopyEvent<Ternelo2::BookmarkEvents::InsetChange, CopyInsetChange>
{
public:
  bool executeInsetVisible(const std::string&, bool) override { return false; }
};

class CopyScreenTextChange : public CopyEvent<Ternelo2::BookmarkEvents::ScreenTextChange, CopyScreenTextChange>
{
public:
  bool displayText() override { return false; }
  bool clearText() override { return false; }
};

class CopyTimeEvent : public CopyEvent<Ternelo2::BookmarkEvents::TimeEvent, CopyTimeEvent>
{
public:
  bool play() override { return false; }
  bool stop() override { return false; }
  bool setRealTimeFlag(bool) override { return false; }
  bool setStep(double) override { return false; }
  bool setScenarioTime(const kelCore::TimeStamp&) override { return false; }
  kelCore::TimeStamp getScenarioTime() override { return kelCore::TimeStamp(); }
  bool isPauseActive() override { return false; }
  bool setPause(double) override { return false; }
};

/// Registers one prototype of each copy event under its category.
void addCopyEventPrototypes(Ternelo2::BookmarkEvents::BmeStore& store);

}
