/*
 * Collects console lines from named channels and presents them as a flat four-column table. Text
 * from a channel is split into lines, checked for recent duplicates, passed through the entry
 * filters and announced by signal; lines that pass the severity bar wait in pendingAdds_ until a
 * timer moves them to entries_ as one batch of rows. Both lists stay ordered oldest first whatever
 * the display order, and rowOfPosition_ alone mirrors positions into rows. Channels may be written
 * from any thread, but they hand their text over to the model's own thread, so the line lists need
 * no lock.
 */
#include "qttoolkit/console/ConsoleDataModel.h"

#include <algorithm>
#include <memory>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include "core/time/Calendar.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace kelQt {

namespace {

/// Roles of data() beyond Qt's own.
const int SEVERITY_ROLE = Qt::UserRole + 1;
const int COLUMN_COUNT = 4;
// Longest planned wait of a new line before it becomes a row; one insertion for many lines spares
// the views an update per line.
const int BATCH_INTERVAL_MS = 250;

struct ColumnHeader
{
  const char* title;
  const char* description;
};

// The order must match the column numbers in data(). The macro only marks the texts for
// translation; the lookup happens where tr() is called.
const ColumnHeader COLUMN_HEADERS[COLUMN_COUNT] = {
  {QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Time"),
    QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Time column is in Coordinated Universal Time (UTC).")},
  {QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Severity"),
    QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Displays the severity of the console log entries.")},
  {QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Category"),
    QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Displays the category of the console log entries.")},
  {QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Text"),
    QT_TRANSLATE_NOOP("kelQt::ConsoleDataModel", "Displays the details of the console log entries.")},
};

/// Date and time of seconds since 1970, truncated to whole milliseconds, in UTC, in a Qt date-time format.
QString formatUtc(double timeStamp, const QString& format)
{
  // The cast drops the fraction: 1.2345 seconds become 1234 milliseconds.
  const QDateTime time = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(timeStamp * 1000.0), Qt::UTC);
  // The C locale keeps month and day names the same whatever the user's locale is.
  return QLocale::c().toString(time, format);
}

}

const QString ConsoleDataModel::DEFAULT_TIME_FORMAT = QStringLiteral("M/d/yy h:mm:ss.zzz");

// ---------------------------------------------------------------------------

/**
 * The channel handed out by registerChannel. Its lock keeps the model alive
 * while a call is queued from another thread: the model clears the pointer
 * under the same lock as it is destroyed, so text written afterwards is
 * dropped instead of reaching a deleted object.
 */
class ConsoleDataModel::ChannelImpl : public ConsoleChannel
{
public:
  ChannelImpl(ConsoleDataModel* model, const QString& name)
    : model_(model),
      name_(name)
  {
  }

  void addText(kelNotify::NotifySeverity severity, const QString& text) override
  {
    QMutexLocker lock(&mutex_);
    if (!model_)
      return;
    if (QThread::currentThread() == model_->thread())
    {
      // On the model's own thread the model cannot go away under us; calling
      // it unlocked lets a listener of textAdded write to this channel again.
      ConsoleDataModel* model = model_;
      // The mutex is not recursive, so a listener writing to this channel while it was held would
      // deadlock.
      lock.unlock();
      model->addEntry(severity, name_, text);
      return;
    }
    // Queued while the lock is still held, so the model's destructor waits in clearModel until the
    // call is posted. Qt copies the arguments, which is why the severity type has to be
    // registered.
    QMetaObject::invokeMethod(model_, "addEntry", Qt::QueuedConnection,
      Q_ARG(kelNotify::NotifySeverity, severity), Q_ARG(QString, name_), Q_ARG(QString, text));
  }

  const QString& name() const override
  {
    return name_;
  }

  /// Forgets the model; later text is dropped.
  void clearModel()
  {
    QMutexLocker lock(&mutex_);
    model_ = nullptr;
  }

private:
  QMutex mutex_;
  ConsoleDataModel* model_;
  // Never changes after construction, so name() can read it from any thread without the lock.
  const QString name_;
};

// ---------------------------------------------------------------------------

ConsoleDataModel::LineEntry::LineEntry(kelNotify::NotifySeverity severity, const QString& channel,
  const QString& text)
  : timeStamp_(currentTime()),
    severity_(severity),
    channel_(channel),
    text_(text)
{
}

double ConsoleDataModel::LineEntry::currentTime()
{
  return kelCore::getSystemTime();
}

ConsoleDataModel::EntryFilter::~EntryFilter() = default;

// ---------------------------------------------------------------------------

ConsoleDataModel::ConsoleDataModel(QObject* parent)
  : QAbstractItemModel(parent),
    newestOnTop_(false),
    colorizeText_(true),
    numLines_(1000),
    spamFilterTimeout_(5.0),
    minimumSeverity_(kelNotify::NOTIFY_INFO),
    timeFormatString_(DEFAULT_TIME_FORMAT),
    pendingAddTimer_()
{
  // Channels written from other threads queue calls that carry the severity.
  qRegisterMetaType<kelNotify::NotifySeverity>("kelNotify::NotifySeverity");
  // Runs once per batch; the next stored line starts it again.
  pendingAddTimer_.setSingleShot(true);
  pendingAddTimer_.setInterval(BATCH_INTERVAL_MS);
  connect(&pendingAddTimer_, &QTimer::timeout, this, &ConsoleDataModel::processPendingAdds_);
}

ConsoleDataModel::~ConsoleDataModel()
{
  // Callers may still hold shared pointers to these channels after the model is gone, so each one
  // must be cut off from it here.
  for (const std::shared_ptr<ConsoleChannel>& channel : qAsConst(channels_))
  {
    if (auto* impl = dynamic_cast<ChannelImpl*>(channel.get()))
      impl->clearModel();
  }
}

// Asking twice for one name returns the same channel. The model keeps a share of it, so it lives
// at least as long as the model even if the caller lets go.
std::shared_ptr<ConsoleChannel> ConsoleDataModel::registerChannel(const QString& name)
{
  const auto found = channels_.constFind(name);
  if (found != channels_.constEnd())
    return found.value();
  auto channel = std::make_shared<ChannelImpl>(this, name);
  channels_.insert(name, channel);
  return channel;
}

void ConsoleDataModel::addEntryFilter(std::shared_ptr<EntryFilter> filter)
{
  entryFilters_.append(std::move(filter));
}

// Compares by identity and takes out only the first match, so a filter added twice stays once. An
// unknown filter changes nothing.
void ConsoleDataModel::removeEntryFilter(std::shared_ptr<EntryFilter> filter)
{
  for (int i = 0; i < entryFilters_.size(); ++i)
  {
    if (entryFilters_[i].get() == filter.get())
    {
      entryFilters_.removeAt(i);
      return;
    }
  }
}

int ConsoleDataModel::numLines() const
{
  return numLines_;
}

double ConsoleDataModel::spamFilterTimeout() const
{
  return spamFilterTimeout_;
}

bool ConsoleDataModel::colorizeText() const
{
  return colorizeText_;
}

bool ConsoleDataModel::newestOnTop() const
{
  return newestOnTop_;
}

void ConsoleDataModel::setTimeFormatString(const QString& format)
{
  // An empty format brings back the default one.
  const QString wanted = format.isEmpty() ? DEFAULT_TIME_FORMAT : format;
  if (wanted == timeFormatString_)
    return;
  timeFormatString_ = wanted;
  // Only the time column depends on the format, so the change covers column 0 of all rows. Without
  // rows there would be no valid index to report.
  if (!entries_.empty())
    emit dataChanged(index(0, 0), index(static_cast<int>(entries_.size()) - 1, 0), {});
}

// Uses the default format even when the time column has been given another one.
QString ConsoleDataModel::dateTimeString(double timeStamp)
{
  return formatUtc(timeStamp, DEFAULT_TIME_FORMAT) + QStringLiteral(" UTC");
}

// ---------------------------------------------------------------------------
// Adding lines

void ConsoleDataModel::addEntry(kelNotify::NotifySeverity severity, const QString& channel, const QString& text)
{
  // Empty parts and carriage returns vanish: "a\r\n\nb" yields the two lines "a" and "b".
  const QStringList parts = text.split(QLatin1Char('\n'));
  for (QString part : parts)
  {
    part.remove(QLatin1Char('\r'));
    if (!part.isEmpty())
      addPlainEntry_(severity, channel, part);
  }
}

void ConsoleDataModel::addPlainEntry_(kelNotify::NotifySeverity severity, const QString& channel,
  const QString& text)
{
  const double now = LineEntry::currentTime();
  // With now at 100.0 and a timeout of 5.0, an equal line held since 95.0 or later suppresses this
  // one. A timeout of zero turns the check off.
  if (spamFilterTimeout_ > 0.0 && isDuplicateEntry_(channel, text, now - spamFilterTimeout_))
    return;

  std::unique_ptr<LineEntry> line;
  if (entryFilters_.isEmpty())
    line = std::make_unique<LineEntry>(severity, channel, text);
  else
  {
    ConsoleEntry entry{now, severity, channel, text};
    // Filters run in the order they were added, and the first refusal drops the line before it is
    // stored or announced.
    for (const std::shared_ptr<EntryFilter>& filter : qAsConst(entryFilters_))
    {
      if (!filter->acceptEntry(entry))
        return;
    }
    line = std::make_unique<LineEntry>(entry.severity, entry.channel, entry.text);
  }

  // Copies: a listener of textAdded may change the bar and so drop a pending line.
  const double timeStamp = line->timeStamp();
  const kelNotify::NotifySeverity lineSeverity = line->severity();
  const QString lineChannel = line->channel();
  const QString lineText = line->text();

  // A smaller number is more severe, so a line passes when its number is at or under the bar. The
  // signals below go out for lines that do not pass, too.
  const bool stored = severity <= minimumSeverity_;
  if (stored)
    pendingAdds_.push_back(std::move(line));
  emit textAdded(lineSeverity);
  emit textAdded(timeStamp, lineSeverity, lineChannel, lineText);
  // A running timer is not restarted, otherwise a steady stream of lines would postpone the batch
  // again and again.
  if (stored && !pendingAddTimer_.isActive())
    pendingAddTimer_.start();
}

bool ConsoleDataModel::isDuplicateEntry_(const std::vector<std::unique_ptr<LineEntry>>& lines,
  const QString& channel, const QString& text, double minimumTime) const
{
  // Searches from the newest line back and stops at the first one older than the limit, as the
  // lines before it are older still. This keeps the check short however many lines are held.
  for (auto held = lines.rbegin(); held != lines.rend(); ++held)
  {
    const LineEntry* line = held->get();
    if (line->timeStamp() < minimumTime)
      return false;
    if (line->text() == text && line->channel() == channel)
      return true;
  }
  return false;
}

bool ConsoleDataModel::isDuplicateEntry_(const QString& channel, const QString& text, double minimumTime) const
{
  // Pending lines are looked at as well, so a repeat within one batch is caught before the first
  // copy has become a row.
  return isDuplicateEntry_(pendingAdds_, channel, text, minimumTime) ||
    isDuplicateEntry_(entries_, channel, text, minimumTime);
}

void ConsoleDataModel::processPendingAdds_()
{
  if (pendingAdds_.empty())
    return;
  const int pending = static_cast<int>(pendingAdds_.size());
  const int shown = static_cast<int>(entries_.size());
  // With 10 lines shown and 3 pending, the new rows are 0 to 2 when the newest is on top,
  // otherwise 10 to 12. The vector grows at its end in both cases.
  if (newestOnTop_)
    beginInsertRows(QModelIndex(), 0, pending - 1);
  else
    beginInsertRows(QModelIndex(), shown, shown + pending - 1);
  entries_.insert(entries_.end(), std::make_move_iterator(pendingAdds_.begin()),
    std::make_move_iterator(pendingAdds_.end()));
  pendingAdds_.clear();
  endInsertRows();
  // Trimming waits until the insertion is finished, because a row removal must not be nested
  // inside it.
  limitData_();
}

void ConsoleDataModel::limitData_()
{
  const int limit = std::max(1, numLines_);
  const int shown = static_cast<int>(entries_.size());
  if (shown <= limit)
    return;
  // With 1003 lines and a limit of 1000, the three oldest go: rows 1000 to 1002 when the newest is
  // on top, otherwise rows 0 to 2. In the vector they are at the front either way.
  const int removed = shown - limit;
  if (newestOnTop_)
    beginRemoveRows(QModelIndex(), shown - removed, shown - 1);
  else
    beginRemoveRows(QModelIndex(), 0, removed - 1);
  entries_.erase(entries_.begin(), entries_.begin() + removed);
  endRemoveRows();
}

// With 10 lines and the newest on top, position 9 is row 0. The mapping is its own inverse, so
// index() also uses it to turn a row into a position.
int ConsoleDataModel::rowOfPosition_(int position) const
{
  return newestOnTop_ ? static_cast<int>(entries_.size()) - 1 - position : position;
}

// ---------------------------------------------------------------------------
// Slots

void ConsoleDataModel::clear()
{
  if (entries_.empty())
    return;
  beginRemoveRows(QModelIndex(), 0, static_cast<int>(entries_.size()) - 1);
  entries_.clear();
  endRemoveRows();
}

void ConsoleDataModel::setColorizeText(bool fl)
{
  if (colorizeText_ == fl)
    return;
  // A reset makes attached views fetch the colours of all rows again.
  beginResetModel();
  colorizeText_ = fl;
  endResetModel();
  emit colorizeTextChanged(fl);
}

// Lowering the bar removes held and pending lines above it at once. Raising it affects later lines
// only; those turned away before do not come back.
void ConsoleDataModel::setMinimumSeverity(int severity)
{
  if (severity == minimumSeverity_)
    return;
  if (severity < minimumSeverity_)
  {
    // Each run of consecutive lines above the new bar goes in one removal.
    int first = 0;
    while (first < static_cast<int>(entries_.size()))
    {
      if (entries_[first]->severity() <= severity)
      {
        ++first;
        continue;
      }
      int last = first;
      while (last + 1 < static_cast<int>(entries_.size()) && entries_[last + 1]->severity() > severity)
        ++last;
      // Mirroring swaps the ends of a run: with four lines and the newest on top, positions 0 and
      // 1 are rows 3 and 2, while beginRemoveRows needs the smaller row first.
      const int firstRow = std::min(rowOfPosition_(first), rowOfPosition_(last));
      const int lastRow = std::max(rowOfPosition_(first), rowOfPosition_(last));
      beginRemoveRows(QModelIndex(), firstRow, lastRow);
      // first stays where it is, since the line after the run has now moved to that position.
      entries_.erase(entries_.begin() + first, entries_.begin() + last + 1);
      endRemoveRows();
    }
    // Goes backwards so that an erase does not shift the positions still to be visited. Pending
    // lines are not rows yet, so no removal is announced.
    for (int i = static_cast<int>(pendingAdds_.size()) - 1; i >= 0; --i)
    {
      if (pendingAdds_[i]->severity() > severity)
        pendingAdds_.erase(pendingAdds_.begin() + i);
    }
  }
  minimumSeverity_ = severity;
}

void ConsoleDataModel::setNumLines(int numLines)
{
  // Zero and negative limits are ignored and the previous limit stays.
  if (numLines == numLines_ || numLines <= 0)
    return;
  numLines_ = numLines;
  entries_.reserve(numLines);
  limitData_();
}

void ConsoleDataModel::setSpamFilterTimeout(double seconds)
{
  // Negative values become zero, which switches duplicate suppression off.
  spamFilterTimeout_ = std::max(0.0, seconds);
}

void ConsoleDataModel::setNewestOnTop(bool fl)
{
  if (newestOnTop_ == fl)
    return;
  // Every row changes place while the stored order stays as it is, so the views are reset instead
  // of being told of moves.
  beginResetModel();
  newestOnTop_ = fl;
  endResetModel();
  emit newestOnTopChanged(fl);
}

// ---------------------------------------------------------------------------
// Item model

QModelIndex ConsoleDataModel::index(int row, int column, const QModelIndex& parent) const
{
  // Also rejects any valid parent, because rowCount is zero below a line.
  if (!hasIndex(row, column, parent))
    return QModelIndex();
  // The index carries the line's own address. Each line is a separate heap object, so the address
  // survives growth of the vector and ends with the removal of the line.
  return createIndex(row, column, entries_[rowOfPosition_(row)].get());
}

QModelIndex ConsoleDataModel::parent(const QModelIndex&) const
{
  return QModelIndex();
}

int ConsoleDataModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int ConsoleDataModel::columnCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant ConsoleDataModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid() || index.parent().isValid() || !index.internalPointer())
    return QVariant();
  if (index.column() < 0 || index.column() >= COLUMN_COUNT)
    return QVariant();
  const auto* line = static_cast<const LineEntry*>(index.internalPointer());
  switch (role)
  {
  case Qt::DisplayRole:
    switch (index.column())
    {
    case 0:
      return formatUtc(line->timeStamp(), timeFormatString_);
    case 1:
      return QString::fromUtf8(kelNotify::severityToString(line->severity()).c_str());
    case 2:
      return line->channel();
    default:
      return line->text();
    }
  // An invalid value leaves the text in the view's own colour.
  case Qt::ForegroundRole:
    return colorizeText_ ? colorForSeverity_(line->severity()) : QVariant();
  case SEVERITY_ROLE:
    return QVariant(static_cast<int>(line->severity()));
  default:
    return QVariant();
  }
}

QVariant ConsoleDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && section >= 0 && section < COLUMN_COUNT)
  {
    const ColumnHeader& header = COLUMN_HEADERS[section];
    if (role == Qt::DisplayRole)
      return QString::fromUtf8(header.title);
    if (role == Qt::ToolTipRole)
      return formatTooltip(tr(header.title), tr(header.description));
  }
  // Other roles, vertical headers and sections out of range get Qt's standard answer.
  return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags ConsoleDataModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant ConsoleDataModel::colorForSeverity_(kelNotify::NotifySeverity severity) const
{
  switch (severity)
  {
  case kelNotify::NOTIFY_FATAL:
    return QColor(255, 0, 0);
  case kelNotify::NOTIFY_ERROR:
    return QColor(128, 0, 0);
  case kelNotify::NOTIFY_WARN:
    return QColor(64, 64, 0);
  case kelNotify::NOTIFY_DEBUG_FP:
    return QColor(128, 128, 128);
  // Severities without a colour of their own keep the view's normal text colour.
  default:
    return QVariant();
  }
}

}
