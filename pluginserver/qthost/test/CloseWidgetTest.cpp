/*
 * Checks when a close window tells its observers and when it stays silent. Observers write their
 * calls into a log shared with the fixture, and the tests compare it after closing, hiding or
 * destroying the window. Each test deletes the window itself, while its observers still exist.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <QCoreApplication>
#include <QMainWindow>
#include "pluginserver/qthost/CloseWidget.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using Calls = std::vector<std::string>;

class RecordingObserver : public PIGUI::PIDialogBox::CloseObserver
{
public:
  RecordingObserver(Calls& log, std::string name, bool throws = false)
    : log_(log), name_(std::move(name)), throws_(throws)
  {
  }
  void onClose(PIGUI::PIDialogBox* dialog) override
  {
    // Logged before the throw, so the failing observer's call is on record too.
    log_.push_back(name_ + (dialog ? " dialog" : " none"));
    if (throws_)
      throw std::runtime_error("observer failed");
  }

private:
  Calls& log_;
  std::string name_;
  bool throws_;
};

class CloseWidgetTest : public ::testing::Test
{
protected:
  QMainWindow mainWindow;
  PIServer::CloseWidget* window = new PIServer::CloseWidget("Dialog", nullptr, &mainWindow);
  Calls log;
  PluginClientData plugin{"dialog.so"};
  /// The plug-in's dialog proxy, which the window only hands to the observers.
  PIGUI::PIDialogBox* dialog = reinterpret_cast<PIGUI::PIDialogBox*>(&log);
};

TEST_F(CloseWidgetTest, ClosingTellsEveryObserverInOrderEvenAfterOneThrows)
{
  RecordingObserver first(log, "first", true);
  RecordingObserver second(log, "second");
  window->addObserver(&plugin, &first);
  window->addObserver(&plugin, &second);
  window->setDialog(dialog);
  window->show();
  window->close();
  // Only the first two entries are compared, so further notifications would not fail the test.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(Calls(log.begin(), log.begin() + 2), (Calls{"first dialog", "second dialog"}));
  delete window;
}

TEST_F(CloseWidgetTest, HidingAndShowingAgainAtOnceTellsNobodyAndStayingHiddenTellsAll)
{
  RecordingObserver observer(log, "observer");
  window->addObserver(&plugin, &observer);
  mainWindow.show();
  window->show();
  window->hide();
  // Hiding does not notify at once. By the time events are processed the window is visible again,
  // so nobody is told.
  window->show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(log.empty());
  window->hide();
  QCoreApplication::processEvents();
  // No dialog was set in this test, so the observer receives null.
  EXPECT_EQ(log, Calls{"observer none"});
  delete window;
}

TEST_F(CloseWidgetTest, ObserversAreRemovedOneEntryAtATimeAndDestroyingTellsNobody)
{
  RecordingObserver observer(log, "observer");
  window->addObserver(&plugin, &observer);
  window->addObserver(&plugin, &observer);
  // The observer was added twice and one entry remains, so the silence after the deletion is not
  // due to an empty list.
  window->removeObserver(&observer);
  EXPECT_EQ(window->observers().size(), 1u);
  delete window;
  EXPECT_TRUE(log.empty());
}

}
