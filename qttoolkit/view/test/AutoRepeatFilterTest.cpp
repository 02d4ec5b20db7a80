/*
 * Checks that the filter swallows auto-repeated key presses and lets other events through. One
 * test calls eventFilter() directly; another installs the filter on a counting widget and plays a
 * held key through QApplication::sendEvent(), which runs event filters before the widget's own
 * handlers.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include "qttoolkit/view/AutoRepeatFilter.h"
#include "testing/QtTestApplication.h"

namespace {

using kelQt::AutoRepeatFilter;

/// Counts the key events that reach it.
class KeyTarget : public QWidget
{
public:
  int presses = 0;
  int releases = 0;

protected:
  void keyPressEvent(QKeyEvent*) override { ++presses; }
  void keyReleaseEvent(QKeyEvent*) override { ++releases; }
};

/// Sends what holding a key gives: a press, three auto-repeated release and press pairs, a release.
void holdKey(QWidget& target)
{
  const auto send = [&target](QEvent::Type type, bool autoRepeat) {
    QKeyEvent event(type, Qt::Key_Up, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&target, &event);
  };
  send(QEvent::KeyPress, false);
  for (int i = 0; i < 3; ++i)
  {
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyPress, true);
  }
  send(QEvent::KeyRelease, false);
}

TEST(AutoRepeatFilter, StartsEnabledAndDeclaresNoSignalsSlotsOrProperties)
{
  const QMetaObject& meta = AutoRepeatFilter::staticMetaObject;
  EXPECT_STREQ("kelQt::AutoRepeatFilter", meta.className());
  // The offsets count inherited members only, so equal numbers mean the class adds no signal,
  // slot, invokable method or property of its own.
  EXPECT_EQ(meta.methodOffset(), meta.methodCount());
  EXPECT_EQ(meta.propertyOffset(), meta.propertyCount());

  AutoRepeatFilter filter;
  EXPECT_TRUE(filter.isEnabled());
  filter.setEnabled(false);
  EXPECT_FALSE(filter.isEnabled());
}

TEST(AutoRepeatFilter, DropsAutoRepeatedPressesOnlyWhileEnabled)
{
  // Holding the key sends 1 + 3 presses and 3 + 1 releases: with the filter on, the 3 repeated
  // presses are lost and 1 arrives; with it off, all 4 do. The 4 releases arrive either way.
  const struct
  {
    bool enabled;
    int presses;
  } cases[] = {{true, 1}, {false, 4}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.enabled);
    KeyTarget target;
    auto* filter = new AutoRepeatFilter(&target);
    filter->setEnabled(c.enabled);
    target.installEventFilter(filter);

    holdKey(target);

    EXPECT_EQ(c.presses, target.presses);
    EXPECT_EQ(4, target.releases);
  }
}

TEST(AutoRepeatFilter, LetsOtherEventsPass)
{
  AutoRepeatFilter filter;
  QWidget watched;
  QEvent show(QEvent::Show);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", false);
  QKeyEvent repeatedRelease(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
  QKeyEvent repeatedPress(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
  // True means the event is swallowed; a repeated release must give false like the rest.
  EXPECT_FALSE(filter.eventFilter(&watched, &show));
  EXPECT_FALSE(filter.eventFilter(&watched, &press));
  EXPECT_FALSE(filter.eventFilter(&watched, &repeatedRelease));
  EXPECT_TRUE(filter.eventFilter(&watched, &repeatedPress));
}

}
