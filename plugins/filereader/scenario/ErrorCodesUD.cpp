/*
 * Maps the model's error codes to a message and a help section, and carries error text to one
 * shared stream. udErrorString and udErrorHTMLHelpSection both look codes up in a table of
 * consecutive codes that is built on first use. Other messages are composed in a stream from
 * udMessageStream and handed whole to writeErrorStreamUD, which writes under a mutex. The
 * destination is std::cerr until setErrorStreamUD names another stream.
 */
#include "plugins/filereader/scenario/ErrorCodesUD.h"

#include <cfloat>
#include <iostream>
#include <locale>
#include <sstream>

// The stream is referred to and not owned, so one given to setErrorStreamUD must outlive the
// writes that follow.
std::ostream* g_ErrorStreamUD = &std::cerr;
std::mutex writeErrorStreamMutex;

namespace
{

constexpr double TWO_PI = 6.283185307179586;
constexpr double HALF_PI = 1.5707963267948966;
// This number and the two time format limits only fill message texts here and enforce nothing, so
// they must be kept in step with what the loaders accept.
constexpr int HIGHEST_VERSION = 24;
constexpr int FIRST_TIME_FORMAT = 1;
constexpr int LAST_TIME_FORMAT = 6;
constexpr const char UNKNOWN_ERROR[] = "Unknown General Error";

/// A message text followed by numbers in a default-formatted stream (six significant digits).
template <typename... Parts>
std::string compose(const Parts&... parts)
{
  // The fold expression appends the parts in argument order. With six digits TWO_PI reads 6.28319
  // and FLT_MAX reads 3.40282e+38.
  std::ostringstream text = udMessageStream();
  (text << ... << parts);
  return text.str();
}

// One row of the table; an empty section means that the code has no help section.
struct ErrorEntry
{
  std::string message;
  const char* section;
};

// Returns the row of a code, or null for a code outside the table. The rows are static, so the
// pointer stays valid after the call.
const ErrorEntry* errorEntry(ErrorCodesUD code)
{
  const std::string tooLarge = "\nEither not finite or value > ";
  // The position of a row is its code minus 3, so rows may not be removed or reordered, and a new
  // code goes at the end. Codes without a message of their own, such as 84 and 93 to 95, keep a
  // row with the unknown error text so that later ones stay aligned. The table is initialised
  // once, on the first call, and the language makes that initialisation thread-safe.
  static const ErrorEntry ENTRIES[] = {
    /* 3 */ {compose("Invalid Input: Platform Position Data", tooLarge, FLT_MAX), "#Plat_Data"},
    {compose("Invalid Input: Platform Angular Data\nEither not finite or value > 360 (", TWO_PI, ")"), "#Plat_Data"},
    {compose("Invalid Input: Platform Velocity Data", tooLarge, FLT_MAX), "#Plat_Data"},
    {compose("Invalid Input: Platform Acceleration Data", tooLarge, FLT_MAX), "#Plat_Data"},
    {"Invalid platform offset value", ""},
    {"Invalid platform reference lla origin", ""},
    {"Invalid platform tangent plane translation or rotation value", ""},
    /* 10 */ {"Failure to create object with duplicated unique id", "#Plat_Init"},
    {"Cannot add beam, beam already exists with same unique id", "#Beam_Init"},
    {"Cannot locate GOG file", ""},
    {"Unknown vertical datum setting", ""},
    {"Bad magnetic variance setting", ""},
    {"Cannot locate RCS file for platform", ""},
    {"Invalid beam type value", "#Beam_Init"},
    {"Cannot locate AREPS file for beam", ""},
    {"Invalid antenna name value", "#Beam_Init"},
    {"Unsupported antenna algorithm name", "#Beam_Init"},
    /* 20 */ {"Unsupported antenna pattern type", "#Beam_Init"},
    {compose("Invalid Input: Beam Azimuth Data\nEither not finite or value > 360 (", TWO_PI, ")"), "#Beam_Data"},
    {compose("Invalid Input: Beam Elevation Data\nEither not finite or value > 90 (", HALF_PI, ")"), "#Beam_Data"},
    {compose("Invalid Input: Beam Range Data\nEither < 0 or value > ", FLT_MAX), "#Beam_Data"},
    {"Invalid beam width value, must be > 0", ""},
    {"Invalid beam offset value", ""},
    {"Failure to create object with duplicated unique id", "#Beam_Init"},
    {"Cannot add gate, gate already exists with same unique id", "#Gate_Init"},
    {"Improper number of parameters in beam data command", "#Beam_Data"},
    {"Invalid gate type value", "#Gate_Init"},
    /* 30 */ {compose("Invalid Input: Gate Azimuth Data\nEither not finite or value > 360 (%", TWO_PI, ")"), "#Gate_Data"},
    {compose("Invalid Input: Gate Elevation Data\nEither not finite or value > 90 (", HALF_PI, ")"), "#Gate_Data"},
    {compose("Invalid Input: Gate Width Data\nEither not finite or value > 360 (", TWO_PI, ")"), "#Gate_Data"},
    {compose("Invalid Input: Gate Height Data\nEither not finite or value > 90 (", HALF_PI, ")"), "#Gate_Data"},
    {compose("Invalid Input: Gate Min-Range Data", tooLarge, FLT_MAX), "#Gate_Data"},
    {compose("Invalid Input: Gate Max-Range Data", tooLarge, FLT_MAX), "#Gate_Data"},
    {compose("Invalid Input: Gate Centroid Data", tooLarge, FLT_MAX), "#Gate_Data"},
    {"Invalid gate offset value", ""},
    {"Failure to create object with duplicated unique id", "#Gate_Init"},
    {"Cannot add generic data, data already exists with same time", "#Gen_Init"},
    /* 40 */ {"Unknown Generic Data error", "#Gen_Init"},
    {"Invalid values for GenericData keyword.", "#Gen_Data"},
    {"Duplicate unique id detected during load", ""},
    {"Illegal unique id (<=0) detected during load", ""},
    {"Command references unique id of unknown object or generic data", ""},
    {"Invalid scenario reference lla origin", ""},
    {"Invalid scenario tangent plane translation or rotation angle value", ""},
    {"Invalid scenario wind angle value", ""},
    {"Invalid scenario wind speed value", ""},
    {"Bad scenario vertical datum setting", ""},
    /* 50 */ {"Bad scenario magnetic variance setting", ""},
    {"No motion type has been created for this object yet", ""},
    {"Invalid or unknown keyword", ""},
    {"Illegally formed time string", "#Time_Formats"},
    {"Invalid time value, time is either not finite or < 0", ""},
    {"Invalid ECI reference time value, valid range is 0 to 86400", ""},
    {"Deprecated command.  Please check documentation for updated command.", ""},
    {"Deprecated command.  Please use BeamTargetIDCmd with the target's unique ID instead.", "#Beam_Data"},
    {"Deprecated command.  Please use ORVANE_AnimatedLine instead.", "#Gen_Data"},
    {"Deprecated command 'entity'.  Please use 'entityid' instead.", "#Gen_Data"},
    /* 60 */ {"Cannot locate entity associated with data", ""},
    {"Invalid number of tokens for keyword", ""},
    {"Duplicate file in list", ""},
    {"File not found", ""},
    {"Invalid number detected", ""},
    {"DataTable related error", ""},
    {"Projector related error", ""},
    {"Laser related error", ""},
    {compose("Invalid Input: LOB Azimuth Data\nEither not finite or value > 360 (", TWO_PI, ")"), "#LOB_Data"},
    {compose("Invalid Input: LOB Elevation Data\nEither not finite or value > 90 (", HALF_PI, ")"), "#LOB_Data"},
    /* 70 */ {compose("Invalid Input: LOB Range Data", tooLarge, FLT_MAX), ""},
    {"Invalid Input: LOB draw style pixel width", ""},
    {"Failure to create object with duplicated unique id", "#LOB_Init"},
    {"Failure to create object with duplicated unique id", "#Custom_Rendering_Init"},
    {"Cannot perform requested operation, custom rendering header does not specify a renderer",
      "#Custom_Rendering_Init"},
    {"Fatal error encountered", ""},
    {"Scenario is invalid, cannot save", ""},
    {"Unable to open file for saving", ""},
    {"Unable to open file for loading", ""},
    {"Invalid range for scenario begin/end times", "#Scen_Init"},
    /* 80 */ {compose("Unsupported time format.  Range is ", FIRST_TIME_FORMAT, " to ", LAST_TIME_FORMAT),
      "#Time_Formats"},
    {compose("Invalid scenario version - only versions 2 through ", HIGHEST_VERSION, " are currently supported"),
      "#Scen_Init"},
    {"Invalid scenario description value", "#Scen_Init"},
    {"Invalid scenario file name value", "#Scen_Init"},
    {UNKNOWN_ERROR, ""},
    {"Invalid gate description value", "#Gate_Init"},
    {"Cannot perform requested operation, gate header does not exist", "#Gate_Init"},
    {"Invalid beam description value", "#Beam_Init"},
    {"Cannot perform requested operation, beam header does not exist", "#Beam_Init"},
    {"Invalid platform callsign value", "#Plat_Init"},
    /* 90 */ {"Invalid platform callsign value", "#Plat_Init"},
    {"Cannot perform requested operation, platform header does not exist", "#Plat_Init"},
    {"Illegal empty string or empty quote detected", ""},
    {UNKNOWN_ERROR, ""},
    {UNKNOWN_ERROR, ""},
    {UNKNOWN_ERROR, ""},
    {"Invalid custom rendering description value", "#Custom_Rendering_Init"},
    {"Cannot perform requested operation, custom rendering header does not exist", "#Custom_Rendering_Init"},
  };
  constexpr uint32_t FIRST = 3;
  // Code 54 gives index 51, the row for an invalid time value, and 97 gives 94, the last of the 95
  // rows. Codes below 3 wrap to huge unsigned indexes and are turned away by the test that
  // follows.
  const uint32_t index = static_cast<uint32_t>(code) - FIRST;
  if (static_cast<uint32_t>(code) < FIRST || index >= sizeof(ENTRIES) / sizeof(ENTRIES[0]))
    return nullptr;
  return &ENTRIES[index];
}

}

