/*
 * Decides whether an OpenGL context is good enough for the display and says why not. The readings
 * are either taken from a live graphics context, which must be realized and is made current just
 * for the queries, or handed in ready-made; both ways end in the same judgement. That step turns
 * the readings into one usability level and a list of concerns, which the report then prints.
 * Queries and judgement are kept apart, so the verdict depends on nothing but the readings.
 */
#include "kelUtil/Capabilities.h"

#include <cmath>
#include <osg/GL>
#include <osg/GLExtensions>
#include <osg/GraphicsContext>
#include <osg/State>

namespace kelUtil
{

namespace
{

// The requirements, in hundredths of a version where they are versions.
constexpr long REQUIRED_GL_VERSION = 330;
constexpr long REQUIRED_GLSL_VERSION = 330;
constexpr long FIRST_GL_VERSION_WITH_PROFILES = 320;
constexpr int RECOMMENDED_MAX_TEXTURE_SIZE = 4096;
constexpr int RECOMMENDED_TEXTURE_IMAGE_UNITS = 16;

/// The version as a whole number of hundredths (4.5 gives 450), so that comparisons do not depend on
/// how the driver's text was turned into a float.
long hundredths(float version)
{
  // Rounds instead of truncating: 3.3 held as a float is slightly less than 3.3, so times 100 it
  // gives 329.99999, which a plain cast would cut to 329 and so fail a requirement of 330.
  return std::lround(version * 100.0);
}

/// The version with the given number of decimals: "3.3" for OpenGL, "3.30" for GLSL.
std::string versionText(long hundredths, int decimals)
{
  // With 330 the remainder is 30, so one decimal gives "3.3" and two give "3.30". The zero is put
  // in for small remainders: 405 becomes "4.05", not "4.5".
  const long minor = hundredths % 100;
  std::string text = std::to_string(hundredths / 100) + ".";
  if (decimals == 1)
    return text + std::to_string(minor / 10);
  return text + (minor < 10 ? "0" : "") + std::to_string(minor);
}

/// A string of the current context, empty where the driver gives none.
std::string glText(GLenum name)
{
  // glGetString may return null, and building a std::string from a null pointer is undefined.
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

/// Reads the context current on this thread, whose scene-graph context id is given.
Capabilities::Readings readCurrentContext(unsigned int contextId)
{
  Capabilities::Readings readings;
  readings.version = glText(GL_VERSION);
  // A context that was made current but answers nothing is no working context.
  readings.contextCurrent = !readings.version.empty();
  if (!readings.contextCurrent)
    return readings;
  readings.vendor = glText(GL_VENDOR);
  readings.renderer = glText(GL_RENDERER);

  // Passing true creates the extension table if this context id has none yet. Filling it queries
  // the driver, so the context has to be current here.
  const osg::GLExtensions* extensions = osg::GLExtensions::Get(contextId, true);
  readings.versionNumber = extensions->glVersion;
  if (extensions->isGlslSupported)
  {
    readings.glslVersion = glText(GL_SHADING_LANGUAGE_VERSION);
    readings.glslVersionNumber = extensions->glslLanguageVersion;
    // The units one fragment shader can sample; the scene graph's own count adds up all shader stages.
    GLint units = 0;
    // This and the profile query below write through the pointer only on success, so both
    // variables start at 0 to have a defined value if the driver rejects the query.
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    readings.textureImageUnits = units;
  }
  // The profile mask exists from OpenGL 3.2 on. Asking an older context would raise a GL error
  // that stays pending for whoever checks next.
  if (hundredths(readings.versionNumber) >= FIRST_GL_VERSION_WITH_PROFILES)
  {
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    readings.coreProfile = (profile & GL_CONTEXT_CORE_PROFILE_BIT) != 0;
  }
  readings.maxTextureSize = extensions->maxTextureSize;
  readings.vertexBufferObjects = extensions->isVBOSupported;
  readings.frameBufferObjects = extensions->isFrameBufferObjectSupported;
  readings.anisotropicFiltering = extensions->isTextureFilterAnisotropicSupported;
  return readings;
}

const char* usabilityText(Capabilities::Usability usability)
{
  if (usability == Capabilities::UNUSABLE)
    return "unusable";
  if (usability == Capabilities::USABLE_DEGRADED)
    return "usable with degraded capabilities";
  return "fully usable";
}

const char* yesNo(bool value)
{
  return value ? "yes" : "no";
}

}

// The tests run from left to right and each allows the next: makeCurrent is tried only on a valid,
// realized context that has a state, since the state supplies the context id. The context is
// released after reading, so none is left current on this thread. If a test fails nothing is read,
// but the judgement still runs.
Capabilities::Capabilities(osg::GraphicsContext& gc)
{
  if (gc.valid() && gc.isRealized() && gc.getState() && gc.makeCurrent())
  {
    readings_ = readCurrentContext(gc.getState()->getContextID());
    gc.releaseContext();
  }
  judge_();
}

// Judges readings supplied by the caller and touches no OpenGL, so it needs neither a context nor
// a particular thread.
Capabilities::Capabilities(const Readings& readings)
  : readings_(readings)
{
  judge_();
}

void Capabilities::judge_()
{
  usability_ = FULLY_USABLE;
  concerns_.clear();
  // Records a concern and lowers the level if needed, never raising it again. The comparison
  // relies on the enumerators running from worst to best: after an UNUSABLE concern, a later
  // USABLE_DEGRADED one adds its text but leaves the level alone.
  const auto concern = [this](Usability level, const std::string& text) {
    if (level < usability_)
      usability_ = level;
    concerns_.push_back(text);
  };

  if (!readings_.contextCurrent)
  {
    concern(UNUSABLE, "No OpenGL context could be made current");
    // Without a context the other readings describe nothing, so judging them would only bury the
    // real cause under follow-on concerns.
    return;
  }
  const long glVersion = hundredths(readings_.versionNumber);
  if (glVersion < REQUIRED_GL_VERSION)
    concern(UNUSABLE, "OpenGL version " + versionText(glVersion, 1) + " is below the required " +
      versionText(REQUIRED_GL_VERSION, 1));
  const long glslVersion = hundredths(readings_.glslVersionNumber);
  // Zero means no GLSL at all and is tested first, as it would otherwise be reported as version
  // "0.00" being too low.
  if (glslVersion == 0)
    concern(UNUSABLE, "GLSL is not supported");
  else if (glslVersion < REQUIRED_GLSL_VERSION)
    concern(UNUSABLE, "GLSL version " + versionText(glslVersion, 2) + " is below the required " +
      versionText(REQUIRED_GLSL_VERSION, 2));
  if (!readings_.vertexBufferObjects)
    concern(UNUSABLE, "Vertex buffer objects are not supported");
  if (!readings_.frameBufferObjects)
    concern(UNUSABLE, "Framebuffer objects are not supported");

  // From here on a shortfall only degrades the level. The checks above do not stop at the first
  // failure, so one run lists everything that is lacking.
  if (readings_.coreProfile)
    concern(USABLE_DEGRADED, "The OpenGL core profile lacks the fixed-function drawing that parts of the display use");
  if (readings_.maxTextureSize < RECOMMENDED_MAX_TEXTURE_SIZE)
    concern(USABLE_DEGRADED, "Maximum texture size " + std::to_string(readings_.maxTextureSize) +
      " is below the recommended " + std::to_string(RECOMMENDED_MAX_TEXTURE_SIZE));
  if (readings_.textureImageUnits < RECOMMENDED_TEXTURE_IMAGE_UNITS)
    concern(USABLE_DEGRADED, std::to_string(readings_.textureImageUnits) +
      " texture image units are fewer than the recommended " + std::to_string(RECOMMENDED_TEXTURE_IMAGE_UNITS));
  if (!readings_.anisotropicFiltering)
    concern(USABLE_DEGRADED, "Anisotropic texture filtering is not supported");
}

// Details are printed only for a current context, but the usability and its concerns always are.
// Numbers go through std::to_string, so hex or width settings and digit grouping on the caller's
// stream do not change them.
void Capabilities::print(std::ostream& out, const std::string& indent) const
{
  out << indent << "OpenGL context: " << (readings_.contextCurrent ? "current" : "not current") << '\n';
  if (readings_.contextCurrent)
  {
    out << indent << "OpenGL vendor: " << readings_.vendor << '\n'
        << indent << "OpenGL renderer: " << readings_.renderer << '\n'
        << indent << "OpenGL version: " << readings_.version << '\n'
        << indent << "GLSL version: " << readings_.glslVersion << '\n'
        << indent << "OpenGL profile: " << (readings_.coreProfile ? "core" : "compatibility") << '\n'
        << indent << "Max texture size: " << std::to_string(readings_.maxTextureSize) << '\n'
        << indent << "Texture image units: " << std::to_string(readings_.textureImageUnits) << '\n'
        << indent << "Vertex buffer objects: " << yesNo(readings_.vertexBufferObjects) << '\n'
        << indent << "Framebuffer objects: " << yesNo(readings_.frameBufferObjects) << '\n'
        << indent << "Anisotropic filtering: " << yesNo(readings_.anisotropicFiltering) << '\n';
  }
  out << indent << "Usability: " << usabilityText(usability_) << '\n';
  for (const std::string& text : concerns_)
    out << indent << "Concern: " << text << '\n';
}

}
