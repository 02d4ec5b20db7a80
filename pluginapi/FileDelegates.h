#pragma once

#include <map>
#include <string>

class QWidget;

/**
 * Objects of a plug-in that the host calls back, on its GUI thread, to open
 * a file or to export the scenario into one, optionally after showing an
 * options editor that the delegate builds. Every operation answers 0 for
 * success and any other value for failure. A delegate belongs to the host
 * once its registration returned 0 (ZADezuriFileHandlers.h).
 */
namespace ZADezuri
{

/// The options of one open or export, ordered by key.
typedef std::map<std::string, std::string> StringMap;

/// The delegate interface the host stores.
class FileImportExportDelegate
{
public:
  typedef StringMap Options;

  /// The option key ("Append") whose value "True" adds the file to the loaded scenario instead of replacing it.
  static const std::string APPEND;

  virtual ~FileImportExportDelegate();
  /// Builds the options editor shown in the host's options dialog, parented to parent; null when there are no options.
  virtual QWidget* createEditor(QWidget* parent) const = 0;
  /// Opens or writes the file with the settings shown in editor.
  virtual int processFileWithWidget(const std::string& fullPath, const QWidget* editor) const = 0;
  /// Opens or writes the file with the settings given as options.
  virtual int processFileWithOptions(const std::string& fullPath, const Options& options) const = 0;
};

/// The delegate class plug-ins derive from: implement createEditor, fillOptions and processFileWithOptions.
class FileImportExportDelegateV2 : public FileImportExportDelegate
{
public:
  /// Fills options from editor, then processes the file with them, whatever fillOptions answered.
  int processFileWithWidget(const std::string& fullPath, const QWidget* editor) const override;
  /// Copies the settings of editor, an editor that this delegate built, into options.
  virtual int fillOptions(const QWidget* editor, Options& options) const = 0;
};

/// An open delegate that the user may cancel while it reads: after an open that did not answer 0, the host asks
/// it whether the user cancelled that open. What was read until then stays loaded, and the host tells the user of
/// the cancel instead of a failure. A delegate of this kind derives from it beside its delegate interface; the
/// cancel is never told by the number an open answers, each of which but 0 is a failure.
class CancellableFileOpen
{
public:
  virtual ~CancellableFileOpen();
  /// Whether the user cancelled the last open that the delegate ran.
  virtual bool lastOpenCancelled() const = 0;
  /// Whether that cancel came before anything of the file was read, as the user kept the scenario that the open
  /// would replace: the host then tells that nothing of it was read. False unless the delegate tells so.
  virtual bool lastOpenCancelledBeforeReading() const;
};

/// The older export interface.
class FileExportDelegate
{
public:
  virtual ~FileExportDelegate();
  /// Writes the file with the settings shown in editor; 0 on success.
  virtual int saveFile(const std::string& fullPath, const QWidget* editor) const = 0;
  /// Builds the options editor, parented to parent; null when there are no options.
  virtual QWidget* createEditor(QWidget* parent) const = 0;
};

/// The older export interface that also takes the settings as options.
class FileExportDelegateV2 : public FileExportDelegate
{
public:
  typedef StringMap Options;

  /// The same as FileImportExportDelegate::APPEND.
  static const std::string APPEND;

  using FileExportDelegate::saveFile;
  /// Writes the file with the settings given as options; 0 on success.
  virtual int saveFile(const std::string& fullPath, const Options& options) const = 0;
};

/// Presents an older FileExportDelegate, which it owns, as a FileImportExportDelegate.
class FileExportDelegateAdapter : public FileImportExportDelegate
{
public:
  /// Takes ownership of legacyDelegate.
  explicit FileExportDelegateAdapter(FileExportDelegate* legacyDelegate);
  /// Deletes the legacy delegate.
  ~FileExportDelegateAdapter() override;
  FileExportDelegateAdapter(const FileExportDelegateAdapter&) = delete;
  FileExportDelegateAdapter& operator=(const FileExportDelegateAdapter&) = delete;

  /// The legacy delegate's editor; null without a legacy delegate.
  QWidget* createEditor(QWidget* parent) const override;
  /// The legacy delegate's saveFile with the editor; 1 without a legacy delegate.
  int processFileWithWidget(const std::string& fullPath, const QWidget* editor) const override;
  /// The saveFile with options of a FileExportDelegateV2; 1 for any other legacy delegate or none.
  int processFileWithOptions(const std::string& fullPath, const Options& options) const override;

private:
  FileExportDelegate* legacyDelegate;
};

}
