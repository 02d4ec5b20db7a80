// The writes of the application's settings that the widgets make themselves (a file dialog's remembered path, the
// geometry of a window without a settings group) go the one way of every settings write.
#include <gtest/gtest.h>
#include <QMainWindow>
#include <QSettings>
#include "qttoolkit/widgets/DockWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/SettingsWrites.h"

namespace
{

using kelQt::FileDialog;

/// A window without settings, whose save a subclass calls.
class PlainDockWidget : public kelQt::DockWidget
{
public:
  using DockWidget::DockWidget;
  using DockWidget::saveSettings_;
};

TEST(WidgetSettingsWritesTest, RememberedPathsAndAPlainWindowsGeometryAreSavedTheWayOfEverySettingsWrite)
{
  kelQtTest::ScopedFileDialogs scope;
  QMainWindow mainWindow;
  PlainDockWidget dock("Log", &mainWindow);
  dock.setWindowTitle("Message Log");
  dock.resize(230, 170);
  const QByteArray geometry = dock.saveGeometry();
  kelTest::expectSettingsWrittenTheOneWay({
    {"a path remembered with force", [] { FileDialog::setRegistryDir("scenario", "/data/chosen.asi", true); },
      "Private/scenario", "/data/old.asi", "/data/chosen.asi"},
    {"a first path remembered", [] { FileDialog::setRegistryDir("layout", "/data/first.ini", false); },
      "Private/layout", QVariant(), "/data/first.ini"},
    {"the file a dialog chose",
      [&scope] {
        scope.dialogs->answer = QStringList{"/data/picked.asi"};
        FileDialog::loadFile(nullptr, "Open", "opened", "ASI (*.asi)");
      },
      "Private/opened", "/elsewhere/before.asi", "/data/picked.asi"},
    {"the geometry of a window without settings", [&dock] { dock.saveSettings_(); },
      "Private/Message Log/WindowsSettings/Log/DockWidgetGeometry", QVariant(), geometry},
  });
}

}
