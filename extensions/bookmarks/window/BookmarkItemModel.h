#pragma once

#include <vector>
#include <QAbstractItemModel>
#include <QFont>
#include <QIcon>
#include <QModelIndexList>
#include "core/time/TimeStamp.h"
#include "core/time/TimeZone.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "extensions/bookmarks/window/BookmarkTracker.h"

namespace Ternelo2 {
namespace BookmarkEvents {

class BmeStore;
class TNBookmarkSignalGenerator;

/// Item roles of the bookmark rows beyond Qt's own.
enum BookmarkItemRole : int
{
  /// Column 0: the event time as seconds in its own reference year; columns 1 and 2: the display text.
  BOOKMARK_SORT_ROLE = Qt::UserRole + 1,
  /// Every column: the event as a `void*`.
  BOOKMARK_EVENT_ROLE = Qt::UserRole + 2
};

/**
 * One bookmark list as a flat table of time, category and text. The model
 * keeps its own copy of the list's sequence and follows the list's changes
 * through a signal generator: each add or remove changes the one row it
 * concerns, found by a binary search on time, and a change of the current
 * bookmarks repaints only the rows it concerns. The bookmarks a file read
 * adds are announced when the read ends, one row insertion per run of
 * adjacent new rows, because a sorting proxy rebuilds its whole mapping on
 * every insertion: so reading a file of n bookmarks costs O(n log n), and
 * between notifications the rows always equal the list's entries in the
 * list's order. While the list executes, the current bookmarks (from a
 * tracker) show an arrow and a bold font; invalid events and events outside
 * the valid time bounds show in red with a tool tip. GUI thread only.
 */
class BookmarkItemModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  /// Starts empty whatever the list holds: rows come with the list's later additions.
  BookmarkItemModel(TNBookmarks& list, QObject* parent = nullptr);

  TNBookmarkSignalGenerator* bookmarkSignals() const { return signals_; }
  TNBookmarks* bookmarks() const { return &list_; }
  bool isExecuting() const;
  /// The event of the row, or null past the last row.
  BMEvent* itemAtIndex(size_t row) const;
  /// The event of the index's row, or null for an invalid index.
  BMEvent* itemAtIndex(const QModelIndex& index) const;
  kelCore::TimeStamp minimumValidTime() const { return minimumValidTime_; }
  kelCore::TimeStamp maximumValidTime() const { return maximumValidTime_; }

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  /// Whether the list would take the event.
  bool canAddBookmark(const BMEvent* event) const;
  /// Gives the event to the list; the column-0 index of the event the list
  /// now holds for it (an equal stored event replaces and deletes it).
  QModelIndex addBookmark(BMEvent* event);
  /// Removes and deletes the event, also when the list does not hold it; 1
  /// for a null event or one the list did not hold, else 0.
  int removeAndDeleteEvent(BMEvent* event);
  /// Reads a file by its suffix (bml, toc, log, csv, else a NetMeeting log)
  /// into the list; emits fileLoaded on success when `announce` is set.
  int loadFromFile(BmeStore* store, const QString& fileName, int referenceYear, bool announce);
  /// The name of the format loadFromFile reads the file as, by its suffix (by its contents without one).
  static QString formatOfFile(const QString& fileName);
  /// Writes the list as .toc for that suffix, else as .bml; emits fileSaved.
  int saveToFile(const QString& fileName, int referenceYear);
  /// Appends the column-0 indices of the current bookmarks to `out`.
  void getCurrentItems(QModelIndexList& out) const;
  /// Shows in red the events earlier than `minimum` or later than `maximum`.
  void setValidTimeBounds(const kelCore::TimeStamp& minimum, const kelCore::TimeStamp& maximum);

public slots:
  /// Moves the current-bookmark marker to the time.
  void refreshArrow(const kelCore::TimeStamp& time);
  void removeAll();
  void setExecute(bool on);
  /// Repaints the event's row.
  void dataChangedByExternalSource(const BMEvent* event);
  void setTimePrecision(unsigned int precision);
  void setTimeZone(kelCore::TimeZone zone);

signals:
  void executeChanged(bool fl);
  void currentBookmarksChanged(const QModelIndexList& indexList);
  void fileLoaded(const QString& filename);
  void fileSaved(const QString& filename, bool valid);
  void allItemsRemoved();

private slots:
  void addBookmarkToCache_(const BMEvent* event);
  void removeBookmarkFromCache_(const BMEvent* event);
  void clearLocalCache_();
  void emitFirstColumnChanged_();
  /// Repaints column 0 of the rows that became or stopped being current.
  void emitCurrentRowsChanged_(const BookmarkSet& current);
  void emitCurrentBookmarksChanged_(const BookmarkSet& current);

private:
  /// The formats a bookmark file is read in.
  enum class FileFormat
  {
    XML,
    TOC,
    SCORE_LOG,
    CHAT_SURFER_LOG,
    NET_MEETING_LOG
  };

  /// The format of the file by its suffix (bml, toc, log, csv, else a NetMeeting log); by its
  /// contents when it has no suffix.
  static FileFormat formatOf_(const QString& fileName);
  /// Bookmark XML for a file that holds the XML root element early on, the index text for one that
  /// begins with a version line, else a NetMeeting log.
  static FileFormat formatOfContents_(const QString& fileName);
  QVariant data_(const QModelIndex& index, int role) const;
  QString timeText_(const BMEvent& event) const;
  bool isCurrent_(const BMEvent* event) const;
  /// The row the list gives the event just added, or -1 when the times
  /// around it chain within a nanosecond and only the list's order tells.
  int insertRow_(const BMEvent* event) const;
  /// The row of the event by a binary search on its time, or -1.
  int rowOf_(const BMEvent* event) const;
  /// The first row whose time is later than `time` by more than a nanosecond.
  size_t upperRow_(const kelCore::TimeStamp& time) const;
  void emitRowsChanged_(int firstColumn, int lastColumn);
  /// Inserts the rows of the events added while reading a file, run by run, and announces the current rows.
  void insertReadRows_();

  TNBookmarks& list_;
  std::vector<BMEvent*> cache_;
  /// Qt children of the model.
  TNBookmarkSignalGenerator* signals_;
  BookmarkTracker* tracker_;
  /// The current set as column 0 last showed it.
  BookmarkSet shownCurrent_;
  /// While a file is read; whether it added events that are not yet rows.
  bool reading_ = false;
  bool rowsRead_ = false;
  QIcon arrowIcon_;
  QFont currentFont_;
  kelCore::TimeStamp minimumValidTime_;
  kelCore::TimeStamp maximumValidTime_;
  unsigned int timePrecision_ = 3;
  kelCore::TimeZone timeZone_ = kelCore::TIMEZONE_UTC;
};

}
}
