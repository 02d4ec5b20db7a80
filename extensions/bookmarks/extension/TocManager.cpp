/*
 * Translates the host's calls on times, texts and opaque handles into operations on the
 * extension's bookmark list, item model and prototypes. Additions, reads and removals of single
 * events go to the list, while loading and clearing go through the model. A handle passes through
 * find_, which looks for its address among the list's present events and also covers a null handle
 * and a detached service. The data listener empties the model with the scenario, and the two data
 * store functions replace or remove the .toc entries among the scenario's media files.
 */
#include "extensions/bookmarks/extension/TocManager.h"

#include <algorithm>
#include <memory>
#include "core/text/FileUtils.h"
#include "core/text/StringUtils.h"
#include "core/time/TimeStamp.h"
#include "extensions/bookmarks/extension/LatchingTransitionEpm.h"
#include "extensions/bookmarks/window/BookmarkItemModel.h"
#include "extensions/bookmarks/window/BookmarkWindow.h"
#include "kelNotify/Notify.h"
#include "pluginapi/ServiceProvider.h"
#include "plugins/common/bookmarks/BMEvents.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "qttoolkit/settings/Settings.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

const std::string TOC_EXTENSION = ".toc";

double secondsOf(const kelCore::TimeStamp& time, int referenceYear)
{
  return time.secondsSinceRefYear(referenceYear).toDouble();
}

}

BookmarkEventsExtension::TocManager::TocManager(BookmarkEventsExtension& extension)
  : extension_(&extension)
{
}

void BookmarkEventsExtension::TocManager::detach()
{
  extension_ = nullptr;
}

int BookmarkEventsExtension::TocManager::referenceYear_() const
{
  // Reads through extension_ without a test, so a caller comes here only after its own null check
  // or after find_ has returned an event.
  return extension_->provider_->dataStore()->referenceYear();
}

int BookmarkEventsExtension::TocManager::loadFile(const std::string& fileName, bool announce)
{
  if (!extension_)
    return 1;
  const int result = extension_->model_->loadFromFile(extension_->prototypes_.get(), QString::fromStdString(fileName),
    referenceYear_(), announce);
  using MetaData = kelQt::Settings::MetaData;
  // The window's own switch: one setting whether the window or a loaded file reads it.
  const bool autoDisplay = extension_->provider_->settings()->value(Ternelo2::AUTO_DISPLAY_DIALOG,
    MetaData::makeBoolean(true, QObject::tr("Automatically display the Bookmark dialog after loading TOC file."),
    kelQt::Settings::STANDARD), kelQt::Settings::ObserverPtr()).toBool();
  // The load result is not consulted, so a load that fails opens the window as well.
  if (autoDisplay)
    extension_->showDialog_();
  return result;
}

void BookmarkEventsExtension::TocManager::clear()
{
  if (extension_)
    extension_->model_->removeAll();
}

int BookmarkEventsExtension::TocManager::saveFile(const std::string& fileName)
{
  if (!extension_)
    return 1;
  return extension_->bookmarks_->saveToTOC(fileName, referenceYear_());
}

int BookmarkEventsExtension::TocManager::addBookmarkEvent(double time, const std::string& category,
  const std::string& text, void** event)
{
  if (!extension_ || extension_->bookmarks_->getExecute())
    return 1;
  std::unique_ptr<Ternelo2::BookmarkEvents::BMEvent> added(extension_->prototypes_->cloneByCategory(category));
  if (!added)
    return 1;
  // The year used here and the one that getBookmarkEvent converts with come from the same data
  // store, so with an unchanged reference year 86400.5 goes in and 86400.5 comes out.
  added->setTimeStamp(kelCore::TimeStamp(referenceYear_(), kelCore::Seconds(time)));
  added->setText(text, nullptr);
  if (!added->isEventValid())
    return 1;
  // Tested before canAddEntry so that a duplicate answers -1 rather than the general 1; on each
  // early return the unique_ptr destroys the clone.
  if (extension_->bookmarks_->entryExists(added.get()))
    return -1;
  if (!extension_->bookmarks_->canAddEntry(added.get()))
    return 1;
  // The list takes the event over here, and the handle given to the caller is the pointer that
  // addEntry returns.
  Ternelo2::BookmarkEvents::BMEvent* held = extension_->bookmarks_->addEntry(added.release());
  if (event)
    *event = held;
  return 0;
}

