#pragma once

/**
 * The identifiers of the named services in use: "orvaneid", an interface
 * group, a name and a version, joined by slashes. The interfaces themselves
 * are declared by their providers.
 */
namespace PluginClient::Interfaces
{

/// The file writer's live logging (LiveLoggingInterface).
inline constexpr char LIVE_LOGGING_SERVICE_NAME[] = "orvaneid/PluginClient/LiveLoggingService/1.6";
/// The file writer's writer service (FileWriterInterface).
inline constexpr char FILE_WRITER_SERVICE_NAME[] = "orvaneid/PluginClient/FileWriterService/1.0";
/// The snapshot plug-in's service (SnapShotInterface).
inline constexpr char SNAPSHOT_SERVICE[] = "orvaneid/PluginClient/SnapShotService/2.0";
/// The host's file locator (FileLocatorInterface).
inline constexpr char FILE_LOCATOR_SERVICE_NAME[] = "orvaneid/PluginClient/FileLocatorService/1.0";
/// The host's named signals (SignalInterface).
inline constexpr char SIGNAL_SERVICE_NAME[] = "orvaneid/PluginClient/SignalService/1.0";
/// The host's geographic filters (GeoFilterBindableInterface).
inline constexpr char GEO_FILTER_SERVICE_NAME[] = "orvaneid/PluginClient/GeoFilterService/1.4";
/// The data browser extension's entity window (EntityGuiInterface).
inline constexpr char DATABROWSER_SERVICE_NAME[] = "orvaneid/ORVANE/DataBrowser/1.1";
/// The preferences tool's entity window (EntityGuiInterface).
inline constexpr char PREFSTOOL_SERVICE_NAME[] = "orvaneid/ORVANE/PrefsTool/1.1";

/// The signal service's signal that data were appended to the scenario.
inline constexpr char APPEND_DATA_SIGNAL[] = "orvaneid/PluginClient/SignalService/AppendData/1.0";

}
