// The staged main program under an X display, with the label content extension staged, labels the
// coastal watch scenario's platforms by a rule file as samples/labels.rul's, whose label code also
// prints: every label runs its Python label code in the program, whose output reaches the program's
// standard output. The
// picture is what the main window shows; it is kept as <build>/test-artifacts/labels.png.
// The label code reads the labels' points through the Python data module, which the trees built
// with the sanitizers leave out, so there the test has nothing to run.

#include <gtest/gtest.h>
#include <QImage>

#include <chrono>
#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

TEST(LabelScriptStagedTest, PlatformLabelsRunTheirLabelCode)
{
  if (!startupTest::stagesPythonDataModule())
    GTEST_SKIP() << "this tree stages no Python data module";
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string rules = program.home().write("printing-labels.rul",
    "Version 4\n"
    "ruleName=LabelDraw ruleValue=\"yes\"  nameExpression=\".*\"  entityType=P  categoryFilters=\"\"\n"
    "ruleName=Label2DFontColor ruleValue=\"0xff00ffff\"  nameExpression=\".*\"  entityType=P  categoryFilters=\"\"\n"
    "ruleName=LabelUseCode ruleValue=\"yes\"  nameExpression=\".*\"  entityType=P  categoryFilters=\"\"\n"
    "ruleName=LabelCode ruleValue=\"return print('label script ran for', id) or 'abc'\"  nameExpression=\".*\"  "
    "entityType=P  categoryFilters=\"\"\n");
  auto& process = program.start({"--rule", rules, SAMPLES_DIR "/coastal-watch.asi"});

  const std::string ran = "label script ran for";
  ASSERT_TRUE(startupTest::waitUntil(process, std::chrono::steady_clock::now() + startupTest::PROGRAM_TIMEOUT,
    [&] { return process.standardOutput().find(ran) != std::string::npos; }, std::chrono::milliseconds(500)))
    << "standard output:\n" << process.standardOutput() << "\nstandard error:\n" << process.standardError();
  // Labels are built as the scene is drawn, which may come before the window shows.
  const QImage picture = program.grabViewUntil([](const QImage&) { return true; });
  ASSERT_FALSE(picture.isNull()) << "no picture of the main window";
  startupTest::keepPicture(picture, "labels.png");
  const std::string errors = process.standardError();
  EXPECT_EQ(std::string::npos, errors.find("Failed to initialize Python scripting subsystem.")) << errors;
  EXPECT_EQ(std::string::npos, errors.find("Failed to import orvane.py")) << errors;
  EXPECT_EQ(std::string::npos, errors.find("Traceback")) << errors;
}
