// The scene graph's reader of media playlists (".lst") or, built with
// ORVANE_TMD_READER, of media descriptions (".tmd"): one source for both
// plug-ins. A read needs the scenario clock in kelVis::ClockOptions and may
// carry a projector texture under "ProjectorTextureProvider"; it gives a
// playlist node bound to the clock.

#include <memory>
#include <osgDB/FileNameUtils>
#include <osgDB/Registry>
#include "kelVis/ClockOptions.h"
#include "kelVis/ProjectorTexture.h"
#include "osgplugins/media/OsgFindDataFileSearch.h"
#include "osgplugins/media/PlaylistNode.h"

namespace Ternelo2
{
namespace
{

#ifdef ORVANE_TMD_READER
constexpr char CLASS_NAME[] = "ORVANE TMD Loader";
constexpr char EXTENSION[] = "tmd";
constexpr char DESCRIPTION[] = "ORVANE TMD file";
PlaylistNode* (*const LOAD)(const std::string&, kelCore::FileSearch*) = &PlaylistNode::loadTmdFile;
#else
constexpr char CLASS_NAME[] = "ORVANE LST Loader";
constexpr char EXTENSION[] = "lst";
constexpr char DESCRIPTION[] = "ORVANE LST Playlist file";
PlaylistNode* (*const LOAD)(const std::string&, kelCore::FileSearch*) = &PlaylistNode::loadLstFile;
#endif

/// Of internal linkage, as everything here: the two plug-ins hold one class each under the same name.
class PlaylistReader : public osgDB::ReaderWriter
{
public:
  PlaylistReader()
    : fileSearch_(new OsgFindDataFileSearch)
  {
    supportsExtension(EXTENSION, DESCRIPTION);
  }

  const char* className() const override { return CLASS_NAME; }

  bool acceptsExtension(const std::string& extension) const override
  {
    return osgDB::equalCaseInsensitive(extension, EXTENSION);
  }

  Features supportedFeatures() const override { return FEATURE_READ_NODE; }

  ReadResult readNode(const std::string& fileName, const osgDB::Options* options) const override
  {
    if (!acceptsExtension(osgDB::getLowerCaseFileExtension(fileName)))
      return ReadResult::FILE_NOT_HANDLED;
    const auto* clockOptions = dynamic_cast<const kelVis::ClockOptions*>(options);
    if (!clockOptions)
      return ReadResult("Unable to process file, required kelVis::ClockOptions not found.");
    if (!clockOptions->clock())
      return ReadResult("Unable to process file, required kelCore::Clock not found.");
    osg::ref_ptr<PlaylistNode> node = LOAD(fileName, fileSearch_.get());
    if (!node)
      return ReadResult("Unsupported file type");
    node->bindToClock(*clockOptions->clock());
    auto* texture = static_cast<kelVis::ProjectorTexture*>(
      const_cast<void*>(clockOptions->getPluginData("ProjectorTextureProvider")));
    if (texture)
      node->setProjectorTexture(texture);
    return ReadResult(node.get(), ReadResult::FILE_LOADED);
  }

  ReadResult readNode(std::istream&, const osgDB::Options*) const override { return ReadResult::FILE_NOT_HANDLED; }
  WriteResult writeNode(const osg::Node&, const std::string&, const osgDB::Options*) const override
  {
    return WriteResult::FILE_NOT_HANDLED;
  }
  WriteResult writeNode(const osg::Node&, std::ostream&, const osgDB::Options*) const override
  {
    return WriteResult::FILE_NOT_HANDLED;
  }

private:
  std::unique_ptr<kelCore::FileSearch> fileSearch_;
};

}
}

#ifdef ORVANE_TMD_READER
using TmdReader = Ternelo2::PlaylistReader;
REGISTER_OSGPLUGIN(tmdreader, TmdReader)
#else
using LstReader = Ternelo2::PlaylistReader;
REGISTER_OSGPLUGIN(lstreader, LstReader)
#endif
