/*
 * Exercises the file and directory selector widgets as a user would, by clicking the button,
 * double-clicking the text field and typing, while recorded dialogs answer in place of real ones.
 * A picked path travels from the prepared answer through the dialog function into the widget,
 * which shows it, emits its change signal and has it remembered under its registry key. The tests
 * check these ends separately: the recorded request, the widget's state, the signal spy and the
 * stored settings. A test that sets no answer is simulating a cancelled dialog.
 */
#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include "core/text/FilePatterns.h"
#include "qttoolkit/widgets/DirectorySelectorWidget.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

namespace {

using kelQt::DirectorySelectorWidget;
using kelQt::FileDialog;
using kelQt::FileSelectorWidget;

/// The object names of the row's widgets in layout order; "label" for the text label.
QStringList rowOrder(const QWidget& selector)
{
  QStringList names;
  const QLayout* layout = selector.layout();
  for (int i = 0; i < layout->count(); ++i)
  {
    // Expects a flat row made up of widgets: for a spacer or a nested layout, widget() returns
    // null, and the name could not be read.
    const QWidget* widget = layout->itemAt(i)->widget();
    names << (qobject_cast<const QLabel*>(widget) ? QString("label") : widget->objectName());
  }
  return names;
}

// The members depend on their order. The scope comes first so that the recorder and the temporary
// settings are in place before the selector is built and until it is destroyed; the spy comes last
// because it connects to the selector.
class FileSelectorWidgetTest : public ::testing::Test
{
protected:
  // Finds the inner widgets by object name, so renaming them in the widget makes these lookups
  // return null.
  QLineEdit* field() const { return selector.findChild<QLineEdit*>("fileText"); }
  QPushButton* button() const { return selector.findChild<QPushButton*>("fileButton"); }

