/*
 * Checks how Capabilities turns readings of an OpenGL driver into a verdict, a list of concerns
 * and printed text. Most tests start from one set of good readings, spoil some of them and compare
 * the result, so they need no display. The last two build Capabilities from a window context on
 * the display, once before it is realised and once after. Concern texts and printed lines are
 * compared word for word, so a change of wording or order has to be made here as well.
 */
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <osg/GL>
#include <osg/GraphicsContext>
#include <osgViewer/GraphicsWindow>
#include "kelUtil/Capabilities.h"

// Links the display's window implementation into the test program; once for the whole program.
USE_GRAPHICSWINDOW()

using kelUtil::Capabilities;

namespace
{

/// What a capable driver reports.
Capabilities::Readings capableReadings()
{
  // The core profile flag is not set here; the "capable" case expects no concern, so it relies on
  // that flag being false by default.
  Capabilities::Readings readings;
  readings.contextCurrent = true;
  readings.vendor = "Vendor";
  readings.renderer = "Renderer";
  readings.version = "4.5 (Compatibility Profile)";
  readings.glslVersion = "4.50";
  readings.versionNumber = 4.5f;
  readings.glslVersionNumber = 4.5f;
  readings.maxTextureSize = 16384;
  readings.textureImageUnits = 32;
  readings.vertexBufferObjects = true;
  readings.frameBufferObjects = true;
  readings.anisotropicFiltering = true;
  return readings;
}

/// A window context on the display, not yet realised.
osg::ref_ptr<osg::GraphicsContext> windowContext()
{
  osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
  // Reads the DISPLAY variable first, because the next call fills in only those screen details
  // that are still undefined.
  traits->readDISPLAY();
  traits->setUndefinedScreenDetailsToDefaultScreen();
  traits->width = 64;
  traits->height = 64;
  traits->windowDecoration = false;
  // The result is null where no window can be made, which is why the tests assert that it is valid
  // before using it.
  return osg::GraphicsContext::createGraphicsContext(traits.get());
}

}

