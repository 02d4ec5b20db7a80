#pragma once

#include <cstdint>
#include <string>

/// What a plug-in that provides a terrain raster set tells the host about it; the plug-in fills it in.
struct PITerrainRasterSetRequestInfo
{
  std::string rasterSetName;
  int activeRequestLimit = 3;
  int pixelLength = 256;
  int shallowestLevel = 0;
  int deepestLevel = 18;
  int rasterFormat = 0;
  std::string source = "none";
  std::string classification = "none";
  std::string description = "none";
  bool timeSpecified = false;
  int timeValueYear = 1990;
  double timeValueSecondsSinceRefYear = 0.0;
  bool hasNoDataValue = false;
  float noDataValue = 0.0f;
  bool hasIgnoreAboveValue = false;
  float ignoreAboveValue = 0.0f;
  bool hasIgnoreBelowValue = false;
  float ignoreBelowValue = 0.0f;
  bool hasReplacementValue = false;
  float replacementValue = 0.0f;
  uint64_t wwExtents[4] = {0, 4294967296u, 0, 4294967296u};
  uint64_t wExtents[4] = {0, 4294967296u, 0, 4294967296u};
  uint64_t eExtents[4] = {0, 4294967296u, 0, 4294967296u};
  uint64_t eeExtents[4] = {0, 4294967296u, 0, 4294967296u};
  uint64_t nExtents[4] = {0, 4294967296u, 0, 4294967296u};
  uint64_t sExtents[4] = {0, 4294967296u, 0, 4294967296u};
  void* userData = nullptr;
};

/// The arguments of parseTerrainRasterSetToken as the host passes them in one record.
struct PITerrainRasterSetParseToken
{
  std::string tokenName;
  std::string tokenValue;
  void** userData; ///< the caller's slot, where the plug-in writes the raster set it made
};

/// The arguments of getTerrainRasterNode as the host passes them in one record.
struct PITerrainRasterNodeRequest
{
  unsigned char** buffer; ///< the caller's slot, where the plug-in writes the node's bytes
  unsigned int* bufferSize;
  unsigned int* currentRasterSize;
  const unsigned char* nodeID;
  int16_t threadIndex;
  void* userData;
};
