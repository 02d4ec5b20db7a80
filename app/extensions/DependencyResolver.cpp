/*
 * Matches supplied names against the records still waiting for them. Both addExtension and
 * supplyDependency start a record once its last name is in, unload it if the start fails, and pass
 * the names it provides to provide_, which calls supplyDependency again. This recursion ends
 * because a record is started at most once.
 */
#include "app/extensions/DependencyResolver.h"

#include <algorithm>

namespace UTILS {

ExtensionLoader::DependencyResolver::DependencyResolver(ExtensionLoader& loader)
  : loader_(&loader)
{
}

void ExtensionLoader::DependencyResolver::addExtension(QObject* extension)
{
  extensions_.push_back(std::make_unique<ExtensionData>(*loader_, loader_->functions_, extension));
  ExtensionData& record = *extensions_.back();
  for (const QString& name : providedDependencies_)
    record.supply(name);
  QStringList provided;
  if (record.supply(EXTENSIONS_DEPENDENCY))
  {
    if (record.start(provided))
      startedExtensions_.push_back(&record);
    else
      dropFailed_({&record});
  }
  provide_(provided);
}

void ExtensionLoader::DependencyResolver::supplyDependency(const QString& name)
{
  QStringList provided;
  std::vector<ExtensionData*> failed;
  for (const std::unique_ptr<ExtensionData>& record : extensions_)
  {
    // The started check comes first because supply also answers true for a record that has nothing
    // left to wait for.
    if (record->started() || !record->supply(name))
      continue;
    if (record->start(provided))
      startedExtensions_.push_back(record.get());
    else
      failed.push_back(record.get());
  }
  // Failures are unloaded only after the loop, since erasing a record would invalidate its
  // iterators.
  dropFailed_(failed);
  provide_(provided);
}

void ExtensionLoader::DependencyResolver::provide_(const QStringList& names)
{
  for (const QString& name : names)
    providedDependencies_.insert(name);
  for (const QString& name : names)
    supplyDependency(name);
}

void ExtensionLoader::DependencyResolver::dropFailed_(const std::vector<ExtensionData*>& failed)
{
  for (ExtensionData* record : failed)
    loader_->unloadFailed_(record->extension());
}

void ExtensionLoader::DependencyResolver::removeExtension(QObject* extension)
{
  // The raw pointers go first, as the predicate reads records that extensions_ owns and deletes
  // below.
  startedExtensions_.erase(std::remove_if(startedExtensions_.begin(), startedExtensions_.end(),
    [extension](const ExtensionData* record) { return record->extension() == extension; }), startedExtensions_.end());
  extensions_.erase(std::remove_if(extensions_.begin(), extensions_.end(),
    [extension](const std::unique_ptr<ExtensionData>& record) { return record->extension() == extension; }),
    extensions_.end());
}

}
