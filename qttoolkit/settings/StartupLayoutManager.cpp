/*
 * Tasks pass through the settings as names alone: saving collects the names of those that want to
 * run, and a later run looks each one up in the registry, so tasks must be registered before
 * executeTasks is called.
 */
#include <QStringList>
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/settings/StartupLayoutTask.h"
#include "qttoolkit/settings/StartupLayoutManager.h"

namespace kelQt {

StartupLayoutManager::StartupLayoutManager()
{
}

StartupLayoutManager::~StartupLayoutManager()
{
}

int StartupLayoutManager::registerTask(const QString& name, std::shared_ptr<StartupLayoutTask> task)
{
  if (tasks_.contains(name))
    return 1;
  tasks_.insert(name, std::move(task));
  return 0;
}

void StartupLayoutManager::executeTasks(Settings& settings)
{
  const QStringList names = settings.value(STARTUP_TASKS, STARTUP_TASKS_METADATA, Settings::ObserverPtr()).toStringList();
  for (const QString& name : names)
  {
    // For a name that is not registered, value() gives a null pointer and adds no entry to the
    // map.
    const std::shared_ptr<StartupLayoutTask> task = tasks_.value(name);
    if (task)
      task->execute();
  }
}

void StartupLayoutManager::saveToSettings(Settings& settings)
{
  QStringList names;
  for (auto task = tasks_.begin(); task != tasks_.end(); ++task)
  {
    if (task.value() && task.value()->shouldExecuteOnNextStartup())
      names.append(task.key());
  }
  // Written even when empty, so that names from an earlier save do not linger.
  settings.setValue(STARTUP_TASKS, names, STARTUP_TASKS_METADATA, Settings::ObserverPtr());
}

}
