/*
 * Checks which OpenGL formats a guesser tries, in what order, and which one it keeps. Most tests
 * put a rule in place of the driver: findCompatibleFormat runs its own sequence, but each try ends
 * in RuledGuesser, which records the format and asks the rule. The recorded list and the final
 * format are then compared with formats built step by step from the start format. The last two
 * tests use the real driver through getFormat and so need a display that can make a context.
 */
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <QGLWidget>
#include <osg/Math>
#include "qttoolkit/view/Gl3FormatGuesser.h"
#include "testing/QtTestApplication.h"

namespace {

using kelQt::Gl3FormatGuesser;

/// A guesser whose driver accepts the formats a rule accepts; it records every format tried.
class RuledGuesser : public Gl3FormatGuesser
{
public:
  explicit RuledGuesser(std::function<bool(const QGLFormat&)> accepts)
    : accepts_(std::move(accepts))
  {
  }

  // Mutable because the overridden test is const. Refused formats are recorded too, as the entry
  // is made before the rule is asked.
  mutable std::vector<QGLFormat> tried;

private:
  bool testFormat_(const QGLFormat& format) const override
  {
    tried.push_back(format);
    return accepts_(format);
  }

  std::function<bool(const QGLFormat&)> accepts_;
};

bool isCore33(const QGLFormat& format)
{
  return format.majorVersion() == 3 && format.minorVersion() == 3 && format.profile() == QGLFormat::CoreProfile;
}

// Works on its own copy, so the caller's format stays as it was and its other options carry over.
QGLFormat withVersion(QGLFormat format, int major, int minor, QGLFormat::OpenGLContextProfile profile)
{
  format.setVersion(major, minor);
  format.setProfile(profile);
  return format;
}

TEST(Gl3FormatGuesser, StartsFromTheDefaultFormat)
{
  EXPECT_EQ(QGLFormat::defaultFormat(), Gl3FormatGuesser().format());
}

TEST(Gl3FormatGuesser, KeepsAFormatThatWorksAfterOneTry)
{
  RuledGuesser guesser([](const QGLFormat&) { return true; });
  EXPECT_EQ(0, guesser.findCompatibleFormat());
  ASSERT_EQ(1u, guesser.tried.size());
  EXPECT_EQ(QGLFormat::defaultFormat(), guesser.tried[0]);
  EXPECT_EQ(QGLFormat::defaultFormat(), guesser.format());
}

TEST(Gl3FormatGuesser, TriesVersion33ThenTheCoreProfile)
{
  RuledGuesser guesser(isCore33);
  EXPECT_EQ(0, guesser.findCompatibleFormat());
  // The changes add up: the second try alters only the version, and the third keeps 3.3 and alters
  // only the profile.
  const QGLFormat start = QGLFormat::defaultFormat();
  const std::vector<QGLFormat> expected = {start, withVersion(start, 3, 3, start.profile()),
    withVersion(start, 3, 3, QGLFormat::CoreProfile)};
  EXPECT_EQ(expected, guesser.tried);
  EXPECT_EQ(expected.back(), guesser.format());
}

TEST(Gl3FormatGuesser, DropsMultisamplingThenStereoKeepingEarlierChanges)
{
  QGLFormat start = withVersion(QGLFormat::defaultFormat(), 3, 3, QGLFormat::CoreProfile);
  start.setSampleBuffers(true);
  start.setStereo(true);
  // The start is already 3.3 core, so those steps add no try. Dropping multisampling does not
  // satisfy this rule, yet it stays dropped when stereo goes next.
  RuledGuesser guesser([](const QGLFormat& format) { return !format.stereo(); });
  guesser.setFormat(start);

  EXPECT_EQ(0, guesser.findCompatibleFormat());
  QGLFormat noSamples = start;
  noSamples.setSampleBuffers(false);
  QGLFormat noStereo = noSamples;
  noStereo.setStereo(false);
  const std::vector<QGLFormat> expected = {start, noSamples, noStereo};
  EXPECT_EQ(expected, guesser.tried);
  EXPECT_EQ(noStereo, guesser.format());
}

TEST(Gl3FormatGuesser, KeepsTheCandidateWhenNothingWorks)
{
  QGLFormat start = withVersion(QGLFormat::defaultFormat(), 2, 1, QGLFormat::CompatibilityProfile);
  start.setSampleBuffers(true);
  RuledGuesser guesser([](const QGLFormat&) { return false; });
  guesser.setFormat(start);

  // A result of 1 means nothing was accepted. The four tries are the start, version 3.3, the core
  // profile and no multisampling; format() still gives the start, not the last try.
  EXPECT_EQ(1, guesser.findCompatibleFormat());
  EXPECT_EQ(4u, guesser.tried.size());
  EXPECT_FALSE(guesser.tried.back().sampleBuffers());
  EXPECT_TRUE(isCore33(guesser.tried.back()));
  EXPECT_EQ(start, guesser.format());
}

/// The shading language version a context of the format gives, 0 when none is made.
float glslVersionOf(const QGLFormat& format)
{
  QGLWidget widget(format);
  // glGetString answers only for a current context; without one the text may be null, which
  // becomes 0.
  widget.makeCurrent();
  const auto* text = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
  return text ? osg::findAsciiToFloat(text) : 0.f;
}

TEST(Gl3FormatGuesser, GivesAFormatWithGlsl33OrLaterOnThisDriver)
{
  EXPECT_GE(glslVersionOf(Gl3FormatGuesser::getFormat()), 3.3f);
}

TEST(Gl3FormatGuesser, PassesOverAVersionTheDriverRefuses)
{
  // Asking for a version no driver has raises X errors; Qt then falls back to some other context,
  // but the errors fail that try, and the next try (version 3.3) works.
  const QGLFormat refused = withVersion(QGLFormat::defaultFormat(), 9, 9, QGLFormat::CoreProfile);
  const QGLFormat found = Gl3FormatGuesser::getFormat(refused);
  EXPECT_EQ(3, found.majorVersion());
  EXPECT_EQ(3, found.minorVersion());
  EXPECT_GE(glslVersionOf(found), 3.3f);
}

}
