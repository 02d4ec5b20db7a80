/*
 * Ties the uncertainty shapes to the host from StartUp to Close. StartUp builds the shape manager
 * over the host's data store, scenario and clock, then the label environment, the script
 * interpreter that uses its formatter, and the label content that joins them for the manager. Host
 * signals then reach the manager and the interpreter through short slots. Close undoes this from
 * the users down to what they use, so the order of its steps matters.
 */
#include "kelNotify/NotifyContext.h"
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/ServiceProvider.h"
#include "pluginapi/SignalInterface.h"
#include "pluginserver/dispatch/PluginApi.h"
#include "pluginserver/dispatch/TimeBoundsHelper.h"
#include "extensions/labelcontent/labels/LabelEnvironment.h"
#include "extensions/labelcontent/script/PythonInterpreter.h"
#include "extensions/labelcontent/uncertainties/CustomLabelContent.h"
#include "extensions/labelcontent/uncertainties/CustomShapeManager.h"
#include "extensions/labelcontent/uncertainties/CustomUncertaintiesExtension.h"
#include "pluginserver/qthost/PluginServerQt.h"

namespace Orvane { namespace CustomUncertainties {

// Constructor and destructor are defined here because the header only forward-declares the types
// held by its unique_ptr members, and destroying those needs the complete types.
CustomUncertaintiesExtension::CustomUncertaintiesExtension() = default;

CustomUncertaintiesExtension::~CustomUncertaintiesExtension()
{
  Close();
}

void CustomUncertaintiesExtension::StartUp(Orvane::Extensions::ServiceProvider* services)
{
  kelNotify::installNotifyContext(services->notifyContext());
  // Protobuf 3.21 has no settable empty string: the host and this library share one libprotobuf.
  provider_ = services;
  pluginApi_ = provider_->pluginApi();
  PIServer::PluginApi* api = pluginApi_.get();
  // The lambda holds a plain pointer, valid because pluginApi_ keeps the object alive until
  // Close() has destroyed the manager. Without a plug-in API the colour is 0, which history copies
  // draw as yellow.
  manager_ = std::make_unique<CustomShapeManager>(*provider_->dataStore(), *provider_->sceneManager()->getScenario(),
    *provider_->clock(), [api](uint64_t id, double time) { return api ? api->getColor(id, time) : 0u; });
  labels_ = std::make_unique<LabelContent::LabelEnvironment>(*provider_, "CustomRenderingLabelContent");
  interpreter_ = std::make_unique<LabelContent::PythonInterpreter>(provider_->pluginServer(),
    provider_->unitRegistry(), labels_->formatter(), *provider_->dataStore(), provider_->mainView());
  // The manager keeps the content in a ref_ptr, so nothing is deleted here; the content in turn
  // uses objects of labels_ and interpreter_, which must outlive it.
  manager_->setLabelContent(new CustomLabelContent(labels_->sources(), labels_->formatter(), labels_->units(),
    labels_->elevation(), interpreter_.get(), labels_->statsTimer()));

  using Orvane::Extensions::ExtensionSignals;
  ExtensionSignals* hostSignals = provider_->extensionSignals();
  // The tables of a file are complete once its load is done: its shapes read
  // them then, as when the plug-in data API is about to set the clock from the data.
  connect(hostSignals, &ExtensionSignals::loadFilePending, this, &CustomUncertaintiesExtension::finalizeShapes_);
  connect(hostSignals, &ExtensionSignals::loadFileCompleted, this, &CustomUncertaintiesExtension::finalizeShapes_);
  connect(hostSignals, &ExtensionSignals::scenarioCreated, this,
    &CustomUncertaintiesExtension::resetPythonInterpreter_);
  connect(hostSignals, &ExtensionSignals::pluginSignalFired, this, &CustomUncertaintiesExtension::updateEntities_);
  if (pluginApi_)
    pluginApi_->installTimeBoundsHelper(&manager_->timeBoundsHelper());
}

void CustomUncertaintiesExtension::Close()
{
  // Signals go first, so that no slot runs while the members are being taken apart.
  if (provider_)
    disconnect(provider_->extensionSignals(), nullptr, this, nullptr);
  // The installed helper is obtained from the manager, so it is withdrawn while the manager still
  // exists.
  if (pluginApi_ && manager_)
    pluginApi_->installTimeBoundsHelper(nullptr);
  manager_.reset();
  interpreter_.reset();
  labels_.reset();
  pluginApi_.reset();
}

void CustomUncertaintiesExtension::finalizeShapes_()
{
  if (manager_)
    manager_->finalizeShapes();
}

void CustomUncertaintiesExtension::resetPythonInterpreter_()
{
  if (interpreter_)
    interpreter_->reset();
}

void CustomUncertaintiesExtension::updateEntities_(const QString& name, PluginClient::Interfaces::SignalData* data)
{
  if (manager_)
    manager_->updateEntities(name.toStdString(), data);
}

QString CustomUncertaintiesExtension::Name() const
{
  return QStringLiteral("Custom Uncertainties");
}

QStringList CustomUncertaintiesExtension::RequiredDependencies() const
{
  return {QStringLiteral("orvaneid.ORVANE10.PluginAdapter")};
}

} }
