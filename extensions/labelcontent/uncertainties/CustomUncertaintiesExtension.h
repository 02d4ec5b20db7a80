#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include <QStringList>
#include "pluginapi/Extension.h"

namespace Orvane { namespace LabelContent { class LabelEnvironment; class PythonInterpreter; } }
namespace PIServer { class PluginApi; }
namespace PluginClient { namespace Interfaces { class SignalData; } }

namespace Orvane { namespace CustomUncertainties {

class CustomShapeManager;

/**
 * The custom uncertainties extension: while started, its shape manager draws
 * the uncertainty shapes of the custom renderings of the eight uncertainty
 * renderers, finalizes them when a file is loaded or a plug-in modified
 * their entities' data, and widens the scenario's time bounds for the
 * plug-in data API. GUI thread only.
 */
class CustomUncertaintiesExtension : public QObject, public Orvane::Extensions::Extension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.CustomUncertainties")
  Q_INTERFACES(Orvane::Extensions::Extension)

public:
  CustomUncertaintiesExtension();
  ~CustomUncertaintiesExtension() override;

  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  /// Takes the shapes away and gives the time bounds back to the data alone.
  void Close() override;
  QString Name() const override;
  QStringList RequiredDependencies() const override;

private slots:
  /// Reads every shape's table anew.
  void finalizeShapes_();
  /// Finalizes the shapes of the entities that a plug-in's signal lists as modified.
  void updateEntities_(const QString& name, PluginClient::Interfaces::SignalData* data);
  /// Empties the label scripts' GlobalCache for a new scenario.
  void resetPythonInterpreter_();

private:
  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  std::shared_ptr<PIServer::PluginApi> pluginApi_;
  std::unique_ptr<LabelContent::LabelEnvironment> labels_;
  std::unique_ptr<LabelContent::PythonInterpreter> interpreter_;
  std::unique_ptr<CustomShapeManager> manager_;
};

} }
