#pragma once

#include <memory>
#include <string>
#include <vector>
#include <QFlags>
#include <QIcon>
#include <QString>
#include <QStringList>
#include "kelUtil/Capabilities.h"

namespace osg { class GraphicsContext; }

namespace UTILS
{

class DialogRunnerApi;

/**
 * The start-up check of the graphics context: asks the capabilities report whether the context can
 * run the 3-D display and checks that the terrain-engine plug-in can be found. When something is
 * wrong it warns in the dialog "<application> Hardware Check Failure", which lists the problems and
 * lets the user go on or stop; the user's "Do not show this message again" is stored in the
 * application's default settings (QSettings with no file name). Problems are reported only through
 * the dialog. GUI thread only.
 */
class GlRequirementsTest
{
public:
  enum Option : int
  {
    CHECK_TERRAIN_ENGINE = 1, ///< check that the terrain-engine plug-in can be found
    SHOW_DIALOG = 2,          ///< on a problem, ask the user instead of failing at once
    ALLOW_SKIP = 4            ///< honour and offer the setting that suppresses the dialog
  };
  Q_DECLARE_FLAGS(Options, Option)

  /// What the check takes from a capabilities report.
  struct Report
  {
    kelUtil::Capabilities::Usability usability;
    std::vector<std::string> concerns; ///< UTF-8 texts, in the report's order
  };

  /// All three options, the skip key SHOW_REQUIREMENTS_GUI, no icon and the application's name.
  GlRequirementsTest();
  virtual ~GlRequirementsTest();

  Options options() const;
  void setOptions(Options options);
  /// The key of the boolean setting that is false once the user chose not to see the dialog again.
  QString skipRequirementsSettingsKey() const;
  void setSkipRequirementsSettingsKey(const QString& key);
  /// The dialog's window icon.
  QIcon windowIcon() const;
  void setWindowIcon(const QIcon& icon);
  /// The name shown in the dialog's texts.
  QString applicationName() const;
  void setApplicationName(const QString& name);

  /// Replaces what runs the dialog (a modal exec by default).
  void setDialogRunner(std::shared_ptr<DialogRunnerApi> runner);

  /// Checks the context and, when there are problems, asks the user as the options allow; true to
  /// go on, false to stop the program.
  bool execute(osg::GraphicsContext& gc);

protected:
  /// The capabilities report on the context.
  virtual Report makeReport(osg::GraphicsContext& gc) const;

private:
  /// Shows the problems (own problems first, then the report's concerns); true when the user goes on.
  bool askUser_(kelUtil::Capabilities::Usability usability, const QStringList& problems,
    const std::vector<std::string>& concerns) const;

  Options options_;
  QString skipRequirementsSettingsKey_;
  QIcon windowIcon_;
  QString applicationName_;
  std::shared_ptr<DialogRunnerApi> dialogRunner_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GlRequirementsTest::Options)

}
