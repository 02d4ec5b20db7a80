#pragma once

#include <memory>
#include <QList>
#include "pluginapi/BaseProvider.h"

class QObject;
namespace kelData { class PrefRulesManager; }
namespace kelRF { class RFPropagationManager; }
namespace kelUtil { class GogManager; class MousePositionManipulator; }
namespace kelVis { class EyePositionManager; class FocusManager; class LabelContentManager; class Picker; class SceneManager; }
namespace PIServer { class DiscnManager; }
namespace Lintra { namespace Extensions { class MenuPopupManipulator; } }

namespace Orvane { namespace Extensions {

class BookmarkTocManager;
class CloudStateManager;
class ExtensionSignals;
class GogManagerInstallObserver;
class GradientManager;
class HookManager;
class LayerManager;
class MapSerialization;
class MediaProvider;
class PrefsSerialization;
class RangeCalculationManager;
class Selection;
class SstFormatManager;

/**
 * What an extension reaches of the 3-D host: its scene, views and pickers, the extension
 * signals, the pop-up menus, and the replaceable services of the 3-D host. The gradient and
 * layer managers may be empty; every other replaceable service always has an object behind it.
 */
class ServiceProvider : public Lintra::Extensions::BaseProvider
{
public:
  /// The preference rules.
  virtual std::shared_ptr<kelData::PrefRulesManager> prefRulesManager() const = 0;
  /// The host's broadcasts to the extensions.
  virtual ExtensionSignals* extensionSignals() const = 0;
  /// The scene of the main viewer.
  virtual kelVis::SceneManager* sceneManager() const = 0;
  /// The main view of the main viewer.
  virtual kelVis::View* mainView() const = 0;
  /// The HUD view.
  virtual kelVis::View* hudView() const = 0;
  /// The entity picker.
  virtual kelVis::Picker* picker() const = 0;
  /// The focus manager of the main view; null without a main view.
  virtual kelVis::FocusManager* focusManager() const = 0;
  /// The scenario's GOG overlays.
  virtual std::shared_ptr<kelUtil::GogManager> gogManager() const = 0;
  /// The eye positions.
  virtual std::shared_ptr<kelVis::EyePositionManager> eyePositionManager() const = 0;
  /// Fills the list with the loaded extension objects; unchanged without an extension loader.
  virtual void extensions(QList<QObject*>& extensions) const = 0;
  /// The RF propagation of the beams.
  virtual std::shared_ptr<kelRF::RFPropagationManager> rfPropagationManager() const = 0;
  /// The callsign mapping.
  virtual std::shared_ptr<PIServer::DiscnManager> discnManager() const = 0;
  /// The label contents.
  virtual kelVis::LabelContentManager* labelContentManager() const = 0;
  /// The media of the scenario.
  virtual std::shared_ptr<MediaProvider> mediaProvider() const = 0;
  /// The mouse position read-out.
  virtual std::shared_ptr<kelUtil::MousePositionManipulator> mousePositionManipulator() const = 0;
  /// The SST display formats.
  virtual std::shared_ptr<SstFormatManager> sstFormatManager() const = 0;
  /// The range calculations.
  virtual std::shared_ptr<RangeCalculationManager> rangeCalculationManager() const = 0;
  /// The bookmark index.
  virtual std::shared_ptr<BookmarkTocManager> bookmarkTocManager() const = 0;
  /// The colour gradients; empty until one is installed.
  virtual std::shared_ptr<GradientManager> gradientManager() const = 0;
  /// The hooked entities.
  virtual std::shared_ptr<HookManager> hookManager() const = 0;
  /// The map layers; empty until one is installed.
  virtual std::shared_ptr<LayerManager> layerManager() const = 0;
  /// The selected entity.
  virtual std::shared_ptr<Selection> selection() const = 0;
  /// The preference files.
  virtual std::shared_ptr<PrefsSerialization> prefsSerialization() const = 0;
  /// The map as earth-file text.
  virtual std::shared_ptr<MapSerialization> mapSerialization() const = 0;
  /// The cloud visibility.
  virtual CloudStateManager* cloudStateManager() const = 0;
  /// The view's context menus; the window keeps it.
  virtual Lintra::Extensions::MenuPopupManipulator* menuPopupManipulator() const = 0;
  /// Installs the preference rules.
  virtual int installPrefRulesManager(std::shared_ptr<kelData::PrefRulesManager> manager) = 0;
  /// Installs the GOG overlays.
  virtual int installGogManager(std::shared_ptr<kelUtil::GogManager> manager) = 0;
  /// Installs the eye positions.
  virtual int installEyePositionManager(std::shared_ptr<kelVis::EyePositionManager> manager) = 0;
  /// Installs the RF propagation.
  virtual int installRFPropagationManager(std::shared_ptr<kelRF::RFPropagationManager> manager) = 0;
  /// Installs the callsign mapping.
  virtual int installDiscnManager(std::shared_ptr<PIServer::DiscnManager> manager) = 0;
  /// Installs the SST display formats.
  virtual int installSstFormatManager(std::shared_ptr<SstFormatManager> manager) = 0;
  /// Installs the range calculations.
  virtual int installRangeCalculationManager(std::shared_ptr<RangeCalculationManager> manager) = 0;
  /// Installs the bookmark index.
  virtual int installBookmarkTocManager(std::shared_ptr<BookmarkTocManager> manager) = 0;
  /// Installs the colour gradients.
  virtual int installGradientManager(std::shared_ptr<GradientManager> manager) = 0;
  /// Installs the hooked entities.
  virtual int installHookManager(std::shared_ptr<HookManager> manager) = 0;
  /// Installs the label contents.
  virtual int installLabelContentManager(kelVis::LabelContentManager* manager) = 0;
  /// Installs the map layers; an empty pointer empties the slot. 1 when a manager was displaced.
  virtual int installLayerManager(std::shared_ptr<LayerManager> manager) = 0;
  /// Installs the media of the scenario.
  virtual int installMediaProvider(std::shared_ptr<MediaProvider> provider) = 0;
  /// Installs the selection.
  virtual int installSelection(std::shared_ptr<Selection> selection) = 0;
  /// Installs the preference files.
  virtual int installPrefsSerialization(std::shared_ptr<PrefsSerialization> serialization) = 0;
  /// Installs the map serialization; an empty pointer gets a new working one. Always 0.
  virtual int installMapSerialization(std::shared_ptr<MapSerialization> serialization) = 0;
  /// Adds an observer of GOG-manager installs.
  virtual void addGogManagerInstallObserver(std::shared_ptr<GogManagerInstallObserver> observer) = 0;
  /// Removes an observer of GOG-manager installs.
  virtual void removeGogManagerInstallObserver(std::shared_ptr<GogManagerInstallObserver> observer) = 0;
};

} }
