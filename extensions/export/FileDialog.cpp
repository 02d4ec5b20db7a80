/*
 * Wraps one QFileDialog for saving or opening and pairs each name filter with an optional options
 * widget. The filters are held twice, in filters_ and in the dialog's own name filters; addFilter
 * extends both together, so one index serves either list, and the lookups depend on that. In a
 * save dialog that is not native, a change of file type runs through setOptionsForFilter_, which
 * sets the stack's page, the dialog's height and the default suffix. After the dialog closes, the
 * selected... calls tell the caller which file, filter and options widget apply.
 */
#include "extensions/export/FileDialog.h"

#include <pwd.h>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>
#include "core/text/FileUtils.h"
#include "extensions/export/FileDialogState.h"
#include "qttoolkit/widgets/FileDialog.h"

namespace Orvane { namespace Export {

namespace
{

/// Capture 1 of the suffix expression in the filter; empty when it does not match.
QString firstSuffix(const QString& filter)
{
  // Static, so the expression is compiled once. "Archive (*.zip *.kmz)" gives "zip"; "All Files
  // (*)" gives nothing, as no suffix character follows the star.
  static const QRegularExpression suffix(SUFFIX_FROM_NAMEFILTER_REGEXP);
  const QRegularExpressionMatch match = suffix.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

/// The stack's height with the grid's spacing when it is visible, else 0.
int visibleHeight(const QStackedWidget& stack, const QGridLayout* layout)
{
  return stack.isVisible() ? stack.height() + (layout ? layout->verticalSpacing() : 0) : 0;
}

/// The sidebar location of a directory, in native separators.
QUrl location(const QString& directory)
{
  return QUrl::fromLocalFile(QDir::toNativeSeparators(directory));
}

/// Qt's file dialog that asks its check before it accepts.
class CheckedFileDialog : public QFileDialog
{
public:
  using QFileDialog::QFileDialog;

  std::function<bool()> check;

  // Qt's own accept, with its question before overwriting a file, runs only once the check has
  // passed.
  void accept() override
  {
    if (!check || check())
      QFileDialog::accept();
  }
};

}

FileDialog::FileDialog(QWidget* parent, Qt::WindowFlags flags, bool save, bool native)
  : QObject(parent),
    dialog_(new CheckedFileDialog(parent, flags)),
    optionsStack_(new QStackedWidget)
{
  // The options area is built into the widgets of Qt's own dialog, which a platform dialog does
  // not have, so this mode has to turn the native one off.
  const bool optionsMode = save && !native;
  QFileDialog::Options options = kelQt::FileDialog::getFileDialogDefaultOptions();
  if (optionsMode)
    options |= QFileDialog::DontUseNativeDialog;
  dialog_->setOptions(options);
  dialog_->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFiles);
  dialog_->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog_->setWindowTitle(save ? "Export" : "Open");
  // Starts with no name filters, so that the positions in the dialog and in filters_ agree from
  // the first addFilter on.
  dialog_->setNameFilters(QStringList());
  optionsStack_->setContentsMargins(0, 0, 0, 0);
  if (optionsMode)
    fixInitialLayout_();
}

// Defined here, where QFileDialog and QStackedWidget are complete types; the header only declares
// them, and unique_ptr needs the full type to delete them.
FileDialog::~FileDialog() = default;

void FileDialog::setWindowTitle(const QString& title)
{
  dialog_->setWindowTitle(title);
}

// Relies on the grid layout and object names inside Qt's dialog. The rows become 2 for the file
// name, 3 for the file type, 4 for the options and 5 for the buttons. Where the buttons or the
// grid are not found, fileTypeSelector_ stays null and the switching of options does nothing.
void FileDialog::fixInitialLayout_()
{
  QDialogButtonBox* buttons = dialog_->findChild<QDialogButtonBox*>();
  QGridLayout* grid = qobject_cast<QGridLayout*>(dialog_->layout());
  if (!buttons || !grid)
    return;
  layout_ = grid;
  buttons->setOrientation(Qt::Horizontal);
  grid->addWidget(buttons, 5, 1, 1, 2);
  QLineEdit* fileName = dialog_->findChild<QLineEdit*>("fileNameEdit");
  QComboBox* fileType = dialog_->findChild<QComboBox*>("fileTypeCombo");
  if (fileName && fileType)
  {
    grid->addWidget(fileName, 2, 1, 1, 2);
    grid->addWidget(fileType, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    // The slot is overloaded, so the QString version must be named; it looks the new text up among
    // the filters.
    connect(fileType, &QComboBox::currentTextChanged, this,
      QOverload<const QString&>::of(&FileDialog::setOptionsForFilter_));
    connect(dialog_.get(), &QFileDialog::currentChanged, this, &FileDialog::setOptionsForFile_);
  }
  fileTypeSelector_ = fileType;
  grid->addWidget(optionsStack_.get(), 4, 0, 1, 3);
}

int FileDialog::exec()
{
  optionsStack_->adjustSize();
  QList<QUrl> sidebar = dialog_->sidebarUrls();
  for (const QStandardPaths::StandardLocation standard :
    {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation})
  {
    const QStringList locations = QStandardPaths::standardLocations(standard);
    if (!locations.isEmpty() && !locations.first().isEmpty())
      sidebar.append(location(locations.first()));
  }
  // A variable that is unset, or whose value is not an existing directory, adds no entry.
  for (const char* variable :
    {"ORVANE_DIR", "ORVANE_HOME", "ORVANE_USER_DIR", "ORVANE_COMMON", "ORVANE_TERRAIN", "ORVANE_TERRAIN_CONFIG_FILE"})
  {
    const QString directory = QString::fromStdString(kelCore::getEnvVar(variable));
    if (!directory.isEmpty() && QFileInfo(directory).isDir())
      sidebar.append(location(directory));
  }
  dialog_->setSidebarUrls(sidebar);
  return dialog_->exec();
}

void FileDialog::setAcceptCheck(std::function<bool()> check)
{
  // The cast holds because the constructor creates dialog_ as a CheckedFileDialog and nothing
  // replaces it.
  static_cast<CheckedFileDialog&>(*dialog_).check = std::move(check);
}

void FileDialog::addFilter(const QString& filter, QWidget* optionsWidget)
{
  const QString converted = kelQt::FileDialog::foxToQtFilter(filter);
  Filter entry{converted, optionsWidget, -1};
  if (optionsWidget)
  {
    // Filters may share one options widget: the second finds the page that the first added. A
    // filter without a widget keeps -1, which hides the stack.
    entry.stackIndex = optionsStack_->indexOf(optionsWidget);
    if (entry.stackIndex < 0)
      entry.stackIndex = optionsStack_->addWidget(optionsWidget);
  }
  // The entry goes in before the dialog learns the name, since a change of the file-type box can
  // call setOptionsForFilter_, which reads filters_.
  filters_.append(entry);
  dialog_->setNameFilters(dialog_->nameFilters() << converted);
  // The first filter is in effect without the user choosing it, so its options are shown here.
  if (fileTypeSelector_ && dialog_->nameFilters().size() == 1)
    setOptionsForFilter_(0);
}

QStackedWidget* FileDialog::configurationStackedWidget() const
{
  return optionsStack_.get();
}

void FileDialog::setDirectory(const QString& directory)
{
  dialog_->setDirectory(QString::fromStdString(kelCore::expandEnv(directory.toStdString())));
}

QString FileDialog::directory() const
{
  return dialog_->directory().absolutePath();
}

void FileDialog::setSelectedFile(const QString& file)
{
  dialog_->selectFile(file);
  // With "Scenario (*.asi)" at index 1, "run.asi" moves the file-type box to 1, and the box's
  // signal then switches the options. A file whose suffix no filter has leaves the box alone.
  const int index = filterIndexForFile_(file);
  if (fileTypeSelector_ && index >= 0)
    fileTypeSelector_->setCurrentIndex(index);
}

QString FileDialog::selectedFile() const
{
  const QStringList files = dialog_->selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

QStringList FileDialog::selectedFiles() const
{
  return dialog_->selectedFiles();
}

QStringList FileDialog::typedFiles() const
{
  const QLineEdit* field = dialog_->findChild<QLineEdit*>("fileNameEdit");
  const QString text = field ? field->text().trimmed() : QString();
  if (text.isEmpty())
    return {};
  if (!text.startsWith(QLatin1Char('"')))
    return {text};
  // Several names, each in double quotes: the quoted parts are the names, what lies between them the separators.
  QStringList names;
  // Splitting "a.asi" "b.asi" at the quotes gives an empty part, a.asi, a space, b.asi and an
  // empty part, so the names stand at the odd positions 1 and 3.
  const QStringList parts = text.split(QLatin1Char('"'));
  for (int i = 1; i < parts.size(); i += 2)
    if (!parts[i].isEmpty())
      names << parts[i];
  return names;
}

QString FileDialog::typedFilePath(const QString& name) const
{
  // Qt's own dialog reads the name so before it accepts it: a leading "~" is the user's home, and "~user" that
  // user's, unless the dialog's folder holds the name as typed.
  const QString inFolder = QDir(directory()).absoluteFilePath(name);
  if (!name.startsWith(QLatin1Char('~')) || QFileInfo::exists(inFolder))
    return inFolder;
  // For "~user/run.asi" the slash is at 5, which gives the user "user" and the rest "/run.asi".
  // For "~/run.asi" it is at 1, so the user is empty and the current user's home is taken.
  const int slash = name.indexOf(QLatin1Char('/'));
  const QString user = name.mid(1, slash < 0 ? -1 : slash - 1);
  const QString rest = slash < 0 ? QString() : name.mid(slash);
  if (user.isEmpty())
    return QDir::homePath() + rest;
  // The result is null for an unknown user, and the name then counts as a file in the folder. It
  // points to storage that a later call may overwrite, so pw_dir is copied at once.
  const passwd* account = ::getpwnam(QFile::encodeName(user).constData());
  return account ? QFile::decodeName(account->pw_dir) + rest : inFolder;
}

QString FileDialog::selectedNameFilter() const
{
  return dialog_->selectedNameFilter();
}

int FileDialog::selectedNameFilterIndex() const
{
  return filterIndex_(dialog_->selectedNameFilter());
}

int FileDialog::resolvedIndex_(int index) const
{
  if (dialog_->acceptMode() != QFileDialog::AcceptOpen || !isCombinationFilter_(index))
    return index;
  // With "All Supported Formats" at 0 and "Scenario (*.asi)" at 1, choosing "run.asi" turns 0 into
  // 1; "run.txt" fits neither suffix and stays at 0.
  const int byFile = filterIndexForFile_(selectedFile());
  return byFile >= 0 && byFile < dialog_->nameFilters().size() ? byFile : index;
}

int FileDialog::selectedOptionsWidgetIndex() const
{
  return resolvedIndex_(selectedNameFilterIndex());
}

QWidget* FileDialog::selectedOptionsWidget() const
{
  const int index = selectedNameFilterIndex();
  if (index < 0 || index >= filters_.size())
    return nullptr;
  return selectedOptionsWidget(resolvedIndex_(index));
}

QWidget* FileDialog::selectedOptionsWidget(int index) const
{
  return index >= 0 && index < filters_.size() ? filters_[index].optionsWidget : nullptr;
}

QByteArray FileDialog::saveState() const
{
  FileDialogState state;
  state.selectedNameFilter = dialog_->selectedNameFilter();
  state.selectedFiles = dialog_->selectedFiles();
  state.dialogState = dialog_->saveState();
  return state.toBytes();
}

bool FileDialog::restoreState(const QByteArray& bytes)
{
  FileDialogState state;
  if (!FileDialogState::fromBytes(bytes, state))
    return false;
  // A saved filter that this dialog does not offer is ignored, and the current one stays.
  if (dialog_->nameFilters().contains(state.selectedNameFilter, Qt::CaseSensitive))
  {
    dialog_->selectNameFilter(state.selectedNameFilter);
    setOptionsForFilter_(state.selectedNameFilter);
  }
  // Kept so that the dialog returns to this directory when Qt refuses its state. The filter above
  // and the file below are applied in either case; the result reports only on Qt's part.
  const QString directory = dialog_->directory().absolutePath();
  dialog_->setDirectory(QString());
  const bool restored = dialog_->restoreState(state.dialogState);
  if (!restored)
    dialog_->setDirectory(directory);
  // The dialog starts in the folder of the file chosen last: Qt's state keeps the folder the dialog showed, which a
  // name typed as a full path leaves behind. A folder that is gone leaves the name alone in the folder restored.
  if (!state.selectedFiles.isEmpty())
  {
    const QFileInfo last(state.selectedFiles.first());
    dialog_->selectFile(last.isAbsolute() && !last.dir().exists() ? last.fileName() : last.filePath());
  }
  return restored;
}

void FileDialog::setOptionsForFilter_(const QString& filter)
{
  const int index = filterIndex_(filter);
  if (index < 0 || index >= filters_.size())
    return;
  // A combination filter has no single format, so the selected file's suffix picks the options.
  if (isCombinationFilter_(index))
    setOptionsForExtension_(selectedFile());
  else
    setOptionsForFilter_(index);
}

void FileDialog::setOptionsForFilter_(int index)
{
  if (!fileTypeSelector_ || index < 0 || index >= filters_.size())
    return;
  const int page = filters_[index].stackIndex;
  if (page >= optionsStack_->count())
    return;
  // Measured before the page changes. Until the dialog is on screen the stack does not count as
  // visible, so both heights are 0 and no resize follows.
  const int oldHeight = visibleHeight(*optionsStack_, layout_);
  optionsStack_->setVisible(page >= 0);
  if (page >= 0)
    optionsStack_->setCurrentIndex(page);
  for (int i = 0; i < optionsStack_->count(); ++i)
  {
    // A stacked widget is as large as its largest page; ignoring the hidden pages lets it shrink
    // to the current one.
    const QSizePolicy::Policy policy = i == optionsStack_->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    optionsStack_->widget(i)->setSizePolicy(policy, policy);
  }
  optionsStack_->adjustSize();
  const int newHeight = visibleHeight(*optionsStack_, layout_);
  // The dialog grows or shrinks by the difference, so the file list keeps its height: from 106 to
  // a filter without options, it loses 106.
  if (newHeight != oldHeight)
    dialog_->resize(dialog_->width(), dialog_->height() + newHeight - oldHeight);
  // Qt appends this to a name typed without a suffix: "run" becomes "run.asi" under "Scenario
  // (*.asi)". An empty suffix appends nothing.
  dialog_->setDefaultSuffix(firstSuffix(filters_[index].filter));
}

void FileDialog::setOptionsForFile_(const QString& file)
{
  if (!fileTypeSelector_ || dialog_->acceptMode() != QFileDialog::AcceptOpen)
    return;
  const int index = fileTypeSelector_->currentIndex();
  if (index >= 0 && index < filters_.size() && isCombinationFilter_(index))
    setOptionsForExtension_(file);
}

bool FileDialog::isCombinationFilter_(int index) const
{
  if (index < 0 || index >= filters_.size())
    return false;
  const QString& filter = filters_[index].filter;
  // "All Files (*)" counts as a combination; "Scenario (*.asi)" does not, as it ends in "(*.asi)".
  return filter.startsWith(ALL_SUPPORTED_FORMATS_DESCRIPTION) || filter.endsWith("(*)");
}

int FileDialog::filterIndex_(const QString& filter) const
{
  // An exact text match; of equal filters the first is found, and an unknown one gives -1.
  return dialog_->nameFilters().indexOf(filter);
}

int FileDialog::filterIndexForFile_(const QString& file) const
{
  const QStringList nameFilters = dialog_->nameFilters();
  const QString suffix = QFileInfo(file).suffix();
  if (nameFilters.isEmpty() || suffix.isEmpty())
    return -1;
  // Compares the part after the file's last dot with each filter's first suffix, case included:
  // "run.ASI" does not match "asi". Combination filters are passed over, so that a listed suffix
  // cannot resolve back to one of them.
  for (int i = 0; i < nameFilters.size(); ++i)
    if (!isCombinationFilter_(i) && firstSuffix(nameFilters[i]) == suffix)
      return i;
  return -1;
}

void FileDialog::setOptionsForExtension_(const QString& file)
{
  // Without a filter for the suffix, the options of the filter in the file-type box are shown
  // instead.
  const int index = filterIndexForFile_(file);
  if (index >= 0 && index < dialog_->nameFilters().size())
    setOptionsForFilter_(index);
  else if (fileTypeSelector_)
    setOptionsForFilter_(fileTypeSelector_->currentIndex());
}

} }
