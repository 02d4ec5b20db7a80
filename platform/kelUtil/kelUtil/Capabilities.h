#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace osg { class GraphicsContext; }

namespace kelUtil
{

/**
 * Report on whether an OpenGL context can run the 3-D display: the driver's identification, the
 * OpenGL and GLSL versions, the profile, the texture limits and the features the display depends
 * on, read once from the context, with a verdict and the concerns behind it.
 *
 * The verdict (isUsable) is the worst of these checks, made in this order:
 * - unusable: no context could be made current; OpenGL below 3.3; GLSL below 3.30 (or none);
 *   no vertex buffer objects; no framebuffer objects;
 * - usable with degraded capabilities: a core profile (the scene graph also draws with
 *   fixed-function calls, which a core profile lacks); a maximum texture size below 4096;
 *   fewer than 16 texture image units; no anisotropic texture filtering;
 * - fully usable otherwise.
 * Each failed check adds one concern text, in the order above; after a context that could not be
 * made current nothing else is checked.
 */
class Capabilities
{
public:
  /// The verdict on a context.
  enum Usability : int
  {
    UNUSABLE = 0,
    USABLE_DEGRADED = 1,
    FULLY_USABLE = 2
  };

  /// What is read from a context. Versions are kept both as the driver's text and as numbers
  /// (4.5 for "4.5 (Compatibility Profile) Mesa 22.3.6"); a GLSL version of 0 means no GLSL.
  struct Readings
  {
    bool contextCurrent = false;
    std::string vendor;
    std::string renderer;
    std::string version;
    std::string glslVersion;
    float versionNumber = 0.f;
    float glslVersionNumber = 0.f;
    bool coreProfile = false;
    int maxTextureSize = 0;
    int textureImageUnits = 0;
    bool vertexBufferObjects = false;
    bool frameBufferObjects = false;
    bool anisotropicFiltering = false;
  };

  /// Makes the context current when it is realised, reads it, and releases it again. An
  /// unrealised context, or one that cannot be made current, gives an unusable report.
  explicit Capabilities(osg::GraphicsContext& gc);
  /// Judges readings taken elsewhere.
  explicit Capabilities(const Readings& readings);

  /// The verdict: 0 unusable, 1 usable with degraded capabilities, 2 fully usable.
  Usability isUsable() const { return usability_; }
  /// The texts (UTF-8) of the failed checks, in the order of the checks; empty when fully usable.
  const std::vector<std::string>& usabilityConcerns() const { return concerns_; }
  /// What was read.
  const Readings& readings() const { return readings_; }

  /// Writes the report, one "name: value" line per reading, then the verdict and each concern,
  /// every line beginning with the indent.
  void print(std::ostream& out, const std::string& indent) const;

private:
  /// Fills the verdict and the concerns from the readings.
  void judge_();

  Readings readings_;
  Usability usability_ = UNUSABLE;
  std::vector<std::string> concerns_;
};

}
