#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QObject;

namespace UTILS {

class ExtensionFunctionsProxy;
class ExtensionLoader;

/// The dependency resolver's record of one extension: whether it has started and which of its
/// required names are still missing. It never deletes the extension.
class ExtensionData
{
public:
  ExtensionData(ExtensionLoader& loader, const ExtensionFunctionsProxy& functions, QObject* extension);
  virtual ~ExtensionData() = default;

  /// The extension object.
  QObject* extension() const { return extension_; }
  /// Whether its start has begun.
  bool started() const { return started_; }
  /// The required names not yet supplied.
  const QSet<QString>& dependencies() const { return dependencies_; }
  /// Marks a name as supplied; true when nothing is missing any more.
  bool supply(const QString& name);

  /// Announces and starts the extension and adds its provided names to `provided` (duplicates
  /// dropped). False when its start-up threw, which is reported with the extension's name.
  bool start(QStringList& provided);

private:
  ExtensionLoader* loader_;
  const ExtensionFunctionsProxy* functions_;
  QObject* extension_;
  bool started_ = false;
  QSet<QString> dependencies_;
};

}
