/*
 * Draws every tile as a transparent square with a one-pixel border, which makes tile boundaries
 * visible. A static initializer registers the layer as an image driver, so a Config can create it;
 * its options add a color to those of the base layer, and createImageImplementation paints the
 * border with it.
 */
#include <osgEarth/DebugImageLayer>

#include <osgEarth/Color>

namespace osgEarth { namespace Util {

namespace {

// The comma expression runs registerDriver during static initialization and yields true just to
// have a value to store.
const bool registeredDebugImage = (Layer::registerDriver("image", "debug",
                                                         [](const Config& conf) {
                                                           return new DebugImageLayer(DebugImageLayer::Options(conf));
                                                         }),
                                   true);

}

DebugImageLayer::Options::Options(const Config& conf) : ImageLayer::Options(conf)
{
  Options::readConfig(conf_);
}

void DebugImageLayer::Options::readConfig(const Config& conf)
{
  ImageLayer::Options::readConfig(conf);
  conf.get("color", colorCode);
}

Config DebugImageLayer::Options::getConfig() const
{
  Config conf = ImageLayer::Options::getConfig();
  // Matches the name registered above, so a saved config creates this layer type again.
  conf.set("driver", std::string("debug"));
  conf.set("color", colorCode);
  return conf;
}

DebugImageLayer::DebugImageLayer(const Options& options) : ImageLayer(new Options(options)) {}

Status DebugImageLayer::openImplementation()
{
  return Status();
}

osg::ref_ptr<osg::Image> DebugImageLayer::createImageImplementation(const TileKey&) const
{
  const int size = static_cast<int>(getTileSize());
  const Color color(options().colorCode.get());
  // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. The border is opaque whatever the
  // color's alpha.
  const unsigned char border[4] = {static_cast<unsigned char>(color.r() * 255.0f + 0.5f),
    static_cast<unsigned char>(color.g() * 255.0f + 0.5f), static_cast<unsigned char>(color.b() * 255.0f + 0.5f), 255};
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int row = 0; row < size; ++row)
  {
    unsigned char* pixel = image->data(0, row);
    for (int col = 0; col < size; ++col, pixel += 4)
    {
      const bool edge = row == 0 || col == 0 || row == size - 1 || col == size - 1;
      for (int c = 0; c < 4; ++c)
        pixel[c] = edge ? border[c] : 0;
    }
  }
  return image;
}

} }
