/*
 * Forwards the host's calls to extension objects. Each call first passes its QObject through
 * cast_, which gives the extension interface or null, and null ends the call with a neutral
 * result. The only state is the service provider pointer, so setServiceProvider has to run before
 * start for an extension to receive it.
 */
#include "app/extensions/OrvaneExtensionFunctions.h"

#include <QObject>
#include "pluginapi/Extension.h"

namespace Orvane { namespace Utils {

void OrvaneExtensionFunctions::setServiceProvider(Extensions::ServiceProvider* services)
{
  // Extensions already started are not told of the new pointer.
  services_ = services;
}

Extensions::Extension* OrvaneExtensionFunctions::cast_(QObject* object)
{
  if (!object)
    return nullptr;
  // The meta-cast compares identifier strings and gives null for an unknown one, so the second
  // identifier is tried only after the first fails.
  void* extension = object->qt_metacast(Extensions::EXTENSION_IID);
  if (!extension)
    extension = object->qt_metacast(Extensions::RT_EXTENSION_IID);
  // The meta-cast gives the address of the interface part, which can differ from the QObject's own
  // address.
  return static_cast<Extensions::Extension*>(extension);
}

bool OrvaneExtensionFunctions::isValidExtension(QObject* object) const
{
  return cast_(object) != nullptr;
}

QString OrvaneExtensionFunctions::name(QObject* object) const
{
  Extensions::Extension* extension = cast_(object);
  return extension ? extension->Name() : QStringLiteral("Invalid_Name");
}

void OrvaneExtensionFunctions::start(QObject* object) const
{
  if (Extensions::Extension* extension = cast_(object))
    extension->StartUp(services_);
}

void OrvaneExtensionFunctions::close(QObject* object) const
{
  if (Extensions::Extension* extension = cast_(object))
    extension->Close();
}

void OrvaneExtensionFunctions::configureCommandLine(QObject* object, UTILS::CommandLineRegistration& registration) const
{
  if (Extensions::Extension* extension = cast_(object))
    extension->ConfigureCommandLine(registration);
}

void OrvaneExtensionFunctions::configurePluginServer(QObject* object, PIServer::MinimalPluginServer& server) const
{
  if (Extensions::Extension* extension = cast_(object))
    extension->ConfigurePluginServer(server);
}

QStringList OrvaneExtensionFunctions::requiredDependencies(QObject* object) const
{
  Extensions::Extension* extension = cast_(object);
  return extension ? extension->RequiredDependencies() : QStringList();
}

QStringList OrvaneExtensionFunctions::providedDependencies(QObject* object) const
{
  Extensions::Extension* extension = cast_(object);
  return extension ? extension->ProvidedDependencies() : QStringList();
}

} }
