// The named-service interfaces for Python: the clients and interfaces of the host's services.
%module(directors="1") PluginClientInterfaces

%include "common/PyBinding.i"
%include "common/PyDirectors.i"

%{
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIORVANEAntenna.h"
#include "pluginapi/PIORVANEEntityCalculation.h"
#include "pluginapi/PIORVANEPreferences.h"
#include "pluginapi/PIORVANESceneOptions.h"
#include "pluginapi/EntityGuiInterface.h"
#include "pluginapi/FileLocatorInterface.h"
#include "pluginapi/FileWriterInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/SignalInterface.h"
#include "pluginapi/SnapShotInterface.h"
#include "python/pyifaces/PyServiceClients.h"
%}

%include "pluginapi/DOVeriTypes.h"
%template(UniqueIDVector) std::vector<DOVeri::UniqueID_t>;
%template(StringVector) std::vector<std::string>;

// Interfaces are handed out by the host and never owned by Python.
%nodefaultctor ZADezuri::BindableInterface;
%nodefaultdtor ZADezuri::BindableInterface;
%ignore ZADezuri::Service;
%ignore ZADezuri::BasicService;
%ignore ZADezuri::registerServiceType;
%ignore ZADezuri::getServiceNamesByServiceType;

%include "common/ServiceBinding.i"
%pythonappend PluginClient::Interfaces::FileLocatorService::FileLocatorService %{
    _keepHandler(("service", FILE_LOCATOR_SERVICE_NAME, id(self)), self)
%}

// The signal call-back that Python subclasses; a registered call-back stays alive until it is removed.
%feature("director") PluginClient::Interfaces::SignalCallback;
%pythonappend PluginClient::Interfaces::SignalInterface::addCallback %{
    _keepHandler(("signal", args[0], id(args[1])), args[1])
%}
%pythonappend PluginClient::Interfaces::SignalInterface::removeCallback %{
    _releaseHandler(("signal", args[0], id(args[1])))
%}
%pythonappend PluginClient::Interfaces::SignalInterface::addGlobalCallback %{
    _keepHandler(("globalSignal", id(args[0])), args[0])
%}
%pythonappend PluginClient::Interfaces::SignalInterface::removeGlobalCallback %{
    _releaseHandler(("globalSignal", id(args[0])))
%}

// The enumerators carry their class's name in Python: FileLocatorInterface_MODEL, FileWriterInterface_ASI.
%rename("%(strip:[FileLocatorInterface_])s", %$isenumitem) "";

%include "pluginapi/ZADezuriServices.h"
%include "pluginapi/ServiceNames.h"
%include "pluginapi/EntityGuiInterface.h"
%include "pluginapi/FileLocatorInterface.h"
%include "pluginapi/FileWriterInterface.h"
%include "pluginapi/SignalInterface.h"
%include "pluginapi/SnapShotInterface.h"

// A client of each interface keeps the interface that the host hands it when the service connects.
%template(EntityGuiClient) ZADezuri::BasicClient<PluginClient::Interfaces::EntityGuiInterface>;
%template(FileLocatorClient) ZADezuri::BasicClient<PluginClient::Interfaces::FileLocatorInterface>;
%template(FileWriterClient) ZADezuri::BasicClient<PluginClient::Interfaces::FileWriterInterface>;
%template(SignalClient) ZADezuri::BasicClient<PluginClient::Interfaces::SignalInterface>;
%template(SnapShotClient) ZADezuri::BasicClient<PluginClient::Interfaces::SnapShotInterface>;
%include "python/pyifaces/PyServiceClients.h"

// <Interface>.dynamic_cast narrows the interface that a client's onServiceConnected receives: the
// same object as the named interface, or None when it is not one.
%define PY_NARROWING(INTERFACE)
%rename(dynamic_cast) PluginClient::Interfaces::INTERFACE::narrow;
%extend PluginClient::Interfaces::INTERFACE {
  static PluginClient::Interfaces::INTERFACE* narrow(ZADezuri::BindableInterface* iface)
  {
    return dynamic_cast<PluginClient::Interfaces::INTERFACE*>(iface);
  }
}
%enddef
PY_NARROWING(EntityGuiInterface)
PY_NARROWING(FileLocatorInterface)
PY_NARROWING(FileWriterInterface)
PY_NARROWING(SignalInterface)
PY_NARROWING(SnapShotInterface)

// The host-application enumerations that the interfaces' callers use: entity calculations, file
// name forms, overlays and their time formats, antenna kinds and polarities.
%include "common/EnumerationsOnly.i"
%include "pluginapi/PIORVANEEntityCalculation.h"
%include "pluginapi/PIORVANEPreferences.h"
%include "pluginapi/PIORVANESceneOptions.h"
%include "pluginapi/PIORVANEAntenna.h"
