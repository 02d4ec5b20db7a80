/*
 * Sends events straight to a widget that carries the filter, then compares the signals that the
 * filter emits with the events that the widget itself counts. The signals are also checked by name
 * and order through the meta-object.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QWidget>
#include "testing/QtTestApplication.h"
#include "utils/qt/MouseEventFilter.h"

namespace
{

/// A widget that counts the enter and leave events it receives.
class CountingWidget : public QWidget
{
public:
  int enters = 0;
  int leaves = 0;

protected:
  void enterEvent(QEvent*) override { ++enters; }
  void leaveEvent(QEvent*) override { ++leaves; }
};

}

TEST(MouseEventFilter, SignalsEachEnterAndLeaveAndLetsTheWidgetHaveThem)
{
  CountingWidget widget;
  UTILS::MouseEventFilter filter;
  const QMetaObject* meta = filter.metaObject();
  EXPECT_STREQ(meta->className(), "UTILS::MouseEventFilter");
  // methodOffset() skips the inherited methods, so the difference counts just those that the
  // filter's class declares.
  ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 2);
  EXPECT_EQ(meta->method(meta->methodOffset()).methodSignature(), "mouseEnteredWidget()");
  EXPECT_EQ(meta->method(meta->methodOffset() + 1).methodSignature(), "mouseExitedWidget()");
  widget.installEventFilter(&filter);
  QSignalSpy entered(&filter, &UTILS::MouseEventFilter::mouseEnteredWidget);
  QSignalSpy exited(&filter, &UTILS::MouseEventFilter::mouseExitedWidget);

  QEvent enter(QEvent::Enter);
  QEvent leave(QEvent::Leave);
  // An event of another kind, which must raise neither signal.
  QEvent other(QEvent::FocusIn);
  QApplication::sendEvent(&widget, &enter);
  QApplication::sendEvent(&widget, &leave);
  QApplication::sendEvent(&widget, &enter);
  QApplication::sendEvent(&widget, &other);
  EXPECT_EQ(entered.count(), 2);
  EXPECT_EQ(exited.count(), 1);
  EXPECT_EQ(widget.enters, 2);
  EXPECT_EQ(widget.leaves, 1);
  // False tells Qt to pass the event on to the widget.
  EXPECT_FALSE(filter.eventFilter(&widget, &enter));
}
