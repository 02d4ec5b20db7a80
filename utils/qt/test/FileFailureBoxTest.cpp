/*
 * Checks the message box shown after a failed file operation: the text it builds from the error
 * notices raised during its lifetime, and the window it stands over. The tests hand show() a
 * runner that keeps texts and owners, and compare these.
 */
#include <gtest/gtest.h>
#include <QDockWidget>
#include <QMainWindow>
#include <QMessageBox>
#include "kelNotify/Notify.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/BoxTextRunner.h"
#include "utils/qt/FileFailureBox.h"

namespace {

// Of four notices one reaches the text: the first comes before the object exists, the warning is
// no error, and the last holds only blanks. The second object takes over nothing from the first,
// so it gives the fallback sentence.
TEST(FileFailureBoxTest, TheBoxGivesTheTextAndTheErrorLinesOfTheFailureOnly)
{
  kelTest::NotifyCapture console;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "before the box\n";
  kelTest::BoxTextRunner runner;
  {
    const UTILS::FileFailureBox failure;
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "a warning stays on the console\n";
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Could not write /data/nb.bml: Permission denied\n";
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "  \n";
    failure.show(runner, nullptr, "Not Saved", "/data/nb.bml was not saved:");
  }
  {
    const UTILS::FileFailureBox failure;
    failure.show(runner, nullptr, "Not Saved", "/data/nb.bml was not saved:");
  }
  EXPECT_EQ((QStringList{"Not Saved: /data/nb.bml was not saved:\n\nCould not write /data/nb.bml: Permission denied",
              "Not Saved: /data/nb.bml was not saved:\n\nNo reason was given; the console may tell more."}),
    runner.texts);
}

/// A box that lies within a floating tool window stayed black under a window manager; over the main window it
/// paints.
TEST(FileFailureBoxTest, TheBoxOfAFloatingToolWindowStandsOverItsMainWindow)
{
  QMainWindow main;
  auto* central = new QWidget(&main);
  main.setCentralWidget(central);
  auto* docked = new QDockWidget("docked", &main);
  main.addDockWidget(Qt::LeftDockWidgetArea, docked);
  auto* inDocked = new QWidget(docked);
  docked->setWidget(inDocked);
  auto* floating = new QDockWidget("floating", &main);
  main.addDockWidget(Qt::RightDockWidgetArea, floating);
  auto* inFloating = new QWidget(floating);
  floating->setWidget(inFloating);
  floating->setFloating(true);
  QWidget alone;
  auto* inAlone = new QWidget(&alone);

  kelTest::BoxTextRunner runner;
  const UTILS::FileFailureBox failure;
  // The floating dock is a window of its own, so stopping at the nearest window would give the
  // dock. The owner must be the main window above it, while a child of a plain parentless widget
  // gets that widget.
  for (QWidget* parent : {central, inDocked, inFloating, static_cast<QWidget*>(floating), inAlone})
    failure.show(runner, parent, "Not Saved", "f was not saved:");
  EXPECT_EQ((std::vector<QWidget*>{&main, &main, &main, &main, &alone}), runner.owners);
}

}
