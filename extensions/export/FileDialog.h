#pragma once

#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QFileDialog;
class QGridLayout;
class QStackedWidget;
class QWidget;

namespace Orvane { namespace Export {

/// The description that begins the filter of every format a dialog offers together.
inline constexpr char ALL_SUPPORTED_FORMATS_DESCRIPTION[] = "All Supported Formats";
/// Capture 1 is the first suffix of a name filter: "Scenario (*.asi)" gives "asi".
inline constexpr char SUFFIX_FROM_NAMEFILTER_REGEXP[] = "\\*.([a-zA-Z0-9_\\.]+)";

/**
 * The file dialog of exports, opens and appends: Qt's own file dialog with name filters that may each
 * carry an options widget, shown under the file-name field of a save dialog; combination filters ("All
 * Supported Formats ..." or "... (*)") whose applicable filter follows the selected file's suffix; the
 * sidebar filled with standard and installation directories; and a saved state of its own (see
 * FileDialogState). One dialog serves one operation. GUI thread only.
 */
class FileDialog : public QObject
{
  Q_OBJECT

public:
  /// A save dialog that is not native gets the options area.
  FileDialog(QWidget* parent, Qt::WindowFlags flags, bool save, bool native);
  ~FileDialog() override;

  /// Fills the sidebar and runs the dialog modally; 1 when accepted.
  int exec();
  /// Asks the check each time the user accepts the dialog: a false answer leaves it open, with what the user chose and
  /// typed in it (the check tells the user why). No check accepts every choice.
  void setAcceptCheck(std::function<bool()> check);
  /// Adds a name filter (in the line-and-comma form) with its options widget (may be null).
  void addFilter(const QString& filter, QWidget* optionsWidget);
  /// The stack of options widgets, the parent of the widgets given to addFilter.
  QStackedWidget* configurationStackedWidget() const;
  /// Replaces the title that the constructor gave ("Open" or "Export").
  void setWindowTitle(const QString& title);
  /// Sets the directory, with "$(NAME)" references expanded.
  void setDirectory(const QString& directory);
  /// The directory shown, as an absolute path.
  QString directory() const;
  /// Selects the file and the filter of its suffix.
  void setSelectedFile(const QString& file);
  /// The first selected file; empty when there is none.
  QString selectedFile() const;
  QStringList selectedFiles() const;
  /// The names typed in the file-name field, each in its quotes where several are, as given (typedFilePath says which
  /// file each names); empty for a native dialog. Unlike selectedFiles, they hold the names of no existing file.
  QStringList typedFiles() const;
  /// The file that the dialog takes a typed name for, as an absolute path: the name in the dialog's folder where that
  /// exists, else with a leading "~" or "~/" read as the user's home and "~user/" as the home of that user where the
  /// system knows one; other relative names lie in the dialog's folder.
  QString typedFilePath(const QString& name) const;
  QString selectedNameFilter() const;
  /// The position of the selected name filter; -1 when it is none of the dialog's.
  int selectedNameFilterIndex() const;
  /// The index of the filter that applies to the selection (an open dialog resolves combination filters by suffix).
  int selectedOptionsWidgetIndex() const;
  /// The options widget of the filter that applies to the selection; null when there is none.
  QWidget* selectedOptionsWidget() const;
  /// The options widget of the filter at the index; null for an index out of range.
  QWidget* selectedOptionsWidget(int index) const;
  /// The dialog's state, as FileDialogState writes it.
  QByteArray saveState() const;
  /// Restores a state that saveState wrote; false, changing nothing, for a foreign or cut state, and
  /// false when Qt refuses its dialog state.
  bool restoreState(const QByteArray& state);

private slots:
  void setOptionsForFilter_(const QString& filter);
  void setOptionsForFilter_(int index);
  void setOptionsForFile_(const QString& file);

private:
  struct Filter
  {
    QString filter;
    QWidget* optionsWidget;
    int stackIndex;
  };

  /// Places the options stack under the file-name and file-type fields of Qt's dialog.
  void fixInitialLayout_();
  bool isCombinationFilter_(int index) const;
  int filterIndex_(const QString& filter) const;
  int filterIndexForFile_(const QString& file) const;
  void setOptionsForExtension_(const QString& file);
  /// The filter of the selection when an open dialog's selected filter is a combination filter, else `index`.
  int resolvedIndex_(int index) const;

  std::unique_ptr<QFileDialog> dialog_;
  QGridLayout* layout_ = nullptr;
  /// Destroyed before the dialog, which holds it once the layout fix has placed it, with the options widgets in it.
  std::unique_ptr<QStackedWidget> optionsStack_;
  QComboBox* fileTypeSelector_ = nullptr;
  QList<Filter> filters_;
};

} }
