/*
 * Checks that the proxy uses an application that already runs and leaves it in place, and
 * otherwise creates one that lasts as long as the proxy.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QWidget>
#include "plugins/common/pluginutils/qt/QtApplicationProxy.h"
#include "testing/QtTestApplication.h"

namespace
{

using PluginUtils::QtApplicationProxy;

TEST(QtApplicationProxyTest, InARunningApplicationTheProxyFindsTheFirstMainWindowAndLeavesTheApplication)
{
  QCoreApplication* running = QCoreApplication::instance();
  ASSERT_NE(running, nullptr);
  {
    QtApplicationProxy proxy;
    EXPECT_EQ(proxy.mainWindow(), nullptr) << "no main window among the top-level widgets";
  }
  QWidget plain;
  QMainWindow first;
  QMainWindow second;
  {
    QtApplicationProxy proxy;
    // Either window will do, because Qt promises no order for its top-level widgets.
    EXPECT_TRUE(proxy.mainWindow() == &first || proxy.mainWindow() == &second);
    EXPECT_NE(static_cast<QWidget*>(proxy.mainWindow()), &plain);
    EXPECT_EQ(QCoreApplication::instance(), running);
  }
  EXPECT_EQ(QCoreApplication::instance(), running) << "the application that was there stays";
}

TEST(QtApplicationProxyTest, WithoutApplicationTheProxyMakesItsOwnAndTakesItDown)
{
  // Without this the proxy would find the test application and create none.
  const kelQtTest::WithoutTestApplication noApplication;
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  {
    QtApplicationProxy proxy;
    // The cast makes sure it is a full QApplication, which widgets need, not just a
    // QCoreApplication.
    ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    EXPECT_EQ(QCoreApplication::arguments(), QStringList{"orvane9"});
    EXPECT_EQ(proxy.mainWindow(), nullptr);
  }
  EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

}