std::string udErrorString(ErrorCodesUD code)
{
  const ErrorEntry* entry = errorEntry(code);
  // Codes without a row, among them 0 for no error, also give the unknown error text, so a caller
  // has to test for success first.
  return entry ? entry->message : UNKNOWN_ERROR;
}

bool udIsFatalError(ErrorCodesUD code)
{
  // Severity follows from the number alone: 74, the missing renderer, is the last code that is not
  // fatal, and 75, "Fatal error encountered", is the first that is. A new code above 74 therefore
  // counts as fatal.
  return code > UD_CUSTOM_RENDERING_NO_RENDERER;
}

std::string udErrorHTMLHelpSection(ErrorCodesUD code)
{
  const ErrorEntry* entry = errorEntry(code);
  return entry ? entry->section : "";
}

void setErrorStreamUD(std::ostream& stream)
{
  g_ErrorStreamUD = &stream;
}

// Callers should pass a complete message, since the lock covers one call only; text split over two
// calls could be interrupted by another thread.
void writeErrorStreamUD(const std::string& text)
{
  std::lock_guard<std::mutex> lock(writeErrorStreamMutex);
  *g_ErrorStreamUD << text;
}

std::ostringstream udMessageStream()
{
  std::ostringstream text;
  text.imbue(std::locale::classic());
  return text;
}
