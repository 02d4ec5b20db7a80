#pragma once

#include <memory>
#include <vector>
#include <QSet>
#include <QString>
#include <QStringList>
#include "app/extensions/ExtensionData.h"
#include "app/extensions/ExtensionLoader.h"

namespace UTILS {

/**
 * Starts each registered extension as soon as every name it requires has been supplied, by the
 * host or by extensions that started before it, and keeps the start order. Within one pass the
 * waiting extensions start in registration order; the names they provide are handed on after the
 * pass, depth first. Extensions whose requirements are never met wait for good.
 */
class ExtensionLoader::DependencyResolver
{
public:
  explicit DependencyResolver(ExtensionLoader& loader);
  virtual ~DependencyResolver() = default;

  /// Registers an extension and starts it when nothing it requires is missing.
  void addExtension(QObject* extension);
  /// Supplies a name to the waiting extensions.
  void supplyDependency(const QString& name);
  /// Forgets the record of an extension that is being unloaded on its own.
  void removeExtension(QObject* extension);

  /// Every registered record, in registration order.
  const std::vector<std::unique_ptr<ExtensionData>>& extensions() const { return extensions_; }
  /// The started records, in start order.
  const std::vector<ExtensionData*>& startedExtensions() const { return startedExtensions_; }

private:
  void provide_(const QStringList& names);
  void dropFailed_(const std::vector<ExtensionData*>& failed);

  ExtensionLoader* loader_;
  std::vector<std::unique_ptr<ExtensionData>> extensions_;
  std::vector<ExtensionData*> startedExtensions_;
  QSet<QString> providedDependencies_;
};

}
