#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include "pluginapi/Extension.h"

namespace Orvane::DataBrowser
{

/// The name of the window's update-timer setting, below "Data Browser/".
inline const QString CURRENT_UPDATE_TIMEOUT_SETTING = QStringLiteral("Update Timeout");

/**
 * The data browser extension. While started it holds its own field dictionary over the host's
 * data store, from which the browser's tables take their columns, and it declares the update
 * timer of the browser's current-state tables. GUI thread only.
 */
class DataBrowserExtension : public QObject, public Orvane::Extensions::Extension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.DataBrowser")
  Q_INTERFACES(Orvane::Extensions::Extension)

public:
  DataBrowserExtension();
  ~DataBrowserExtension() override;

  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  void Close() override;
  QString Name() const override;
  QStringList RequiredDependencies() const override;

private:
  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
};

}
