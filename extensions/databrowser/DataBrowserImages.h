#pragma once

#include <QIcon>

namespace Orvane::DataBrowser
{

/// The data browser's compiled-in images (":/DataBrowser/images/"), registered once per process.
class DataBrowserImages
{
public:
  /// The image of the name, registering the images on the first call. GUI thread.
  static QIcon icon(const char* name);
};

}
