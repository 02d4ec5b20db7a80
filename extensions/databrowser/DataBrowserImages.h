#pragma once

#include <QIcon>

namespace Orvane::DataBrowser
{

/// The data browser's compiled-in images (":/DataBrowser/images/"), registered once per process.
class DataBrowserImages
{
public:
  /// Registers the images on the first call; a form that names them calls it before its setupUi. GUI thread.
  static void registerImages();
  /// The image of the name, registering the images first. GUI thread.
  static QIcon icon(const char* name);
};

}
