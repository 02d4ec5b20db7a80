/*
 * Loads Qt plug-in libraries as extensions and carries them through configuration, start-up and
 * unloading. loadExtensions() fills extensions_, which owns the objects; dynamic libraries pass a
 * trial load in a forked child first. The configure and start steps walk a copy of that list,
 * because an extension that throws is taken out and deleted in the middle of the walk. The
 * resolver's records also give the unload order, so unloading reads them before it replaces the
 * resolver.
 */
#include "app/extensions/ExtensionLoader.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <thread>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include "app/extensions/DependencyResolver.h"
#include "app/extensions/ExtensionFunctionsProxy.h"
#include "core/text/FileUtils.h"
#include "core/text/NumberUtils.h"
#include "kelNotify/Notify.h"
#include "pluginserver/server/CaughtExceptionReport.h"

namespace UTILS {

namespace {

/// How often the parent looks whether the test-load child has ended.
constexpr std::chrono::milliseconds TEST_LOAD_POLL_INTERVAL(5);

}

ExtensionLoader::ExtensionLoader(ExtensionFunctionsProxy& functions)
  : resolver_(std::make_unique<DependencyResolver>(*this)),
    functions_(functions)
{
}

ExtensionLoader::~ExtensionLoader()
{
  if (!extensions_.empty())
    unloadExtensions();
}

void ExtensionLoader::setSearchPath(const QString& path)
{
  searchPath_ = path;
}

void ExtensionLoader::setFilenamePatterns(const QStringList& patterns)
{
  filenamePatterns_ = patterns;
}

void ExtensionLoader::setTestLoadTimeout(std::chrono::milliseconds timeout)
{
  testLoadTimeout_ = timeout;
}

void ExtensionLoader::loadExtensions()
{
  for (QObject* object : QPluginLoader::staticInstances())
    loadExtension_(std::unique_ptr<QObject>(object));
  loadDynamicExtensions_(QDir(QString::fromStdString(kelCore::expandEnv(searchPath_.toStdString()))));
}

void ExtensionLoader::loadDynamicExtensions_(const QDir& directory)
{
  const QStringList entries = directory.entryList(filenamePatterns_, QDir::Files, QDir::Name);
  for (const QString& entry : entries)
  {
    const std::string name = entry.toStdString();
    std::unique_ptr<QPluginLoader> pluginLoader;
    try
    {
      kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "[ExtensionLoader] Attempting to load extension " << name
                                                    << std::endl;
      // This object lives for one pass of the loop. Qt leaves a library loaded when its
      // QPluginLoader is destroyed, so the code of a kept extension stays mapped.
      pluginLoader = std::make_unique<QPluginLoader>(directory.absoluteFilePath(entry));
      if (!testPluginLoader_(*pluginLoader))
      {
        kelNotify::notify(kelNotify::NOTIFY_FATAL) << "Extension incompatibility detected: " << name << "\n";
        continue;
      }
      QObject* instance = pluginLoader->instance();
      // Null when Qt cannot load the file or finds no plug-in in it. The trial child exits with 0
      // in that case too, so it is sorted out here.
      if (!instance)
        continue;
      if (loadExtension_(std::unique_ptr<QObject>(instance)) != 0)
      {
        kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "[ExtensionLoader] Unable to load " << name
                                                      << ": Does not support proper interface version." << std::endl;
      }
    }
    catch (...)
    {
      pluginLoader.reset();
      PIServer::reportCaughtException(("During load of " + name).c_str());
    }
  }
}

// Answers whether the parent may load the library itself. The names are looked for in the whole
// path, directories included. The load hint has to be set before instance() is called, and it
// stays on the loader for the parent's own load. With memory checking on, or when fork() fails,
// the library is accepted untried.
bool ExtensionLoader::testPluginLoader_(QPluginLoader& loader) const
{
  const QString path = loader.fileName();
  if (path.contains(QStringLiteral("TabrixExtension")))
    return false;
  // Libraries that embed an interpreter need their symbols visible to the modules it loads later.
  if (path.contains(QStringLiteral("Python")))
    loader.setLoadHints(QLibrary::ExportExternalSymbolsHint);
  if (kelCore::stringIsTrueToken(kelCore::getEnvVar("KEL_MEMORY_CHECKING")))
    return true;

  const pid_t child = fork();
  if (child < 0)
    return true;
  if (child == 0)
  {
    // Only the library's initialisers and the extension's construction are tried: the child
    // ends at once, running no exit handlers or static destructors of the copied process.
    try
    {
      loader.instance();
    }
    catch (...)
    {
      _exit(1);
    }
    _exit(0);
  }
  return waitForTestLoad_(child, QFileInfo(path).fileName());
}

bool ExtensionLoader::waitForTestLoad_(int child, const QString& fileName) const
{
  const auto deadline = std::chrono::steady_clock::now() + testLoadTimeout_;
  int status = 0;
  for (;;)
  {
    // WNOHANG answers 0 while the child runs, so the loop looks about every 5 ms, at most some
    // 4000 times in the default 20 s. The status is 0 only for a normal exit with code 0: _exit(1)
    // gives 256 and a segmentation fault leaves signal number 11 in it, so both fail the test.
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child)
      return status == 0;
    // The child's outcome cannot be learned, for example when SIGCHLD is ignored and the kernel
    // has already reaped it; the library then counts as passed.
    if (ended < 0 && errno != EINTR)
      return true;
    if (std::chrono::steady_clock::now() >= deadline)
      break;
    std::this_thread::sleep_for(TEST_LOAD_POLL_INTERVAL);
  }
  // Killing is not enough: the blocking waitpid() collects the child so that no zombie stays
  // behind, and it starts over when a signal interrupts it.
  kill(child, SIGKILL);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    ;
  kelNotify::notify(kelNotify::NOTIFY_FATAL) << "Extension test load did not finish within "
    << QString::number(testLoadTimeout_.count() / 1000.0).toStdString() << " seconds: " << fileName.toStdString()
    << "\n";
  return false;
}

