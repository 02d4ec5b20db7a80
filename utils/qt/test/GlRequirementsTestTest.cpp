/*
 * Tests the check that looks for the terrain-engine plug-in, judges an OpenGL context and, when
 * there are problems, asks the user whether to go on. No window or working context is needed: the
 * context is one that cannot be made current, the report on it is usually chosen by the test, and
 * a runner answers the dialog after recording what it showed. A test sets the engine, report,
 * options and stored setting, calls execute(), and then compares the result with the recorded
 * dialogs and the setting left behind. Plug-in path and application names belong to the whole
 * process, so the fixture replaces them before each test and puts them back afterwards.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <osg/GraphicsContext>
#include <osgDB/Registry>
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScratchDirectory.h"
#include "testing/SettingsWrites.h"
#include "utils/qt/DialogRunnerApi.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/GlRequirementsTest.h"
#include "utils/qt/SettingsKeys.h"

using kelUtil::Capabilities;
using UTILS::GlRequirementsTest;

namespace
{

const QString MISSING_ENGINE = "osgEarth Rex engine driver not found on file system";

/// A context that was never realised, as a window that failed to open leaves.
class UnrealizedContext : public osg::GraphicsContext
{
public:
  // Claims to be valid while every attempt to realise it or make it current fails, so code that
  // checks only valid() still gets no usable OpenGL from it.
  bool valid() const override { return true; }
  bool realizeImplementation() override { return false; }
  bool isRealizedImplementation() const override { return false; }
  void closeImplementation() override {}
  bool makeCurrentImplementation() override { return false; }
  bool makeContextCurrentImplementation(osg::GraphicsContext*) override { return false; }
  bool releaseContextImplementation() override { return false; }
  void bindPBufferToTextureImplementation(GLenum) override {}
  void swapBuffersImplementation() override {}
};

/// A reader-writer for the terrain-engine plug-in's extension, registered where a test finds the engine.
class TerrainEngineReaderWriter : public osgDB::ReaderWriter
{
public:
  // osgDB looks up reader-writers by extension, so once this one is registered the engine is found
  // without loading a library.
  TerrainEngineReaderWriter() { supportsExtension("osgearth_engine_rex", "terrain engine"); }
};

/// What the dialog showed when it was run.
struct Shown
{
  // AnsweringRunner::run() fills this structure by position, so a new or moved field has to be
  // matched there. Several neighbours are of type bool, and swapping two of them would still
  // compile.
  QString title;
  bool hasIcon;
  Qt::WindowFlags flags;
  QSize size;
  int heightForWidth;
  QString text;
  QString reasons;
  bool graphicsUpdate;
  bool wontWork;
  QString wontWorkText;
  bool degraded;
  QString degradedText;
  bool checkBox;
  bool checkBoxTicked;
  QString checkBoxToolTip;
  bool warningPixmap;
};

/// Answers the dialog in place of the user, after noting what it showed.
class AnsweringRunner : public UTILS::DialogRunnerApi
{
public:
  // The order counts: the dialog is recorded first, then inspected, then ticked, so Shown holds
  // the state the user would meet. The widgets are looked up by object name and used without a
  // null check, so a renamed widget in the form has to be renamed here as well.
  bool run(QDialog& dialog) override
  {
    // The dialog is never put on screen, where isVisible() would be false for every widget.
    // isVisibleTo() tells whether the widget would appear if the dialog were shown.
    const auto visible = [&dialog](const char* name) {
      return dialog.findChild<QWidget*>(name)->isVisibleTo(&dialog);
    };
    const auto text = [&dialog](const char* name) { return dialog.findChild<QLabel*>(name)->text(); };
    QCheckBox* check = dialog.findChild<QCheckBox*>("doNotShowCheck");
    shown.push_back({dialog.windowTitle(), !dialog.windowIcon().isNull(), dialog.windowFlags(), dialog.size(),
      dialog.heightForWidth(dialog.width()), text("label"), text("reasonsLabel"), visible("graphicsUpdateLabel"),
      visible("wontWorkLabel"), text("wontWorkLabel"), visible("degradedLabel"), text("degradedLabel"),
      visible("doNotShowCheck"), check->isChecked(), check->toolTip(),
      !dialog.findChild<QLabel*>("label_5")->pixmap(Qt::ReturnByValue).isNull()});
    // An inspection may click the buttons and change the dialog's own result; that has no effect
    // on the answer, which is the accept member.
    if (inspect)
      inspect(dialog);
    // Sets the box even when the dialog hides it, so a test can combine a ticked box with skipping
    // not allowed.
    check->setChecked(tick);
    return accept;
  }

  /// Looks further at the dialog before it is answered.
  std::function<void(QDialog&)> inspect;
  // By default the dialog is answered with Ok and the box left unticked.
  bool accept = true;
  bool tick = false;
  std::vector<Shown> shown;
};

/// The check with a report that the test chooses.
class CheckWithReport : public GlRequirementsTest
{
public:
  // Without a choice by the test the context has no problems, so a missing engine is then the only
  // reason for a dialog.
  Report report{Capabilities::FULLY_USABLE, {}};
  /// The contexts reports were made for.
  mutable std::vector<const osg::GraphicsContext*> contexts;

protected:
  Report makeReport(osg::GraphicsContext& gc) const override
  {
    // Noted so that a test can tell how often a report was made and for which context. The list is
    // mutable because this method is const.
    contexts.push_back(&gc);
    return report;
  }
};

/// Fresh application settings, an empty plug-in path and answering dialogs for every test; the
/// terrain engine counts as missing until a test provides it.
class GlRequirementsTestTest : public testing::Test
{
protected:
  void SetUp() override
  {
    previousOrganization_ = QCoreApplication::organizationName();
    previousApplication_ = QCoreApplication::applicationName();
    // A QSettings object made without arguments takes its location from these two names, so they
    // have to be set before the first one is made.
    QCoreApplication::setOrganizationName("ORVANE Tests");
    QCoreApplication::setApplicationName("GlRequirementsTestTest");
    // Sends user settings in the native format to the scratch directory, so the tests neither read
    // nor change those of the person running them. It affects only QSettings objects made
    // afterwards.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settingsDirectory_.path()));
    osgDB::Registry* registry = osgDB::Registry::instance();
    // The old list is kept for TearDown(). With an empty directory in its place, an engine
    // installed on the machine is not found through this list.
    previousLibraryPath_ = registry->getLibraryFilePathList();
    registry->setLibraryFilePathList(pluginDirectory_.path());
    check_.setApplicationName("Orvane");
    // The fixture and the check share the runner, which lets a test change the answers and read
    // the recorded dialogs after the check was set up.
    check_.setDialogRunner(runner_);
  }

  void TearDown() override
  {
    // The registry outlives the test; an engine left in it would count as found in the next one.
    setTerrainEngineFound(false);
    osgDB::Registry::instance()->setLibraryFilePathList(previousLibraryPath_);
    QCoreApplication::setOrganizationName(previousOrganization_);
    QCoreApplication::setApplicationName(previousApplication_);
  }

  /// Registers or removes the test's terrain-engine reader-writer.
  void setTerrainEngineFound(bool found)
  {
    osgDB::Registry* registry = osgDB::Registry::instance();
    // engine_ also records whether the reader-writer is registered. Loops can therefore ask for
    // the same state row after row without adding it twice or removing it when it is not there.
    if (found && !engine_)
    {
      engine_ = new TerrainEngineReaderWriter;
      registry->addReaderWriter(engine_.get());
    }
    else if (!found && engine_)
    {
      registry->removeReaderWriter(engine_.get());
      engine_ = nullptr;
    }
  }

  /// The skip setting as stored; none when absent.
  std::optional<bool> storedSkipSetting() const
  {
    // An absent value is kept apart from a stored false, because a cancelled dialog must write
    // nothing at all. The setting says whether to show the dialog, so false means skip.
    const QVariant value = QSettings().value(UTILS::SHOW_REQUIREMENTS_GUI);
    return value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt;
  }

  bool execute() { return check_.execute(*context_); }

  kelTest::ScratchDirectory settingsDirectory_;
  kelTest::ScratchDirectory pluginDirectory_;
  QString previousOrganization_;
  QString previousApplication_;
  osgDB::FilePathList previousLibraryPath_;
  osg::ref_ptr<TerrainEngineReaderWriter> engine_;
  osg::ref_ptr<UnrealizedContext> context_ = new UnrealizedContext;
  std::shared_ptr<AnsweringRunner> runner_ = std::make_shared<AnsweringRunner>();
  CheckWithReport check_;
};

}

TEST(GlRequirementsTest, StartsWithAllOptionsTheSkipKeyNoIconAndTheApplicationsName)
{
  EXPECT_EQ(int(GlRequirementsTest::CHECK_TERRAIN_ENGINE), 1);
  EXPECT_EQ(int(GlRequirementsTest::SHOW_DIALOG), 2);
  EXPECT_EQ(int(GlRequirementsTest::ALLOW_SKIP), 4);
  // Choices already saved are found under this exact string; with another one they would no longer
  // be read.
  EXPECT_EQ(UTILS::SHOW_REQUIREMENTS_GUI, "Private/ShowRequirementsTestGui");

  GlRequirementsTest check;
  // The options are bits, and all three together give 1 + 2 + 4 = 7.
  EXPECT_EQ(int(check.options()), 7);
  EXPECT_EQ(check.skipRequirementsSettingsKey(), UTILS::SHOW_REQUIREMENTS_GUI);
  EXPECT_TRUE(check.windowIcon().isNull());
  // This test runs without the fixture, so the name is whatever the test program's application
  // has.
  EXPECT_EQ(check.applicationName(), QCoreApplication::applicationName());

  check.setOptions(GlRequirementsTest::SHOW_DIALOG);
  check.setSkipRequirementsSettingsKey("Other/Key");
  QPixmap pixmap(4, 4);
  pixmap.fill(Qt::red);
  check.setWindowIcon(QIcon(pixmap));
  check.setApplicationName("Name");
  EXPECT_EQ(check.options(), GlRequirementsTest::SHOW_DIALOG);
  EXPECT_EQ(check.skipRequirementsSettingsKey(), "Other/Key");
  EXPECT_FALSE(check.windowIcon().isNull());
  EXPECT_EQ(check.applicationName(), "Name");
}

TEST_F(GlRequirementsTestTest, AFullyUsableContextWithTheEngineGoesOnWithoutADialog)
{
  setTerrainEngineFound(true);
  EXPECT_TRUE(execute());
  // Comparing with a list of one shows that exactly one report was made, and for the context given
  // to execute().
  EXPECT_EQ(check_.contexts, std::vector<const osg::GraphicsContext*>{context_.get()});
  EXPECT_TRUE(runner_->shown.empty());
  EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(GlRequirementsTestTest, ShowsTheVerdictsLabelAndListsOwnProblemsBeforeTheReportsConcerns)
{
  struct Case
  {
    const char* name;
    bool engine;
    Capabilities::Usability usability;
    // The text is UTF-8 bytes. In the last row the literal is split after \x9F, because a
    // hexadecimal escape would otherwise take the following "e" as a further digit.
    std::vector<std::string> concerns;
    bool wontWork;
    bool degraded;
    bool graphicsUpdate;
    // The expected HTML. Concerns are plain text, so "<" and "&" have to arrive as entities, or
    // the rich-text label would read them as markup.
    QString reasons;
  };
  // A missing engine alone means "won't work", even with a fully usable context, and it outweighs
  // a degraded one: the fourth row shows only the stronger label. The hint at a driver update
  // depends on the context alone, which is why it is absent in the first row and present in the
  // others.
  const std::vector<Case> cases = {
    {"engine missing, context fully usable", false, Capabilities::FULLY_USABLE, {}, true, false, false,
      "<ul><li>" + MISSING_ENGINE + "</li></ul>"},
    {"degraded with two concerns", true, Capabilities::USABLE_DEGRADED, {"First", "Second"}, false, true, true,
      "<ul><li>First</li><li>Second</li></ul>"},
    {"unusable", true, Capabilities::UNUSABLE, {"Old"}, true, false, true, "<ul><li>Old</li></ul>"},
    {"engine missing counts as unusable", false, Capabilities::USABLE_DEGRADED, {"Small"}, true, false, true,
      "<ul><li>" + MISSING_ENGINE + "</li><li>Small</li></ul>"},
    {"concerns are UTF-8 plain text", true, Capabilities::USABLE_DEGRADED, {"Gr\xC3\xB6\xC3\x9F" "e < 4096 & mehr"},
      false, true, true, QString::fromUtf8("<ul><li>Gr\xC3\xB6\xC3\x9F" "e &lt; 4096 &amp; mehr</li></ul>")},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    setTerrainEngineFound(c.engine);
    check_.report = {c.usability, c.concerns};
    // The runner is shared by all rows; without clearing, the size and index below would refer to
    // earlier dialogs.
    runner_->shown.clear();
    EXPECT_TRUE(execute());
    ASSERT_EQ(runner_->shown.size(), 1u);
    const Shown& shown = runner_->shown[0];
    EXPECT_EQ(shown.wontWork, c.wontWork);
    EXPECT_EQ(shown.degraded, c.degraded);
    EXPECT_EQ(shown.graphicsUpdate, c.graphicsUpdate);
    EXPECT_EQ(shown.reasons, c.reasons);
    EXPECT_TRUE(shown.checkBox);
  }
}

TEST_F(GlRequirementsTestTest, NamesTheApplicationInTheFormsTexts)
{
  QPixmap pixmap(4, 4);
  pixmap.fill(Qt::red);
  check_.setWindowIcon(QIcon(pixmap));
  // Nothing provides the engine in this test, and that is the problem which brings up the dialog.
  execute();
  ASSERT_EQ(runner_->shown.size(), 1u);
  const Shown& shown = runner_->shown[0];
  EXPECT_EQ(shown.title, "Orvane Hardware Check Failure");
  EXPECT_TRUE(shown.hasIcon);
  // The flags are compared as a whole, so an additional one, such as a help button, fails as well
  // as a missing one.
  EXPECT_EQ(shown.flags,
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  EXPECT_EQ(shown.text, "Orvane has detected a problem with your hardware configuration or drivers that are likely "
                        "to cause display problems:");
  EXPECT_EQ(shown.wontWorkText, "Orvane is likely to not work because of these problems.  Continue?");
  EXPECT_EQ(shown.degradedText, "Orvane will work but with degraded capabilities.  Continue?");
  EXPECT_EQ(shown.checkBoxToolTip, "Hardware check will be skipped next time you run Orvane.");
  // The box starts unticked, so pressing Ok alone does not turn later dialogs off.
  EXPECT_FALSE(shown.checkBoxTicked);
  EXPECT_TRUE(shown.warningPixmap);
  // The width is fixed at 482, and the height must be what the wrapped texts need at that width,
  // not a fixed number.
  EXPECT_EQ(shown.size, QSize(482, shown.heightForWidth));
}

TEST_F(GlRequirementsTestTest, TheFormHasItsNamesLayoutPoliciesAndButtons)
{
  // The checks run inside the runner, while the dialog is at hand. A failing ASSERT leaves only
  // this function, not the test, so execute() still returns and the count at the end is still
  // checked.
  runner_->inspect = [](QDialog& dialog) {
    const auto label = [&dialog](const char* name) { return dialog.findChild<QLabel*>(name); };
    EXPECT_EQ(dialog.objectName(), "HardwareProblem");
    EXPECT_EQ(dialog.sizePolicy(), QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum));
    QLayout* rows = dialog.layout();
    // Each layout's name is asserted before going deeper, because layout() and widget() give null
    // for an item of the other kind.
    ASSERT_EQ(rows->objectName(), "verticalLayout_2");
    ASSERT_EQ(rows->count(), 3);
    QLayout* row = rows->itemAt(0)->layout();
    ASSERT_EQ(row->objectName(), "horizontalLayout");
    EXPECT_EQ(rows->itemAt(1)->widget()->objectName(), "doNotShowCheck");
    EXPECT_EQ(rows->itemAt(2)->widget()->objectName(), "buttonBox");
    ASSERT_EQ(row->count(), 2);
    EXPECT_EQ(row->itemAt(0)->widget()->objectName(), "label_5");
    QLayout* column = row->itemAt(1)->layout();
    ASSERT_EQ(column->objectName(), "verticalLayout");
    // The order is the one on screen: the introduction, the reasons, the update hint and then the
    // two verdicts, of which the other tests expect at most one to be visible.
    const std::vector<QString> labels = {"label", "reasonsLabel", "graphicsUpdateLabel", "wontWorkLabel", "degradedLabel"};
    ASSERT_EQ(column->count(), int(labels.size()));
    for (int i = 0; i < column->count(); ++i)
      EXPECT_EQ(column->itemAt(i)->widget()->objectName(), labels[i]);

    EXPECT_EQ(label("label_5")->sizePolicy(), QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred));
    EXPECT_FALSE(label("label_5")->hasScaledContents());
    // The reasons are an HTML list and would show their tags as plain text.
    EXPECT_EQ(label("reasonsLabel")->textFormat(), Qt::RichText);
    for (const char* name : {"reasonsLabel", "graphicsUpdateLabel"})
    {
      EXPECT_EQ(label(name)->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred) << name;
      EXPECT_EQ(label(name)->sizePolicy().verticalPolicy(), QSizePolicy::Maximum) << name;
    }
    EXPECT_EQ(label("graphicsUpdateLabel")->text(), "A graphics driver update may resolve these issues.");
    EXPECT_EQ(label("label")->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(label("wontWorkLabel")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label("degradedLabel")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    for (const char* name : {"label", "graphicsUpdateLabel", "wontWorkLabel", "degradedLabel"})
      EXPECT_TRUE(label(name)->wordWrap()) << name;
    EXPECT_EQ(dialog.findChild<QCheckBox*>("doNotShowCheck")->text(), "Do not show this message again");

    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    EXPECT_EQ(buttons->orientation(), Qt::Horizontal);
    EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The clicks prove that the buttons are connected to accepting and rejecting, which the
    // runner's own answer would not reveal.
    buttons->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    buttons->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
  };
  execute();
  EXPECT_EQ(runner_->shown.size(), 1u);
}

TEST_F(GlRequirementsTestTest, AStoredSkipGoesOnAtOnceUnlessSkippingIsNotAllowed)
{
  // A stored false suppresses the dialog. The engine is missing here too, so execute() goes on
  // despite a problem of its own as well as the reported one.
  QSettings().setValue(UTILS::SHOW_REQUIREMENTS_GUI, false);
  for (Capabilities::Usability usability : {Capabilities::UNUSABLE, Capabilities::USABLE_DEGRADED})
  {
    check_.report = {usability, {"Concern"}};
    EXPECT_TRUE(execute());
  }
  EXPECT_TRUE(runner_->shown.empty());

  // Without ALLOW_SKIP the stored false no longer counts: the dialog comes up again, with its box
  // hidden.
  check_.setOptions(GlRequirementsTest::CHECK_TERRAIN_ENGINE | GlRequirementsTest::SHOW_DIALOG);
  runner_->tick = true;
  EXPECT_TRUE(execute());
  ASSERT_EQ(runner_->shown.size(), 1u);
  EXPECT_FALSE(runner_->shown[0].checkBox);
  EXPECT_EQ(storedSkipSetting(), std::optional<bool>(false));
}

TEST_F(GlRequirementsTestTest, OkStoresTheBoxAndCancelStoresNothing)
{
  struct Case
  {
    const char* name;
    bool accept;
    bool tick;
    bool result;
    // The stored value is the reverse of the box: ticking "Do not show" stores false, leaving it
    // unticked stores true.
    std::optional<bool> stored;
  };
  const std::vector<Case> cases = {
    {"Ok, ticked", true, true, true, false},
    {"Ok, unticked", true, false, true, true},
    {"Cancel, ticked", false, true, false, std::nullopt},
    {"Cancel, unticked", false, false, false, std::nullopt},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each row needs empty settings. The false stored by the first row would otherwise suppress
    // the dialog of the next, and the rows that cancel would find a value they did not write.
    QSettings().clear();
    runner_->accept = c.accept;
    runner_->tick = c.tick;
    EXPECT_EQ(execute(), c.result);
    EXPECT_EQ(storedSkipSetting(), c.stored);
  }
}

TEST_F(GlRequirementsTestTest, TheBoxTickedIsSavedTheWayOfEverySettingsWrite)
{
  check_.report = {Capabilities::USABLE_DEGRADED, {"Concern"}};
  runner_->tick = true;
  // The action is handed over as a function, so the helper itself runs the write it checks. The
  // false at the end is what a ticked box stores.
  kelTest::expectSettingsWrittenTheOneWay({{"Ok with the box ticked", [this] { execute(); },
    UTILS::SHOW_REQUIREMENTS_GUI, QVariant(), false}});
}

TEST_F(GlRequirementsTestTest, AfterOkWithTheBoxTickedTheSameProblemGoesOnWithoutADialog)
{
  check_.report = {Capabilities::USABLE_DEGRADED, {"Concern"}};
  runner_->tick = true;
  EXPECT_TRUE(execute());
  // A second object stands for the next start of the program. It shares only the settings and the
  // runner with the first, so the skip must have come from the stored value.
  CheckWithReport nextRun;
  nextRun.report = check_.report;
  nextRun.setDialogRunner(runner_);
  EXPECT_TRUE(nextRun.execute(*context_));
  EXPECT_EQ(runner_->shown.size(), 1u);
}

TEST_F(GlRequirementsTestTest, WithoutTheDialogAnyProblemStops)
{
  struct Case
  {
    const char* name;
    GlRequirementsTest::Options options;
    bool engine;
    Capabilities::Usability usability;
    bool result;
  };
  const GlRequirementsTest::Options checkOnly = GlRequirementsTest::CHECK_TERRAIN_ENGINE;
  // Flags made without a value have no bit set, so neither the engine check nor the dialog is on.
  const GlRequirementsTest::Options nothing;
  // With no dialog there is nobody to ask, so even a degraded context gives false. A missing
  // engine matters only when the options ask for it: with a fully usable context it stops the
  // first row but not the fifth.
  const std::vector<Case> cases = {
    {"engine missing", checkOnly, false, Capabilities::FULLY_USABLE, false},
    {"unusable", checkOnly, true, Capabilities::UNUSABLE, false},
    {"degraded", checkOnly, true, Capabilities::USABLE_DEGRADED, false},
    {"fully usable", checkOnly, true, Capabilities::FULLY_USABLE, true},
    {"engine not checked", nothing, false, Capabilities::FULLY_USABLE, true},
    {"degraded, engine not checked", nothing, false, Capabilities::USABLE_DEGRADED, false},
    {"degraded, skipping allowed but no dialog", checkOnly | GlRequirementsTest::ALLOW_SKIP, true,
      Capabilities::USABLE_DEGRADED, false},
  };
  // A stored skip is present for all rows and must not help. The last row even allows skipping and
  // still stops, because the dialog is off.
  QSettings().setValue(UTILS::SHOW_REQUIREMENTS_GUI, false);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    setTerrainEngineFound(c.engine);
    check_.setOptions(c.options);
    // Every row carries a concern, also the fully usable ones that go on, so the usability decides
    // and not the list of concerns.
    check_.report = {c.usability, {"Concern"}};
    EXPECT_EQ(execute(), c.result);
  }
  EXPECT_TRUE(runner_->shown.empty());
}

TEST_F(GlRequirementsTestTest, TheCapabilitiesReportJudgesTheContext)
{
  setTerrainEngineFound(true);
  // The class itself is used here instead of CheckWithReport, so the report comes from examining
  // the context.
  GlRequirementsTest check;
  check.setDialogRunner(runner_);
  // True only because the runner answers Ok; the verdict on the context is in the labels checked
  // below.
  EXPECT_TRUE(check.execute(*context_));
  ASSERT_EQ(runner_->shown.size(), 1u);
  EXPECT_TRUE(runner_->shown[0].wontWork);
  EXPECT_TRUE(runner_->shown[0].graphicsUpdate);
  // The engine is registered, so the single reason comes from the report: the context refused to
  // be made current.
  EXPECT_EQ(runner_->shown[0].reasons, "<ul><li>No OpenGL context could be made current</li></ul>");
}

TEST(DialogRunnerImpl, RunsTheDialogModallyAndTellsWhetherItWasAccepted)
{
  for (bool accept : {true, false})
  {
    QDialog dialog;
    bool wasModal = false;
    // run() blocks until the dialog is answered, so the answer has to be arranged beforehand. A
    // timer of zero fires once the dialog's own event loop is running, when it can be seen to be
    // modal and visible.
    QTimer::singleShot(0, [&] {
      wasModal = dialog.isModal() && dialog.isVisible();
      accept ? dialog.accept() : dialog.reject();
    });
    EXPECT_EQ(UTILS::DialogRunnerImpl().run(dialog), accept);
    // Also shows that the timer fired while the dialog was open, since the flag starts as false.
    EXPECT_TRUE(wasModal);
  }
}
