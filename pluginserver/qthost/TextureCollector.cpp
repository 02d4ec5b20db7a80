#include "pluginserver/qthost/TextureCollector.h"

#include <osg/Texture2D>

namespace PIServer
{

TextureCollector::TextureCollector(std::set<std::string>& filenames)
  : osg::NodeVisitor(osg::NodeVisitor::TRAVERSE_ALL_CHILDREN), filenames_(filenames)
{
  // Nodes hidden by their mask are visited too: their textures are files of the model as much as
  // those of the shown nodes, and a copy of the model without them would lack them once shown.
  setTraversalMask(~0u);
  setNodeMaskOverride(~0u);
}

void TextureCollector::apply(osg::Node& node)
{
  if (const osg::StateSet* state = node.getStateSet())
  {
    for (const osg::StateSet::AttributeList& attributes : state->getTextureAttributeList())
    {
      for (const auto& [type, attribute] : attributes)
      {
        if (type.first != osg::StateAttribute::TEXTURE)
          continue;
        const auto* texture = dynamic_cast<const osg::Texture2D*>(attribute.first.get());
        if (texture && texture->getImage() && !texture->getImage()->getFileName().empty())
          filenames_.insert(texture->getImage()->getFileName());
      }
    }
  }
  traverse(node);
}

}
