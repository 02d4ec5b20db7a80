/*
 * Tests ColorWidget, a colour button with a text beside it, without opening a real dialog. The
 * fixture installs a recording dialog through the widget's static setter; a click on the inner
 * button then leads to a request in that recorder, whose prepared answer comes back as the user's
 * choice. Tests compare the widget's state, its child widgets, the recorded requests and the
 * colorChanged signals. Each test prepares the answer before it clicks, since the reply is
 * immediate.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include "qttoolkit/widgets/ColorButton.h"
#include "qttoolkit/widgets/ColorDialogApi.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::ColorWidget;

/// A colour dialog that records each request and answers at once.
class RecordingColorDialog : public kelQt::ColorDialogApi
{
public:
  struct Request
  {
    QColor initial;
    QWidget* parent;
    QString title;
    QColorDialog::ColorDialogOptions options;
  };

  QColor getColor(const QColor& initial, QWidget* parent, const QString& title,
    QColorDialog::ColorDialogOptions options) override
  {
    requests.push_back({initial, parent, title, options});
    return answer;
  }

  // A default-constructed QColor is invalid, so a test that sets no answer cancels.
  QColor answer; ///< invalid: the user cancels
  std::vector<Request> requests;
};

// The dialog is set on the class, not on one widget, so the destructor takes it out again;
// otherwise the recorder of a finished test would serve the next one.
class ColorWidgetTest : public ::testing::Test
{
protected:
  ColorWidgetTest() { ColorWidget::setColorDialogApi(dialog); }
  ~ColorWidgetTest() override { ColorWidget::setColorDialogApi(nullptr); }

  // Children are found by object name, so renaming them in the widget breaks these helpers; a
  // missing child gives null.
  kelQt::ColorButton* button() const { return widget.findChild<kelQt::ColorButton*>("colorButton"); }
  QLabel* label() const { return widget.findChild<QLabel*>("colorLabel"); }
  int spacing() const { return widget.findChild<QHBoxLayout*>("horizontalLayout")->spacing(); }

  std::shared_ptr<RecordingColorDialog> dialog = std::make_shared<RecordingColorDialog>();
  ColorWidget widget;
  // Declared after the widget because the spy connects to it on construction.
  QSignalSpy changes{&widget, &ColorWidget::colorChanged};
};

TEST_F(ColorWidgetTest, StartsAsAnOpaqueBlackButtonWithText)
{
  EXPECT_EQ("ColorWidget", widget.objectName());
  EXPECT_EQ(QColor(0, 0, 0, 255), widget.color());
  EXPECT_EQ("Color", widget.text());
  EXPECT_EQ("Choose Color", widget.dialogTitle());
  EXPECT_TRUE(widget.showAlpha());
  EXPECT_TRUE(widget.includeText());
  EXPECT_TRUE(widget.dialogEnable());
  EXPECT_EQ(QSize(94, 18), widget.size());
  EXPECT_EQ(QSizePolicy::Fixed, widget.sizePolicy().verticalPolicy());
  // Asserted, as the lines below dereference the button.
  ASSERT_NE(nullptr, button());
  EXPECT_EQ(QSize(18, 18), button()->maximumSize());
  EXPECT_EQ("Color", label()->text());
  EXPECT_EQ(QColor(0, 0, 0, 255), button()->color());
}

TEST_F(ColorWidgetTest, SetColorShowsWithoutAnnouncing)
{
  widget.setColor(QColor(1, 2, 3, 4));
  EXPECT_EQ(QColor(1, 2, 3, 4), widget.color());
  EXPECT_EQ(QColor(1, 2, 3, 4), button()->color());
  EXPECT_EQ(0, changes.count());
}

TEST_F(ColorWidgetTest, DialogChoiceIsAnnouncedEachTime)
{
  widget.setColor(Qt::red);
  widget.setDialogTitle("Line Colour");
  // The answer equals the present colour on purpose: confirming an unchanged colour is still
  // expected to emit the signal.
  dialog->answer = QColor(Qt::red);
  button()->click();
  dialog->answer = QColor(0, 255, 0, 20);
  button()->click();

  ASSERT_EQ(2u, dialog->requests.size());
  EXPECT_EQ(QColor(Qt::red), dialog->requests[0].initial);
  EXPECT_EQ(&widget, dialog->requests[0].parent);
  EXPECT_EQ("Line Colour", dialog->requests[0].title);
  // The native dialog is turned off, and alpha is offered because showAlpha starts as true.
  EXPECT_EQ(QColorDialog::DontUseNativeDialog | QColorDialog::ShowAlphaChannel, dialog->requests[0].options);
  ASSERT_EQ(2, changes.count());
  EXPECT_EQ(QColor(Qt::red), changes[0][0].value<QColor>());
  EXPECT_EQ(QColor(0, 255, 0, 20), changes[1][0].value<QColor>());
  EXPECT_EQ(QColor(0, 255, 0, 20), button()->color());
}

TEST_F(ColorWidgetTest, CancelledOrDisabledDialogChangesNothing)
{
  widget.setColor(Qt::blue);
  // No answer was set, so the dialog opens, as the single request proves, but is cancelled.
  button()->click();
  EXPECT_EQ(QColor(Qt::blue), widget.color());
  EXPECT_EQ(1u, dialog->requests.size());

  widget.setDialogEnable(false);
  dialog->answer = QColor(Qt::green);
  button()->click();
  // The count stays at 1 although a valid answer waits, so the click did not open the dialog at
  // all.
  EXPECT_EQ(1u, dialog->requests.size());
  EXPECT_EQ(0, changes.count());
}

TEST_F(ColorWidgetTest, AlphaSwitchReachesButtonAndDialog)
{
  widget.setShowAlpha(false);
  EXPECT_FALSE(button()->showAlpha());
  button()->click();
  EXPECT_EQ(QColorDialog::ColorDialogOptions(QColorDialog::DontUseNativeDialog), dialog->requests.back().options);
}

TEST_F(ColorWidgetTest, DisabledWidgetShowsTransparentBlack)
{
  widget.setColor(Qt::yellow);
  widget.setEnabled(false);
  // Only the inner button changes while disabled; the widget keeps yellow, which is why enabling
  // it can bring the colour back.
  EXPECT_EQ(QColor(0, 0, 0, 0), button()->color());
  EXPECT_EQ(QColor(Qt::yellow), widget.color());
  widget.setEnabled(true);
  EXPECT_EQ(QColor(Qt::yellow), button()->color());
}

TEST_F(ColorWidgetTest, TextAndItsGapShowOnlyWhileIncludedAndNotEmpty)
{
  // The layout's normal spacing is read first, as the value the gap has to return to at the end.
  const int gap = spacing();
  widget.setIncludeText(false);
  EXPECT_EQ("", label()->text());
  EXPECT_EQ(0, spacing());
  widget.setText("Fill");
  EXPECT_EQ("", label()->text());

  // Here the text is included but empty, the other of the two cases in which the gap has to close.
  widget.setText("");
  widget.setIncludeText(true);
  EXPECT_EQ(0, spacing());
  widget.setText("Outline");
  EXPECT_EQ("Outline", label()->text());
  EXPECT_EQ(gap, spacing());
}

}
