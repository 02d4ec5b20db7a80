/*
 * Decides whether the program goes on with the given graphics context. execute merges the
 * capabilities report and a plug-in lookup into one usability level; a fully usable result ends
 * there, otherwise the options choose between failing at once and askUser_. That method honours
 * the stored skip setting, fills and runs the dialog, and saves the user's choice. The setters
 * must be called before execute to have an effect on it.
 */
#include "utils/qt/GlRequirementsTest.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSettings>
#include <osgDB/Registry>
#include "qttoolkit/settings/SettingsWriteFailure.h"
#include "utils/qt/DialogRunnerImpl.h"
#include "utils/qt/ResourceInitializer.h"
#include "utils/qt/SettingsKeys.h"
#include "ui_HardwareProblem.h"

namespace UTILS
{

namespace
{

/// The file extension under which the terrain-engine plug-in registers; asking the scene graph's
/// registry for it loads the plug-in when it is on the plug-in path.
const char* const TERRAIN_ENGINE_EXTENSION = "osgearth_engine_rex";

/// One list item per text; the texts are plain, so they are escaped for the rich-text label.
QString listItems(const QStringList& texts)
{
  QString items;
  for (const QString& text : texts)
    items += QString("<li>%1</li>").arg(text.toHtmlEscaped());
  return items;
}

}

// The application name is copied here, so it must be set on QCoreApplication before construction,
// or given to setApplicationName afterwards.
GlRequirementsTest::GlRequirementsTest()
  : options_(CHECK_TERRAIN_ENGINE | SHOW_DIALOG | ALLOW_SKIP),
    skipRequirementsSettingsKey_(SHOW_REQUIREMENTS_GUI),
    applicationName_(QCoreApplication::applicationName()),
    dialogRunner_(std::make_shared<DialogRunnerImpl>())
{
}

GlRequirementsTest::~GlRequirementsTest() = default;

GlRequirementsTest::Options GlRequirementsTest::options() const
{
  return options_;
}

void GlRequirementsTest::setOptions(Options options)
{
  options_ = options;
}

QString GlRequirementsTest::skipRequirementsSettingsKey() const
{
  return skipRequirementsSettingsKey_;
}

void GlRequirementsTest::setSkipRequirementsSettingsKey(const QString& key)
{
  skipRequirementsSettingsKey_ = key;
}

QIcon GlRequirementsTest::windowIcon() const
{
  return windowIcon_;
}

void GlRequirementsTest::setWindowIcon(const QIcon& icon)
{
  windowIcon_ = icon;
}

QString GlRequirementsTest::applicationName() const
{
  return applicationName_;
}

void GlRequirementsTest::setApplicationName(const QString& name)
{
  applicationName_ = name;
}

// The runner must not be null, since askUser_ calls it without a test.
void GlRequirementsTest::setDialogRunner(std::shared_ptr<DialogRunnerApi> runner)
{
  dialogRunner_ = std::move(runner);
}

bool GlRequirementsTest::execute(osg::GraphicsContext& gc)
{
  const Report report = makeReport(gc);
  kelUtil::Capabilities::Usability usability = report.usability;
  QStringList problems;
  // Without this option the registry is not asked, so the check does not load the plug-in.
  if (options_.testFlag(CHECK_TERRAIN_ENGINE) &&
    !osgDB::Registry::instance()->getReaderWriterForExtension(TERRAIN_ENGINE_EXTENSION))
  {
    problems << "osgEarth Rex engine driver not found on file system";
    // A missing plug-in outranks the report: even a fully usable context counts as unusable.
    usability = kelUtil::Capabilities::UNUSABLE;
  }
  // Concerns alone do not open the dialog; a fully usable result returns before they are looked
  // at.
  if (usability == kelUtil::Capabilities::FULLY_USABLE)
    return true;
  // With the dialog turned off, a degraded context fails just as an unusable one does.
  if (!options_.testFlag(SHOW_DIALOG))
    return false;
  return askUser_(usability, problems, report.concerns);
}

// Virtual, so that a subclass can supply a report without querying a real context.
GlRequirementsTest::Report GlRequirementsTest::makeReport(osg::GraphicsContext& gc) const
{
  const kelUtil::Capabilities capabilities(gc);
  return {capabilities.isUsable(), capabilities.usabilityConcerns()};
}

bool GlRequirementsTest::askUser_(kelUtil::Capabilities::Usability usability, const QStringList& problems,
  const std::vector<std::string>& concerns) const
{
  const bool allowSkip = options_.testFlag(ALLOW_SKIP);
  QSettings settings;
  // A missing key counts as true, so the dialog appears until false is stored. A stored false goes
  // on whatever the usability is.
  if (allowSkip && !settings.value(skipRequirementsSettingsKey_, true).toBool())
    return true;

  ResourceInitializer::initialize();
  QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  Ui_HardwareProblem form;
  form.setupUi(&dialog);
  dialog.setWindowIcon(windowIcon_);
  dialog.setWindowTitle(dialog.windowTitle().arg(applicationName_));
  for (QLabel* label : {form.label, form.wontWorkLabel, form.degradedLabel})
    label->setText(label->text().arg(applicationName_));
  form.doNotShowCheck->setToolTip(form.doNotShowCheck->toolTip().arg(applicationName_));

  form.wontWorkLabel->setVisible(usability == kelUtil::Capabilities::UNUSABLE);
  form.degradedLabel->setVisible(usability == kelUtil::Capabilities::USABLE_DEGRADED);
  form.graphicsUpdateLabel->setVisible(!concerns.empty());
  QStringList reasons = problems;
  for (const std::string& concern : concerns)
    reasons << QString::fromStdString(concern);
  form.reasonsLabel->setText(QString("<ul>%1</ul>").arg(listItems(reasons)));
  form.doNotShowCheck->setVisible(allowSkip);

  // The height depends on the texts and on which labels are visible, so it is computed after both
  // are set.
  dialog.resize(dialog.width(), dialog.heightForWidth(dialog.width()));
  // Stopping returns before the save, so a ticked box is remembered only when the user goes on.
  if (!dialogRunner_->run(dialog))
    return false;
  if (allowSkip)
  {
    // The setting is the inverse of the box: ticked stores false, which lets the next askUser_
    // return true at once.
    const bool showAgain = !form.doNotShowCheck->isChecked();
    // The result of the save is not used, so a failed save does not keep the program from going
    // on.
    kelQt::saveSettingsOrWarn(settings, [this, showAgain](QSettings& stored) {
      stored.setValue(skipRequirementsSettingsKey_, showAgain);
      return true;
    });
  }
  return true;
}

}
