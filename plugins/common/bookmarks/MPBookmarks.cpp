#include <algorithm>
#include <tuple>
#include <QTextCodec>
#include "core/text/AtomicFileWriter.h"
#include "core/time/CaughtExceptionReport.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/widgets/QtConversion.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/MPBookmarks.h"

namespace Ternelo2 {
namespace BookmarkEvents {

bool MPBookmarks::ExactTimeLess::operator()(const kelCore::TimeStamp& a, const kelCore::TimeStamp& b) const
{
  const kelCore::Seconds& sa = a.secondsSinceRefYear();
  const kelCore::Seconds& sb = b.secondsSinceRefYear();
  return std::make_tuple(a.referenceYear(), sa.getSeconds(), sa.getNanoseconds())
    < std::make_tuple(b.referenceYear(), sb.getSeconds(), sb.getNanoseconds());
}

MPBookmarks::MPBookmarks() = default;

MPBookmarks::~MPBookmarks()
{
  clearEntries();
}

MPBookmarks::MatchingTimes MPBookmarks::matchingTimes_(const kelCore::TimeStamp& time) const
{
  MatchingTimes matching;
  const auto after = entries_.lower_bound(time);
  if (after != entries_.begin() && std::prev(after)->first == time)
    matching.at[matching.count++] = std::prev(after);
  if (after != entries_.end() && after->first == time)
    matching.at[matching.count++] = after;
  return matching;
}

bool MPBookmarks::entryExists(const BMEvent* event) const
{
  for (const auto& at : matchingTimes_(event->timeStamp()))
  {
    if (std::any_of(at->second.begin(), at->second.end(),
          [event](const BMEvent* stored) { return stored == event || *stored == *event; }))
      return true;
  }
  return false;
}

bool MPBookmarks::canAddEntry(const BMEvent* event) const
{
  if (event == nullptr || entryExists(event))
    return false;
  for (const auto& at : matchingTimes_(event->timeStamp()))
  {
    if (std::any_of(at->second.begin(), at->second.end(),
          [event](const BMEvent* stored) { return event->isMutuallyExclusiveTo(stored); }))
      return false;
  }
  return true;
}

BMEvent* MPBookmarks::addEntry(BMEvent* event)
{
  const kelCore::TimeStamp time = event->timeStamp();
  const auto matching = matchingTimes_(time);
  for (const auto& at : matching)
  {
    for (BMEvent* stored : at->second)
    {
      if (stored == event)
        return stored;
    }
  }
  // The list owns the event from here; an equal event it holds already stays in its place.
  std::unique_ptr<BMEvent> owned(event);
  for (const auto& at : matching)
  {
    for (BMEvent* stored : at->second)
    {
      if (*stored == *event)
        return stored;
    }
  }
  // An event joins the earlier of the stored times it matches.
  BookmarkGroup& events = matching.empty() ? entries_[time] : entries_[matching.at[0]->first];
  modified_ = true;
  events.push_back(std::move(owned));
  fireBookmarkAdded_(event);
  return event;
}

BMEvent* MPBookmarks::addEntry(const kelCore::TimeStamp& time, const std::string& text, const std::string& category,
  const std::string& sourceFile)
{
  return addEntry(new MPBookmarkEntry(time, text, category, sourceFile));
}

int MPBookmarks::removeEntry(BMEvent* event)
{
  for (auto at = entries_.begin(); at != entries_.end(); ++at)
  {
    const auto found = std::find(at->second.begin(), at->second.end(), event);
    if (found == at->second.end())
      continue;
    // The event goes once the listeners have heard of its removal.
    const std::unique_ptr<BMEvent> removed = at->second.take(found);
    if (at->second.empty())
      entries_.erase(at);
    if (entries_.empty())
      clearEntries();
    else
    {
      modified_ = true;
      fireBookmarkRemoved_(event);
    }
    return 0;
  }
  return 1;
}

void MPBookmarks::clearEntries()
{
  // The events go in time order, and in the order added within a time.
  while (!entries_.empty())
    entries_.erase(entries_.begin());
  fileNames_.clear();
  modified_ = false;
  fireBookmarksCleared_();
}

int MPBookmarks::getNumEntries() const
{
  size_t count = 0;
  for (const auto& [time, events] : entries_)
    count += events.size();
  return static_cast<int>(count);
}

size_t MPBookmarks::getEntries(std::vector<BMEvent*>* out) const
{
  for (const auto& [time, events] : entries_)
    out->insert(out->end(), events.begin(), events.end());
  return out->size();
}

size_t MPBookmarks::getEntriesAtTime(std::vector<BMEvent*>& out, const kelCore::TimeStamp& time) const
{
  // The first key exactly after the time still counts as at it when it lies
  // within a nanosecond.
  auto after = entries_.upper_bound(time);
  if (after != entries_.end() && after->first == time)
    out.assign(after->second.begin(), after->second.end());
  else if (after != entries_.begin())
    out.assign(std::prev(after)->second.begin(), std::prev(after)->second.end());
  return out.size();
}

void MPBookmarks::addListener(std::shared_ptr<Listener> listener)
{
  listeners_.push_back(std::move(listener));
}

void MPBookmarks::removeListener(std::shared_ptr<Listener> listener)
{
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

QString MPBookmarks::translateDegreeSymbol(const std::string& text)
{
  // The editors store UTF-8, so a UTF-8 text read as Latin-1 would change at
  // every edit; only bytes that are no UTF-8 are an older file's Latin-1.
  QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
  const QString decoded =
    QTextCodec::codecForName("UTF-8")->toUnicode(text.data(), static_cast<int>(text.size()), &state);
  if (state.invalidChars == 0 && state.remainingChars == 0)
    return decoded;
  return kelQt::translateDegreeSymbol(text);
}

void MPBookmarks::setExecute(bool execute)
{
  if (execute == execute_)
    return;
  execute_ = execute;
  if (execute_)
  {
    try
    {
      fireExecuteChanged_(true);
      notifyBookmarks(lastTime_, true);
    }
    catch (...)
    {
      kelCore::reportCaughtException("during notifyBookmarks while turning on execute");
    }
    return;
  }
  try
  {
    for (auto& [time, events] : entries_)
    {
      for (BMEvent* event : events)
        event->cancel();
    }
    fireExecuteChanged_(false);
  }
  catch (...)
  {
    kelCore::reportCaughtException("during execute cancel while turning off execute");
  }
}

void MPBookmarks::notifyBookmarks(const kelCore::TimeStamp& time, bool isJump)
{
  lastTime_ = time;
  if (!execute_ || entries_.empty())
    return;
  for (const auto& [stamp, events] : entries_)
  {
    if (executeBookmarks_(events, time, isJump))
      break;
  }
  if (!entries_.empty() && time >= entries_.rbegin()->first)
    fireLastBookmarkExecuted_();
}

void MPBookmarks::fileRead_(const std::string& fileName, bool wasModified)
{
  fileNames_.push_back(fileName);
  if (fileNames_.size() == 1 && !wasModified)
    modified_ = false;
}

int MPBookmarks::fileReferenceYear_(int referenceYear) const
{
  // A time stamp of a year before 1970 is the start of 1970, so under an
  // earlier reference year the dates would be written a year or more off, or
  // left out, and would read back as that start.
  const int earliest = entries_.begin()->first.referenceYear();
  return std::max(kelCore::MIN_TIME_STAMP.referenceYear(), std::min(referenceYear, earliest));
}

int MPBookmarks::saveFile_(const std::string& fileName,
  const std::function<void(kelCore::AtomicFileWriter::Output&)>& produce, const char* context)
{
  std::string error;
  if (!kelCore::AtomicFileWriter().write(fileName, produce, error))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << context << error << "\n";
    return 1;
  }
  fileNames_ = {fileName};
  modified_ = false;
  return 0;
}

bool MPBookmarks::executeBookmarks_(const BookmarkGroup& events, const kelCore::TimeStamp& time,
  bool isJump) const
{
  const auto execute = [&time, isJump](BMEvent* event) {
    // An exception of one event must not reach the clock's observer; the
    // event counts as not having moved the clock.
    try
    {
      return event->execute(time, isJump);
    }
    catch (...)
    {
      kelCore::reportCaughtException("while executing bookmarks");
      return false;
    }
  };
  // Most times hold one event, which needs no ordering.
  if (events.size() == 1)
    return execute(events.front());
  std::vector<BMEvent*> ordered(events.begin(), events.end());
  std::stable_sort(ordered.begin(), ordered.end(), BMEventPriorityLessThan);
  bool moved = false;
  for (BMEvent* event : ordered)
    moved = execute(event) || moved;
  return moved;
}

template <typename Call>
void MPBookmarks::fire_(const char* context, Call call) const
{
  // A copy, so that a listener that adds or removes listeners does not
  // invalidate the loop.
  const std::vector<std::shared_ptr<Listener>> listeners = listeners_;
  try
  {
    for (const auto& listener : listeners)
      call(*listener);
  }
  catch (...)
  {
    kelCore::reportCaughtException(context);
  }
}

void MPBookmarks::fireBookmarkAdded_(const BMEvent* event) const
{
  fire_("while dispatching bookmark added event", [event](Listener& l) { l.bookmarkAdded(event); });
}

void MPBookmarks::fireBookmarkRemoved_(const BMEvent* event) const
{
  fire_("while dispatching bookmark removed event", [event](Listener& l) { l.bookmarkRemoved(event); });
}

void MPBookmarks::fireBookmarksCleared_() const
{
  fire_("while dispatching bookmarks cleared event", [](Listener& l) { l.bookmarksCleared(); });
}

void MPBookmarks::fireExecuteChanged_(bool execute) const
{
  fire_("while dispatching bookmark execute flag change event", [execute](Listener& l) { l.executeChanged(execute); });
}

void MPBookmarks::fireLastBookmarkExecuted_() const
{
  fire_("while dispatching last bookmark executed event", [](Listener& l) { l.lastBookmarkExecuted(); });
}

}
}
