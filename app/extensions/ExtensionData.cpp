/*
 * Takes one extension from waiting to started. The constructor collects its required names in a
 * set, supply shrinks that set, and once it is empty the caller runs start, which gathers the
 * provided names only after a successful start.
 */
#include "app/extensions/ExtensionData.h"

#include <QObject>
#include "app/extensions/ExtensionFunctionsProxy.h"
#include "app/extensions/ExtensionLoader.h"

namespace UTILS {

ExtensionData::ExtensionData(ExtensionLoader& loader, const ExtensionFunctionsProxy& functions, QObject* extension)
  : loader_(&loader),
    functions_(&functions),
    extension_(extension)
{
  for (const QString& name : functions.requiredDependencies(extension))
    dependencies_.insert(name);
}

bool ExtensionData::supply(const QString& name)
{
  dependencies_.remove(name);
  return dependencies_.isEmpty();
}

bool ExtensionData::start(QStringList& provided)
{
  const QString name = functions_->name(extension_);
  emit loader_->startingExtension(QObject::tr("Starting Extension: %1").arg(name));
  // Set before the extension runs, so a name supplied meanwhile cannot start it twice; it stays
  // set after a failure.
  started_ = true;
  if (!loader_->guarded_("During start-up of " + name, [this] { functions_->start(extension_); }))
    return false;
  for (const QString& dependency : functions_->providedDependencies(extension_))
  {
    if (!provided.contains(dependency))
      provided.append(dependency);
  }
  return true;
}

}
