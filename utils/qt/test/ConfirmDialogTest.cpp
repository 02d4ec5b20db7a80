/*
 * Tests a yes-or-no question with a check box, first as a dialog and then through the class that
 * runs it modally. The dialog tests show it without blocking, press a button or Enter and read the
 * result straight away. The modal call does not return until it is answered, so its test plants
 * the answer in a timer beforehand.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include "testing/QtTestApplication.h"
#include "utils/qt/ConfirmDialog.h"
#include "utils/qt/ConfirmDialogImpl.h"

using UTILS::ConfirmDialog;

namespace
{

// Compares the whole text, including the & that marks the shortcut letter, and gives null if no
// button has it.
QPushButton* button(const QDialog& dialog, const QString& text)
{
  for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
  {
    if (candidate->text() == text)
      return candidate;
  }
  return nullptr;
}

/// The result of showing the dialog without blocking and pressing Enter on it.
int resultOfEnter(ConfirmDialog& dialog)
{
  dialog.show();
  // QDialog hands Enter to its default button, so sending the key to the dialog itself shows which
  // button that is.
  QTest::keyClick(&dialog, Qt::Key_Return);
  return dialog.result();
}

}

TEST(ConfirmDialog, ShowsTheQuestionAnUncheckedBoxAndYesAndNo)
{
  ConfirmDialog dialog("Flush all data?", "Do not ask again");
  // The name proves that the class has a meta-object of its own; without one it would report its
  // base class. Equal count and offset mean that it adds no signals, slots or invokable methods.
  EXPECT_STREQ(dialog.metaObject()->className(), "UTILS::ConfirmDialog");
  EXPECT_EQ(dialog.metaObject()->methodCount(), dialog.metaObject()->methodOffset());
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
  EXPECT_TRUE(dialog.windowTitle().isEmpty());
  ASSERT_EQ(dialog.findChildren<QCheckBox*>().size(), 1);
  EXPECT_EQ(dialog.findChildren<QCheckBox*>()[0]->text(), "Do not ask again");
  EXPECT_FALSE(dialog.checkbox());
  dialog.setCheckbox(true);
  EXPECT_TRUE(dialog.checkbox());
  ASSERT_NE(button(dialog, "&Yes"), nullptr);
  ASSERT_NE(button(dialog, "&No"), nullptr);
  EXPECT_TRUE(button(dialog, "&Yes")->isDefault());
  EXPECT_FALSE(button(dialog, "&No")->isDefault());
}

TEST(ConfirmDialog, KeepsTheFlagsItIsGiven)
{
  // Flags passed in are kept whole, including the help button that the default leaves out.
  ConfirmDialog dialog("Q", "C", nullptr, Qt::Dialog | Qt::WindowContextHelpButtonHint);
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}

TEST(ConfirmDialog, EnterAnswersYesUnlessNoIsMadeTheDefault)
{
  ConfirmDialog yes("Q", "C");
  EXPECT_EQ(resultOfEnter(yes), QDialog::Accepted);
  ConfirmDialog no("Q", "C");
  no.setDefaultButtonToNo();
  EXPECT_FALSE(button(no, "&Yes")->isDefault());
  EXPECT_EQ(resultOfEnter(no), QDialog::Rejected);
}

TEST(ConfirmDialog, YesAcceptsAndNoRejects)
{
  ConfirmDialog dialog("Q", "C");
  dialog.show();
  button(dialog, "&No")->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  dialog.show();
  button(dialog, "&Yes")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ConfirmDialogImpl, AsksWithTheTitleAndReturnsTheAnswerAndTheBox)
{
  QString title;
  bool boxWasChecked = false;
  // Answers the dialog from inside its own event loop: ticks the box and presses No.
  QTimer::singleShot(0, [&] {
    // Runs once the modal call processes events, when the dialog is the active modal widget.
    ConfirmDialog* dialog = qobject_cast<ConfirmDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    boxWasChecked = dialog->checkbox();
    dialog->setCheckbox(true);
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  // Should the answer above fail, the dialog still closes rather than blocking the test.
  QTimer::singleShot(5000, [] {
    // Captures nothing, because the timer can still be pending when this test has returned and its
    // locals are gone.
    if (QApplication::activeModalWidget())
      QApplication::activeModalWidget()->close();
  });
  bool checked = false;
  UTILS::ConfirmDialogImpl prompt;
  // The last argument makes No the default, so the Enter sent by the timer yields false.
  EXPECT_FALSE(prompt.confirm(nullptr, "Exit", "Really exit?", "Do not ask again", checked, true));
  EXPECT_EQ(title, "Exit");
  EXPECT_FALSE(boxWasChecked);
  // The box is reported back even though the answer was No.
  EXPECT_TRUE(checked);
}
