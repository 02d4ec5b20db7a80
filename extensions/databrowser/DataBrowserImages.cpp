#include <QtGlobal>
#include "extensions/databrowser/DataBrowserImages.h"

/// The images are compiled into a static library, so they are registered by hand, from the global
/// namespace, where the resource compiler's function lives.
static void registerDataBrowserImages()
{
  Q_INIT_RESOURCE(DataBrowser);
}

namespace Orvane::DataBrowser
{

QIcon DataBrowserImages::icon(const char* name)
{
  static bool initialized = false;
  if (!initialized)
  {
    registerDataBrowserImages();
    initialized = true;
  }
  return QIcon(QStringLiteral(":/DataBrowser/images/%1.png").arg(QLatin1String(name)));
}

}
