#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <osg/ref_ptr>
#include "pluginapi/Extension.h"

namespace Orvane { namespace LabelContent {

class LabelContentManagerImpl;

/**
 * The label content extension: at start it installs the label content
 * manager that makes every entity's label text, and on each new scenario it
 * empties the label scripts' GlobalCache. GUI thread only.
 */
class LabelContentExtension : public QObject, public Orvane::Extensions::Extension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.LabelContent")
  Q_INTERFACES(Orvane::Extensions::Extension)

public:
  LabelContentExtension();
  ~LabelContentExtension() override;

  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  /// Forgets the manager; the host keeps it installed.
  void Close() override;
  QString Name() const override;
  QStringList RequiredDependencies() const override;

private slots:
  void resetContentManager_();

private:
  osg::ref_ptr<LabelContentManagerImpl> manager_;
};

} }
