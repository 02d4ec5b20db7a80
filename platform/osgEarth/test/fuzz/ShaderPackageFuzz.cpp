// Reads arbitrary bytes as a plug-in's shader source: a source that is taken names a GLSL entry point
// that it defines, at a known location with a finite order, and loads into a virtual program.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <osgEarth/Notify>
#include <osgEarth/ShaderPackage>

namespace {

struct Silent : osg::NotifyHandler
{
  void notify(osg::NotifySeverity, const char*) override {}
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  static const bool silenced = (osgEarth::setNotifyHandler(new Silent), true);
  (void)silenced;
  const std::string source(reinterpret_cast<const char*>(data), size);
  osgEarth::VirtualProgram::Function function;
  std::string reason;
  const bool taken = osgEarth::ShaderPackage::parse("fuzz", source, function, reason);
  if (taken != reason.empty())
    std::abort();
  if (taken)
  {
    if (function.entryPoint.empty() || source.find(function.entryPoint) == std::string::npos ||
        !std::isfinite(function.order))
      std::abort();
    osgEarth::ShaderPackage package;
    package.add("fuzz", source);
    osg::ref_ptr<osgEarth::VirtualProgram> program = new osgEarth::VirtualProgram;
    if (!package.load(program.get(), "fuzz") || program->getFunctionNames().size() != 1)
      std::abort();
  }
  return 0;
}
