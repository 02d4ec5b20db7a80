#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/PIApplicationEvents.h"
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIFunctionParams.h"
#include "pluginapi/PIMouseEvent.h"
#include "pluginapi/PIObject.h"
#include "pluginapi/PITerrainRasterSet.h"

/*
 * The application base classes of a legacy plug-in, one per API version.
 * Each class adds virtual operations with do-nothing defaults; a plug-in's
 * application class derives from the newest, PIApp::PIApplication_v1_24, and
 * overrides what it needs. The static adaptors (s_...) turn a host call of
 * one client function code into a call of the matching operation and write
 * the answer back into the parameter record; each returns null and does
 * nothing on a null object, a null record or a missing required entry.
 * Virtual-function order is part of the binary interface.
 */

/// The first application class: start, call-back, close, locations, configuration, events and drawing.
class PIApplication_v0_5_0 : public PIObject
{
public:
  ~PIApplication_v0_5_0() override = default;
  /// The plug-in's name; "Unknown" by default.
  virtual std::string Name();
  /// Starts the plug-in; 0 means started.
  virtual int StartUp();
  /// The host's per-frame call-back; non-zero asks the host to unload the plug-in.
  virtual int Callback();
  /// The host stops the plug-in; the application object is deleted afterwards.
  virtual int Close();
  /// Closes the location that was opened.
  virtual void closeLocation();
  /// Opens a file or network location handed to the plug-in.
  virtual void openLocation(std::string location, int port, DOVeri::PINetworkProtocol_t protocol);
  /// Looks for a network location.
  virtual void findNetworkLocation(std::string location, int port, DOVeri::PINetworkProtocol_t protocol);
  /// Takes one stored configuration option.
  virtual void handleConfigOption(std::string tag, std::string data);
  /// Appends the plug-in's configuration to the list as tag and data strings in turn.
  virtual void saveConfigOptions(std::vector<std::string>* tagDataPairs);
  /// Receives an event the host announces; the data is the host's for the duration of the call.
  virtual void listenToEvents(PIApplicationEvents_t event, void* eventData);
  /// Draws after the scene with the view's size.
  virtual void drawOnRefresh(int width, int height);

  static void* s_StartUp(void* object, PIFunctionParams_t* params);
  static void* s_Callback(void* object, PIFunctionParams_t* params);
  static void* s_Close(void* object, PIFunctionParams_t* params);
  static void* s_Name(void* object, PIFunctionParams_t* params);
  static void* s_CloseLocation(void* object, PIFunctionParams_t* params);
  static void* s_OpenLocation(void* object, PIFunctionParams_t* params);
  static void* s_FindNetworkLocation(void* object, PIFunctionParams_t* params);
  static void* s_HandleConfigOption(void* object, PIFunctionParams_t* params);
  static void* s_SaveConfigOptions(void* object, PIFunctionParams_t* params);
  static void* s_ListenToEvents(void* object, PIFunctionParams_t* params);
  static void* s_DrawOnRefresh(void* object, PIFunctionParams_t* params);
};

/// Adds start-up with the plug-in's argument strings.
class PIApplication_v0_5_7 : public PIApplication_v0_5_0
{
public:
  int StartUp() override;
  /// Starts with the argument strings (null when none); by default calls StartUp().
  virtual int StartUp(std::vector<std::string>* args);

  static void* s_StartUp(void* object, PIFunctionParams_t* params);
};

/// Adds the questions which host programs the plug-in loads in, and drawing before the scene.
class PIApplication_v1_0 : public PIApplication_v0_5_7
{
public:
  /// Whether the plug-in loads in the previous major version of this program; true by default.
  virtual bool LoadInORVANE();
  /// Whether the plug-in loads in the companion plotting program; true by default.
  virtual bool LoadInLintra();
  /// Whether the plug-in loads in the scenario-file editor program; true by default.
  virtual bool LoadInKestro();
  /// Whether the plug-in loads in the data-logging host program; true by default.
  virtual bool LoadInPellam();
  /// Draws before the scene with the view's size.
  virtual void preDrawOnRefresh(int width, int height);

  static void* s_LoadInORVANE(void* object, PIFunctionParams_t* params);
  static void* s_LoadInLintra(void* object, PIFunctionParams_t* params);
  static void* s_LoadInKestro(void* object, PIFunctionParams_t* params);
  static void* s_LoadInPellam(void* object, PIFunctionParams_t* params);
  static void* s_PreDrawOnRefresh(void* object, PIFunctionParams_t* params);
};

/// Adds the main view's mouse events.
class PIApplication_v1_2 : public PIApplication_v1_0
{
public:
  /// Handles a mouse event of the main view; non-zero when the plug-in used it.
  virtual int handleMouseEvent(PIGUI::PIMouseEventType_t type, const PIGUI::PIMouseEvent& event);

