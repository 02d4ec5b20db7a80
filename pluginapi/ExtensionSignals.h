#pragma once

#include <QCloseEvent>
#include <QMainWindow>
#include <QObject>
#include <QString>
#include <QVariant>
#include <osgEarth/MapNode>

namespace PluginClient { namespace Interfaces { class SignalData; } }

namespace Orvane { namespace Extensions {

class LayerManager;

/// Fired with true when the time slider is pressed and with false when it is released.
static const QString TIME_SLIDER_ACTIVE = QStringLiteral("Time Slider Active");
/// Asks the preference tools to process their remote-control rules.
static const QString REMOTE_CONTROL_PROCESS_RULES = QStringLiteral("Remote Control/Process Rules");

/**
 * The host's broadcasts to the extensions: scenario, file-loading, data-mode, frame, map,
 * main-window and plug-in events, plus named values. Extensions connect by signature, so the
 * names, parameter types and defaults are fixed; all signals are emitted on the GUI thread.
 */
class ExtensionSignals : public QObject
{
  Q_OBJECT

public:
  using QObject::QObject;

signals:
  /// The scenario was deleted (no data mode any more).
  void deletedScenario();
  /// A scenario was created (any other data-mode change except live to file).
  void scenarioCreated();
  /// The scenario's file name changed.
  void scenarioFilenameChanged(const QString& filename);
  /// A frame event while the main window is visible.
  void frameEvent();
  /// The main view's camera was updated for the frame.
  void postCameraFrameEvent();
  /// The scene's map node changed; it may be null.
  void mapNodeChanged(osgEarth::MapNode* newMapNode = nullptr);
  /// The plug-in server is about to load a file.
  void loadFilePending();
  /// The plug-in server finished loading a file.
  void loadFileCompleted();
  /// The data mode changed from live to file.
  void liveModeToFileMode();
  /// After scenarioCreated, when the new mode is file mode.
  void loadFileStarted();
  /// After scenarioCreated, when the new mode is not file mode.
  void liveModeStarted();
  /// The layer manager is ready for layer integration.
  void layerManagerInitialized(Orvane::Extensions::LayerManager& layerManager);
  /// The main window is closing; a receiver may ignore the event to keep it open.
  void mainWindowClosing(QCloseEvent* closeEvent = nullptr, QMainWindow* mainWindow = nullptr);
  /// A named value broadcast by any part of the host.
  void signalFired(const QString& name, const QVariant& data);
  /// A named signal fired by a legacy plug-in; the data stays the plug-in's.
  void pluginSignalFired(const QString& name, PluginClient::Interfaces::SignalData* data);
};

} }
