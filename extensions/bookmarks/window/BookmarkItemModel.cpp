#include "extensions/bookmarks/window/BookmarkItemModel.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include "core/text/RegularFile.h"
#include "core/time/Calendar.h"
#include "core/time/CaughtExceptionReport.h"
#include "extensions/bookmarks/window/TNBookmarkSignalGenerator.h"
#include "kelNotify/Notify.h"
#include "utils/time/TimeString.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

constexpr int COLUMN_COUNT = 3;

/// Within this distance of a new event's time, only times exactly equal to
/// it are sure to belong to its group: the list joins a time to a stored
/// time within a nanosecond, so chained times may belong to either side.
const kelCore::Seconds CHAIN_SPAN(0, 3);

/// How much of a file without a suffix is looked at to tell its format.
constexpr int CONTENTS_LOOKED_AT = 4096;

bool exactlyEqual(const kelCore::TimeStamp& a, const kelCore::TimeStamp& b)
{
  const kelCore::Seconds difference = a - b;
  return difference.getSeconds() == 0 && difference.getNanoseconds() == 0;
}

}

BookmarkItemModel::BookmarkItemModel(TNBookmarks& list, QObject* parent)
  : QAbstractItemModel(parent),
    list_(list),
    signals_(new TNBookmarkSignalGenerator(list, this)),
    tracker_(new BookmarkTracker(list, this)),
    arrowIcon_(":/Bookmarks/images/Arrow Right.png"),
    minimumValidTime_(kelCore::MIN_TIME_STAMP),
    maximumValidTime_(kelCore::INFINITE_TIME_STAMP)
{
  currentFont_.setWeight(QFont::Bold);
  connect(signals_, &TNBookmarkSignalGenerator::bookmarkAdded, this, &BookmarkItemModel::addBookmarkToCache_);
  connect(signals_, &TNBookmarkSignalGenerator::bookmarkRemoved, this, &BookmarkItemModel::removeBookmarkFromCache_);
  connect(signals_, &TNBookmarkSignalGenerator::bookmarksCleared, this, &BookmarkItemModel::clearLocalCache_);
  // Listeners of executeChanged run before column 0 is repainted, and column 0
  // shows the new current rows before they are announced.
  connect(signals_, &TNBookmarkSignalGenerator::executeChanged, this, &BookmarkItemModel::executeChanged);
  connect(signals_, &TNBookmarkSignalGenerator::executeChanged, this, &BookmarkItemModel::emitFirstColumnChanged_);
  connect(tracker_, &BookmarkTracker::currentBookmarksChanged, this, &BookmarkItemModel::emitCurrentRowsChanged_);
  connect(tracker_, &BookmarkTracker::currentBookmarksChanged, this, &BookmarkItemModel::emitCurrentBookmarksChanged_);
}

bool BookmarkItemModel::isExecuting() const
{
  return list_.getExecute();
}

BMEvent* BookmarkItemModel::itemAtIndex(size_t row) const
{
  return row < cache_.size() ? cache_[row] : nullptr;
}

BMEvent* BookmarkItemModel::itemAtIndex(const QModelIndex& index) const
{
  return index.isValid() ? itemAtIndex(static_cast<size_t>(index.row())) : nullptr;
}

QModelIndex BookmarkItemModel::index(int row, int column, const QModelIndex& parent) const
{
  if (parent.isValid() || !hasIndex(row, column, parent))
    return QModelIndex();
  return createIndex(row, column);
}

QModelIndex BookmarkItemModel::parent(const QModelIndex&) const
{
  return QModelIndex();
}

int BookmarkItemModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(cache_.size());
}

int BookmarkItemModel::columnCount(const QModelIndex&) const
{
  return COLUMN_COUNT;
}

QVariant BookmarkItemModel::data(const QModelIndex& index, int role) const
{
  try
  {
    return data_(index, role);
  }
  catch (...)
  {
    kelCore::reportCaughtException("while responding to bookmark item model's data request");
  }
  return QVariant();
}

