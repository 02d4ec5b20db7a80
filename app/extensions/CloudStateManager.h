#pragma once

#include <QObject>

namespace Orvane { namespace Extensions {

class ServiceProvider;

/// The cloud-visibility service: whether the sky model draws clouds and the action that toggles them.
class CloudStateManager : public QObject
{
  Q_OBJECT

public:
  using QObject::QObject;

  /// Tells the service whether the sky model draws clouds.
  virtual void setSkyModelDrawClouds(bool draw) = 0;
  /// Puts the service's action into the host's menus.
  virtual void addToMenu(ServiceProvider& services) = 0;

signals:
  /// The cloud layers were shown (true) or hidden (false).
  void drawClouds(bool draw);
};

} }
