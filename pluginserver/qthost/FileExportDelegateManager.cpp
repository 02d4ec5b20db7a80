/*
 * Keeps the plug-ins' file handlers in a list sorted by weight and runs files through their
 * delegates. A caller either names a handler by its index or lets the suffix of each file choose
 * one. Both ways share one options map for the whole batch, so what the first file puts there also
 * holds for the later ones, and both stop at the first failure. Indices are positions in the list
 * and shift when handlers come or go, which filtersChanged() announces.
 */
#include "pluginserver/qthost/FileExportDelegateManager.h"

#include <algorithm>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>
#include "pluginserver/qthost/FileLoadTeller.h"

namespace PIServer
{

namespace
{

/// The patterns between the last "(" and the last ")" of the filter, split at commas and blanks.
QStringList extensionsOfFilter(const QString& filter)
{
  // Searching from the end skips brackets in the description: "Track (old) (*.csv, *.txt)" gives
  // "*.csv" and "*.txt". A filter without a bracket pair gives an empty list, so its handler is
  // never found by suffix.
  const int open = filter.lastIndexOf('(');
  const int close = filter.lastIndexOf(')');
  if (open < 0 || open >= close)
    return {};
  return filter.mid(open + 1, close - open - 1).split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts);
}

/// The pattern "*." + extension, unless the extension already is one.
QString patternOf(const QString& extension)
{
  return extension.startsWith("*.") ? extension : "*." + extension;
}

// Answers null for a delegate that implements only the first interface; the callers use that to
// choose how the options are obtained.
const ZADezuri::FileImportExportDelegateV2* secondVersion(const ZADezuri::FileImportExportDelegate* delegate)
{
  return dynamic_cast<const ZADezuri::FileImportExportDelegateV2*>(delegate);
}

void markAppend(ZADezuri::StringMap& options)
{
  options[ZADezuri::FileImportExportDelegate::APPEND] = "True";
}

/// Whether the first file of a batch is handed over with the widget of the user's choices: always to a
/// second-version delegate, to another one unless the files are appended.
bool firstTakesWidget(const ZADezuri::FileImportExportDelegate* delegate, bool append)
{
  return secondVersion(delegate) || !append;
}

/// Processes the file with the user's choices in the widget: a second-version delegate fills the options
/// from it, another one reads the widget itself. Choices the delegate cannot take (it says why itself) process
/// nothing: a file written with other options than the user's would be told as written.
int processWithWidget(const ZADezuri::FileImportExportDelegate* delegate, const std::string& path, QWidget* widget,
                      ZADezuri::StringMap& options)
{
  if (const auto* second = secondVersion(delegate))
  {
    if (second->fillOptions(widget, options) != 0)
      return 1;
    return delegate->processFileWithOptions(path, options);
  }
  return delegate->processFileWithWidget(path, widget);
}

/// What processing files answers for a delegate's open that did not answer 0: the user's cancel where the delegate
/// tells of one, before anything was read or after, a failure (1) otherwise.
int failure(const ZADezuri::FileImportExportDelegate* delegate)
{
  // The cancel interface is optional, hence the cast. It tells of the delegate's last open, so
  // this must be asked before that delegate opens another file.
  const auto* cancellable = dynamic_cast<const ZADezuri::CancellableFileOpen*>(delegate);
  if (!cancellable || !cancellable->lastOpenCancelled())
    return 1;
  return cancellable->lastOpenCancelledBeforeReading() ? FileExportDelegateManager::CANCELLED_BEFORE_READING
                                                       : FileExportDelegateManager::CANCELLED;
}

/// Takes a delegate's answer for the file: false on a failure; otherwise lists the file as processed
/// and makes the files after it append.
bool acceptResult(int result, const QString& file, QStringList* processed, ZADezuri::StringMap& options)
{
  // On a failure neither the list nor the options change, so processed holds exactly the files
  // that were accepted.
  if (result != 0)
    return false;
  if (processed)
    processed->append(file);
  markAppend(options);
  return true;
}

}

