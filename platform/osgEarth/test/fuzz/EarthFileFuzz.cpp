// Reads arbitrary bytes as configuration XML and as an earth file's map, and checks that writing what was
// read and reading it again gives the same configuration. Layers are made but not opened.

#include <cstdint>
#include <cstdlib>
#include <osgEarth/Config>
#include <osgEarth/EarthFileSerializer>
#include <osgEarth/Notify>

namespace {

struct Silent : osg::NotifyHandler
{
  void notify(osg::NotifySeverity, const char*) override {}
};

osgEarth::Config reread(const osgEarth::Config& conf)
{
  osgEarth::Config back;
  if (!osgEarth::Config::fromXML(conf.toXML(), back))
    std::abort();
  return back;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static const bool silenced = (osgEarth::setNotifyHandler(new Silent), true);
  (void)silenced;

  osgEarth::Config first;
  if (!osgEarth::Config::fromXML(std::string(reinterpret_cast<const char*>(data), size), first))
    return 0;
  if (reread(first) != first)
    std::abort();

  const osgEarth::EarthFileSerializer serializer;
  const osgEarth::Config written = serializer.serialize(serializer.deserialize(first, false).get());
  const osgEarth::Config rewritten = serializer.serialize(serializer.deserialize(reread(written), false).get());
  if (rewritten != written)
    std::abort();
  return 0;
}
