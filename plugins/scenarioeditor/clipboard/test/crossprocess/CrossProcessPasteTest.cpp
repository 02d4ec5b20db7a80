// A block copied to the X clipboard in this process is pasted in a second process with its own scenario:
// there the beam's target is found by its name, and the clock's span takes in the pasted data.

#include <cstdint>
#include <string>
#include <vector>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/clipboard/EntityMimeData.h"
#include "plugins/scenarioeditor/shell/EntityHelpers.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

TEST(CrossProcessPasteTest, ABlockOfThisProcessIsPastedInAnotherWithTargetsFoundByName)
{
  ShellTest::EditorHost editor;
  const uint64_t plane = ShellTest::platform("plane", 100.0);
  ShellTest::addPlatformPoint(plane, 200.0);
  // More platforms than the second process has, so that an id taken over unchanged would miss "ship".
  ShellTest::platform("tanker");
  const uint64_t ship = ShellTest::platform("ship");
  const uint64_t radar = ShellTest::beam(plane, "radar", 100.0);
  DOVeri::setTarget(radar, ship, 100.0);

  QtSep::EntityMimeData clipboard;
  QMimeData* mimeData = clipboard.copy({{plane, DOVeri::PI_OBJECT_PLATFORM, "plane"}});
  ASSERT_TRUE(mimeData);
  QGuiApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);

  // The clipboard's owner answers the second process from its event loop while that one runs.
  QProcess paster;
  paster.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QEventLoop loop;
  QObject::connect(&paster, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
  QObject::connect(&paster, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  paster.start(QString(PASTE_FROM_CLIPBOARD), QStringList());
  loop.exec();
  ASSERT_EQ(QProcess::NormalExit, paster.exitStatus());
  ASSERT_EQ(0, paster.exitCode());

  const QStringList lines = QString::fromUtf8(paster.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 5) << lines.join('\n').toStdString();
  EXPECT_EQ("paste 0 local 0", lines[0]);
  EXPECT_TRUE(lines.contains("entity plane on " + QString::fromStdString(QtSep::getEntityName(0))))
    << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("entity radar on plane")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.contains("target ship")) << lines.join('\n').toStdString();
  // The second process's clock ran from 0 s to 10 s; it now takes in the pasted track up to 200 s.
  const QStringList clock = lines.last().split(' ');
  ASSERT_EQ(3, clock.size());
  EXPECT_EQ("clock", clock[0]);
  EXPECT_LE(clock[1].toDouble(), 5.0);
  EXPECT_GE(clock[2].toDouble(), 200.0);
}

}
