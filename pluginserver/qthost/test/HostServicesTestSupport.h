#pragma once

#include <dlfcn.h>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <QObject>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/XPIOpenFlags.h"
#include "pluginserver/dispatch/NullPiGui.h"
#include "pluginserver/dispatch/PluginApiContext.h"
#include "pluginserver/qthost/MessageBoxes.h"
#include "pluginserver/qthost/PluginConsole.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/qthost/ZaDezuriImpl.h"
#include "pluginserver/qthost/test/fixtures/HostServicesFixtureState.h"
#include "pluginserver/server/test/ServerTestSupport.h"

namespace PIServerTest
{

/// A plug-in call-back that counts its calls.
struct CountingCallback : FunctorTwoParams__
{
  long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
  long Call(PIObject*, void*) override { return ++calls; }
  int calls = 0;
};

/// The common services with the application's own calls answering nothing.
class TestCommonServices : public PIServer::ZaDezuriImpl
{
public:
  std::string getApplicationName() override { return "Test Host"; }
  void setViewport(const std::string&) override {}
  std::string getViewport(int) override { return std::string(); }
  int getNumViewports() override { return 0; }
  void nextViewport() override {}
  int deleteViewport(const std::string&) override { return 1; }
  void deleteAllViewports() override {}
  int createViewport(int, const std::string&, double, double, double, double) override { return 1; }
  int toggleViewport(const std::string&, bool) override { return 1; }
  double rangeCalculateValue(unsigned long, unsigned long, unsigned long,
                             ZADezuri::PIEarthModelCalculations_t) override
  {
    return -999999999.0;
  }

  using PIServer::ZaDezuriImpl::errorMsg_;
  using PIServer::ZaDezuriImpl::warningMsg_;
};

/// Widgets that only keep the call-backs of objects and run them.
class CallbackPiGui : public PIServer::NullPiGui
{
public:
  void changeObjectFunction(PluginClientData*, void* object, FunctorTwoParams__* callback) override
  {
    callbacks[object] = callback;
  }
  int executeOpaque(void* object, void* data) const override
  {
    const auto found = callbacks.find(object);
    return found == callbacks.end() ? 0 : static_cast<int>(found->second->Call(nullptr, data));
  }
  void removeQObject(void* object) override
  {
    removed.push_back(object);
    callbacks.erase(object);
  }
  void notifyPluginStop(const PluginClientData* plugin) override { stopped.push_back(plugin); }

  std::map<void*, FunctorTwoParams__*> callbacks;
  std::vector<void*> removed;
  std::vector<const PluginClientData*> stopped;
};

/// Message boxes that record what they showed and answer as told.
class RecordingMessageBoxes : public PIServer::MessageBoxes
{
public:
  QMessageBox::StandardButton critical(QWidget*, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons, QMessageBox::StandardButton) override
  {
    shown.emplace_back(title.toStdString(), text.toStdString());
    return answer;
  }
  void information(QWidget*, const QString& title, const QString& text) override
  {
    shown.emplace_back(title.toStdString(), text.toStdString());
  }

  std::vector<std::pair<std::string, std::string>> shown;
  QMessageBox::StandardButton answer = QMessageBox::Ok;
};

/// One console line as the plug-in console handed it on.
struct ConsoleLine
{
  kelNotify::NotifySeverity severity;
  std::string channel;
  std::string text;
  bool operator==(const ConsoleLine& other) const
  {
    return severity == other.severity && channel == other.channel && text == other.text;
  }
  friend void PrintTo(const ConsoleLine& line, std::ostream* out)
  {
    *out << "{" << static_cast<int>(line.severity) << ", \"" << line.channel << "\", \"" << line.text << "\"}";
  }
};

/// The Qt plug-in server of the main program without toolkit windows, with the protected operations the tests use.
class TestQtServer : public PIServer::PluginServerQt
{
public:
  TestQtServer()
    : PluginServerQt(ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, 0, 100, nullptr, nullptr, nullptr, 0, nullptr)
  {
  }
  using PluginServerQt::addFileHandler_;
  using PluginServerQt::alertUserToFaultyPlugin_;
  using PluginServerQt::objectSenders_;
  using PluginServerQt::pluginLoadErrors_;
};

/// The Qt plug-in server with the plug-in console, the common services and the call-back widgets in place.
class QtHost
{
public:
  QtHost()
  {
    auto* pluginConsole = new PIServer::PluginConsole;
    pluginConsole->setPluginServer(&server);
    QObject::connect(pluginConsole, &PIServer::PluginConsole::textAdded,
                     [this](kelNotify::NotifySeverity severity, const QString& channel, const QString& text) {
                       lines.push_back({severity, channel.toStdString(), text.toStdString()});
                     });
    server.setConsole(pluginConsole);
    console = pluginConsole;
    server.setMessageBoxes(boxes);
    common->setPluginServer(&server);
    context->setZaDezuri(common);
    context->setPiGui(widgets);
    server.setPluginApi(context);
  }

  ScratchHome home;
  TestQtServer server;
  PIServer::PluginConsole* console = nullptr;
  std::vector<ConsoleLine> lines;
  std::shared_ptr<RecordingMessageBoxes> boxes = std::make_shared<RecordingMessageBoxes>();
  std::shared_ptr<TestCommonServices> common = std::make_shared<TestCommonServices>();
  std::shared_ptr<CallbackPiGui> widgets = std::make_shared<CallbackPiGui>();
  std::shared_ptr<PIServer::PluginApiContext> context = std::make_shared<PIServer::PluginApiContext>(&server);
};

/// The host-services fixture's state; the fixture is loaded by the first call and stays loaded.
inline HostServicesFixtureState& hostServicesFixture()
{
  static void* library = dlopen(HOST_SERVICES_PLUGIN, XPI::pluginOpenFlags());
  auto accessor = reinterpret_cast<HostServicesFixtureStateFunction>(dlsym(library, "hostServicesFixtureState"));
  return *accessor();
}

}