// The extensions are parsed once here, so later lookups need not split the filter text again.
FileExportDelegateManager::Entry::Entry(const PluginClientData* plugin, int weight, const QString& filter,
                                        ZADezuri::FileImportExportDelegate* delegate)
  : plugin_(plugin), weight_(weight), filter_(filter), extensions_(extensionsOfFilter(filter)), delegate_(delegate)
{
}

FileExportDelegateManager::Entry::~Entry() = default;

FileExportDelegateManager::FileExportDelegateManager(QObject* parent) : QObject(parent)
{
  // An empty runner selects the default one, so runDialog_ can be called without a check.
  setDialogRunner(nullptr);
}

FileExportDelegateManager::~FileExportDelegateManager() = default;

int FileExportDelegateManager::numFilters() const
{
  return static_cast<int>(entries_.size());
}

FileExportDelegateManager::Entry* FileExportDelegateManager::entry_(int index) const
{
  // Callers may pass an index that no longer exists, or the -1 of a failed lookup; both give null.
  if (index < 0 || index >= numFilters())
    return nullptr;
  return entries_[static_cast<size_t>(index)].get();
}

QString FileExportDelegateManager::filterText(int index) const
{
  const Entry* entry = entry_(index);
  return entry ? entry->filter() : QString();
}

QStringList FileExportDelegateManager::extensions(int index) const
{
  const Entry* entry = entry_(index);
  return entry ? entry->extensions() : QStringList();
}

int FileExportDelegateManager::indexForExtension_(const QString& extension) const
{
  // Both "csv" and "*.csv" are accepted and become "*.csv". Where several handlers share a suffix,
  // the one with the lowest weight wins because the list is sorted.
  const QString pattern = patternOf(extension);
  for (size_t index = 0; index < entries_.size(); ++index)
  {
    // Suffixes match without regard to case, as the plug-ins' file handlers match theirs.
    if (entries_[index]->extensions().contains(pattern, Qt::CaseInsensitive))
      return static_cast<int>(index);
  }
  return -1;
}

std::shared_ptr<FileExportDelegateManager::Entry> FileExportDelegateManager::filterForExtension(
  const QString& extension) const
{
  const int index = indexForExtension_(extension);
  // The shared pointer keeps the entry alive for its holder even after removeHandlers() has taken
  // it off the list.
  return index < 0 ? nullptr : entries_[static_cast<size_t>(index)];
}

QWidget* FileExportDelegateManager::createEditor(int index, QWidget* parent) const
{
  const Entry* entry = entry_(index);
  return entry ? entry->delegate()->createEditor(parent) : nullptr;
}

void FileExportDelegateManager::setupOptionsDialog(QDialog& dialog, const QString& filename, QWidget* editor)
{
  dialog.setWindowTitle(tr("File Options"));
  dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(tr("Loading: ") + filename, &dialog));
  if (editor)
  {
    layout->addWidget(editor);
    editor->setVisible(true);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
}

int FileExportDelegateManager::checkOptions(int index, const QWidget* editor) const
{
  const Entry* entry = entry_(index);
  if (!entry)
    return 1;
  // Fills a map that is thrown away, just to learn whether the delegate accepts the choices. A
  // first-version delegate or a missing editor leaves nothing to check and answers 0.
  const ZADezuri::FileImportExportDelegateV2* second = secondVersion(entry->delegate());
  ZADezuri::StringMap options;
  return second && editor ? second->fillOptions(editor, options) : 0;
}

int FileExportDelegateManager::saveFile(int index, const QString& filename, const ZADezuri::StringMap& options) const
{
  const Entry* entry = entry_(index);
  if (!entry)
    return 1;
  return entry->delegate()->processFileWithOptions(filename.toStdString(), options);
}

