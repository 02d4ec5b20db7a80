#include "qttoolkit/console/ResourceInitializer.h"

#include <QDataStream>
#include <QKeySequence>
#include <QList>
#include <QMetaType>
#include <QtGlobal>
#include "qttoolkit/console/ConsoleDataModel.h"
#include "qttoolkit/entitylists/EntityStateFilter.h"
#include "qttoolkit/entitytree/FilterConfiguration.h"
#include "qttoolkit/settings/Settings.h"

/// The toolkit is a static library: its compiled resources are registered by hand,
/// from the global namespace, where the resource compiler's function lives.
static void registerToolkitResources()
{
  Q_INIT_RESOURCE(kelQt);
}

namespace kelQt {

void ResourceInitializer::initialize()
{
  static bool initialized = false;
  if (initialized)
    return;
  registerToolkitResources();
  Settings::MetaData::registerMetaType();
  // Stored as a 32-bit element count followed by each key sequence in Qt's own stream form.
  qRegisterMetaTypeStreamOperators<QList<QKeySequence>>("QList<QKeySequence>");
  EntityTreeComposite::FilterConfiguration::registerMetaType();
  qRegisterMetaType<kelNotify::NotifySeverity>("kelNotify::NotifySeverity");
  qRegisterMetaType<EntityStateFilter::State>("EntityStateFilter::State");
  initialized = true;
}

}
