/*
 * Makes two ocean layers creatable by driver name: static initialisation registers a factory for
 * each, which turns a Config into Options and those into a layer. The Options constructors pass
 * the Config through keyed(), so one without a key gets its kind's name before the base class
 * reads it.
 */
#include <osgEarth/SimpleOceanLayer>
#include <osgEarthTriton/TritonLayer>

namespace osgEarth {

namespace {

/// The key of an ocean layer's Config: the given one, else the kind's own.
Config keyed(const Config& conf, const char* key)
{
  Config keyedConf = conf;
  if (keyedConf.key().empty())
    keyedConf.setKey(key);
  return keyedConf;
}

// The comma expression runs both registrations for their side effect and yields true; the constant
// exists so that they happen during static initialisation.
const bool registeredOceanLayers = (Layer::registerDriver("simple_ocean", "",
                                                          [](const Config& conf) {
                                                            return new SimpleOceanLayer(SimpleOceanLayer::Options(conf));
                                                          }),
                                    Layer::registerDriver("triton", "",
                                                          [](const Config& conf) {
                                                            return new Triton::TritonLayer(Triton::TritonLayer::Options(conf));
                                                          }),
                                    true);

}

SimpleOceanLayer::Options::Options(const Config& conf) : VisibleLayer::Options(keyed(conf, "simple_ocean")) {}

SimpleOceanLayer::SimpleOceanLayer(const Options& options) : VisibleLayer(new Options(options)) {}

namespace Triton {

TritonLayer::Options::Options(const Config& conf) : VisibleLayer::Options(keyed(conf, "triton")) {}

TritonLayer::TritonLayer(const Options& options) : VisibleLayer(new Options(options)) {}

}

}
