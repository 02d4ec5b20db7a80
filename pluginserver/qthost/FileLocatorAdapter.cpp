/*
 * Resolves file names for plug-ins by passing each request to one of three searches, chosen by the
 * file type and by whether a file search is set. It also lists a model's textures by obtaining the
 * model's node and sending a collecting visitor through it. The file search is a borrowed pointer,
 * so whoever sets it must replace it or set null before it is deleted.
 */
#include "pluginserver/qthost/FileLocatorAdapter.h"

#include <osgDB/FileUtils>
#include "core/text/FileSearch.h"
#include "kelVis/Registry.h"
#include "pluginserver/qthost/TextureCollector.h"

namespace PIServer
{

namespace
{

/// The file-search type of a plug-in file type (not a model).
kelCore::FileSearch::SearchFileType searchTypeOf(PluginClient::Interfaces::FileLocatorInterface::FileType type)
{
  using Locator = PluginClient::Interfaces::FileLocatorInterface;
  // A type without a case of its own is searched for as FILE_OTHER; a new plug-in type needs a
  // case here to get its own search.
  switch (type)
  {
  case Locator::FileLocatorInterface_GOG:
    return kelCore::FileSearch::FILE_GOG;
  case Locator::FileLocatorInterface_MEDIA:
    return kelCore::FileSearch::FILE_MEDIA;
  case Locator::FileLocatorInterface_TERRAIN:
    return kelCore::FileSearch::FILE_TERRAIN;
  case Locator::FileLocatorInterface_PREFERENCE_RULE:
    return kelCore::FileSearch::FILE_PREFERENCE_RULE;
  case Locator::FileLocatorInterface_VIEW:
    return kelCore::FileSearch::FILE_VIEW;
  case Locator::FileLocatorInterface_HOTKEY:
    return kelCore::FileSearch::FILE_HOTKEY;
  case Locator::FileLocatorInterface_DISCN:
    return kelCore::FileSearch::FILE_DISCN;
  case Locator::FileLocatorInterface_ANTENNAPATTERN:
    return kelCore::FileSearch::FILE_ANTENNA_PATTERN;
  case Locator::FileLocatorInterface_RFPROP:
    return kelCore::FileSearch::FILE_RFPROP;
  case Locator::FileLocatorInterface_SCREENTEXT:
    return kelCore::FileSearch::FILE_SCREEN_TEXT;
  default:
    return kelCore::FileSearch::FILE_OTHER;
  }
}

}

std::string FileLocatorAdapter::locate(FileType type, const std::string& filename) const
{
  if (filename.empty())
    return std::string();
  // Models are decided before the file search is looked at, so they are found the same way with or
  // without one.
  if (type == FileLocatorInterface_MODEL)
    return kelVis::Registry::instance()->findModelFile(filename);
  if (fileSearch_)
    return fileSearch_->findFile(filename, searchTypeOf(type));
  // Without a file search the type plays no part: the name alone is looked up, with exact case.
  return osgDB::findDataFile(filename, nullptr, osgDB::CASE_SENSITIVE);
}

std::vector<std::string> FileLocatorAdapter::getModelTextures(const std::string& modelFilename) const
{
  // The reference keeps the node alive while the visitor walks it.
  const osg::ref_ptr<osg::Node> model = kelVis::Registry::instance()->getOrCreateIconModel(modelFilename);
  if (!model)
    return {};
  // The set names a texture once even if several parts of the model share it, and gives the result
  // in sorted order.
  std::set<std::string> filenames;
  TextureCollector collector(filenames);
  model->accept(collector);
  return std::vector<std::string>(filenames.begin(), filenames.end());
}

}
