#pragma once

#include <memory>
#include <string>
#include <vector>
#include "pluginapi/FileDelegates.h"
#include "pluginapi/PIApplication.h"
#include "plugins/filereader/LoadedFiles.h"
#include "plugins/filereader/asi/Resolver.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/readers/ReaderFactory.h"

class PIObject;
class QWidget;

namespace FileReaderPlugin
{

/**
 * The file-reader plug-in's application object. At start-up it creates the
 * reader factory, registers the actions "Show ASI Import" and "Show ASI
 * Append" with their hot keys, a file handler and an open delegate for every
 * file pattern the readers offer, and makes sure the append setting exists.
 * It loads in this program and in the plotting program, of both generations.
 */
class FileReadPlugin : public PIApp::PIApplication_v1_24
{
public:
  /// The setting that makes every append match entities by name and original identifier.
  static constexpr char ALWAYS_APPEND_BY_NAME[] = "Always Append By Name and Original ID";

  /// The readers of this plug-in.
  FileReadPlugin();
  /// The readers the builder makes.
  explicit FileReadPlugin(ReaderFactory::PrototypeBuilder buildReaders);
  ~FileReadPlugin() override;

  std::string Name() override;
  using PIApp::PIApplication_v1_24::StartUp;
  int StartUp() override;
  int Callback() override;
  int Close() override;
  bool LoadInORVANE() override;
  bool LoadInLintra() override;
  bool LoadInKestro() override;
  bool LoadInPellam() override;
  std::string Description() const override;
  std::string Author() const override;
  std::string Version() const override;
  std::string URL() const override;
  std::string ContactInfo() const override;
  bool LoadInORVANE10() override;

  /// The factory, from start-up to close; null otherwise.
  ReaderFactory* readerFactory() const { return readerFactory_.get(); }

  /// Imports the file named by the host's open-location call and tells what became of it, as every road of opening
  /// tells it (ZADezuri::FileLoadTelling).
  void openLocation(std::string location, int port, DOVeri::PINetworkProtocol_t protocol) override;
  /// Forgets the files read into the scenario when the host closes it (PI_APPEVENT_CLOSEFILE).
  void listenToEvents(PIApplicationEvents_t event, void* eventData) override;

  /// The command of "Show ASI Import": the plug-in's file dialog in import mode.
  long onCmdImportFile(PIObject* sender, void* data);
  /// The command of "Show ASI Append": the plug-in's file dialog in append mode.
  long onCmdAppendFile(PIObject* sender, void* data);

  /**
   * Reads one file into the host scenario, as a new scenario or appended to
   * the one shown. FAILED when no reader takes the file or when the file
   * to append is already read into the scenario (the scenario's own, or one
   * read into it before, by any of its names); otherwise the reader's result.
   */
  FileReaderEngine::Result openFile_(const std::string& fileName, bool append);
  /// Opens the files the user picks in the plug-in's dialog and tells what became of them; always 1.
  int openFileWithDialog_(bool append);

  /// The open delegate registered for every file pattern; the host's open and append commands pass files through it.
  class AsiExportDelegate : public ZADezuri::FileImportExportDelegateV2, public ZADezuri::CancellableFileOpen
  {
  public:
    explicit AsiExportDelegate(FileReadPlugin& plugin);
    QWidget* createEditor(QWidget* parent) const override;
    /// Opens the file, appending when the option "Append" holds a true token, and reports a failure on the console.
    /// A file read with errors counts as opened (0) for the host: its data stay loaded, and the report says so.
    int processFileWithOptions(const std::string& fullPath, const Options& options) const override;
    int fillOptions(const QWidget* editor, Options& options) const override;
    bool lastOpenCancelled() const override;
    bool lastOpenCancelledBeforeReading() const override;

  private:
    FileReadPlugin& plugin_;
    /// Whether the user cancelled the last open.
    mutable bool lastOpenCancelled_ = false;
  };

  /// The readers of the plug-in, in the order the factory asks them.
  static std::vector<std::unique_ptr<FileReader>> readerPrototypes(PUUnzip::Unzip& unzip);

  /// The append resolver of the last read; null before the first.
  AsiInterface::Resolver* resolver() const { return resolver_.get(); }

private:
  /// Keeps or replaces the append resolver for a read of a file of that scenario identifier.
  void chooseResolver_(const std::string& identifier, bool append);
  /// Reads the files in turn, several as one new scenario unless appended, and tells the user what became of them as
  /// the host's File > Open does: a box for the first that does not load, which ends the reads, or for a cancel a
  /// text over the view; otherwise over the view that they opened, with errors or warnings where lines said so.
  void openAndTell_(const std::vector<std::string>& names, bool append);
  /// The read of openFile_, with the filter of time exceptions on the error stream while it runs.
  FileReaderEngine::Result readFiltered_(const std::string& fileName, bool append);

  ReaderFactory::PrototypeBuilder buildReaders_;
  std::unique_ptr<ReaderFactory> readerFactory_;
  std::unique_ptr<AsiInterface::Resolver> resolver_;
  /// The files read into the host's scenario, by this plug-in, since it was opened.
  LoadedFiles loaded_;
  /// Whether the last open was cancelled before anything of its file was read, as the user kept the scenario that it
  /// would replace.
  bool scenarioKept_ = false;
};

}
