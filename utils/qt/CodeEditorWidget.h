#pragma once

#include <memory>
#include <QString>
#include <QWidget>

class QDragEnterEvent;
class QDropEvent;
class QFont;
class QMimeData;
class QModelIndex;
class QStandardItemModel;
class QSyntaxHighlighter;

namespace UTILS
{

class Ui_CodeEditorWidget;

/**
 * An editor of short scripts: a plain-text area beside a tree of ready-made snippets (templates,
 * inserted by a double click), with buttons that load the text from a file and save it to one,
 * both in UTF-8. It takes an optional syntax highlighter and code font from its owner (and owns
 * them), and loads a script file dropped on a container that installs the editor as its event
 * filter, when the file's extension occurs in the file pattern. GUI thread only.
 */
class CodeEditorWidget : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(bool templatesVisible READ templatesVisible WRITE setTemplatesVisible)
  Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)
  Q_PROPERTY(QString text READ toPlainText WRITE setText)

public:
  explicit CodeEditorWidget(QWidget* parent = nullptr);
  ~CodeEditorWidget() override;

  /// Whether the template tree is visible on screen.
  bool templatesVisible() const;
  QString placeholderText() const;
  QString toPlainText() const;

  /// Attaches the highlighter to the text in place of the one before (null: none).
  void setSyntaxHighlighter(std::unique_ptr<QSyntaxHighlighter> highlighter);
  /// Shows the text in the font.
  void setCodeFont(const QFont& font);
  /// The key under which the file dialogs remember their directory.
  void setRegistryKey(const QString& key);
  /// The file filter of the dialogs (lines separated by line feeds) and of the drop test.
  void setFilePattern(const QString& pattern);
  void setModified(bool modified);
  void setReadOnly(bool readOnly);
  void setTextFocus();
  /// Inserts plain text at the text cursor, replacing the selection.
  void insertCode(const QString& code);
  void clearCode();

  /// A top-level group, unless one of the name exists; expands the tree.
  void addTemplateGroup(const QString& group);
  /// A top-level template.
  void addTemplate(const QString& name, const QString& code);
  /// A template at the end of the group (made when missing; top level for an empty group name).
  void addTemplate(const QString& group, const QString& name, const QString& code);
  /// Leaves an empty tree with its header.
  void clearTemplates();

  /// Drag-enter events of a file that may be dropped are accepted, drops of one are loaded; both then give true.
  bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
  void setTemplatesVisible(bool show);
  void setPlaceholderText(const QString& text);
  void setText(const QString& text);

signals:
  void textChanged();
  void modificationChanged(bool modified);

private slots:
  void insertTemplateCode_(const QModelIndex& index);
  void showLoadDialog_();
  void showSaveDialog_();

private:
  bool handleDrag_(QDragEnterEvent* event) const;
  bool handleDrop_(QDropEvent* event);
  /// The local file of a drag or drop that carries exactly one whose extension the file pattern names; else empty.
  QString droppableFile_(const QMimeData* data) const;
  /// Replaces the text by the file's (UTF-8) and marks it modified; reports a file that cannot be read.
  void loadFile_(const QString& path);

  std::unique_ptr<Ui_CodeEditorWidget> ui_;
  std::unique_ptr<QSyntaxHighlighter> highlighter_;
  QStandardItemModel* templateModel_ = nullptr;
  QString registryKey_;
  QString filePattern_;
};

}
