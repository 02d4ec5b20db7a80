/*
 * Ties a plain-text area, a template tree and two file buttons together by signals. The load
 * dialog and a dropped file share one path, loadFile_, which replaces the text and marks it
 * modified, while a double-clicked template goes through insertCode and lands at the cursor. Both
 * dialogs use registryKey_ and filePattern_, and filePattern_ also decides which files may be
 * dropped. Failures to read or write go to the notify stream and leave the text in the editor
 * unchanged.
 */
#include "utils/qt/CodeEditorWidget.h"

#include <string>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMimeData>
#include <QSplitter>
#include <QStandardItemModel>
#include <QSyntaxHighlighter>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include "core/text/AtomicFileWriter.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "ui_CodeEditorWidget.h"

namespace UTILS
{

namespace
{

const QString DEFAULT_REGISTRY_KEY = "/Private/CodeEditor_Key";
const QString DEFAULT_FILE_PATTERN = "Text File (*.txt)\nAll files (*)";
/// The largest script file loaded: far more than the short scripts the editor is for, and a bound on
/// what a file named to it can make it hold.
constexpr size_t MAX_SCRIPT_FILE_SIZE = 16 * 1024 * 1024;
const QString TEMPLATE_HEADER = QObject::tr("Template (double click to insert)");

// Stores the code under UserRole, where insertTemplateCode_ reads it back, and as the tooltip, so
// that hovering shows what a double click inserts.
QStandardItem* templateItem(const QString& name, const QString& code)
{
  auto* item = new QStandardItem(name);
  item->setData(code, Qt::UserRole);
  item->setData(code, Qt::ToolTipRole);
  return item;
}

/// Reports the file that could not be read or written, followed by the cause the system gave.
void reportFileError(const char* what, const QString& path, const std::string& cause)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_ERROR))
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << what << " \"" << path.toUtf8().toStdString() << "\". " << cause
                                               << "\n";
}

}

CodeEditorWidget::CodeEditorWidget(QWidget* parent)
  : QWidget(parent),
    ui_(std::make_unique<Ui_CodeEditorWidget>()),
    registryKey_(DEFAULT_REGISTRY_KEY),
    filePattern_(DEFAULT_FILE_PATTERN)
{
  // Creates the child widgets, so it must run before anything reaches through ui_.
  ui_->setupUi(this);
  // Dropped files reach the editor through the container's event filter, never the text area.
  ui_->textEdit->setAcceptDrops(false);
  connect(ui_->textEdit, &QTextEdit::textChanged, this, &CodeEditorWidget::textChanged);
  // Bound to the document the text area has now; giving the text area another document would cut
  // this signal off.
  connect(ui_->textEdit->document(), &QTextDocument::modificationChanged, this,
    &CodeEditorWidget::modificationChanged);
  ui_->splitter->setStretchFactor(0, 7);
  ui_->splitter->setStretchFactor(1, 3);
  // The widget is the model's parent and deletes it, so the plain pointer member needs no cleanup.
  templateModel_ = new QStandardItemModel(this);
  templateModel_->setHorizontalHeaderLabels({TEMPLATE_HEADER});
  ui_->templateTree->setModel(templateModel_);
  connect(ui_->templateTree, &QTreeView::doubleClicked, this, &CodeEditorWidget::insertTemplateCode_);
  connect(ui_->loadButton, &QToolButton::clicked, this, &CodeEditorWidget::showLoadDialog_);
  connect(ui_->saveButton, &QToolButton::clicked, this, &CodeEditorWidget::showSaveDialog_);
}

// Defined here because unique_ptr needs the complete Ui_CodeEditorWidget to delete it. The
// highlighter goes with the members, before the base class deletes the child widgets, so it can
// still detach from a live document.
CodeEditorWidget::~CodeEditorWidget() = default;

// isVisible also depends on the parents: in an editor not yet shown it gives false even after
// setTemplatesVisible(true).
bool CodeEditorWidget::templatesVisible() const
{
  return ui_->templateTree->isVisible();
}

QString CodeEditorWidget::placeholderText() const
{
  return ui_->textEdit->placeholderText();
}

QString CodeEditorWidget::toPlainText() const
{
  return ui_->textEdit->toPlainText();
}

void CodeEditorWidget::setTemplatesVisible(bool show)
{
  ui_->templateTree->setVisible(show);
}

void CodeEditorWidget::setPlaceholderText(const QString& text)
{
  ui_->textEdit->setPlaceholderText(text);
}

void CodeEditorWidget::setText(const QString& text)
{
  // A script is plain text even where it looks like markup ("<b>" in a label), which rich text would drop.
  ui_->textEdit->setPlainText(text);
}

void CodeEditorWidget::setSyntaxHighlighter(std::unique_ptr<QSyntaxHighlighter> highlighter)
{
  // Destroys the previous highlighter, which detaches itself from the document, before the new one
  // is attached; two at once would overwrite each other's formats.
  highlighter_ = std::move(highlighter);
  if (highlighter_)
    highlighter_->setDocument(ui_->textEdit->document());
}

void CodeEditorWidget::setCodeFont(const QFont& font)
{
  ui_->textEdit->setFont(font);
}

void CodeEditorWidget::setRegistryKey(const QString& key)
{
  registryKey_ = key;
}

void CodeEditorWidget::setFilePattern(const QString& pattern)
{
  filePattern_ = pattern;
}

// A real change comes back to the owner as modificationChanged, through the connection made in the
// constructor.
void CodeEditorWidget::setModified(bool modified)
{
  QTextDocument* document = ui_->textEdit->document();
  if (document->isModified() != modified)
    document->setModified(modified);
}

