#pragma once

#include <set>
#include <string>
#include <osg/NodeVisitor>

namespace PIServer
{

/// Gathers the file names of the images of the 2-D textures below a node, drawables included.
class TextureCollector : public osg::NodeVisitor
{
public:
  /// Fills the caller's set.
  explicit TextureCollector(std::set<std::string>& filenames);

  void apply(osg::Node& node) override;

private:
  std::set<std::string>& filenames_;
};

}
