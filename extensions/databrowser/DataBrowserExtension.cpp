#include "kelNotify/NotifyContext.h"
#include "pluginapi/ServiceProvider.h"
#include "qttoolkit/settings/Settings.h"
#include "extensions/prefstool/dictionary/FieldDictionary.h"
#include "extensions/prefstool/fieldgui/FieldGroupManager.h"
#include "extensions/databrowser/DataBrowserExtension.h"

namespace Orvane::DataBrowser
{

DataBrowserExtension::DataBrowserExtension() = default;

DataBrowserExtension::~DataBrowserExtension() = default;

void DataBrowserExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  kelNotify::installNotifyContext(services->notifyContext());
  provider_ = services;
  // The dictionary and the field groups are this extension's own copies: the preferences tool
  // holds others, so that closing either one never frees what the other uses.
  Orvane::Dictionary::FieldGroupManager::create();
  Orvane::Dictionary::FieldDictionary::create(provider_->dataStore());

  using MetaData = kelQt::Settings::MetaData;
  provider_->settings()->value(QStringLiteral("Data Browser/") + CURRENT_UPDATE_TIMEOUT_SETTING,
    MetaData::makeInteger(500,
      tr("Update timer timeout in milliseconds, time between each current state update in the DataBrowser."),
      kelQt::Settings::ADVANCED, 250, 2000),
    nullptr);
}

void DataBrowserExtension::Close()
{
  Orvane::Dictionary::FieldDictionary::destroy();
  Orvane::Dictionary::FieldGroupManager::destroy();
}

QString DataBrowserExtension::Name() const
{
  return QStringLiteral("Data Browser");
}

QStringList DataBrowserExtension::RequiredDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.PluginAdapter")};
}

}
