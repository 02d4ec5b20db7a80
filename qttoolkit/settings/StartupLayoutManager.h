#pragma once

#include <memory>
#include <QMap>
#include <QString>

namespace kelQt {

class Settings;
class StartupLayoutTask;

/**
 * The registry of named start-up layout tasks. It remembers in the
 * settings (key STARTUP_TASKS) which tasks want to run at the next start
 * and runs them, in that stored order, when a layout is restored; the
 * stored list survives running it. Shares ownership of the tasks with
 * whoever registered them. GUI thread only.
 */
class StartupLayoutManager
{
public:
  StartupLayoutManager();
  virtual ~StartupLayoutManager();

  StartupLayoutManager(const StartupLayoutManager&) = delete;
  StartupLayoutManager& operator=(const StartupLayoutManager&) = delete;

  /// Adds the task under the name; 1 (and the task not kept) when the name is taken.
  int registerTask(const QString& name, std::shared_ptr<StartupLayoutTask> task);
  /// Runs the registered tasks named in the stored list, in list order; unknown names are skipped.
  void executeTasks(Settings& settings);
  /// Stores, in name order, the names of the tasks that want to run at the next start.
  void saveToSettings(Settings& settings);

private:
  QMap<QString, std::shared_ptr<StartupLayoutTask>> tasks_;
};

}
