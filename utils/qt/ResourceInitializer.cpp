#include "utils/qt/ResourceInitializer.h"

#include <QtGlobal>

/// The library is static: its compiled resources are registered by hand, from the global namespace,
/// where the resource compiler's function lives.
static void registerUtilsResources()
{
  Q_INIT_RESOURCE(UtilsQtWidgets);
}

namespace UTILS
{

void ResourceInitializer::initialize()
{
  static bool initialized = false;
  if (initialized)
    return;
  registerUtilsResources();
  initialized = true;
}

}
