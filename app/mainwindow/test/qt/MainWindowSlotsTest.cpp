// The main window's signals and slots that its companions, plug-ins and extensions connect to by name: each
// stands in the window's meta-object with its arguments, its kind and its access.

#include <gtest/gtest.h>
#include <QMetaMethod>
#include "app/mainwindow/kelMainWindow.h"

namespace {

using Orvane::Gui::kelMainWindow;

// Connections made with SIGNAL() and SLOT() strings are resolved at run time: after a rename or a
// changed argument the code still compiles, and connect() merely warns and fails. This table turns
// such a change into a failing test. A new method that others connect to by name needs a row here.
TEST(MainWindowSlotsTest, EachSignalAndSlotConnectedByNameStandsWithItsArgumentsKindAndAccess)
{
  const struct
  {
    // The method name with its bare argument types. Qt drops const and the reference from a const
    // reference argument, so "openFile(QString)" also stands for a slot taking const QString&.
    // Each form that can be called has an entry of its own, which is why redrawOpenGL is listed
    // both with and without its bool.
    const char* signature;
    QMetaMethod::MethodType kind;
    // Access does not stop a connection by name: a private slot can be reached through its string
    // as well, so the private rows are as binding for callers as the public ones.
    QMetaMethod::Access access;
    // The return type as the meta-object spells it; a method without a result reads "void", not an
    // empty string.
    const char* result;
  } methods[] = {
    {"onLoadMessage(QString)", QMetaMethod::Signal, QMetaMethod::Public, "void"},
    {"sceneManagerCreated()", QMetaMethod::Signal, QMetaMethod::Public, "void"},
    {"openFile(QString)", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"redrawOpenGL(bool)", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"redrawOpenGL()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"doPluginCallbacks()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"helpUserManual()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"helpQuickStart()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"helpWebSite()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"helpHelpDesk()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"helpCommandLine()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"dynamicScale()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"cycleTracks()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"toggleLabels()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"togglePlatforms()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"toggleBeams()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"toggleGates()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"toggleLasers()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"toggleLobs()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"toggleProjectors()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"toggleCustomRenderings()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"flushScenario()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"confirmFlush()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"loadTerrainConfigFile(QString,QString*,bool)", QMetaMethod::Slot, QMetaMethod::Public, "int"},
    {"setFullscreen(bool)", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"setAllBarsShown(bool)", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"topDownNorth()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"updateTitleBar()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"setLabelContentManager()", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"setScenarioMagValue_(double)", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"setScenarioVdValue_(double)", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"setScenarioMaxElevPrec_(bool)", QMetaMethod::Slot, QMetaMethod::Public, "void"},
    {"reapplySettings_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"updateSystemTimeLabel_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setDockWidgetsUseTopTabs_(bool)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTimeSliderInverted_(bool)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTimeSliderPosition_(int)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"unableToStartHelp_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"unableToStartQuickStart_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"replay_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"makeGlContextCurrent_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"releaseGlContext_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"showMenuBar_(bool)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"showStatusBar_(bool)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"showToolBar_(bool)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"showTimeSlider_(bool)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"scaleAllPlatformsUp_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"scaleAllPlatformsDown_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTrackModeOff_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTrackModePoint_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTrackModeLine_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTrackModeRibbon_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTrackModeBridge_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setTrackMode_(int)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"setStandardBarsShown_(bool)", QMetaMethod::Slot, QMetaMethod::Private, "void"},
    {"toggleGeoFilters_()", QMetaMethod::Slot, QMetaMethod::Private, "void"},
  };
  // The static meta-object is enough for the lookups, so the test needs neither a window nor a
  // running application.
  const QMetaObject& window = kelMainWindow::staticMetaObject;
  // The name includes the namespaces, and code that compares class names as strings depends on
  // that full spelling.
  EXPECT_STREQ("Orvane::Gui::kelMainWindow", window.className());
  for (const auto& method : methods)
  {
    // indexOfMethod() compares text and expects the normalized form, so the row is normalized
    // first and stray spaces in the table do no harm. It searches the base classes too and gives
    // -1 when nothing matches.
    const int index = window.indexOfMethod(QMetaObject::normalizedSignature(method.signature).constData());
    // Methods inherited from Qt's classes have indexes below methodOffset(), so this one check
    // refuses both -1 and a match found only in a base class; setWindowTitle(QString), for one,
    // would be found in QWidget and fail here. It is an ASSERT because method() below needs a
    // valid index, so the first missing row ends the test.
    ASSERT_GE(index, window.methodOffset()) << method.signature << " is not the window's own";
    const QMetaMethod found = window.method(index);
    // From here on the checks are EXPECTs: one run reports every mismatch of a method that was
    // found, and goes on to the next row.
    EXPECT_EQ(method.kind, found.methodType()) << method.signature;
    EXPECT_EQ(method.access, found.access()) << method.signature;
    EXPECT_STREQ(method.result, found.typeName()) << method.signature;
  }
}

}
