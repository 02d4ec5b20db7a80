/*
 * Supplies concrete event types whose host hooks have no effect, so that their parsing, writing
 * and timing code can run without a host. A shared template adds cloning and validity, each class
 * fills in the hooks of its own base, and allEvents() hands out one new object per type. A new
 * event type needs both a class here and an entry in that function to take part.
 */
#pragma once

// Every timed bookmark event type with host hooks that do nothing, for the
// fuzz targets of the event forms and of the bookmark files.

#include <memory>
#include <vector>
#include "plugins/common/bookmarks/ActionEvent.h"
#include "plugins/common/bookmarks/EyePositionChange.h"
#include "plugins/common/bookmarks/GogChange.h"
#include "plugins/common/bookmarks/HighlightChange.h"
#include "plugins/common/bookmarks/ImageChange.h"
#include "plugins/common/bookmarks/InsetChange.h"
#include "plugins/common/bookmarks/PrefFileChange.h"
#include "plugins/common/bookmarks/PrefRuleChange.h"
#include "plugins/common/bookmarks/ScreenTextChange.h"
#include "plugins/common/bookmarks/TimeEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace fuzz {

/// The host of the file writer: hooks that do nothing.
template <typename Base, typename Self>
class Silent : public Base
{
public:
  // The derived class passes itself as Self, so the cast is valid and the copy has the full
  // derived type instead of being cut down to the template.
  BMEvent* clone() const override { return new Self(static_cast<const Self&>(*this)); }
  bool isEventValid() const override { return true; }
};

class Action : public Silent<ActionEvent, Action>
{
  // The hooks are private here, yet the base class still reaches them through virtual dispatch.
  void executeAction(const std::string&) override {}
};
class Gog : public Silent<GogChange, Gog>
{
  bool executeGOG(const std::string&, bool) override { return true; }
};
class Time : public Silent<TimeEvent, Time>
{
  bool play() override { return true; }
  bool stop() override { return true; }
  bool setRealTimeFlag(bool) override { return true; }
  bool setStep(double) override { return true; }
  // Reports success without moving a clock or notifying a list, so a jump-to event cannot start a
  // nested pass.
  bool setScenarioTime(const kelCore::TimeStamp&) override { return true; }
  kelCore::TimeStamp getScenarioTime() override { return kelCore::MIN_TIME_STAMP; }
  bool isPauseActive() override { return false; }
  bool setPause(double) override { return true; }
};
class Image : public Silent<ImageChange, Image>
{
  void displayImage() override {}
  void clearImage() override {}
  void imageFileChanged_(const std::string&) override {}
};
class Text : public Silent<ScreenTextChange, Text>
{
  bool displayText() override { return true; }
  bool clearText() override { return true; }
};
class Inset : public Silent<InsetChange, Inset>
{
  bool executeInsetVisible(const std::string&, bool) override { return true; }
};
class Highlight : public Silent<HighlightChange, Highlight>
{
  bool displayHighlight() override { return true; }
  bool clearHighlight() override { return true; }
};
class Eye : public Silent<EyePositionChange, Eye>
{
  bool transitionEyePosition(double) override { return true; }
};
class Rule : public Silent<PrefRuleChange, Rule>
{
  void clearPrefRule() override {}
  void appendPrefRule(const std::string&) override {}
};
class File : public Silent<PrefFileChange, File>
{
  void loadPrefFile(const std::string&) override {}
};

/// One event of every type.
inline std::vector<std::unique_ptr<BMEvent>> allEvents()
{
  // Built anew on each call, so state left in one set of events does not carry over to the next.
  // The caller owns the objects and may release them to another owner.
  std::vector<std::unique_ptr<BMEvent>> events;
  events.emplace_back(new Action);
  events.emplace_back(new Gog);
  events.emplace_back(new Time);
  events.emplace_back(new Image);
  events.emplace_back(new Text);
  events.emplace_back(new Inset);
  events.emplace_back(new Highlight);
  events.emplace_back(new Eye);
  events.emplace_back(new Rule);
  events.emplace_back(new File);
  return events;
}


}
}
}
