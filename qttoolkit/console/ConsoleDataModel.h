#pragma once

#include <memory>
#include <vector>
#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QTimer>
#include "kelNotify/NotifySeverity.h"
#include "qttoolkit/console/ConsoleChannel.h"

class QTimer;

Q_DECLARE_METATYPE(kelNotify::NotifySeverity)

namespace kelQt {

/**
 * Item model behind the console: a flat four-column table (time, severity,
 * category, text) of the lines whose severity passes the minimum-severity
 * bar. Text arrives through named channels or addEntry; repeated lines and
 * lines an entry filter rejects are dropped, every other line is announced
 * at once through textAdded, and stored lines reach the view in batches at
 * most 250 ms after the first line of a batch. The number of rows is limited.
 * Lives on one thread; only a channel's addText may be called from others.
 */
class ConsoleDataModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  /// One stored line; never changed after construction.
  class LineEntry
  {
  public:
    /// Stamps the line with currentTime().
    LineEntry(kelNotify::NotifySeverity severity, const QString& channel, const QString& text);

    /// The current wall-clock time, seconds since 1970 UTC.
    static double currentTime();

    /// Time at which the line was made, seconds since 1970 UTC.
    double timeStamp() const { return timeStamp_; }
    /// Severity of the line.
    kelNotify::NotifySeverity severity() const { return severity_; }
    /// Name of the channel that wrote the line.
    const QString& channel() const { return channel_; }
    /// The line, without line feed or carriage return.
    const QString& text() const { return text_; }

  private:
    double timeStamp_;
    kelNotify::NotifySeverity severity_;
    QString channel_;
    QString text_;
  };

  /// The record an entry filter sees and may change before the line is stored.
  struct ConsoleEntry
  {
    double timeStamp;
    kelNotify::NotifySeverity severity;
    QString channel;
    QString text;
  };

  /// Decides which lines reach the console.
  class EntryFilter
  {
  public:
    virtual ~EntryFilter();
    /// False drops the line; the filter may change the record's severity, channel and text.
    virtual bool acceptEntry(ConsoleEntry& entry) const = 0;
  };

  /// Default format of the time column, in Qt's date-time syntax.
  static const QString DEFAULT_TIME_FORMAT;

  explicit ConsoleDataModel(QObject* parent = nullptr);
  ~ConsoleDataModel() override;

  /// The channel of that name, created and bound to this model on first use.
  std::shared_ptr<ConsoleChannel> registerChannel(const QString& name);

  /// Adds a filter consulted after the filters added before it.
  void addEntryFilter(std::shared_ptr<EntryFilter> filter);
  /// Removes the first registration of that filter object, if any.
  void removeEntryFilter(std::shared_ptr<EntryFilter> filter);

  /// Maximum number of rows.
  int numLines() const;
  /// Seconds within which a repeated line of a channel is dropped; 0 turns the check off.
  double spamFilterTimeout() const;
  /// Whether the foreground role gives the severity colours.
  bool colorizeText() const;
  /// Whether the newest line is row 0.
  bool newestOnTop() const;

  /// Sets the format of the time column; an empty format restores DEFAULT_TIME_FORMAT.
  void setTimeFormatString(const QString& format);

  /// Time stamp text for log files: DEFAULT_TIME_FORMAT in UTC followed by " UTC".
  static QString dateTimeString(double timeStamp);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
  /// A line passed the spam filter and the entry filters (stored or not).
  void textAdded(kelNotify::NotifySeverity severity);
  /// The same line with its time stamp, channel and text.
  void textAdded(double timeStamp, kelNotify::NotifySeverity severity, const QString& channel, const QString& text);
  /// The colorize flag changed.
  void colorizeTextChanged(bool colorize);
  /// The newest-on-top flag changed.
  void newestOnTopChanged(bool newestOnTop);

public slots:
  /// Adds text of one channel; each non-empty line (carriage returns removed) is one entry.
  void addEntry(kelNotify::NotifySeverity severity, const QString& channel, const QString& text);
  /// Removes every row; lines still pending are shown at the next batch.
  void clear();
  /// Turns the severity colours on or off.
  void setColorizeText(bool fl);
  /// Sets the bar: lines of a severity value above it are not stored; lowering it drops such lines now.
  void setMinimumSeverity(int severity);
  /// Sets the maximum number of rows (ignored unless positive) and trims to it.
  void setNumLines(int numLines);
  /// Sets the spam-filter window; a negative value counts as 0.
  void setSpamFilterTimeout(double seconds);
  /// Shows the newest line first or last.
  void setNewestOnTop(bool fl);

private slots:
  void processPendingAdds_();

private:
  class ChannelImpl;

  void addPlainEntry_(kelNotify::NotifySeverity severity, const QString& channel, const QString& text);
  bool isDuplicateEntry_(const std::vector<std::unique_ptr<LineEntry>>& lines, const QString& channel,
    const QString& text, double minimumTime) const;
  bool isDuplicateEntry_(const QString& channel, const QString& text, double minimumTime) const;
  void limitData_();
  QVariant colorForSeverity_(kelNotify::NotifySeverity severity) const;
  /// View row of the entry at a list position.
  int rowOfPosition_(int position) const;

  QMap<QString, std::shared_ptr<ConsoleChannel>> channels_;
  bool newestOnTop_;
  bool colorizeText_;
  int numLines_;
  double spamFilterTimeout_;
  int minimumSeverity_;
  std::vector<std::unique_ptr<LineEntry>> entries_;
  std::vector<std::unique_ptr<LineEntry>> pendingAdds_;
  QList<std::shared_ptr<EntryFilter>> entryFilters_;
  QString timeFormatString_;
  QTimer pendingAddTimer_;
};

}