int BookmarkEventsExtension::TocManager::getBookmarkEvent(void* event, double* time, std::string& category,
  std::string& text)
{
  const Ternelo2::BookmarkEvents::BMEvent* found = find_(event);
  if (!found)
    return 1;
  // The caller may pass a null time. Nothing is written before the lookup has succeeded, so a
  // failed one leaves the caller's variables alone.
  if (time)
    *time = secondsOf(found->timeStamp(), referenceYear_());
  category = found->serializeCategory();
  // serializeText gives the escaped form; taking the escape slashes out returns the text as it was
  // added.
  text = kelCore::StringUtils::removeEscapeSlashes(found->serializeText(nullptr));
  return 0;
}

int BookmarkEventsExtension::TocManager::removeBookmarkEvent(void* event)
{
  if (!extension_)
    return 1;
  if (extension_->bookmarks_->getExecute())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Bookmarks are executing, cannot remove bookmark\n";
    return 1;
  }
  if (!event)
  {
    // The list itself: the scenario keeps its bookmark file entry.
    extension_->bookmarks_->clearEntries();
    return 0;
  }
  Ternelo2::BookmarkEvents::BMEvent* found = find_(event);
  return found ? extension_->bookmarks_->removeEntry(found) : 1;
}

int BookmarkEventsExtension::TocManager::getAllBookmarkEvents(std::vector<void*>* events)
{
  if (!extension_ || !events)
    return 1;
  std::vector<Ternelo2::BookmarkEvents::BMEvent*> all;
  extension_->bookmarks_->getEntries(&all);
  events->insert(events->end(), all.begin(), all.end());
  return 0;
}

int BookmarkEventsExtension::TocManager::getBookmarkEventData(void* event, double* time, std::string& category,
  std::string& text)
{
  const Ternelo2::BookmarkEvents::BMEvent* found = find_(event);
  if (!found)
    return 1;
  if (time)
    *time = secondsOf(found->timeStamp(), referenceYear_());
  category = found->userCategoryString();
  text = found->userTextString();
  return 0;
}

Ternelo2::BookmarkEvents::BMEvent* BookmarkEventsExtension::TocManager::find_(void* handle) const
{
  if (!extension_ || !handle)
    return nullptr;
  // Compared by address only: a handle from a plug-in may name an event that is long gone.
  std::vector<Ternelo2::BookmarkEvents::BMEvent*> all;
  extension_->bookmarks_->getEntries(&all);
  const auto found = std::find(all.begin(), all.end(), static_cast<Ternelo2::BookmarkEvents::BMEvent*>(handle));
  return found == all.end() ? nullptr : *found;
}

BookmarkEventsExtension::DataListener::DataListener(BookmarkEventsExtension& extension)
  : extension_(extension)
{
}

void BookmarkEventsExtension::DataListener::onScenarioDelete(kelData::DataStore*)
{
  extension_.latchingEpm_->moveToEyePosition(nullptr, nullptr, 0.0);
  extension_.model_->removeAll();
}

void BookmarkEventsExtension::replaceDataStoreTocFile_(QString filename)
{
  const std::string name = filename.toStdString();
  if (kelCore::getExtension(name, true) != TOC_EXTENSION)
    return;
  // Clearing commits a transaction of its own before the one below opens, so the new name joins a
  // list without older .toc entries. For example clip.mp4 and a.toc become clip.mp4 alone, and
  // then clip.mp4 and b.TOC, since the extension's case does not matter.
  clearDataStoreTocFile_();
  kelData::DataStore::Transaction txn;
  kelData::ScenarioProperties* properties = provider_->dataStore()->mutable_scenarioProperties(&txn);
  if (!properties)
    return;
  properties->add_mediafile(name);
  txn.commit();
}

void BookmarkEventsExtension::clearDataStoreTocFile_()
{
  kelData::DataStore::Transaction txn;
  kelData::ScenarioProperties* properties = provider_->dataStore()->mutable_scenarioProperties(&txn);
  if (!properties)
    return;
  auto* files = properties->mutable_mediafile();
  files->erase(std::remove_if(files->begin(), files->end(), [](const std::string& file) {
    return kelCore::getExtension(file, true) == TOC_EXTENSION;
  }), files->end());
  txn.commit();
}

} }
