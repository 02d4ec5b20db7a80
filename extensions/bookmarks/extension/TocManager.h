#pragma once

#include "extensions/bookmarks/extension/BookmarkEventsExtension.h"
#include "kelData/DataStore.h"
#include "pluginapi/BookmarkTocManager.h"

namespace Ternelo2 { namespace BookmarkEvents { class BMEvent; } }

namespace Orvane { namespace BookmarkEvents {

/**
 * The host's bookmark index service over the extension's list, model and prototype registry.
 * Times are seconds since the start of the data store's reference year. A handle is the address
 * of an event of the list and is looked up in the list before anything is read through it.
 * Additions and removals are refused while the list executes. Once detached (the extension
 * closed) every operation answers 1.
 */
class BookmarkEventsExtension::TocManager : public Orvane::Extensions::BookmarkTocManager
{
public:
  explicit TocManager(BookmarkEventsExtension& extension);

  /// Forgets the extension; later calls reach nothing of it.
  void detach();

  int loadFile(const std::string& fileName, bool announce) override;
  void clear() override;
  int saveFile(const std::string& fileName) override;
  /// 0 added, 1 refused (executing, invalid text, exclusive with an event at that time), -1 duplicate.
  int addBookmarkEvent(double time, const std::string& category, const std::string& text, void** event) override;
  /// The category tag and the text form without escape slashes.
  int getBookmarkEvent(void* event, double* time, std::string& category, std::string& text) override;
  int removeBookmarkEvent(void* event) override;
  int getAllBookmarkEvents(std::vector<void*>* events) override;
  /// The display category and display text.
  int getBookmarkEventData(void* event, double* time, std::string& category, std::string& text) override;

private:
  /// The list's event at that address; null for any other handle or once detached.
  Ternelo2::BookmarkEvents::BMEvent* find_(void* handle) const;
  int referenceYear_() const;

  BookmarkEventsExtension* extension_;
};

/// Empties the bookmark list when the scenario is deleted, and sends the eyes nowhere.
class BookmarkEventsExtension::DataListener : public kelData::DataStore::DefaultListener
{
public:
  explicit DataListener(BookmarkEventsExtension& extension);
  void onScenarioDelete(kelData::DataStore* source) override;

private:
  BookmarkEventsExtension& extension_;
};

} }