  kelQtTest::ScopedFileDialogs scope;
  kelQtTest::RecordingFileDialogs& dialogs = *scope.dialogs;
  FileSelectorWidget selector;
  QSignalSpy changes{&selector, &FileSelectorWidget::filenameChanged};
};

TEST_F(FileSelectorWidgetTest, NewSelectorOpensAnAsiOpenDialog)
{
  EXPECT_EQ("FileSelectorWidget", selector.objectName());
  EXPECT_EQ("No File Selected", field()->placeholderText());
  EXPECT_EQ(Qt::NoFocus, button()->focusPolicy());
  EXPECT_FALSE(button()->icon().isNull());
  // Both sides go through formatTooltip, so the test fixes the wording but not the markup around
  // it.
  EXPECT_EQ(kelQt::formatTooltip("Open", "Displays a file browser to select a file to open."), button()->toolTip());
  button()->click();

  ASSERT_EQ(1u, dialogs.requests.size());
  const auto& request = dialogs.requests[0];
  EXPECT_EQ("open", request.kind);
  EXPECT_EQ("Load Data File", request.caption);
  // The selector itself is the dialog's parent, not the button that was clicked.
  EXPECT_EQ(&selector, request.parent);
  EXPECT_EQ(FileDialog::foxToQtFilter(QString::fromStdString(kelCore::ORVANE_ASI_FILE_PATTERNS)), request.filter);
}

TEST_F(FileSelectorWidgetTest, SaveOptionUsesTheSaveDialogAndSaysSo)
{
  selector.setFileOptions(FileSelectorWidget::FileSave);
  EXPECT_EQ(kelQt::formatTooltip("Save",
              "Enter a file name to save.<p>Double clicking the text field displays a file browser to specify a file "
              "name to save."),
    field()->toolTip());
  dialogs.answer = QStringList({"/data/out.asi"});
  button()->click();
  EXPECT_EQ("save", dialogs.requests.back().kind);
  EXPECT_EQ("Load Data File", dialogs.requests.back().caption);
  EXPECT_EQ("/data/out.asi", selector.filename());
  // The default key is handed over as it is, so the dialog keeps it under "Private/" twice.
  EXPECT_EQ(QVariant("/data/out.asi"), scope.stored("Private/Private/file"));
}

TEST_F(FileSelectorWidgetTest, FilterOptionsSelectTheDialogFilter)
{
  // In the custom row, "\\n" is a backslash followed by the letter n, not a line break; the widget
  // has to treat these two characters as the separator between entries. The option is held as an
  // int so that the last row can pass a bare number, which falls back to all files.
  const struct
  {
    int option;
    QString customFilter;
    QString expected;
  } cases[] = {
    {FileSelectorWidget::ALL_ORVANE_FILE_PATTERNS, "", "*.fct *.asi *.spy *.discn *.csv *.tle *.kp *.gpx *.otg *.wam *.pet *.zip"},
    {FileSelectorWidget::XML_FILE_PATTERNS, "", "XML Files (*.xml);;All Files (*)"},
    {FileSelectorWidget::MEDIA_FILE_PATTERNS, "",
      FileDialog::foxToQtFilter(QString::fromStdString(kelCore::MEDIA_FILE_PATTERNS))},
    {FileSelectorWidget::CUSTOM_USERDEFINED_FILTER, "Logs (*.log)\\nAll Files (*)", "Logs (*.log);;All Files (*)"},
    {40, "", "All Files (*)"},
  };
  for (const auto& c : cases)
  {
    // One selector serves all rows, so each option also has to replace the filter left by the row
    // before.
    selector.setFilterOption(static_cast<FileSelectorWidget::FilterOptions>(c.option));
    selector.setCustomFileFilter(c.customFilter);
    button()->click();
    EXPECT_EQ(c.expected, dialogs.requests.back().filter) << c.option;
  }
}

TEST_F(FileSelectorWidgetTest, EveryNameSetIsAnnouncedInNativeForm)
{
  selector.setFilename("/data/run.asi");
  selector.setFilename("/data/run.asi");
  // Setting the same name again still emits the signal, unlike the directory selector, which stays
  // silent. The first index picks the emission and the second its argument.
  ASSERT_EQ(2, changes.count());
  EXPECT_EQ(QDir::toNativeSeparators("/data/run.asi"), changes[1][0].toString());
  EXPECT_EQ(QDir::toNativeSeparators("/data/run.asi"), field()->text());
}

TEST_F(FileSelectorWidgetTest, CancelledDialogChangesNothing)
{
  selector.setFilename("/data/kept.asi");
  button()->click();
  EXPECT_EQ("/data/kept.asi", selector.filename());
  // The one signal comes from setFilename above; the cancelled dialog adds none.
  EXPECT_EQ(1, changes.count());
  // Setting a name in code does not store it under the registry key either, so the default key is
  // still empty.
  EXPECT_EQ("", FileDialog::getRegistryDir("Private/file"));
}

TEST_F(FileSelectorWidgetTest, DefaultPathSeedsOnlyANeverRememberedKey)
{
  selector.setRegistryKey("scenario");
  // The first click finds nothing under the key and starts at "/defaults". Its answer is then
  // remembered, so the second click starts at "/data/chosen.asi" and the default no longer has a
  // say.
  selector.setDefaultPath("/defaults");
  dialogs.answer = QStringList({"/data/chosen.asi"});
  button()->click();
  button()->click();
  ASSERT_EQ(2u, dialogs.requests.size());
  EXPECT_EQ("/defaults", dialogs.requests[0].dir);
  EXPECT_EQ("/data/chosen.asi", dialogs.requests[1].dir);
}

TEST_F(FileSelectorWidgetTest, DoubleClickOpensTheDialogOnlyWhenEnabled)
{
  // Disabling the selector also disables the text field inside it, so the double click must not
  // open anything.
  selector.setEnabled(false);
  QTest::mouseDClick(field(), Qt::LeftButton);
  EXPECT_TRUE(dialogs.requests.empty());
  selector.setEnabled(true);
  QTest::mouseDClick(field(), Qt::LeftButton);
  EXPECT_EQ(1u, dialogs.requests.size());
}

TEST_F(FileSelectorWidgetTest, LabelAndButtonFollowTheIconOrder)
{
  EXPECT_EQ(QStringList({"fileText", "fileButton"}), rowOrder(selector));
  selector.setIconBeforeText(true);
  // The label text is set while no label is shown; it has to be kept until the label is included.
  selector.setLabel("Input");
  selector.setIncludeLabel(true);
  // The label goes to the end opposite the button, so it is last when the button is first.
  EXPECT_EQ(QStringList({"fileButton", "fileText", "label"}), rowOrder(selector));
  EXPECT_EQ("Input", selector.findChild<QLabel*>()->text());
  selector.setIconBeforeText(false);
  EXPECT_EQ(QStringList({"label", "fileText", "fileButton"}), rowOrder(selector));
  selector.setLabel("Output");
  EXPECT_EQ("Output", selector.findChild<QLabel*>()->text());
  selector.setIncludeLabel(false);
  EXPECT_EQ(QStringList({"fileText", "fileButton"}), rowOrder(selector));
  // The label must be gone as a child at once, not just hidden or waiting for a deferred deletion,
  // since no event loop runs in between.
  EXPECT_EQ(nullptr, selector.findChild<QLabel*>());
}

TEST_F(FileSelectorWidgetTest, EditingLooksAndValidity)
{
  // The look passes through stages: red for invalid, highlighted while typing, and plain base
  // colours once editing has finished. Finishing changes only the look and announces the text; the
  // stored validity remains false.
  selector.setValid(false);
  EXPECT_FALSE(selector.isValid());
  EXPECT_EQ("QLineEdit {color: red}", field()->styleSheet());
  QTest::keyClicks(field(), "x");
  EXPECT_EQ("QLineEdit {color: white; background: palette(highlight); }", field()->styleSheet());
  // Emitted by hand, so the test needs neither keyboard focus nor a Return key.
  emit field()->editingFinished();
  EXPECT_EQ("QLineEdit {background: palette(base); color: black;}", field()->styleSheet());
  EXPECT_EQ(1, changes.count());
  EXPECT_EQ("x", changes[0][0].toString());
  // Validity is compared with the stored flag, not with the look.
  selector.setValid(false);
  EXPECT_EQ("QLineEdit {background: palette(base); color: black;}", field()->styleSheet());
  // This differs from the stored flag, so it takes effect and removes the style sheet altogether.
  selector.setValid(true);
  EXPECT_EQ("", field()->styleSheet());
}

// Built like the file selector's fixture, with the same need for the scope to come before the
// selector and the selector before the spy.
class DirectorySelectorWidgetTest : public ::testing::Test
{
protected:
  QLineEdit* field() const { return selector.findChild<QLineEdit*>("directoryText"); }
  QPushButton* button() const { return selector.findChild<QPushButton*>("directoryButton"); }

