// Reads arbitrary input as the text form and as the XML form of every timed
// bookmark event type, and writes both forms back.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "extensions/bookmarks/library/ActionEvent.h"
#include "extensions/bookmarks/library/EyePositionChange.h"
#include "extensions/bookmarks/library/GogChange.h"
#include "extensions/bookmarks/library/HighlightChange.h"
#include "extensions/bookmarks/library/ImageChange.h"
#include "extensions/bookmarks/library/InsetChange.h"
#include "extensions/bookmarks/library/PrefFileChange.h"
#include "extensions/bookmarks/library/PrefRuleChange.h"
#include "extensions/bookmarks/library/ScreenTextChange.h"
#include "extensions/bookmarks/library/TimeEvent.h"

namespace {

using namespace Ternelo2::BookmarkEvents;

/// The host of the file writer: hooks that do nothing.
template <typename Base, typename Self>
class Silent : public Base
{
public:
  // Self is the concrete class that names itself as the template argument, so the cast is valid
  // and the copy has the full type. A class passing another name here would make the cast
  // undefined.
  BMEvent* clone() const override { return new Self(static_cast<const Self&>(*this)); }
  // Every event counts as valid, whatever the input put into it.
  bool isEventValid() const override { return true; }
};

class Action : public Silent<ActionEvent, Action>
{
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
  bool setScenarioTime(const kelCore::TimeStamp&) override { return true; }
  // A constant time keeps a run dependent on the input alone.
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

// A new set is made for each input, so that nothing an event took from one input reaches the next
// and a failing input can be replayed alone.
std::vector<std::unique_ptr<BMEvent>> allEvents()
{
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // The size is passed along, so zero bytes inside the input are kept.
  const std::string input(reinterpret_cast<const char*>(data), size);
  XML::XmlTreeParser parser(false);
  std::istringstream in(input);
  // The input is parsed once, and the resulting tree serves all the events. Input that is no XML
  // still goes through the text form below.
  const bool parsed = parser.parse(in, nullptr, nullptr, 0) == 0 && parser.root() != nullptr;
  for (const auto& event : allEvents())
  {
    // The time is set before anything is read, one second ahead of the time execute() gets at the
    // end of the loop.
    event->setTimeStamp(kelCore::TimeStamp(2000, kelCore::Seconds(0)));
    event->setText(input, nullptr);
    std::ostringstream out;
    {
      // The scope ends the writer while its stream still exists and before the event is read into
      // again.
      XML::XmlWriter writer(out);
      writer.startBlock("Bookmark", "", "");
      event->toXml(writer, nullptr);
    }
    // The event reads back its own written text, so the writer's output is also tried as input.
    event->setText(event->serializeText(nullptr), nullptr);
    // fromXml wants a tree it may change, while the parser's root is cast here from const; each
    // event gets the same tree.
    if (parsed)
      event->fromXml(const_cast<XML::XmlTree&>(*parser.root()), nullptr);
    // The returned text is dropped: the call is made for what happens while it is built.
    event->userTextString();
    event->execute(kelCore::TimeStamp(2000, kelCore::Seconds(1)), true);
  }
  // Refused input is an ordinary outcome and no result is compared, so a run fails by a crash or a
  // sanitizer's report.
  return 0;
}
