/*
 * Drives a real CommentFrame in a bare container widget and checks what the user and the bookmark
 * window would notice. The fixture builds the provider, the container and the frame anew for each
 * test; the tests find the form's widgets by object name, send them key and mouse events, and
 * count the resulting signals with spies.
 */
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include "testing/QtTestApplication.h"
#include "plugins/common/bookmarks/frames/CommentFrame.h"
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

class CommentFrameTest : public ::testing::Test
{
protected:
  CommentFrameTest()
    : frame_(new CommentFrame(&container_, &provider_))
  {
  }

  // Null when the form has no line edit of that name.
  QLineEdit* field(const char* name) { return container_.findChild<QLineEdit*>(name); }

  FrameSignalProvider provider_;
  // Declared after the provider and before the frame pointer: the constructor needs both objects,
  // and on destruction the container goes first, taking the frame with it while the provider still
  // exists.
  QWidget container_;
  // Owned by the container as its Qt child, so the fixture does not delete it.
  CommentFrame* frame_;
};

TEST_F(CommentFrameTest, BuildsTheFormWithItsDefaultsAndIsFoundThroughTheContainer)
{
  EXPECT_EQ("Comment", container_.objectName());
  EXPECT_EQ("Comment Bookmark", container_.windowTitle());
  EXPECT_EQ(QSize(303, 100), container_.size());
  EXPECT_EQ(frame_, container_.property("ui").value<CommentFrame*>());
  EXPECT_EQ(frame_->parent(), &container_);
  EXPECT_EQ("Manual", frame_->category());
  EXPECT_EQ(" - ", frame_->text());
  ASSERT_NE(nullptr, field("categoryLineEdit"));
  ASSERT_NE(nullptr, field("textLineEdit"));
  auto* button = container_.findChild<QPushButton*>("screenTextButton");
  ASSERT_NE(nullptr, button);
  EXPECT_EQ("Convert To Screen Text", button->text());
  // The container is not shown in this test, so isVisible would stay false even after the button
  // is switched on; isHidden reflects the button's own setting.
  EXPECT_TRUE(button->isHidden());
  EXPECT_TRUE(field("textLineEdit")->toolTip().contains("Ctrl+Enter will instantly create a bookmark"));
  frame_->showMakeScreenTextButton(true);
  EXPECT_FALSE(button->isHidden());
}

TEST_F(CommentFrameTest, AContainerWithANameKeepsIt)
{
  QWidget named;
  named.setObjectName("Editor");
  new CommentFrame(&named, &provider_);
  EXPECT_EQ("Editor", named.objectName());
}

TEST_F(CommentFrameTest, TypingReportsAnEditAndSettingDoesNot)
{
  QSignalSpy changed(&provider_, &FrameSignalProvider::guiChanged);
  frame_->setText("set");
  frame_->setCategory("set");
  // The setters do change the fields, but QLineEdit emits textEdited only for the user's edits.
  EXPECT_EQ(0, changed.count());
  QTest::keyClick(field("textLineEdit"), Qt::Key_A);
  QTest::keyClick(field("categoryLineEdit"), Qt::Key_B);
  EXPECT_EQ(2, changed.count());
  // Setting the text leaves the cursor at its end, so the typed letter is appended to "set".
  EXPECT_EQ("setb", frame_->category());
}

TEST_F(CommentFrameTest, CtrlReturnInTheTextFieldRequestsTheAddition)
{
  struct Case
  {
    const char* field;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int requests;
  };
  const Case cases[] = {
    {"textLineEdit", Qt::Key_Return, Qt::ControlModifier, 1},
    {"textLineEdit", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, 1},
    {"textLineEdit", Qt::Key_Return, Qt::NoModifier, 0},
    {"textLineEdit", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, 0},
    {"categoryLineEdit", Qt::Key_Return, Qt::ControlModifier, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.field) + " key " + std::to_string(c.key) + " modifiers "
      + std::to_string(int(c.modifiers)));
    // A new spy for each case keeps the counts from adding up across the table.
    QSignalSpy requested(&provider_, &FrameSignalProvider::addEventRequested);
    frame_->setText("kept");
    QTest::keyClick(field(c.field), c.key, c.modifiers);
    EXPECT_EQ(c.requests, requested.count());
    EXPECT_EQ("kept", frame_->text());
  }
}

TEST_F(CommentFrameTest, TheConvertButtonSendsTheTextOnPress)
{
  QSignalSpy converted(frame_, &CommentFrame::makeScreenText);
  frame_->showMakeScreenTextButton(true);
  frame_->setText("to the screen");
  auto* button = container_.findChild<QPushButton*>("screenTextButton");
  QTest::mousePress(button, Qt::LeftButton);
  ASSERT_EQ(1, converted.count());
  // The first index picks the emission, the second its argument.
  EXPECT_EQ("to the screen", converted.at(0).at(0).toString());
  QTest::mouseRelease(button, Qt::LeftButton);
  // The release completes a click, which must not send the text a second time.
  EXPECT_EQ(1, converted.count());
}

TEST_F(CommentFrameTest, APreparedCommentIsReplacedByTyping)
{
  container_.show();
  frame_->setText("previous");
  frame_->prepareNewComment();
  // Typing replaces the text only because it is selected; with the cursor merely at the end the
  // result would be "previousnew".
  QTest::keyClicks(field("textLineEdit"), "new");
  EXPECT_EQ("new", frame_->text());
}

}
}
}