  static void* s_HandleMouseEvent(void* object, PIFunctionParams_t* params);
};

/// Adds the terrain raster sets a plug-in can provide.
class PIApplication_v1_4 : public PIApplication_v1_2
{
public:
  /// Prepares a raster set the host's terrain layers will read; 0 by default.
  virtual int initializeTerrainRasterSet(void* rasterSet);
  /// Fills in what the host needs to know about the plug-in's raster set; 0 by default.
  virtual int getTerrainRasterSetInfo(PITerrainRasterSetRequestInfo* info);
  /// Makes a raster set from a token of a map configuration; 0 by default.
  virtual int parseTerrainRasterSetToken(const std::string token, const std::string value, void** rasterSet);
  /// The token text that describes a raster set; empty by default.
  virtual std::string getTerrainRasterSetTokenString(void* rasterSet);
  /// Hands out the data of one raster node; 0 by default.
  virtual int getTerrainRasterNode(unsigned char** nodeData, unsigned int* width, unsigned int* height,
                                   const unsigned char* request, const int16_t& level, void* rasterSet);
  /// The host no longer uses the raster set; nothing by default.
  virtual void dereferenceTerrainRasterSet(void* rasterSet);

  static void* s_initializeTerrainRasterSet(void* object, PIFunctionParams_t* params);
  static void* s_parseTerrainRasterSetToken(void* object, PIFunctionParams_t* params);
  static void* s_getTerrainRasterSetTokenString(void* object, PIFunctionParams_t* params);
  static void* s_getTerrainRasterNode(void* object, PIFunctionParams_t* params);
  static void* s_dereferenceTerrainRasterSet(void* object, PIFunctionParams_t* params);
  static void* s_getTerrainRasterSetInfo(void* object, PIFunctionParams_t* params);
};

/// Adds the plug-in's descriptive texts; each is empty by default.
class PIApplication_v1_7 : public PIApplication_v1_4
{
public:
  /// What the plug-in does.
  virtual std::string Description() const;
  /// Who wrote it.
  virtual std::string Author() const;
  /// The plug-in's own version text.
  virtual std::string Version() const;
  /// Where to read about it.
  virtual std::string URL() const;
  /// Whom to ask about it.
  virtual std::string ContactInfo() const;

  static void* s_Description(void* object, PIFunctionParams_t* params);
  static void* s_Author(void* object, PIFunctionParams_t* params);
  static void* s_Version(void* object, PIFunctionParams_t* params);
  static void* s_URL(void* object, PIFunctionParams_t* params);
  static void* s_ContactInfo(void* object, PIFunctionParams_t* params);
};

/// Adds the question whether the plug-in loads in this program.
class PIApplication_v1_13 : public PIApplication_v1_7
{
public:
  /// Whether the plug-in loads in this program; true by default.
  virtual bool LoadInORVANE10();

  static void* s_LoadInORVANE10(void* object, PIFunctionParams_t* params);
};

namespace PIApp
{

/// Adds command-line options: their registration and start-up with the parsed arguments.
class PIApplication_v1_20 : public PIApplication_v1_13
{
public:
  using PIApplication_v1_13::StartUp;
  /// Registers the plug-in's command-line options; 0 by default.
  virtual int ConfigureCommandLine(CommandLineRegistration& registration) const;
  /// Starts with the parsed arguments; by default with their older flat form.
  virtual int StartUp(const CommandLineArguments& args);

  static void* s_ConfigureCommandLine(void* object, PIFunctionParams_t* params);
  static void* s_StartUp(void* object, PIFunctionParams_t* params);
};

/// The newest application class, from which every plug-in's application class derives.
class PIApplication_v1_24 : public PIApplication_v1_20
{
public:
  /// The host's list into which the plug-in writes its configuration.
  class ConfigOptions
  {
  public:
    explicit ConfigOptions(std::vector<std::string>* tagDataPairs)
      : tagDataPairs_(tagDataPairs)
    {
    }
    /// Appends one option: its tag, then its data.
    void add(const std::string& tag, const std::string& data);

  private:
    std::vector<std::string>* tagDataPairs_;
  };

  using PIApplication_v1_20::saveConfigOptions;
  /// Whether the plug-in loads in the companion plotting program, version 10; LoadInLintra by default.
  virtual bool LoadInLintra10();
  /// Writes the plug-in's configuration; nothing by default.
  virtual void saveConfigOptions(ConfigOptions& options);
  /// Wraps the list and calls the ConfigOptions form.
  void saveConfigOptions(std::vector<std::string>* tagDataPairs) override;

  static void* s_LoadInLintra10(void* object, PIFunctionParams_t* params);
};

/// Binds every client function code to its adaptor with the application object in g_ClientMessageMap.
void registerClientFunctions(PIApplication_v1_24* application);

}
