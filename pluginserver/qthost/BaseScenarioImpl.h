#pragma once

#include <array>
#include <memory>
#include <QString>
#include "kelData/ObjectType.h"
#include "pluginserver/qthost/BaseScenario.h"
#include "qttoolkit/settings/Settings.h"

namespace kelCore
{
class ClockImpl;
}
namespace kelData
{
class DataStoreProxy;
class LinearInterpolator;
class PlatformPrefs;
}
namespace kelQt
{
class BoundBooleanSetting;
class BoundDoubleSetting;
class BoundIntegerSetting;
}

namespace PIServer
{

/// The scenario settings the proxy declares and copies into the data store.
inline const QString DATALIMIT_SECONDS = "Scenario/Data Limit Time";
inline const QString DATALIMIT_POINTS = "Scenario/Data Limit Points";
inline const QString FILTER_DUPLICATE_GENERICDATA = "Scenario/Filter Duplicate Generic Data";
inline const QString USE_DATA_TIME_WINDOW = "Scenario/Data Time Window Filtering";
inline const QString DATA_TIME_WINDOW = "Scenario/Data Time Window";
inline const QString BILLBOARD_ORIENTATION = "Scenario/Billboard Orientation";
inline const QString CASE_SENSITIVE_CATEGORY_DATA = "Scenario/Case Sensitive Category Data";

/// Their metadata.
extern const kelQt::Settings::MetaData DATALIMIT_SECONDS_METADATA;
extern const kelQt::Settings::MetaData DATALIMIT_POINTS_METADATA;
extern const kelQt::Settings::MetaData FILTER_DUPLICATE_GENERICDATA_METADATA;
extern const kelQt::Settings::MetaData USE_DATA_TIME_WINDOW_METADATA;
extern const kelQt::Settings::MetaData DATA_TIME_WINDOW_METADATA;
extern const kelQt::Settings::MetaData BILLBOARD_ORIENTATION_METADATA;
extern const kelQt::Settings::MetaData CASE_SENSITIVE_CATEGORY_DATA_METADATA;

/**
 * The host's scenario: the one owner of the data store (behind a proxy that
 * survives a new scenario) and of the data and visualization clocks. It keeps
 * the data mode, the file name and live source, the live server's status and
 * the display toggles, which it applies by rewriting the preferences of every
 * entity. Five settings are copied into the data store and three decide how
 * expired and out-of-window live data are treated. GUI thread only.
 */
class BaseScenarioImpl : public BaseScenario
{
public:
  /// Rewrites one platform's preferences for a platform-wide change.
  class PrefFunctor
  {
  public:
    virtual ~PrefFunctor() = default;
    virtual void execute(const BaseScenarioImpl* scenario, kelData::PlatformPrefs& prefs) const = 0;
  };

  explicit BaseScenarioImpl(kelQt::Settings& settings);
  ~BaseScenarioImpl() override;
  BaseScenarioImpl(const BaseScenarioImpl&) = delete;
  BaseScenarioImpl& operator=(const BaseScenarioImpl&) = delete;

  void initScenario(const std::string& name, bool live, int port, DOVeri::PINetworkProtocol_t protocol,
                    const std::string& description) override;
  void deleteScenario() override;
  bool isScenarioInitialized() const override { return dataMode_ != NO_SCENARIO; }
  void setScenarioFilename(const std::string& filename) override;
  std::string scenarioFilename() const override { return scenarioFilename_; }
  void setDataSourceDesc(const std::string& description) override { dataSourceDesc_ = description; }
  std::string dataSourceDesc() const override { return dataSourceDesc_; }
  void setDataSourcePort(int port) override { dataSourcePort_ = port; }
  int dataSourcePort() const override { return dataSourcePort_; }
  void setDataSourceProtocol(DOVeri::PINetworkProtocol_t protocol) override { dataSourceProtocol_ = protocol; }
  DOVeri::PINetworkProtocol_t dataSourceProtocol() const override { return dataSourceProtocol_; }
  void setDeleteExpiredPlatformsFlag(bool flag) override;
  bool deleteExpiredPlatformsFlag() const override;
  void setDataTimeWindow(double seconds) override;
  double dataTimeWindow() const override;
  bool isValidTime(double time) const override;
  void removeEntity(uint64_t id, bool force) override;
  kelData::DataStore* dataStore() const override;
  kelData::Interpolator* interpolator() const override;
  kelCore::Clock* clock() const override;
  kelCore::VisualizationClock* visualizationClock() const override { return visualizationClock_.get(); }
  DataMode dataMode() const override { return dataMode_; }
  bool inLiveMode() const override { return dataMode_ == LIVE_MODE; }
  void stopLiveMode() override;
  void update() override;
  bool isDynamicScaleOn() const override { return dynamicScale_; }
  bool isShowLabelsOn() const override { return showLabels_; }
  bool isShowPlatformsOn() const override { return shown_[PLATFORMS]; }
  bool isShowBeamsOn() const override { return shown_[BEAMS]; }
  bool isShowGatesOn() const override { return shown_[GATES]; }
  bool isShowLasersOn() const override { return shown_[LASERS]; }
  bool isShowLobsOn() const override { return shown_[LOBS]; }
  bool isShowProjectorsOn() const override { return shown_[PROJECTORS]; }
  bool isShowCustomRenderingsOn() const override { return shown_[CUSTOM_RENDERINGS]; }
  kelData::TrackPrefs_Mode trackMode() const override { return trackMode_; }
  void setServerStatus(ServerStatus status) override;
  ServerStatus serverStatus() const override { return serverStatus_; }
  void setServerStatusColor(uint32_t color) override;
  uint32_t serverStatusColor() const override { return serverStatusColor_; }

