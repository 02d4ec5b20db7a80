/*
 * Builds the label content manager at start, hands the host a bare pointer to it and has it reset
 * whenever a scenario is created. The extension's own reference lasts from StartUp to Close, so a
 * scenario signal that comes after Close finds no manager and does nothing.
 */
#include "kelNotify/NotifyContext.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceProvider.h"
#include "extensions/labelcontent/labels/LabelContentManagerImpl.h"
#include "extensions/labelcontent/labels/LabelContentExtension.h"

namespace Orvane { namespace LabelContent {

LabelContentExtension::LabelContentExtension() = default;

LabelContentExtension::~LabelContentExtension() = default;

void LabelContentExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  kelNotify::installNotifyContext(services->notifyContext());
  // Protobuf 3.21 has no settable empty string: the host and this library share one libprotobuf.
  manager_ = new LabelContentManagerImpl(*services);
  services->installLabelContentManager(manager_.get());
  connect(services->extensionSignals(), &Orvane::Extensions::ExtensionSignals::scenarioCreated, this,
    &LabelContentExtension::resetContentManager_);
}

void LabelContentExtension::Close()
{
  // Drops this reference alone: the connection made in StartUp stays, and labels that hold the
  // manager keep it alive.
  manager_ = nullptr;
}

QString LabelContentExtension::Name() const
{
  return QStringLiteral("Label Content");
}

QStringList LabelContentExtension::RequiredDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.PluginAdapter")};
}

void LabelContentExtension::resetContentManager_()
{
  if (manager_)
    manager_->reset();
}

} }
