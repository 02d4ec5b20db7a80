// Reads arbitrary bytes as a web-map server's capabilities document: damaged or huge documents are
// refused, never a crash, and what is read holds only layers within the reader's limits.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <osgEarth/WMS>

namespace {

/// Counts the layers below the list, checking each one's depth and parent.
std::size_t walk(const osgEarth::WMS::LayerList& layers, const osgEarth::WMS::Layer* parent, unsigned depth)
{
  std::size_t count = 0;
  for (const osg::ref_ptr<osgEarth::WMS::Layer>& layer : layers)
  {
    if (depth > osgEarth::WMS::CapabilitiesReader::MAX_LAYER_DEPTH || !layer.valid() || layer->getParentLayer() != parent)
      std::abort();
    count += 1 + walk(layer->getLayers(), layer.get(), depth + 1);
  }
  return count;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string document(reinterpret_cast<const char*>(data), size);
  osg::ref_ptr<osgEarth::WMS::Capabilities> capabilities = osgEarth::WMS::CapabilitiesReader::read(document);
  if (!capabilities.valid())
    return 0;
  if (walk(capabilities->getLayers(), nullptr, 1) > osgEarth::WMS::CapabilitiesReader::MAX_LAYERS)
    std::abort();
  (void)capabilities->suggestExtension();
  return 0;
}