QVariant BookmarkItemModel::data_(const QModelIndex& index, int role) const
{
  const BMEvent* event = itemAtIndex(index);
  if (event == nullptr)
    return QVariant();
  const int column = index.column();
  switch (role)
  {
  case Qt::DisplayRole:
  case BOOKMARK_SORT_ROLE:
    if (column == 0)
    {
      if (role == Qt::DisplayRole)
        return timeText_(*event);
      const kelCore::TimeStamp time = event->timeStamp();
      return time.secondsSinceRefYear(time.referenceYear()).toDouble();
    }
    if (column == 1)
      return QString::fromStdString(event->userCategoryString());
    if (column == 2)
      return TNBookmarks::translateDegreeSymbol(event->userTextString());
    return QVariant();
  case Qt::DecorationRole:
    if (column == 0 && isCurrent_(event))
      return arrowIcon_;
    return QVariant();
  case Qt::FontRole:
    return isCurrent_(event) ? QVariant(currentFont_) : QVariant();
  case Qt::ToolTipRole:
  case Qt::ForegroundRole:
  {
    QString problem;
    if (!event->isEventValid())
      problem = tr("Invalid event");
    else if (event->timeStamp() < minimumValidTime_ || event->timeStamp() > maximumValidTime_)
      problem = tr("Outside valid time bounds");
    if (problem.isEmpty())
      return QVariant();
    return role == Qt::ToolTipRole ? QVariant(problem) : QVariant(QColor(Qt::red));
  }
  case BOOKMARK_EVENT_ROLE:
    return QVariant::fromValue(static_cast<void*>(const_cast<BMEvent*>(event)));
  default:
    return QVariant();
  }
}

QString BookmarkItemModel::timeText_(const BMEvent& event) const
{
  kelCore::TimeStamp time = event.timeStamp();
  if (timeZone_ == kelCore::TIMEZONE_LOCAL)
    time = time + kelCore::Seconds(kelCore::localOffsetFromUtc(time), 0);
  return QString::fromStdString(UTILS::printTimeString(time.secondsSinceRefYear().toDouble(), time.referenceYear(),
    kelCore::TIMEFORMAT_HOURS, static_cast<uint16_t>(timePrecision_), false, true, UTILS::NUMERIC_BASE_DECIMAL));
}

bool BookmarkItemModel::isCurrent_(const BMEvent* event) const
{
  return isExecuting() && tracker_->isCurrent(event);
}

QVariant BookmarkItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
  {
    switch (section)
    {
    case 0:
      return timeZone_ == kelCore::TIMEZONE_LOCAL ? tr("Time (Local)") : tr("Time");
    case 1:
      return tr("Category");
    case 2:
      return tr("Text");
    default:
      break;
    }
  }
  return QAbstractItemModel::headerData(section, orientation, role);
}

bool BookmarkItemModel::canAddBookmark(const BMEvent* event) const
{
  return list_.canAddEntry(event);
}

QModelIndex BookmarkItemModel::addBookmark(BMEvent* event)
{
  // The list notifies synchronously: the held event's row is in the cache now.
  const int row = rowOf_(list_.addEntry(event));
  return row < 0 ? QModelIndex() : index(row, 0);
}

int BookmarkItemModel::removeAndDeleteEvent(BMEvent* event)
{
  if (event == nullptr)
    return 1;
  const int result = list_.removeEntry(event);
  if (result != 0)
    delete event;
  if (list_.getNumEntries() == 0)
    emit allItemsRemoved();
  return result;
}

void BookmarkItemModel::removeAll()
{
  list_.clearEntries();
  emit allItemsRemoved();
}

int BookmarkItemModel::loadFromFile(BmeStore* store, const QString& fileName, int referenceYear, bool announce)
{
  // The rows read are inserted when the reading ends, also when it throws.
  struct ReadRows
  {
    BookmarkItemModel& model;
    explicit ReadRows(BookmarkItemModel& m)
      : model(m)
    {
      model.reading_ = true;
    }
    ~ReadRows() { model.insertReadRows_(); }
  } readRows(*this);
  const std::string name = fileName.toStdString();
  // The readers open the file themselves: what is no regular file (a FIFO would hold the window until
  // something wrote to it) or cannot be read is refused here, with a line that names it.
  const kelCore::RegularFileStream file(QFile::encodeName(fileName).toStdString());
  if (!file.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << kelCore::cannotRead(name, file.error()) << "\n";
    return 1;
  }
  int result = 0;
  switch (formatOf_(fileName))
  {
  case FileFormat::XML:
    result = list_.loadFromXml(*store, name, referenceYear);
    break;
  case FileFormat::TOC:
    result = list_.loadFromTOC(store, name, referenceYear);
    break;
  case FileFormat::SCORE_LOG:
    result = list_.loadSCOREEventLog(name, referenceYear);
    break;
  case FileFormat::CHAT_SURFER_LOG:
    result = list_.loadChatSurferLog(name, referenceYear);
    break;
  case FileFormat::NET_MEETING_LOG:
    result = list_.loadNetMeetingLog(name);
    break;
  }
  if (result == 0 && announce)
    emit fileLoaded(fileName);
  return result;
}

