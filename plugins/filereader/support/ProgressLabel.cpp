/*
 * Joins the action and the bare file name with fixed text.
 */
#include "plugins/filereader/support/ProgressLabel.h"

#include "utils/files/FileHelpers.h"

namespace UTILS
{

std::string fileProgressLabel(const std::string& action, const std::string& path)
{
  return action + " file " + fileBaseName(path) + ".  Please wait...";
}

}
