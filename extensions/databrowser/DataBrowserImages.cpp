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

void DataBrowserImages::registerImages()
{
  static bool initialized = false;
  if (!initialized)
  {
    registerDataBrowserImages();
    initialized = true;
  }
}

QIcon DataBrowserImages::icon(const char* name)
{
  registerImages();
  return QIcon(QStringLiteral(":/DataBrowser/images/%1.png").arg(QLatin1String(name)));
}

}
