#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <QString>
#include "core/text/AtomicFileWriter.h"
#include "core/time/TimeStamp.h"
#include "plugins/common/bookmarks/BMEvents.h"
#include "plugins/common/bookmarks/BookmarkGroup.h"

namespace ChatParserLib {
struct ChatMessage;
}

namespace Ternelo2 {
namespace BookmarkEvents {

class BmeStore;

/// The format version of the bookmark index files written.
constexpr int CURRENT_VERSION = 2;

/// The element and attribute names of bookmark XML files.
constexpr char BML_BOOKMARKS[] = "Bookmarks";
constexpr char BML_REFERENCE_YEAR[] = "ReferenceYear";
constexpr char BML_BOOKMARK[] = "Bookmark";
constexpr char BML_ATTIBUTE_TYPE[] = "type";
constexpr char BML_ATTIBUTE_TIME[] = "time";

/// A receiver of plain comment bookmarks, for producers that know nothing else.
class BookmarksContainer
{
public:
  virtual ~BookmarksContainer() = default;
  /// Adds a comment bookmark; returns the event now held for it.
  virtual BMEvent* addEntry(const kelCore::TimeStamp& time, const std::string& text, const std::string& category,
    const std::string& sourceFile) = 0;
};

/**
 * The bookmark document: the events ordered by time, which it owns. It tells
 * its listeners of every change and, with execution on, gives every event
 * the chance to act on each clock change, at each time in priority order.
 */
class MPBookmarks : public BookmarksContainer
{
public:
  /// Receives the list's changes; an exception it throws is logged and ends
  /// that notification's delivery only.
  class Listener
  {
  public:
    virtual ~Listener() = default;
    virtual void bookmarkAdded(const BMEvent* event) = 0;
    /// Sent before the event is deleted, while other events remain.
    virtual void bookmarkRemoved(const BMEvent* event) = 0;
    virtual void bookmarksCleared() = 0;
    virtual void executeChanged(bool execute) = 0;
    /// A pass with execution on ended at or after the time of the last bookmark.
    virtual void lastBookmarkExecuted() = 0;
  };

  MPBookmarks();
  ~MPBookmarks() override;
  MPBookmarks(const MPBookmarks&) = delete;
  MPBookmarks& operator=(const MPBookmarks&) = delete;

  /// Whether the event itself, or one equal to it, is stored at its time.
  bool entryExists(const BMEvent* event) const;
  /// Not null, not present, and not mutually exclusive with an event at its time.
  bool canAddEntry(const BMEvent* event) const;
  /// Takes ownership of the event; returns the event the list now holds for
  /// it, which is a stored equal event when there was one (the candidate is
  /// then deleted).
  BMEvent* addEntry(BMEvent* event);
  BMEvent* addEntry(const kelCore::TimeStamp& time, const std::string& text, const std::string& category,
    const std::string& sourceFile) override;
  /// 0 when the event was found, taken out and deleted; 1 when the list does not hold it.
  int removeEntry(BMEvent* event);
  /// Deletes every event, empties the file names and clears the modified flag.
  void clearEntries();
  int getNumEntries() const;
  /// Appends every event in time order, within a time in the order added;
  /// returns the size of `out` afterwards.
  size_t getEntries(std::vector<BMEvent*>* out) const;
  /// Replaces `out` by the events of the latest time at or before `time`;
  /// leaves it as it was when there is none. Returns the size of `out`.
  size_t getEntriesAtTime(std::vector<BMEvent*>& out, const kelCore::TimeStamp& time) const;

  void addListener(std::shared_ptr<Listener> listener);
  /// Removes every entry of the listener.
  void removeListener(std::shared_ptr<Listener> listener);

  /// The text for display and editing: decoded as UTF-8 when it is valid
  /// UTF-8; an older text in Latin-1 otherwise, unless it holds the UTF-8
  /// degree sign.
  static QString translateDegreeSymbol(const std::string& text);

  void setExecute(bool execute);
  bool getExecute() const { return execute_; }
  /// One execution pass for a new clock time; only records the time while
  /// execution is off.
  void notifyBookmarks(const kelCore::TimeStamp& time, bool isJump);

