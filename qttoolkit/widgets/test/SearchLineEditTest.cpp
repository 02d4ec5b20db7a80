/*
 * Tests a search field that turns text changes into search requests. A change starts a single-shot
 * timer whose end emits the request, while Return emits it at once and stops the timer. The tests
 * shorten the delay and run the event loop, since a delayed request cannot arrive without it. The
 * rest covers the search icon, which sits in a widget action, and the look of the field.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>
#include "qttoolkit/widgets/SearchLineEdit.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::SearchLineEdit;

// Holds the field, its timer and a spy on its requests. The field is declared first because the
// other two are initialised from it.
class SearchLineEditTest : public ::testing::Test
{
protected:
  /// Lets queued timers fire for a little while.
  static void runEventsFor(int msec) { QTest::qWait(msec); }

  /// Lets the clear button's fade (160 ms) end: Qt deletes the fade's animation only when it stops.
  void TearDown() override { runEventsFor(200); }

  /// The search action at the leading edge, or null when it was removed.
  QWidgetAction* searchAction() const
  {
    for (QAction* action : search.actions())
      if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
        return widgetAction;
    return nullptr;
  }

  QStringList requested() const
  {
    QStringList texts;
    for (const QList<QVariant>& arguments : requests)
      texts << arguments[0].toString();
    return texts;
  }

  SearchLineEdit search;
  // Found by object name, so it is null if the timer is renamed; the first test asserts that it is
  // there.
  QTimer* delay = search.findChild<QTimer*>("searchDelayTimer");
  QSignalSpy requests{&search, &SearchLineEdit::searchRequested};
};

TEST_F(SearchLineEditTest, WaitsHalfASecondAfterTheLastChange)
{
  ASSERT_NE(nullptr, delay);
  EXPECT_EQ(500, search.searchDelayInterval());
  EXPECT_TRUE(delay->isSingleShot());
  QTest::keyClicks(&search, "abc");
  EXPECT_TRUE(delay->isActive());
  // Typing restarts the 500 ms delay, so nearly all of it must be left; the 100 ms margin allows
  // for a slow machine.
  EXPECT_GT(delay->remainingTime(), 400);
  EXPECT_EQ(0, requests.count());

  search.setSearchDelayInterval(20);
  // The new text replaces the pending request: "abc" is never requested, just "abcd".
  search.setText("abcd");
  runEventsFor(100);
  EXPECT_EQ(QStringList({"abcd"}), requested());
}

TEST_F(SearchLineEditTest, ReturnSearchesAtOnceAndCancelsTheDelayedRequest)
{
  search.setSearchDelayInterval(20);
  QTest::keyClicks(&search, "ab");
  QTest::keyClick(&search, Qt::Key_Return);
  EXPECT_EQ(QStringList({"ab"}), requested());
  EXPECT_FALSE(delay->isActive());
  // Three times the delay is waited, so a timer still running would show up as a second request.
  runEventsFor(60);
  EXPECT_EQ(1, requests.count());
}

TEST_F(SearchLineEditTest, ChangesFromCodeAndClearingAlsoRequest)
{
  search.setSearchDelayInterval(0);
  search.setText("radar");
  // Even a delay of 0 goes through the event loop, so no request is made inside setText itself.
  EXPECT_EQ(0, requests.count());
  QCoreApplication::processEvents();
  // The first request has been delivered by now; clearing then causes one of its own, with an
  // empty text.
  search.clear();
  QCoreApplication::processEvents();
  EXPECT_EQ(QStringList({"radar", ""}), requested());
}

TEST_F(SearchLineEditTest, SearchIconCanBeRemovedAndPutBack)
{
  ASSERT_NE(nullptr, searchAction());
  EXPECT_TRUE(search.searchIconEnabled());
  ASSERT_NE(nullptr, search.searchPixmap());
  EXPECT_EQ(kelQt::ICON_SIZE, search.searchPixmap()->size());

  search.setSearchIconEnabled(false);
  EXPECT_FALSE(search.searchIconEnabled());
  EXPECT_EQ(nullptr, searchAction());
  // Switching off twice must be harmless, and one switching on must be enough to bring the icon
  // back.
  search.setSearchIconEnabled(false);
  search.setSearchIconEnabled(true);
  EXPECT_TRUE(search.searchIconEnabled());
  EXPECT_NE(nullptr, searchAction());

  QPixmap other(20, 10);
  other.fill(Qt::green);
  search.setSearchPixmap(other);
  // A pixmap that is set keeps its own size and is not scaled to ICON_SIZE.
  EXPECT_EQ(QSize(20, 10), search.searchPixmap()->size());
}

TEST_F(SearchLineEditTest, SearchIconKeepsItsColoursWhileDisabled)
{
  QPixmap red(12, 12);
  red.fill(Qt::red);
  search.setSearchPixmap(red);
  // Disabling the field disables the label inside it too, which would normally grey its icon.
  search.setEnabled(false);
  QWidget* iconLabel = searchAction()->defaultWidget();
  ASSERT_NE(nullptr, iconLabel);
  ASSERT_FALSE(iconLabel->isEnabled());
  const QImage shown = iconLabel->grab().toImage();
  // The centre pixel is taken because the label may be larger than the 12 by 12 icon.
  EXPECT_EQ(QColor(Qt::red), shown.pixelColor(shown.width() / 2, shown.height() / 2));
}

TEST_F(SearchLineEditTest, OffersClearButtonAndPlaceholder)
{
  EXPECT_TRUE(search.isClearButtonEnabled());
  EXPECT_EQ("Search", search.placeholderText());
  EXPECT_TRUE(search.styleSheet().endsWith("QLineEdit {padding-left: -10px;}"));
}

}
