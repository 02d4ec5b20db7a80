#pragma once

#include <memory>
#include <QString>
#include <QWidget>

namespace kelQt {

class PathSelectorRow;

/**
 * A form field that holds a directory: a read-only text field and a folder button, optionally
 * after a text label. The button, or a double-click in the text field, opens the directory
 * dialog of FileDialog, starting where the last dialog of the registry key ended. Directories are
 * shown and announced with the platform's separators, and announced only when they change.
 * Designer sets it up through its properties. GUI thread only.
 */
class DirectorySelectorWidget : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(bool includeLabel READ includeLabel WRITE setIncludeLabel)
  Q_PROPERTY(QString label READ label WRITE setLabel)
  Q_PROPERTY(QString titleForFileBrowser READ browserTitle WRITE setBrowserTitle)
  Q_PROPERTY(QString registryKey READ registryKey WRITE setRegistryKey)
  Q_PROPERTY(QString defaultPath READ defaultPath WRITE setDefaultPath)

public:
  /// A selector under the registry key "Private/directory".
  explicit DirectorySelectorWidget(QWidget* parent = nullptr);
  ~DirectorySelectorWidget() override;

  /// Whether the text label shows.
  bool includeLabel() const;
  /// Shows the label text before the field, or removes the label.
  void setIncludeLabel(bool includeLabel);
  /// The label text.
  QString label() const;
  /// The label text; shown at once when the label is included.
  void setLabel(const QString& label);
  /// The dialog's title.
  QString browserTitle() const;
  /// The dialog's title.
  void setBrowserTitle(const QString& title);
  /// The key under which the dialog remembers its last directory.
  QString registryKey() const;
  /// The key under which the dialog remembers its last directory.
  void setRegistryKey(const QString& key);
  /// Where the first dialog of a never-remembered key starts.
  QString defaultPath() const;
  /// Where the first dialog of a never-remembered key starts.
  void setDefaultPath(const QString& path);

  /// The text field's current text.
  QString directory() const;

  /// Opens the dialog on a double-click in the text field while the field is enabled.
  bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
  /// Shows the directory with native separators; emits directoryChanged when the text changes.
  void setDirectory(const QString& dir);

signals:
  /// The directory shown changed.
  void directoryChanged(const QString& dir);

private slots:
  /// Asks for a directory and shows the answer.
  void loadButton_();
  /// Applies the text of the field.
  void editingFinished_();
  /// Highlights the field while it is edited.
  void textEdited_();

private:
  std::unique_ptr<PathSelectorRow> ui_;
  QString registryKey_;
  QString defaultPath_;
  bool includeLabel_;
  QString labelText_;
  QString browserTitle_;
};

}