  /// Writes the whole list as a bookmark index file (.toc), replacing the
  /// file as a whole or not at all. 0 when written; 1 when the list is empty
  /// or the file could not be written, which is reported.
  int saveToTOC(const std::string& fileName, int referenceYear);
  /// Adds the bookmarks of a bookmark index file; `referenceYear` holds
  /// until the file sets its own. Without a registry every bookmark becomes
  /// a comment. 0 when the whole file was read; 1 when it could not be
  /// opened or a bad header line stopped the reading.
  int loadFromTOC(const BmeStore* registry, const std::string& fileName, int referenceYear);
  /// Writes the whole list as a bookmark XML file (.bml), as saveToTOC does.
  int saveToXml(const std::string& fileName, int referenceYear);
  /// Adds the bookmarks of a bookmark XML file, whose own reference year
  /// (1970 without one) applies; `referenceYear` is not used. 0 when read; 1
  /// when the file could not be opened or parsed or its root is not
  /// "Bookmarks", which is reported and adds nothing.
  int loadFromXml(const BmeStore& registry, const std::string& fileName, int referenceYear);
  /// Adds one comment bookmark per event line of a SCORE event log, each in
  /// the year of its own date column; `referenceYear` reaches no bookmark. 0
  /// when the whole log was read; 1 when it could not be opened or is no
  /// SCORE log, which is reported.
  int loadSCOREEventLog(const std::string& fileName, int referenceYear);
  /// Adds one comment bookmark per message of a NetMeeting chat log, in the
  /// category "Chat". 1 when the log could not be read; -5 when it held no
  /// message; otherwise the parser's result, negative when it skipped rows.
  int loadNetMeetingLog(const std::string& fileName);
  /// Adds one comment bookmark per message of a Chat Surfer chat log, in the
  /// message's room; every message carries its own date, so `referenceYear`
  /// is not used. 1 when the log could not be read; -5 when it held no
  /// message; otherwise the parser's result, negative when it skipped lines.
  int loadChatSurferLog(const std::string& fileName, int referenceYear);

  bool isModified() const { return modified_; }
  /// The files read completely into the list, or the file last saved.
  const std::vector<std::string>& fileNames() const { return fileNames_; }

private:
  /// Orders times exactly; the 1-ns equality of time stamps is applied by
  /// looking at the neighbouring keys, so that the map's order stays strict.
  struct ExactTimeLess
  {
    bool operator()(const kelCore::TimeStamp& a, const kelCore::TimeStamp& b) const;
  };
  using Entries = std::map<kelCore::TimeStamp, BookmarkGroup, ExactTimeLess>;

  /// The stored times equal to `time` within a nanosecond, earlier first.
  /// Stored times lie more than a nanosecond apart, so there are at most
  /// two: the nearest on either side.
  struct MatchingTimes
  {
    Entries::const_iterator at[2];
    size_t count = 0;
    const Entries::const_iterator* begin() const { return at; }
    const Entries::const_iterator* end() const { return at + count; }
    bool empty() const { return count == 0; }
  };
  MatchingTimes matchingTimes_(const kelCore::TimeStamp& time) const;
  /// Records a file read completely; the first file read into a list
  /// without changes leaves it unmodified.
  void fileRead_(const std::string& fileName, bool wasModified);
  /// The reference year of a saved file: the caller's, or the earliest
  /// bookmark's when that is earlier, and never before the first year of
  /// time stamps, so that every time reads back.
  int fileReferenceYear_(int referenceYear) const;
  /// Replaces the file as a whole with the text that `produce` appends; 0
  /// when written, and the file becomes the list's only file name and the
  /// list unmodified. 1 when it could not be written, reported after
  /// `context`, and nothing changes.
  int saveFile_(const std::string& fileName, const std::function<void(kelCore::AtomicFileWriter::Output&)>& produce,
    const char* context);
  /// One event line of the first layout; 0 added, 1 skipped (reported).
  int parseOrigSCOREEventLog_(const std::vector<std::string>& columns, int& referenceYear, int lineNumber,
    const std::string& fileName);
  /// One event line of the version-2 layout; 0 added, 1 skipped (reported).
  int parseSCOREEventLogV2_(const std::vector<std::string>& columns, int& referenceYear, int lineNumber,
    const std::string& fileName);
  /// Adds the messages of a chat log as comments, in `category` or, when it
  /// is empty, in each message's room, and reports the parser's warnings.
  int addChatMessages_(const std::vector<ChatParserLib::ChatMessage>& messages, const std::string& warnings, int result,
    const std::string& category, const std::string& fileName, const char* program);
  /// Adds the bookmarks of the document's root; 1, reported with the file's name, when it is not "Bookmarks".
  int fromXml_(const BmeStore& registry, const std::string& fileName, const UTILS::FilenameFormatter& formatter,
    const XML::XmlTree* root);
  bool executeBookmarks_(const BookmarkGroup& events, const kelCore::TimeStamp& time, bool isJump) const;
  template <typename Call>
  void fire_(const char* context, Call call) const;
  void fireBookmarkAdded_(const BMEvent* event) const;
  void fireBookmarkRemoved_(const BMEvent* event) const;
  void fireBookmarksCleared_() const;
  void fireExecuteChanged_(bool execute) const;
  void fireLastBookmarkExecuted_() const;

  bool modified_ = false;
  Entries entries_;
  std::vector<std::string> fileNames_;
  bool execute_ = false;
  kelCore::TimeStamp lastTime_ = kelCore::MIN_TIME_STAMP;
  std::vector<std::shared_ptr<Listener>> listeners_;
};

/// The name the bookmark window uses for the bookmark list.
using TNBookmarks = MPBookmarks;

}
}
