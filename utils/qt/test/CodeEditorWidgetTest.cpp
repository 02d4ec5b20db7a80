/*
 * Drives the code editor through the ways by which text enters and leaves it: dropped files, the
 * load and save dialogs, direct calls and double clicks on templates. Drops are hand-made events
 * given straight to the editor's event filter, with a bare container as the watched object. Files
 * live in a scratch directory, and the inner widgets are found by object name, so a renamed widget
 * breaks these tests. When a load or save fails, the tests look for one captured notice and for
 * contents that stayed as they were.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include "core/text/AtomicFileWriter.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedFileSizeLimit.h"
#include "testing/ScratchDirectory.h"
#include "utils/qt/BriskPythonSyntaxHighlighter.h"
#include "utils/qt/CodeEditorWidget.h"

namespace
{

using UTILS::CodeEditorWidget;

class CodeEditorWidgetTest : public testing::Test
{
protected:
  /// Offers a drag of the URLs to the editor as a container's event filter, then drops them.
  std::pair<bool, bool> dragAndDrop(const QList<QUrl>& urls, const QString& text = QString())
  {
    // Both events keep just a pointer to this object, so it has to outlive them.
    QMimeData data;
    // Without URLs the URL format is left out altogether, which makes a drag of text alone
    // possible.
    if (!urls.isEmpty())
      data.setUrls(urls);
    if (!text.isEmpty())
      data.setText(text);
    QDragEnterEvent drag(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    const bool dragged = editor_.eventFilter(&container_, &drag);
    // The filter's answer has to agree with the event: true goes with an accepted copy, false with
    // anything else.
    EXPECT_EQ(dragged, drag.isAccepted() && drag.dropAction() == Qt::CopyAction);
    // The drop is sent even after a refused drag, so the filter has to check the drop on its own.
    return {dragged, editor_.eventFilter(&container_, &drop)};
  }

  QUrl file(const std::string& name, const std::string& contents = "text")
  {
    return QUrl::fromLocalFile(QString::fromStdString(scratch_.write(name, contents)));
  }

  QTreeView* tree() const { return editor_.findChild<QTreeView*>("templateTree"); }
  // Fetched on each call rather than kept, so a model that the editor replaces is picked up at the
  // next use.
  QStandardItemModel* templates() const { return qobject_cast<QStandardItemModel*>(tree()->model()); }

  kelTest::ScratchDirectory scratch_;
  QWidget container_;
  CodeEditorWidget editor_;
};

TEST_F(CodeEditorWidgetTest, DropsOfOneLocalFileThatThePatternNames)
{
  // Case does not count (notes.TXT) and the last ending decides (archive.txt.gz). Names with no
  // ending (README) or just the start of one (half.tx) pass too.
  const struct
  {
    const char* name;
    bool accepted;
  } files[] = {{"notes.TXT", true}, {"script.py", false}, {"README", true}, {"archive.tar.txt", true},
    {"half.tx", true}, {"archive.txt.gz", false}};
  for (const auto& test : files)
  {
    // Each file contains its own name, so the loaded text tells which file it came from.
    const auto result = dragAndDrop({file(test.name, test.name)});
    EXPECT_EQ(test.accepted, result.first) << test.name;
    EXPECT_EQ(test.accepted, result.second) << test.name;
    if (test.accepted)
    {
      EXPECT_EQ(test.name, editor_.toPlainText()) << test.name;
    }
  }
  // Either file would be accepted alone; two together are refused.
  EXPECT_EQ(std::make_pair(false, false), dragAndDrop({file("a.txt"), file("b.txt")}));
  EXPECT_EQ(std::make_pair(false, false), dragAndDrop({QUrl("http://example.com/a.txt")}));
  EXPECT_EQ(std::make_pair(false, false), dragAndDrop({}, "print 1"));
  // The pattern has the form of a file dialog filter. It now admits script.py, which the table
  // above saw refused.
  editor_.setFilePattern("Python (*.py)");
  EXPECT_EQ(std::make_pair(true, true), dragAndDrop({file("script.py", "x = 1")}));
  EXPECT_EQ("x = 1", editor_.toPlainText());
  // Events other than drags and drops must be passed on with false, or the container would lose
  // them.
  QEvent other(QEvent::MouseButtonPress);
  EXPECT_FALSE(editor_.eventFilter(&container_, &other));
}

TEST_F(CodeEditorWidgetTest, LoadsAnyBytesAsUtf8AndMarksTheTextModified)
{
  QSignalSpy modified(&editor_, &CodeEditorWidget::modificationChanged);
  // Read-only does not stop a file from being loaded: the drops below still replace the text.
  editor_.setReadOnly(true);
  dragAndDrop({file("utf8.txt", "caf\xC3\xA9 \xE2\x82\xAC")});
  EXPECT_EQ(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"), editor_.toPlainText());
  ASSERT_FALSE(modified.isEmpty());
  // Replacing a document's text can reset the flag on the way, so it is the last signal that
  // counts.
  EXPECT_TRUE(modified.last().at(0).toBool());
  EXPECT_TRUE(editor_.findChild<QTextEdit*>("textEdit")->document()->isModified());

  // A script that looks like markup is loaded as it is.
  dragAndDrop({file("tags.txt", "<b>bold</b> if a < b: pass")});
  EXPECT_EQ("<b>bold</b> if a < b: pass", editor_.toPlainText());

  // The length is given because the text holds a NUL, which would otherwise end it after one byte.
  // The literal is split so that the c is not read as a further hex digit. FF and FE never occur
  // in UTF-8, and the final C3 starts a sequence that is cut off.
  dragAndDrop({file("bad.txt", std::string("a\0b\xFF\xFE" "c\xC3", 7))});
  const QString text = editor_.toPlainText();
  EXPECT_TRUE(text.startsWith('a'));
  // Nothing is lost after the NUL byte.
  EXPECT_TRUE(text.contains('c'));
  EXPECT_TRUE(text.contains(QChar::ReplacementCharacter));

  // A file that cannot be read changes nothing and is reported.
  editor_.setModified(false);
  kelTest::NotifyCapture notes;
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(scratch_.file("gone.txt")))});
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The drop counts as handled although the file is missing; the failure shows in the notice and
  // not in the return value.
  EXPECT_TRUE(editor_.eventFilter(&container_, &drop));
  EXPECT_EQ(text, editor_.toPlainText());
  ASSERT_EQ(1u, notes.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, notes.messages()[0].severity);
  EXPECT_EQ("Unable to open script file \"" + scratch_.file("gone.txt") + "\". " + std::strerror(ENOENT),
    notes.messages()[0].text);
}

TEST_F(CodeEditorWidgetTest, AFileThatIsNoRegularFileOrTooLargeIsRefusedAtOnceAndReported)
{
  // Opening a FIFO for reading normally waits for a writer, which would freeze the editor. The
  // deadline checked after the loop catches such a wait.
  const std::string fifoPath = scratch_.file("fifo.txt");
  const kelTest::HeldFifo fifo(fifoPath);
  const std::string huge = scratch_.write("huge.txt", "");
  // Extends the empty file to 16777217 bytes, one over the bound, without writing any data.
  ASSERT_EQ(0, ::truncate(huge.c_str(), 16 * 1024 * 1024 + 1));
  // The three names pass the pattern, zero because it has no ending, so the refusal comes from the
  // kind or size of the file. Reading /dev/zero would never reach an end.
  const struct
  {
    std::string path;
    std::string reason;
  } files[] = {{fifoPath, "Not a regular file"}, {"/dev/zero", "Not a regular file"},
    {huge, "Larger than 16777216 bytes"}};
  for (const auto& file : files)
  {
    kelTest::NotifyCapture notes;
    EXPECT_EQ(std::make_pair(true, true), dragAndDrop({QUrl::fromLocalFile(QString::fromStdString(file.path))}));
    EXPECT_EQ("", editor_.toPlainText()) << file.path;
    ASSERT_EQ(1u, notes.messages().size()) << file.path;
    EXPECT_EQ("Unable to open script file \"" + file.path + "\". " + file.reason, notes.messages()[0].text);
  }
  EXPECT_FALSE(fifo.deadlinePassed());
  // A script of exactly the bound is loaded whole: lines of 63 letters.
  std::string script;
  // 16777216 / 64 = 262144 lines, each of 63 letters and a newline, which add up to the bound
  // exactly.
  for (std::size_t line = 0; line < 16 * 1024 * 1024 / 64; ++line)
    script += std::string(63, 'a') + '\n';
  kelTest::NotifyCapture notes;
  EXPECT_EQ(std::make_pair(true, true), dragAndDrop({file("bound.txt", script)}));
  // The text counts UTF-16 units and the script bytes; for ASCII the two are equal.
  EXPECT_EQ(static_cast<int>(script.size()), editor_.toPlainText().size());
  EXPECT_TRUE(notes.messages().empty());
}

TEST_F(CodeEditorWidgetTest, LoadAndSaveThroughTheDialogsInUtf8)
{
  kelQtTest::ScopedFileDialogs dialogs;
  // The locale codec holds for the whole process, so the old one is kept and put back below.
  QTextCodec* locale = QTextCodec::codecForLocale();
  // Latin-1 has no arrow and no Chinese characters, so a save or load that went by the locale
  // would spoil the script.
  QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
  const QString script = QString::fromUtf8("label = 'Stra\xC3\x9F" "e \xE2\x86\x92 \xE6\x9D\xB1'\n");
  editor_.setText(script);
  editor_.setRegistryKey("ScriptKey");
  const QString path = QString::fromStdString(scratch_.file("saved.py"));
  dialogs.dialogs->answer = QStringList{path};
  editor_.findChild<QToolButton*>("saveButton")->click();
  ASSERT_EQ(1u, dialogs.dialogs->requests.size());
  EXPECT_EQ("save", dialogs.dialogs->requests[0].kind);
  EXPECT_EQ("Save Script", dialogs.dialogs->requests[0].caption);
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(script.toUtf8(), saved.readAll());

  // Emptied first, so that the text found afterwards must come from the file.
  editor_.clearCode();
  editor_.findChild<QToolButton*>("loadButton")->click();
  EXPECT_EQ("Load Script", dialogs.dialogs->requests.back().caption);
  EXPECT_EQ(script, editor_.toPlainText());
  QTextCodec::setCodecForLocale(locale);

  // Cancelled dialogs change nothing.
  dialogs.dialogs->answer.clear();
  editor_.findChild<QToolButton*>("loadButton")->click();
  EXPECT_EQ(script, editor_.toPlainText());
}

TEST_F(CodeEditorWidgetTest, ASaveThatFailsPartWayKeepsTheOldScript)
{
  kelQtTest::ScopedFileDialogs dialogs;
  const std::string path = scratch_.write("label.py", "label = 'old'\n");
  dialogs.dialogs->answer = QStringList{QString::fromStdString(path)};
  // A script several times larger than the files may grow.
  editor_.setText(QString(QStringLiteral("label = 'new'\n")).repeated(1000));
  kelTest::NotifyCapture notes;
  {
    // The new script has 1000 lines of 14 bytes, 14000 in all, so the write hits the limit of 2048
    // part way and fails with EFBIG. The inner block lifts the limit before the results are read.
    const kelTest::ScopedFileSizeLimit limit(2048);
    editor_.findChild<QToolButton*>("saveButton")->click();
  }
  QFile kept(QString::fromStdString(path));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(QByteArray("label = 'old'\n"), kept.readAll());
  ASSERT_EQ(1u, notes.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, notes.messages()[0].severity);
  EXPECT_EQ("Unable to write script file \"" + path + "\". " + kelCore::AtomicFileWriter::failure(path, EFBIG),
    notes.messages()[0].text);
  // The script is the one entry in the directory: no partly written file is left beside it.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(scratch_.path()), std::filesystem::directory_iterator()));
}

TEST_F(CodeEditorWidgetTest, ASetScriptThatLooksLikeMarkupStaysAsItIs)
{
  // QTextEdit::setText guesses the format and could take this for HTML, which would swallow the
  // tags.
  const QString script = "return '<b>' + name + '</b>'\nif a < b: pass";
  editor_.setText(script);
  EXPECT_EQ(script, editor_.toPlainText());
  editor_.setProperty("text", "<i>x</i>");
  EXPECT_EQ("<i>x</i>", editor_.property("text").toString());
}

TEST_F(CodeEditorWidgetTest, TemplatesInGroups)
{
  editor_.addTemplateGroup("Time");
  // Adding a group again must not make a second one.
  editor_.addTemplateGroup("Time");
  editor_.addTemplate("Time", "now", "time()");
  editor_.addTemplate("Time", "later", "time() + 1");
  // An empty group name puts the template at the top level. The next call then finds that item by
  // its text and nests under it, so two top-level rows remain: Time and plain.
  editor_.addTemplate("", "plain", "x");
  editor_.addTemplate("plain", "inner", "y");
  ASSERT_EQ(2, templates()->rowCount());
  QStandardItem* group = templates()->item(0);
  EXPECT_EQ("Time", group->text());
  ASSERT_EQ(2, group->rowCount());
  EXPECT_EQ("later", group->child(1)->text());
  // The code of a template is readable as its tool tip, while the item shows the name.
  EXPECT_EQ("time() + 1", group->child(1)->data(Qt::ToolTipRole).toString());
  EXPECT_EQ(1, templates()->item(1)->rowCount());
  EXPECT_EQ("Template (double click to insert)", templates()->headerData(0, Qt::Horizontal).toString());

  // Emitting the signal directly spares the test from showing the tree and aiming a mouse click.
  emit tree()->doubleClicked(group->child(0)->index());
  EXPECT_EQ("time()", editor_.toPlainText());
  // A group carries no code, so a double click on it inserts nothing.
  emit tree()->doubleClicked(group->index());
  EXPECT_EQ("time()", editor_.toPlainText());
  editor_.setReadOnly(true);
  // Unlike a dropped file, a template is not inserted while the editor is read-only.
  emit tree()->doubleClicked(group->child(1)->index());
  EXPECT_EQ("time()", editor_.toPlainText());

  editor_.clearTemplates();
  EXPECT_EQ(0, templates()->rowCount());
  // QStandardItemModel::clear() removes the header as well, so the title has to survive the
  // clearing or be set again.
  EXPECT_EQ("Template (double click to insert)", templates()->headerData(0, Qt::Horizontal).toString());
}

TEST_F(CodeEditorWidgetTest, OwnsItsHighlighterAndShowsItsFont)
{
  auto made = std::make_unique<UTILS::BriskPythonSyntaxHighlighter>();
  // The unique pointer is given away below. A QPointer turns null when its object dies, so it can
  // tell whether the editor keeps or deletes the highlighter.
  QPointer<QSyntaxHighlighter> first = made.get();
  editor_.setSyntaxHighlighter(std::move(made));
  ASSERT_TRUE(first);
  auto* textEdit = editor_.findChild<QTextEdit*>("textEdit");
  EXPECT_EQ(textEdit->document(), first->document());
  editor_.setSyntaxHighlighter(std::make_unique<UTILS::BriskPythonSyntaxHighlighter>());
  // No event loop runs in between, so the old highlighter must be deleted at once on replacement.
  EXPECT_FALSE(first);

  editor_.setCodeFont(QFont("Monospace", 13));
  EXPECT_EQ(13, textEdit->font().pointSize());
  // A default font brings the application's size back.
  editor_.setCodeFont(QFont());
  EXPECT_EQ(QFont().pointSize(), textEdit->font().pointSize());

  QSignalSpy changed(&editor_, &CodeEditorWidget::textChanged);
  editor_.insertCode("a");
  EXPECT_EQ(1, changed.count());
  EXPECT_FALSE(editor_.templatesVisible());
  // A text edit that took drops itself would keep them from the container's event filter.
  EXPECT_FALSE(textEdit->acceptDrops());
  editor_.setPlaceholderText("Type here");
  EXPECT_EQ("Type here", editor_.property("placeholderText").toString());
}

}