  virtual void toggleDynamicScale();
  virtual void scalePlatformsUp();
  virtual void scalePlatformsDown();
  virtual void cycleTracks();
  virtual void setTrackMode(kelData::TrackPrefs_Mode mode);
  virtual void toggleShowLabels();
  virtual void toggleShowPlatforms();
  virtual void toggleShowBeams();
  virtual void toggleShowGates();
  virtual void toggleShowLasers();
  virtual void toggleShowLobs();
  virtual void toggleShowProjectors();
  virtual void toggleShowCustomRendering();

  /// Gives the data store the default preferences of each entity kind.
  static void initializeDataStorePrefs_(kelData::DataStore& store);

protected:
  /// Called after the data store was replaced by a new one.
  virtual void dataStoreProxyWasReset_() {}

private:
  class ScenarioPropertiesSettings;
  class DefaultPrefsSettings;
  class VisClockListener;

  /// The kinds the show toggles apply to, in the order of shown_.
  enum ShownKind
  {
    PLATFORMS,
    BEAMS,
    GATES,
    LASERS,
    LOBS,
    PROJECTORS,
    CUSTOM_RENDERINGS,
    SHOWN_KINDS
  };

  /// A new data store as every scenario's store starts: with the scenario settings, bound to the
  /// visualization clock, interpolating between points with the scenario's interpolator, and with the
  /// default preferences of each entity kind.
  kelData::DataStore* newDataStore_() const;
  void toggleEntity_(bool& shown, kelData::ObjectType type);
  void forEachPlat_(const PrefFunctor& functor) const;

  kelQt::Settings& settings_;
  std::shared_ptr<ScenarioPropertiesSettings> scenarioPropertiesSettings_;
  std::shared_ptr<DefaultPrefsSettings> defaultPrefsSettings_;
  std::unique_ptr<kelQt::BoundIntegerSetting> expirationMethod_;
  std::unique_ptr<kelQt::BoundBooleanSetting> dataTimeWindowFiltering_;
  std::unique_ptr<kelQt::BoundDoubleSetting> dataTimeWindow_;
  std::unique_ptr<kelCore::ClockImpl> dataClock_;
  std::unique_ptr<kelCore::VisualizationClock> visualizationClock_;
  std::unique_ptr<kelData::LinearInterpolator> interpolator_;
  std::unique_ptr<kelData::DataStoreProxy> dataStoreProxy_;
  DataMode dataMode_ = NO_SCENARIO;
  std::string scenarioFilename_;
  std::string dataSourceDesc_;
  int dataSourcePort_ = 3001;
  DOVeri::PINetworkProtocol_t dataSourceProtocol_ = DOVeri::PI_NETWORK_PROTOCOL_UNICAST;
  bool dynamicScale_ = false;
  bool showLabels_ = false;
  std::array<bool, SHOWN_KINDS> shown_{true, true, true, true, true, true, true};
  kelData::TrackPrefs_Mode trackMode_ = kelData::TrackPrefs_Mode_POINT;
  ServerStatus serverStatus_ = SERVER_UNKNOWN;
  uint32_t serverStatusColor_ = 0;
  bool updateInProgress_ = false;
  std::shared_ptr<VisClockListener> visClockListener_;
};

}
