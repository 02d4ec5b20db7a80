#pragma once

#include <memory>
#include <QObject>
#include <QString>
#include "pluginapi/Extension.h"
#include "extensions/LintraExtension.h"

class QAction;
class QKeySequence;
class QMenu;
class QTimer;
class QWidget;
namespace Orvane { namespace Extensions { class ExtensionSignals; } }

namespace Orvane { namespace Export {

/// Whether the export dialog is the platform's own, without options.
inline const QString NATIVE_FILE_DIALOG_KEY = QStringLiteral("File/Use Native File Dialog");
/// The export dialog's saved state.
inline const QString STATE_SETTINGS_KEY = QStringLiteral("Private/Export Dialog State");
/// The open dialog's saved state.
inline const QString STATE_OPEN_SETTINGS_KEY = QStringLiteral("Private/Open Dialog State");

/**
 * The File menu's Open, Append, Export, Export Directory and Re-Export Directory in the 3-D host
 * and the plotting host alike. The extension writes and reads no format itself: it hands files to
 * the export and open delegates that plug-ins register with the plug-in server, or to the plug-in
 * server's route to a plug-in's file handler, and enables each action while it can work: the
 * exports with a scenario and a delegate for them, Open and Append while readers exist and the
 * clock is not live. GUI thread only.
 */
class ExportExtension : public QObject, public Orvane::Extensions::Extension, public Lintra::Extensions::LintraExtension
{
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "orvaneid.ORVANE10.Extension.Export")
  Q_INTERFACES(Orvane::Extensions::Extension Lintra::Extensions::LintraExtension)

public:
  ExportExtension();
  ~ExportExtension() override;

  void StartUp(Orvane::Extensions::ServiceProvider* services) override;
  void Close() override;
  QString Name() const override;
  QStringList ProvidedDependencies() const override;
  QStringList RequiredDependencies() const override;

  void lintraStartUp(Lintra::Extensions::LintraServiceProvider* services) override;
  void lintraClose() override;
  QString lintraName() const override;
  QStringList lintraProvidedDependencies() const override;
  QStringList lintraRequiredDependencies() const override;

private slots:
  void showExportDialog_();
  void showExportDirectoryDialog_();
  void reexportDirectory_();
  void showOpenDialog_();
  void showAppendDialog_();
  /// Enables each action by the scenario, the clock mode and the registered delegates.
  void enableDisableSave_();
  void clearLastDirectory_();

private:
  class ClockModeObserver;

  /// The start common to both hosts; the caller connects the host's scenario broadcasts.
  void start_(Lintra::Extensions::BaseProvider* provider);
  /// Connects the host's scenarioCreated() and deletedScenario().
  void connectHostSignals_(Orvane::Extensions::ExtensionSignals* hostSignals);
  /// Connects the plotting host's scenarioCreated() and deletedScenario(), by name: its broadcasts are an
  /// object of a class of its own program.
  void connectHostSignals_(QObject* hostSignals);
  /// Creates, registers and inserts one action of the File menu.
  QAction* addAction_(QMenu* fileMenu, const QString& iconFile, const QString& text, const QString& description,
    const QKeySequence& hotKey, const QString& toolTipTitle, const QString& toolTipText, int menuWeight,
    int toolBarWeight, void (ExportExtension::*slot)());
  /// The index of the export filter of zip archives; -1 without one.
  int getZipIndex_() const;
  /// Writes the scenario through the zip filter's delegate into the directory, showing the failure box when it
  /// fails; the delegate's result.
  int exportDirectory_(int zipIndex, const QString& directory) const;
  /// The "Unable to Export File" box with the result code, naming the file or directory that was not written
  /// and giving the error lines that its delegate put on the console.
  void showExportFailure_(int result, const QString& target, const QString& reasons) const;
  /// Opens or appends the files the user picks through the delegates or the plug-in server.
  void loadFile_(bool showOptions, bool append);
  /// Hands the files to the open delegate, after its options when they are to be shown.
  void openThroughDelegate_(int delegateIndex, QWidget* optionsWidget, QWidget* optionsStack, const QStringList& files,
    bool showOptions, bool append);
  /// Hands the first file to the plug-in server's route to a file handler.
  void openThroughPluginServer_(const QStringList& files);
  /// In the plotting host, moves the clock to its end.
  void moveClockToEnd_() const;

  Lintra::Extensions::BaseProvider* provider_ = nullptr;
  bool showFileOptions_ = true;
  QAction* appendAction_ = nullptr;
  QAction* exportAction_ = nullptr;
  QAction* exportDirectoryAction_ = nullptr;
  QAction* reexportDirectoryAction_ = nullptr;
  QAction* openAction_ = nullptr;
  QTimer* readerRetry_ = nullptr;
  std::shared_ptr<ClockModeObserver> clockModeObserver_;
  bool plottingHost_ = false;
  QString lastExportDirectory_;
};

} }