BookmarkItemModel::FileFormat BookmarkItemModel::formatOf_(const QString& fileName)
{
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix.isEmpty())
    return formatOfContents_(fileName);
  if (suffix == "bml")
    return FileFormat::XML;
  if (suffix == "toc")
    return FileFormat::TOC;
  if (suffix == "log")
    return FileFormat::SCORE_LOG;
  if (suffix == "csv")
    return FileFormat::CHAT_SURFER_LOG;
  return FileFormat::NET_MEETING_LOG;
}

BookmarkItemModel::FileFormat BookmarkItemModel::formatOfContents_(const QString& fileName)
{
  // Both files the window writes begin with their own marks: the XML root element within the first
  // lines, the index text with its version line.
  QByteArray start;
  std::string error;
  kelCore::readRegularFile(QFile::encodeName(fileName).toStdString(), [&start](const char* bytes, std::size_t count) {
    start.append(bytes, static_cast<int>(std::min<std::size_t>(count, CONTENTS_LOOKED_AT - start.size())));
    return start.size() < CONTENTS_LOOKED_AT;
  }, error);
  if (start.contains(QByteArray("<") + BML_BOOKMARKS))
    return FileFormat::XML;
  if (start.trimmed().startsWith("Version "))
    return FileFormat::TOC;
  return FileFormat::NET_MEETING_LOG;
}

QString BookmarkItemModel::formatOfFile(const QString& fileName)
{
  // The names of the open dialog's filters.
  switch (formatOf_(fileName))
  {
  case FileFormat::XML:
    return tr("Bookmark XML");
  case FileFormat::TOC:
    return tr("Ternelo Bookmarks");
  case FileFormat::SCORE_LOG:
    return tr("SCORE Event Log");
  case FileFormat::CHAT_SURFER_LOG:
    return tr("Chat Surfer Log");
  case FileFormat::NET_MEETING_LOG:
    break;
  }
  return tr("NetMeeting Chat Log");
}

int BookmarkItemModel::saveToFile(const QString& fileName, int referenceYear)
{
  const std::string name = fileName.toStdString();
  const int result = QFileInfo(fileName).suffix().toLower() == "toc" ? list_.saveToTOC(name, referenceYear)
                                                                      : list_.saveToXml(name, referenceYear);
  emit fileSaved(fileName, result == 0);
  return result;
}

void BookmarkItemModel::refreshArrow(const kelCore::TimeStamp& time)
{
  tracker_->refresh(time);
}

void BookmarkItemModel::getCurrentItems(QModelIndexList& out) const
{
  BookmarkSet current;
  tracker_->getCurrentBookmarks(current);
  for (const BMEvent* event : current)
  {
    const int row = rowOf_(event);
    if (row >= 0)
      out.append(index(row, 0));
  }
}

void BookmarkItemModel::setExecute(bool on)
{
  if (on == list_.getExecute())
    return;
  try
  {
    list_.setExecute(on);
  }
  catch (...)
  {
    kelCore::reportCaughtException("while turning on bookmark execute");
  }
}

void BookmarkItemModel::setTimePrecision(unsigned int precision)
{
  if (precision == timePrecision_)
    return;
  timePrecision_ = precision;
  emitFirstColumnChanged_();
}

