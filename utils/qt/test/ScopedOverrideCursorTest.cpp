/*
 * Checks a scope guard that shows a cursor for its lifetime. Without a widget it pushes onto Qt's
 * application-wide override stack; with one it sets that widget's cursor and leaves the stack
 * alone. setOverride switches the effect off and on in between, and the destructor undoes only
 * what is still active.
 */
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QWidget>
#include "testing/QtTestApplication.h"
#include "utils/qt/ScopedOverrideCursor.h"

using UTILS::ScopedOverrideCursor;

namespace
{

/// The shape on top of the application's override-cursor stack; BlankCursor when the stack is empty.
Qt::CursorShape topOverride()
{
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::BlankCursor;
}

}

TEST(ScopedOverrideCursor, PushesAnApplicationCursorForItsLifetime)
{
  {
    ScopedOverrideCursor wait(Qt::WaitCursor, nullptr);
    EXPECT_EQ(topOverride(), Qt::WaitCursor);
    // The cursor is already on, so this must not push a second one; the destructor's single pop
    // would leave it on the stack.
    wait.setOverride(true);
    {
      ScopedOverrideCursor cross(Qt::CrossCursor, nullptr);
      EXPECT_EQ(topOverride(), Qt::CrossCursor);
    }
    EXPECT_EQ(topOverride(), Qt::WaitCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScopedOverrideCursor, LeavesTheStackBalancedWhenItsOwnerSwitchedItOff)
{
  // This entry belongs to the test. Neither the repeated setOverride(false) nor the destructor may
  // pop it.
  QGuiApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
  {
    ScopedOverrideCursor wait(Qt::WaitCursor, nullptr);
    wait.setOverride(false);
    EXPECT_EQ(topOverride(), Qt::IBeamCursor);
    wait.setOverride(false);
    EXPECT_EQ(topOverride(), Qt::IBeamCursor);
  }
  EXPECT_EQ(topOverride(), Qt::IBeamCursor);
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScopedOverrideCursor, SetsAndUnsetsTheCursorOfItsWidget)
{
  QWidget window;
  QWidget widget(&window);
  {
    ScopedOverrideCursor wait(Qt::WaitCursor, &widget);
    EXPECT_TRUE(widget.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    wait.setOverride(false);
    // The attribute tells whether the widget has a cursor of its own; without one, the widget
    // shows its parent's.
    EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
    wait.setOverride(true);
    EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
  }
  EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
}