int ExtensionLoader::loadExtension_(std::unique_ptr<QObject> object)
{
  if (!functions_.isValidExtension(object.get()))
    return 1;
  extensions_.push_back(std::move(object));
  return 0;
}

QList<QObject*> ExtensionLoader::loaded_() const
{
  QList<QObject*> objects;
  for (const std::unique_ptr<QObject>& extension : extensions_)
    objects.append(extension.get());
  return objects;
}

// Moves the object out before erasing its slot, so the erase deletes nothing and the others keep
// their load order. The answer is null when the loader does not hold the object.
std::unique_ptr<QObject> ExtensionLoader::take_(QObject* extension)
{
  const auto held = std::find_if(extensions_.begin(), extensions_.end(),
    [extension](const std::unique_ptr<QObject>& candidate) { return candidate.get() == extension; });
  if (held == extensions_.end())
    return nullptr;
  std::unique_ptr<QObject> taken = std::move(*held);
  extensions_.erase(held);
  return taken;
}

void ExtensionLoader::configureCommandLine(CommandLineRegistration& registration)
{
  for (QObject* extension : loaded_())
  {
    if (!guarded_("During command-line configuration of " + functions_.name(extension),
          [&] { functions_.configureCommandLine(extension, registration); }))
      unloadFailed_(extension);
  }
}

void ExtensionLoader::configurePluginServer(PIServer::MinimalPluginServer& server)
{
  for (QObject* extension : loaded_())
  {
    if (!guarded_("During plug-in server configuration of " + functions_.name(extension),
          [&] { functions_.configurePluginServer(extension, server); }))
      unloadFailed_(extension);
  }
}

void ExtensionLoader::extensions(QList<QObject*>& extensions) const
{
  extensions = loaded_();
}

void ExtensionLoader::startAllExtensions()
{
  for (QObject* extension : loaded_())
  {
    kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "[ExtensionLoader] Starting extension ["
                                                  << functions_.name(extension).toStdString() << "]" << std::endl;
    resolver_->addExtension(extension);
  }
  // Comes after the loop so that an extension waiting for this name starts only when the others
  // have been registered.
  resolver_->supplyDependency(LOADING_COMPLETE_DEPENDENCY);
}

void ExtensionLoader::supplyDependency(const QString& name)
{
  resolver_->supplyDependency(name);
}

void ExtensionLoader::printUnsatisfiedDependencies(kelNotify::NotifySeverity severity) const
{
  if (!kelNotify::isNotifyEnabled(severity))
    return;
  for (const std::unique_ptr<ExtensionData>& record : resolver_->extensions())
  {
    if (record->dependencies().isEmpty())
      continue;
    QStringList missing = record->dependencies().values();
    missing.sort();
    kelNotify::notify(severity) << "Extension [" << functions_.name(record->extension()).toStdString()
                                << "] was never started due to unmet dependencies: "
                                << missing.join(QStringLiteral(", ")).toStdString() << "\n";
  }
}

// Lists the started extensions in start order, then the unstarted ones as registered;
// unloadExtensions_() walks the list backwards. With A, B, C, D registered and C started before A,
// the list is C, A, B, D and they close as D, B, A, C. Without any records, as before
// startAllExtensions(), the load order is used.
QList<QObject*> ExtensionLoader::unloadList_() const
{
  QList<QObject*> objects;
  for (ExtensionData* record : resolver_->startedExtensions())
    objects.append(record->extension());
  for (const std::unique_ptr<ExtensionData>& record : resolver_->extensions())
  {
    if (!record->started())
      objects.append(record->extension());
  }
  return objects.isEmpty() ? loaded_() : objects;
}

void ExtensionLoader::unloadExtensions()
{
  if (extensions_.empty())
    return;
  const QList<QObject*> objects = unloadList_();
  // The records would refer to deleted objects: names supplied later start nothing.
  resolver_ = std::make_unique<DependencyResolver>(*this);
  unloadExtensions_(objects);
  extensions_.clear();
}

void ExtensionLoader::unloadExtensions_(const QList<QObject*>& objects)
{
  for (auto object = objects.rbegin(); object != objects.rend(); ++object)
  {
    functions_.close(*object);
    take_(*object).reset();
  }
}

bool ExtensionLoader::guarded_(const QString& context, const std::function<void()>& action) const
{
  try
  {
    action();
    return true;
  }
  catch (...)
  {
    PIServer::reportCaughtException(context.toStdString().c_str());
    return false;
  }
}

void ExtensionLoader::unloadFailed_(QObject* extension)
{
  // Out of the list before it closes; deleted once it has.
  const std::unique_ptr<QObject> taken = take_(extension);
  resolver_->removeExtension(extension);
  // The name and close() both need the object alive, which taken ensures until the return. An
  // exception from close() ends in guarded_(), so the deletion follows either way.
  const QString name = functions_.name(extension);
  guarded_("During close of " + name, [&] { functions_.close(extension); });
}

}