void BookmarkItemModel::setTimeZone(kelCore::TimeZone zone)
{
  if (zone == timeZone_)
    return;
  timeZone_ = zone;
  if (cache_.empty())
    return;
  emitFirstColumnChanged_();
  emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void BookmarkItemModel::setValidTimeBounds(const kelCore::TimeStamp& minimum, const kelCore::TimeStamp& maximum)
{
  if (minimum == minimumValidTime_ && maximum == maximumValidTime_)
    return;
  minimumValidTime_ = minimum;
  maximumValidTime_ = maximum;
  emitRowsChanged_(0, COLUMN_COUNT - 1);
}

void BookmarkItemModel::dataChangedByExternalSource(const BMEvent* event)
{
  const auto found = std::find(cache_.begin(), cache_.end(), event);
  if (found == cache_.end())
    return;
  const int row = static_cast<int>(found - cache_.begin());
  emit dataChanged(index(row, 0), index(row, COLUMN_COUNT - 1));
}

void BookmarkItemModel::addBookmarkToCache_(const BMEvent* event)
{
  if (reading_)
  {
    rowsRead_ = true;
    return;
  }
  int row = insertRow_(event);
  if (row < 0)
  {
    std::vector<BMEvent*> entries;
    list_.getEntries(&entries);
    row = static_cast<int>(std::find(entries.begin(), entries.end(), event) - entries.begin());
  }
  beginInsertRows(QModelIndex(), row, row);
  cache_.insert(cache_.begin() + row, const_cast<BMEvent*>(event));
  endInsertRows();
}

void BookmarkItemModel::removeBookmarkFromCache_(const BMEvent* event)
{
  // The list deletes the event after this notification: no row may name it later.
  shownCurrent_.remove(event);
  int row = rowOf_(event);
  if (row < 0)
    row = static_cast<int>(std::find(cache_.begin(), cache_.end(), event) - cache_.begin());
  if (row >= static_cast<int>(cache_.size()))
    return;
  beginRemoveRows(QModelIndex(), row, row);
  cache_.erase(cache_.begin() + row);
  endRemoveRows();
}

void BookmarkItemModel::clearLocalCache_()
{
  beginResetModel();
  cache_.clear();
  shownCurrent_.clear();
  endResetModel();
}

void BookmarkItemModel::insertReadRows_()
{
  reading_ = false;
  if (!rowsRead_)
    return;
  rowsRead_ = false;
  // The rows already shown are the list's entries without the ones read, in
  // the same order: every entry that is not the next shown row was read, and
  // each run of them goes in at its place.
  std::vector<BMEvent*> entries;
  list_.getEntries(&entries);
  for (size_t first = 0; first < entries.size();)
  {
    if (first < cache_.size() && cache_[first] == entries[first])
    {
      ++first;
      continue;
    }
    size_t end = first + 1;
    const BMEvent* nextShown = first < cache_.size() ? cache_[first] : nullptr;
    while (end < entries.size() && entries[end] != nextShown)
      ++end;
    beginInsertRows(QModelIndex(), static_cast<int>(first), static_cast<int>(end - 1));
    cache_.insert(cache_.begin() + first, entries.begin() + first, entries.begin() + end);
    endInsertRows();
    first = end;
  }
  BookmarkSet current;
  tracker_->getCurrentBookmarks(current);
  emitCurrentRowsChanged_(current);
  emitCurrentBookmarksChanged_(current);
}

void BookmarkItemModel::emitFirstColumnChanged_()
{
  emitRowsChanged_(0, 0);
}

void BookmarkItemModel::emitRowsChanged_(int firstColumn, int lastColumn)
{
  if (!cache_.empty())
    emit dataChanged(index(0, firstColumn), index(static_cast<int>(cache_.size()) - 1, lastColumn));
}

void BookmarkItemModel::emitCurrentRowsChanged_(const BookmarkSet& current)
{
  // While a file is read the new rows are not shown yet; the end of the read announces them.
  if (reading_)
    return;
  // The marks show only while executing; then only the rows that gain or
  // lose them change, so that a load does not repaint every row per bookmark.
  if (isExecuting())
  {
    for (const BookmarkSet* rows : {static_cast<const BookmarkSet*>(&shownCurrent_), &current})
    {
      for (const BMEvent* event : *rows)
      {
        const int row = rowOf_(event);
        if (row >= 0)
          emit dataChanged(index(row, 0), index(row, 0));
      }
    }
  }
  shownCurrent_ = current;
}

void BookmarkItemModel::emitCurrentBookmarksChanged_(const BookmarkSet&)
{
  if (reading_)
    return;
  QModelIndexList current;
  getCurrentItems(current);
  emit currentBookmarksChanged(current);
}

size_t BookmarkItemModel::upperRow_(const kelCore::TimeStamp& time) const
{
  return std::upper_bound(cache_.begin(), cache_.end(), time,
           [](const kelCore::TimeStamp& t, const BMEvent* entry) { return t < entry->timeStamp(); }) -
    cache_.begin();
}

int BookmarkItemModel::insertRow_(const BMEvent* event) const
{
  // The list appends an event to the end of its time's group. That group is
  // the rows up to the upper bound unless a row near the time differs from it
  // by less than the chain span without being equal.
  const kelCore::TimeStamp time = event->timeStamp();
  const size_t row = upperRow_(time);
  for (size_t before = row; before > 0; --before)
  {
    const kelCore::TimeStamp other = cache_[before - 1]->timeStamp();
    if (time - other > CHAIN_SPAN)
      break;
    if (!exactlyEqual(other, time))
      return -1;
  }
  if (row < cache_.size() && cache_[row]->timeStamp() - time <= CHAIN_SPAN)
    return -1;
  return static_cast<int>(row);
}

int BookmarkItemModel::rowOf_(const BMEvent* event) const
{
  if (event == nullptr)
    return -1;
  const kelCore::TimeStamp time = event->timeStamp();
  for (size_t row = upperRow_(time); row > 0 && !(cache_[row - 1]->timeStamp() < time); --row)
  {
    if (cache_[row - 1] == event)
      return static_cast<int>(row - 1);
  }
  return -1;
}

}
}
