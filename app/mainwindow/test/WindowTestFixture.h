#pragma once

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSettings>
#include <osgDB/FileNameUtils>
#include <osgDB/FileUtils>
#include "qttoolkit/console/ConsoleDataModel.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

namespace kelTest {

/// What a test of a whole main window runs in: the application's settings, HOME and ORVANE_HOME in a
/// scratch folder of its own, the default map's folder as the terrain folder, no map cache, the staged
/// data folder searched first for fonts and models, and the console the window writes to; everything
/// is put back after the test.
class WindowTestFixture : public ::testing::Test
{
protected:
  // The home is there from the start: the fixtures over this one make plug-in servers as members, which write their
  // registry into the home as they are made.
  WindowTestFixture() { environment.set("ORVANE_HOME", scratch.path()); }

  void SetUp() override
  {
    QCoreApplication::setOrganizationName(::testing::UnitTest::GetInstance()->current_test_suite()->name());
    QCoreApplication::setApplicationName("orvane");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(scratch.path()));
    environment.set("ORVANE_TERRAIN", osgDB::getFilePath(ORVANE_DEFAULT_MAP));
    environment.set("HOME", scratch.path());
    environment.unset("OSGEARTH_CACHE_PATH");
    osgDB::getDataFilePathList().push_front(ORVANE_BUILD_DIR "/ORVANE/data");
  }
  void TearDown() override { osgDB::getDataFilePathList().pop_front(); }

  ScratchDirectory scratch;
  EnvironmentGuard environment;
  kelQt::ConsoleDataModel console;
};

}