int FileExportDelegateManager::processFiles(int index, QWidget* parent, const QStringList& files,
                                            QStringList* processed, bool append) const
{
  // Having nothing to do counts as success, and this is tested before the index: with no handlers
  // at all even a bad index answers 0.
  if (files.empty() || entries_.empty())
    return 0;
  const Entry* entry = entry_(index);
  if (!entry)
    return 1;
  const ZADezuri::FileImportExportDelegate* delegate = entry->delegate();
  ZADezuri::StringMap options;
  if (append)
    markAppend(options);

  bool first = true;
  for (const QString& file : files)
  {
    const std::string path = file.toStdString();
    // Only the first file can use the widget. A second-version delegate leaves the choices in
    // options for the later files; after a first-version delegate these get just the append mark.
    const int result = first && parent && firstTakesWidget(delegate, append)
                         ? processWithWidget(delegate, path, parent, options)
                         : delegate->processFileWithOptions(path, options);
    // If the second of three files fails, processed holds the first and the third is not tried.
    if (!acceptResult(result, file, processed, options))
      return failure(delegate);
    first = false;
  }
  return 0;
}

int FileExportDelegateManager::processFiles(const QStringList& files, QWidget* parent, QStringList* processed,
                                            bool append, FileLoadTeller* teller) const
{
  if (files.empty() || entries_.empty())
    return 0;
  QStringList sorted = files;
  // Sorts a copy by full path, so the order of processing, and with it the file that may bring up
  // the options, does not depend on the order of selection.
  std::sort(sorted.begin(), sorted.end());
  ZADezuri::StringMap options;
  if (append)
    markAppend(options);

  QString previousPattern;
  int index = -1;
  bool first = true;
  for (const QString& file : sorted)
  {
    // suffix() takes the part after the last dot, so "a.tar.gz" looks for "*.gz". The handler is
    // looked up again only when the pattern differs from that of the file before.
    const QString pattern = "*." + QFileInfo(file).suffix();
    if (pattern != previousPattern)
    {
      index = indexForExtension_(pattern);
      previousPattern = pattern;
    }
    // A file that no handler takes is passed over without an error. It does not use up the first
    // turn, so the next file can still get the editor.
    if (index < 0)
      continue;
    const ZADezuri::FileImportExportDelegate* delegate = entry_(index)->delegate();
    const std::string path = file.toStdString();
    std::function<int()> run = [delegate, &path, &options] { return delegate->processFileWithOptions(path, options); };
    QWidget* editor = first ? createEditor(index, parent) : nullptr;
    if (editor && firstTakesWidget(delegate, append))
    {
      QDialog dialog(parent);
      setupOptionsDialog(dialog, file, editor);
      if (runDialog_(dialog) != QDialog::Accepted)
        return 0;
      run = [delegate, &path, editor, &options] { return processWithWidget(delegate, path, editor, options); };
    }
    else
      delete editor;
    // The failure is translated inside the callback, right after the delegate ran, so that a
    // teller receives the final code and can tell a cancel from an error.
    const auto answer = [&run, delegate] { return run() == 0 ? 0 : failure(delegate); };
    const int result = teller ? teller->open(file, answer) : answer();
    if (!acceptResult(result, file, processed, options))
      return result;
    first = false;
  }
  return 0;
}

void FileExportDelegateManager::addHandler(std::shared_ptr<Entry> entry)
{
  if (!entry || !entry->delegate())
    return;
  // Inserts behind entries of equal weight, so these keep the order in which they were added: with
  // weights 10, 20 and 30, another 20 goes to index 2.
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), entry->weight(),
                                   [](int weight, const std::shared_ptr<Entry>& other) { return weight < other->weight(); });
  entries_.insert(at, std::move(entry));
  emit filtersChanged();
}

void FileExportDelegateManager::removeHandlers(const PluginClientData* plugin)
{
  // The remaining entries keep their order, and the signal is sent only if the plug-in had a
  // handler.
  const auto kept = std::remove_if(entries_.begin(), entries_.end(),
                                   [plugin](const std::shared_ptr<Entry>& entry) { return entry->plugin() == plugin; });
  if (kept == entries_.end())
    return;
  entries_.erase(kept, entries_.end());
  emit filtersChanged();
}

void FileExportDelegateManager::setDialogRunner(DialogRunner runner)
{
  runDialog_ = runner ? std::move(runner) : [](QDialog& dialog) { return dialog.exec(); };
}

}