  kelQtTest::ScopedFileDialogs scope;
  kelQtTest::RecordingFileDialogs& dialogs = *scope.dialogs;
  DirectorySelectorWidget selector;
  QSignalSpy changes{&selector, &DirectorySelectorWidget::directoryChanged};
};

TEST_F(DirectorySelectorWidgetTest, AnnouncesOnlyChangedDirectories)
{
  selector.setDirectory("/data/out");
  selector.setDirectory("/data/out");
  // The second call passes the directory already set, so it must not be announced again.
  EXPECT_EQ(1, changes.count());
  EXPECT_EQ(QDir::toNativeSeparators("/data/out"), selector.directory());
}

TEST_F(DirectorySelectorWidgetTest, ReadOnlyFieldStillOpensTheDialog)
{
  EXPECT_TRUE(field()->isReadOnly());
  EXPECT_EQ("No Directory Selected", field()->placeholderText());
  EXPECT_EQ("Display File Browser to select a directory.", button()->toolTip());
  // Typing into the read-only field must leave the directory empty; the dialog remains as the way
  // for a user to change it.
  QTest::keyClicks(field(), "typed");
  EXPECT_EQ("", selector.directory());

  selector.setDefaultPath("/defaults");
  dialogs.answer = QStringList({"/data/picked"});
  QTest::mouseDClick(field(), Qt::LeftButton);
  ASSERT_EQ(1u, dialogs.requests.size());
  EXPECT_EQ("directory", dialogs.requests[0].kind);
  EXPECT_EQ("Select Directory", dialogs.requests[0].caption);
  EXPECT_EQ("/defaults", dialogs.requests[0].dir);
  EXPECT_EQ("/data/picked", selector.directory());
  // The widget's default key already begins with "Private/", and the dialog puts its own group in
  // front of it.
  EXPECT_EQ(QVariant("/data/picked"), scope.stored("Private/Private/directory"));

  // Here the field alone is disabled, not the whole selector, and that is enough to stop the
  // double click: the count stays at one.
  field()->setEnabled(false);
  QTest::mouseDClick(field(), Qt::LeftButton);
  EXPECT_EQ(1u, dialogs.requests.size());
}

TEST_F(DirectorySelectorWidgetTest, LabelAlwaysComesFirst)
{
  selector.setIncludeLabel(true);
  EXPECT_EQ(QStringList({"label", "directoryText", "directoryButton"}), rowOrder(selector));
  // No label text was set, so this is the widget's default.
  EXPECT_EQ("Directory", selector.findChild<QLabel*>()->text());
}

}
