#pragma once

#include <cstdint>
#include <iosfwd>
#include <sstream>
#include <mutex>
#include <string>

/**
 * The result of every operation of the scenario model that can fail: 0 is
 * success, codes above 74 are fatal and stop a load. udErrorString gives the
 * message of a code, udErrorHTMLHelpSection the help-page section that
 * documents it.
 */
enum ErrorCodesUD : int32_t
{
  UD_NO_ERROR = 0,
  UD_UNFORESEEN_ERROR = 1,  ///< a handler failed in an unforeseen way
  UD_PLAT_BAD_POSITION = 3,
  UD_PLAT_BAD_ANGLE = 4,
  UD_PLAT_BAD_VELOCITY = 5,
  UD_PLAT_BAD_ACCELERATION = 6,
  UD_PLAT_BAD_OFFSET = 7,
  UD_PLAT_BAD_REF_ORIGIN = 8,
  UD_PLAT_BAD_TANGENT_PLANE = 9,
  UD_PLAT_DUPLICATE_ID = 10,
  UD_BEAM_ALREADY_EXISTS = 11,
  UD_GOG_NOT_FOUND = 12,
  UD_BAD_VERTICAL_DATUM = 13,
  UD_BAD_MAGNETIC_VARIANCE = 14,
  UD_RCS_NOT_FOUND = 15,
  UD_BAD_BEAM_TYPE = 16,
  UD_AREPS_NOT_FOUND = 17,
  UD_BAD_ANTENNA_NAME = 18,
  UD_BAD_ANTENNA_ALGORITHM = 19,
  UD_BAD_ANTENNA_PATTERN_TYPE = 20,
  UD_BEAM_BAD_AZIMUTH = 21,
  UD_BEAM_BAD_ELEVATION = 22,
  UD_BEAM_BAD_RANGE = 23,
  UD_BAD_BEAM_WIDTH = 24,
  UD_BAD_BEAM_OFFSET = 25,
  UD_BEAM_DUPLICATE_ID = 26,
  UD_GATE_ALREADY_EXISTS = 27,
  UD_BEAM_DATA_PARAMETERS = 28,
  UD_BAD_GATE_TYPE = 29,
  UD_GATE_BAD_AZIMUTH = 30,
  UD_GATE_BAD_ELEVATION = 31,
  UD_GATE_BAD_WIDTH = 32,
  UD_GATE_BAD_HEIGHT = 33,
  UD_GATE_BAD_MIN_RANGE = 34,
  UD_GATE_BAD_MAX_RANGE = 35,
  UD_GATE_BAD_CENTROID = 36,
  UD_BAD_GATE_OFFSET = 37,
  UD_GATE_DUPLICATE_ID = 38,
  UD_GENERIC_DATA_EXISTS = 39,
  UD_GENERIC_DATA_UNKNOWN = 40,
  UD_BAD_GENERIC_DATA = 41,
  UD_DUPLICATE_ID_ON_LOAD = 42,
  UD_ILLEGAL_ID_ON_LOAD = 43,
  UD_UNKNOWN_OBJECT_ID = 44,
  UD_SCEN_BAD_REF_ORIGIN = 45,
  UD_SCEN_BAD_TANGENT_PLANE = 46,
  UD_SCEN_BAD_WIND_ANGLE = 47,
  UD_SCEN_BAD_WIND_SPEED = 48,
  UD_SCEN_BAD_VERTICAL_DATUM = 49,
  UD_SCEN_BAD_MAGNETIC_VARIANCE = 50,
  UD_NO_MOTION = 51,
  UD_UNKNOWN_KEYWORD = 52,
  UD_BAD_TIME_STRING = 53,
  UD_BAD_TIME_VALUE = 54,
  UD_BAD_ECI_REF_TIME = 55,
  UD_DEPRECATED = 56,
  UD_DEPRECATED_BEAM_TARGET = 57,
  UD_DEPRECATED_ANIMATED_LINE = 58,
  UD_DEPRECATED_ENTITY_TAG = 59,
  UD_ENTITY_NOT_FOUND = 60,
  UD_BAD_TOKEN_COUNT = 61,
  UD_DUPLICATE_FILE = 62,
  UD_FILE_NOT_FOUND = 63,
  UD_BAD_NUMBER = 64,
  UD_DATA_TABLE_ERROR = 65,
  UD_PROJECTOR_ERROR = 66,
  UD_LASER_ERROR = 67,
  UD_LOB_BAD_AZIMUTH = 68,
  UD_LOB_BAD_ELEVATION = 69,
  UD_LOB_BAD_RANGE = 70,
  UD_LOB_BAD_PIXEL_WIDTH = 71,
  UD_LOB_DUPLICATE_ID = 72,
  UD_CUSTOM_RENDERING_DUPLICATE_ID = 73,
  UD_CUSTOM_RENDERING_NO_RENDERER = 74,
  UD_FATAL_ERROR = 75,
  UD_SCEN_INVALID_FOR_SAVE = 76,
  UD_SAVE_OPEN_FAILED = 77,
  UD_LOAD_OPEN_FAILED = 78,
  UD_BAD_SAVE_WINDOW = 79,
  UD_BAD_TIME_FORMAT = 80,
  UD_BAD_VERSION = 81,
  UD_BAD_SCEN_DESC = 82,
  UD_BAD_SCEN_FILENAME = 83,
  UD_BAD_GATE_DESC = 85,
  UD_NO_GATE_HEADER = 86,
  UD_BAD_BEAM_DESC = 87,
  UD_NO_BEAM_HEADER = 88,
  UD_BAD_CALLSIGN = 89,
  UD_BAD_ICON_NAME = 90,
  UD_NO_PLATFORM_HEADER = 91,
  UD_EMPTY_STRING = 92,
  UD_LOAD_CANCELLED = 95,
  UD_BAD_CUSTOM_RENDERING_DESC = 96,
  UD_NO_CUSTOM_RENDERING_HEADER = 97
};

/// The message of a code; "Unknown General Error" for every code outside 3 to 97.
std::string udErrorString(ErrorCodesUD code);
/// True for the codes that stop a load: every code above 74.
bool udIsFatalError(ErrorCodesUD code);
/// The help-page anchor that documents the code, or an empty text.
std::string udErrorHTMLHelpSection(ErrorCodesUD code);

/// The stream on which the model writes its diagnostics; the standard error stream until
/// setErrorStreamUD changes it. Not owned. Reads and writes of the pointer are not locked.
extern std::ostream* g_ErrorStreamUD;
/// Serialises the writes of whole messages to the error stream.
extern std::mutex writeErrorStreamMutex;

/// Makes the stream the model's error stream. The caller keeps it alive while the model may
/// write to it, and sets it only while no load runs.
void setErrorStreamUD(std::ostream& stream);
/// Writes one whole message to the error stream, unchanged, under writeErrorStreamMutex.
void writeErrorStreamUD(const std::string& text);
/// A stream for composing a message of the error stream: numbers print as in the "C" locale, whatever the
/// user's locale is.
std::ostringstream udMessageStream();