TEST(Capabilities, JudgesReadingsWithTheirConcernsInOrder)
{
  struct Case
  {
    const char* name;
    std::function<void(Capabilities::Readings&)> change;
    Capabilities::Usability usability;
    std::vector<std::string> concerns;
  };
  // Each case starts from the capable readings and changes only what it names, so the concerns
  // listed are exactly those the change causes, in the order they are reported.
  const std::vector<Case> cases = {
    {"capable", [](auto&) {}, Capabilities::FULLY_USABLE, {}},
    {"at every limit",
      [](auto& r) {
        // The limits themselves still pass. 3.3f is slightly less than the double 3.3, so
        // comparing these floats with a double limit would make this case fail.
        r.versionNumber = 3.3f;
        r.glslVersionNumber = 3.3f;
        r.maxTextureSize = 4096;
        r.textureImageUnits = 16;
      },
      Capabilities::FULLY_USABLE, {}},
    {"no context, nothing else checked",
      [](auto& r) {
        // The old version and the zero texture size would each raise a concern if they were
        // judged, but without a context only the missing context is reported.
        r.contextCurrent = false;
        r.versionNumber = 1.1f;
        r.maxTextureSize = 0;
      },
      Capabilities::UNUSABLE, {"No OpenGL context could be made current"}},
    {"old OpenGL", [](auto& r) { r.versionNumber = 2.1f; }, Capabilities::UNUSABLE,
      {"OpenGL version 2.1 is below the required 3.3"}},
    {"old GLSL", [](auto& r) { r.glslVersionNumber = 1.2f; }, Capabilities::UNUSABLE,
      {"GLSL version 1.20 is below the required 3.30"}},
    {"no GLSL", [](auto& r) { r.glslVersionNumber = 0.f; }, Capabilities::UNUSABLE, {"GLSL is not supported"}},
    {"no buffer objects",
      [](auto& r) {
        // Two missing features give two concerns, vertex buffers before framebuffers, and either
        // of them belongs to the unusable verdict.
        r.vertexBufferObjects = false;
        r.frameBufferObjects = false;
      },
      Capabilities::UNUSABLE, {"Vertex buffer objects are not supported", "Framebuffer objects are not supported"}},
    {"core profile", [](auto& r) { r.coreProfile = true; }, Capabilities::USABLE_DEGRADED,
      {"The OpenGL core profile lacks the fixed-function drawing that parts of the display use"}},
    {"small textures", [](auto& r) { r.maxTextureSize = 2048; }, Capabilities::USABLE_DEGRADED,
      {"Maximum texture size 2048 is below the recommended 4096"}},
    {"few texture units", [](auto& r) { r.textureImageUnits = 8; }, Capabilities::USABLE_DEGRADED,
      {"8 texture image units are fewer than the recommended 16"}},
    {"no anisotropic filtering", [](auto& r) { r.anisotropicFiltering = false; }, Capabilities::USABLE_DEGRADED,
      {"Anisotropic texture filtering is not supported"}},
    {"old driver with small textures",
      [](auto& r) {
        // Mixes two faults that make the display unusable with one that only degrades it: the
        // worst verdict wins, yet the lesser concern is still listed last. The GLSL number is
        // printed with two decimals, 1.5 as "1.50", and the OpenGL number with one.
        r.versionNumber = 3.2f;
        r.glslVersionNumber = 1.5f;
        r.maxTextureSize = 2048;
      },
      Capabilities::UNUSABLE,
      {"OpenGL version 3.2 is below the required 3.3", "GLSL version 1.50 is below the required 3.30",
        "Maximum texture size 2048 is below the recommended 4096"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps one case's changes out of the next.
    Capabilities::Readings readings = capableReadings();
    c.change(readings);
    const Capabilities capabilities(readings);
    EXPECT_EQ(capabilities.isUsable(), c.usability);
    EXPECT_EQ(capabilities.usabilityConcerns(), c.concerns);
  }
}

TEST(Capabilities, PrintsOneIndentedLinePerReadingThenTheVerdictAndConcerns)
{
  Capabilities::Readings readings = capableReadings();
  // Both changes only degrade the display, so the text ends in the degraded verdict followed by
  // two concern lines in their fixed order.
  readings.coreProfile = true;
  readings.anisotropicFiltering = false;
  std::ostringstream out;
  Capabilities(readings).print(out, "  ");
  EXPECT_EQ(out.str(),
    "  OpenGL context: current\n"
    "  OpenGL vendor: Vendor\n"
    "  OpenGL renderer: Renderer\n"
    "  OpenGL version: 4.5 (Compatibility Profile)\n"
    "  GLSL version: 4.50\n"
    "  OpenGL profile: core\n"
    "  Max texture size: 16384\n"
    "  Texture image units: 32\n"
    "  Vertex buffer objects: yes\n"
    "  Framebuffer objects: yes\n"
    "  Anisotropic filtering: no\n"
    "  Usability: usable with degraded capabilities\n"
    "  Concern: The OpenGL core profile lacks the fixed-function drawing that parts of the display use\n"
    "  Concern: Anisotropic texture filtering is not supported\n");
}

TEST(Capabilities, PrintsOnlyTheVerdictWithoutAContext)
{
  std::ostringstream out;
  // Default readings stand for a context that is not current. The reading lines for vendor,
  // versions and limits are then left out, and the empty indent puts the text at the start of the
  // line.
  Capabilities(Capabilities::Readings()).print(out, "");
  EXPECT_EQ(out.str(),
    "OpenGL context: not current\n"
    "Usability: unusable\n"
    "Concern: No OpenGL context could be made current\n");
}

TEST(Capabilities, AnUnrealisedContextIsUnusable)
{
  osg::ref_ptr<osg::GraphicsContext> gc = windowContext();
  ASSERT_TRUE(gc.valid());
  // Creating a context does not realise it, so it cannot be made current; the result must match
  // that of readings without a context.
  ASSERT_FALSE(gc->isRealized());
  const Capabilities capabilities(*gc);
  EXPECT_EQ(capabilities.isUsable(), Capabilities::UNUSABLE);
  EXPECT_EQ(capabilities.usabilityConcerns(), std::vector<std::string>{"No OpenGL context could be made current"});
}

TEST(Capabilities, TheDisplaysContextIsFullyUsableAndReleasedAfterReading)
{
  osg::ref_ptr<osg::GraphicsContext> gc = windowContext();
  ASSERT_TRUE(gc.valid());
  ASSERT_TRUE(gc->realize());
  const Capabilities capabilities(*gc);
  // glGetString gives null when no context is current, so this shows that the constructor released
  // the context after reading. It has to run before anything makes the context current again.
  EXPECT_EQ(glGetString(GL_VERSION), nullptr) << "the context is still current";

  EXPECT_EQ(capabilities.isUsable(), Capabilities::FULLY_USABLE);
  EXPECT_TRUE(capabilities.usabilityConcerns().empty());
  const Capabilities::Readings& readings = capabilities.readings();
  EXPECT_FALSE(readings.vendor.empty());
  EXPECT_FALSE(readings.renderer.empty());
  EXPECT_GE(readings.versionNumber, 3.3f);
  // The version number is the one the driver's text begins with ("4.5 (Compatibility Profile) ...").
  EXPECT_EQ(readings.version.substr(0, 3), std::to_string(readings.versionNumber).substr(0, 3));
  EXPECT_GE(readings.maxTextureSize, 4096);
  EXPECT_GE(readings.textureImageUnits, 16);
  // The context is no longer current here, so the printing has to work from the stored readings
  // alone.
  std::ostringstream out;
  capabilities.print(out, "\t");
  EXPECT_NE(out.str().find("\tOpenGL version: " + readings.version + "\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\tUsability: fully usable\n"), std::string::npos) << out.str();
  gc->close();
}
