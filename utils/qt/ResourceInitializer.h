#pragma once

namespace UTILS
{

/// Registers, once per process, the utility library's compiled images under ":/UTILS/images/".
class ResourceInitializer
{
public:
  /// Registers the images on the first call; later calls do nothing. Called before any window is made.
  static void initialize();
};

}