void CodeEditorWidget::setReadOnly(bool readOnly)
{
  ui_->textEdit->setReadOnly(readOnly);
}

void CodeEditorWidget::setTextFocus()
{
  ui_->textEdit->setFocus(Qt::OtherFocusReason);
}

// Works on a read-only editor too, since read-only blocks the user's edits and not calls from
// code.
void CodeEditorWidget::insertCode(const QString& code)
{
  ui_->textEdit->insertPlainText(code);
}

void CodeEditorWidget::clearCode()
{
  ui_->textEdit->clear();
}

void CodeEditorWidget::addTemplateGroup(const QString& group)
{
  // The search covers top-level rows only, so a template of the same name inside a group does not
  // stop the new group.
  if (templateModel_->findItems(group, Qt::MatchExactly).isEmpty())
    templateModel_->appendRow(new QStandardItem(group));
  ui_->templateTree->expandAll();
}

void CodeEditorWidget::addTemplate(const QString& name, const QString& code)
{
  templateModel_->appendRow(templateItem(name, code));
}

void CodeEditorWidget::addTemplate(const QString& group, const QString& name, const QString& code)
{
  if (group.isEmpty())
  {
    addTemplate(name, code);
    return;
  }
  const QList<QStandardItem*> found = templateModel_->findItems(group, Qt::MatchExactly);
  // value(0) gives null for an empty list, which is how a missing group is noticed and then made.
  QStandardItem* groupItem = found.value(0);
  if (!groupItem)
  {
    groupItem = new QStandardItem(group);
    templateModel_->appendRow(groupItem);
  }
  groupItem->appendRow(templateItem(name, code));
  ui_->templateTree->expandAll();
}

void CodeEditorWidget::clearTemplates()
{
  // clear also drops the header labels, so they have to be set again.
  templateModel_->clear();
  templateModel_->setHorizontalHeaderLabels({TEMPLATE_HEADER});
}

void CodeEditorWidget::insertTemplateCode_(const QModelIndex& index)
{
  // insertCode does not check for read-only, so this test is what keeps a double click from
  // changing a read-only script.
  if (ui_->textEdit->isReadOnly() || !index.isValid())
    return;
  const QString code = index.data(Qt::UserRole).toString();
  // Group rows carry no code, so double-clicking one inserts nothing.
  if (!code.isEmpty())
    insertCode(code);
}

void CodeEditorWidget::showLoadDialog_()
{
  // An empty path means that no file was chosen, and the current text stays.
  const QString path = kelQt::FileDialog::loadFile(this, tr("Load Script"), registryKey_, filePattern_);
  if (!path.isEmpty())
    loadFile_(path);
}

void CodeEditorWidget::showSaveDialog_()
{
  const QString path = kelQt::FileDialog::saveFile(this, tr("Save Script"), registryKey_, filePattern_);
  if (path.isEmpty())
    return;
  // Scripts are written in UTF-8, as they are read, whatever the locale. The new file replaces the
  // old one only once it is written whole, so a failed save leaves the earlier script as it was.
  const std::string script = toPlainText().toUtf8().toStdString();
  std::string error;
  if (!kelCore::AtomicFileWriter().write(QFile::encodeName(path).toStdString(), script, error))
    reportFileError("Unable to write script file", path, error);
}

void CodeEditorWidget::loadFile_(const QString& path)
{
  std::string bytes;
  std::string error;
  // The file is read completely before the text area is touched, so a failed read does not cost
  // the user the current script. The size limit, 16777216 bytes, also fits the int that fromUtf8
  // takes; a larger limit must still do so.
  if (!kelCore::readRegularFile(QFile::encodeName(path).toStdString(), MAX_SCRIPT_FILE_SIZE, bytes, error))
  {
    reportFileError("Unable to open script file", path, error);
    return;
  }
  // Every byte is decoded, also past a NUL byte; invalid sequences become replacement characters.
  // A script is plain text even where it looks like markup.
  ui_->textEdit->setPlainText(QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())));
  // Has to follow setPlainText, which leaves the document marked as unmodified.
  setModified(true);
}

// Shared by drag and drop, so a file refused on entering is refused on release as well.
QString CodeEditorWidget::droppableFile_(const QMimeData* data) const
{
  if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
    return QString();
  const QString path = data->urls().front().toLocalFile();
  // Only the file's extension is lowered, so the pattern must spell its extensions in lower case.
  // With the default pattern, Run.TXT becomes *.txt and is found, while run.py is refused: the
  // "All files (*)" line contains no "*.py".
  if (!filePattern_.contains("*." + QFileInfo(path).suffix().toLower()))
    return QString();
  return path;
}

bool CodeEditorWidget::handleDrag_(QDragEnterEvent* event) const
{
  if (droppableFile_(event->mimeData()).isEmpty())
    return false;
  // Qt sends the later drop event only if the drag was accepted on entering.
  event->acceptProposedAction();
  return true;
}

// True means that the drop was handled, even if the file could not be read; loadFile_ has then
// reported the error.
bool CodeEditorWidget::handleDrop_(QDropEvent* event)
{
  const QString path = droppableFile_(event->mimeData());
  if (path.isEmpty())
    return false;
  loadFile_(path);
  return true;
}

bool CodeEditorWidget::eventFilter(QObject*, QEvent* event)
{
  if (event->type() == QEvent::DragEnter)
    if (auto* drag = dynamic_cast<QDragEnterEvent*>(event))
      return handleDrag_(drag);
  if (event->type() == QEvent::Drop)
    if (auto* drop = dynamic_cast<QDropEvent*>(event))
      return handleDrop_(drop);
  // False passes every other event, and files that are not wanted, on to the watched object.
  return false;
}

}
