/*
 * Lets a test see which hooks a mix of bookmark events calls, and in what order. A class template
 * adds a shared journal to an event base class, and ten small subclasses override the hooks and
 * hand a short text to record(), which puts the event's category in front. A last function fills a
 * BmeStore with one prototype of each subclass. Clones keep writing to the journal of their
 * prototype, so entries from different events end up in one sequence.
 */
#pragma once

#include <string>
#include <vector>
#include "plugins/common/bookmarks/ActionEvent.h"
#include "plugins/common/bookmarks/BmeStore.h"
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
namespace test {

// A host subclass of every timed event type, as the extension registers
// them: each hook writes its call into a journal the subclasses share.

using Journal = std::vector<std::string>;

// Base has to be default constructible, since the constructor passes it nothing, and has to offer
// serializeCategory().
template <typename Base>
class Hosted : public Base
{
public:
  // Keeps a reference only, so the journal must outlive the prototypes and their clones.
  explicit Hosted(Journal& journal)
    : journal_(journal)
  {
  }
  // Looks at no field, so an event without a name or file counts as valid too.
  bool isEventValid() const override { return true; }

protected:
  // An inset named target that is switched on adds its category, a blank and "target on". The
  // result is true so that hooks returning bool can pass it straight on, while void hooks drop it.
  bool record(const std::string& call)
  {
    journal_.push_back(Base::serializeCategory() + " " + call);
    return true;
  }

private:
  // Private, so the subclasses can write only through record() and cannot leave out the category.
  Journal& journal_;
};

class HostedAction : public Hosted<ActionEvent>
{
public:
  using Hosted::Hosted;
  // The implicit copy constructor copies the journal reference along with the event's fields,
  // which is what makes a clone report to the same place.
  BMEvent* clone() const override { return new HostedAction(*this); }
  void executeAction(const std::string& name) override { record(name); }
};

class HostedGog : public Hosted<GogChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedGog(*this); }
  // The flag becomes a word after the name, so showing and hiding the same object give different
  // entries.
  bool executeGOG(const std::string& name, bool show) override { return record(name + (show ? " on" : " off")); }
};

class HostedTime : public Hosted<TimeEvent>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedTime(*this); }
  bool play() override { return record("play"); }
  bool stop() override { return record("stop"); }
  bool setRealTimeFlag(bool realTime) override { return record(realTime ? "real time" : "step time"); }
  bool setStep(double step) override { return record("step " + numberText(step)); }
  // The target time is left out: jumps to two different times give the same entry.
  bool setScenarioTime(const kelCore::TimeStamp&) override { return record("jump"); }
  // This query and isPauseActive() return fixed answers and leave no entry, so the journal holds
  // only requests that would change something.
  kelCore::TimeStamp getScenarioTime() override { return kelCore::MIN_TIME_STAMP; }
  bool isPauseActive() override { return false; }
  bool setPause(double seconds) override { return record("pause " + numberText(seconds)); }
};

class HostedImage : public Hosted<ImageChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedImage(*this); }
  void displayImage() override { record("show"); }
  void clearImage() override { record("clear"); }
  // This entry can appear without any execution, because setting a new file name, for instance
  // through setText(), already calls the hook.
  void imageFileChanged_(const std::string& fileName) override { record("load " + fileName); }
};

class HostedText : public Hosted<ScreenTextChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedText(*this); }
  bool displayText() override { return record("show"); }
  bool clearText() override { return record("clear"); }
};

class HostedInset : public Hosted<InsetChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedInset(*this); }
  bool executeInsetVisible(const std::string& name, bool show) override { return record(name + (show ? " on" : " off")); }
};

class HostedHighlight : public Hosted<HighlightChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedHighlight(*this); }
  bool displayHighlight() override { return record("show"); }
  bool clearHighlight() override { return record("clear"); }
};

class HostedEye : public Hosted<EyePositionChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedEye(*this); }
  // Only the length of the transition is recorded, not the eye position it leads to.
  bool transitionEyePosition(double seconds) override { return record("move " + numberText(seconds)); }
};

class HostedRule : public Hosted<PrefRuleChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedRule(*this); }
  void clearPrefRule() override { record("clear"); }
  // Appended rules keep their file name, so the journal shows the order in which they were added
  // after a clear.
  void appendPrefRule(const std::string& fileName) override { record("append " + fileName); }
};

class HostedFile : public Hosted<PrefFileChange>
{
public:
  using Hosted::Hosted;
  BMEvent* clone() const override { return new HostedFile(*this); }
  void loadPrefFile(const std::string& fileName) override { record("load " + fileName); }
};

/// Registers a prototype of every hosted type under its own category tag.
inline void registerHostedEvents(BmeStore& registry, Journal& journal)
{
  // The vector merely carries the raw pointers to the loop; its end does not delete the
  // prototypes.
  const std::vector<BMEvent*> prototypes = {new HostedAction(journal), new HostedGog(journal), new HostedTime(journal),
    new HostedImage(journal), new HostedText(journal), new HostedInset(journal), new HostedHighlight(journal),
    new HostedEye(journal), new HostedRule(journal), new HostedFile(journal)};
  // The tag is asked from the prototype itself, so the key in the registry is the same text that
  // record() puts before its calls.
  for (BMEvent* prototype : prototypes)
    registry.addMapping(prototype->serializeCategory(), prototype);
}

}
}
}
