#pragma once

#include <QObject>
#include <QString>

namespace UserSetup
{

/**
 * The choices of one installation run: seven operation flags and two directory values, with
 * defaults from the user's environment. It is empty when no operation flag is set, tells its
 * watchers when that changes, and runs the chosen operations in a fixed order.
 */
class Configuration : public QObject
{
  Q_OBJECT

public:
  explicit Configuration(QObject* parent = nullptr);

  bool changePath() const;
  bool changeOrvaneUserDir() const;
  QString orvaneUserDir() const;
  bool changeOrvaneTerrain() const;
  QString orvaneTerrain() const;
  bool clearUserSettings() const;
  bool deleteShortcuts() const;
  bool createStartMenu() const;
  bool createDesktop() const;
  bool isEmpty() const;

  /// Runs the chosen operations: the settings removal (which a stop request ends, with every
  /// later step), the shortcut removal, the search path, the two variables and the shortcut
  /// creation; the sum of their failures.
  int execute();

signals:
  void isEmptyChanged(bool nowEmpty);
  /// True just before the settings files are removed, false right after.
  void setFileDeletionWidgetsEnabled(bool flag);

public slots:
  void setChangePath(bool flag);
  void setChangeOrvaneUserDir(bool flag);
  void setOrvaneUserDir(const QString& dir);
  void setChangeOrvaneTerrain(bool flag);
  void setOrvaneTerrain(const QString& terrain);
  void setClearUserSettings(bool flag);
  void setCreateStartMenu(bool flag);
  void setCreateDesktop(bool flag);
  void setDeleteShortcuts(bool flag);
  /// Asks a running settings removal to stop.
  void handleStopProcess();

private:
  /// Emits isEmptyChanged when the configuration's emptiness differs at its end from its start.
  class ScopedIsEmptyWatcher
  {
  public:
    explicit ScopedIsEmptyWatcher(Configuration& configuration);
    virtual ~ScopedIsEmptyWatcher();

  private:
    Configuration& configuration_;
    bool wasEmpty_;
  };

  /// Stores the flag under an emptiness watch.
  void setFlag_(bool& member, bool flag);
  void emitEmptyChanged_(bool nowEmpty);

  bool changePath_ = false;
  bool changeOrvaneUserDir_ = false;
  QString orvaneUserDir_;
  bool changeOrvaneTerrain_ = false;
  QString orvaneTerrain_;
  bool clearUserSettings_ = false;
  bool deleteShortcuts_ = false;
  bool createStartMenu_ = false;
  bool createDesktop_ = false;
  bool stop_ = false;
};

}
