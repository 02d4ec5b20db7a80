/*
 * Checks the lookups that turn an error code into a message, a fatal flag and a help section, and
 * then the function that writes messages to the shared error stream. The lookups are tested with
 * table rows that include codes without an entry of their own, which must give a fallback and not
 * fail. The stream tests read back what was written, once from a single thread and once from two
 * threads at the same time.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <thread>
#include <vector>
#include "plugins/filereader/scenario/ErrorCodesUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

// Turns plain table numbers into the enumeration type, so that rows can also hold numbers with no
// named code, such as -1 or 500.
ErrorCodesUD code(int value)
{
  return static_cast<ErrorCodesUD>(value);
}

// Numbers without a message of their own, such as 84, 95, 98 and -1, share the general text with
// codes 0 to 2. Rows with limits also pin how numbers are printed, for example 2 PI as 6.28319.
TEST(ErrorCodesUDTest, GivesTheMessageOfEachCode)
{
  const struct
  {
    int code;
    const char* message;
  } cases[] = {
    {0, "Unknown General Error"},
    {1, "Unknown General Error"},
    {2, "Unknown General Error"},
    {3, "Invalid Input: Platform Position Data\nEither not finite or value > 3.40282e+38"},
    {4, "Invalid Input: Platform Angular Data\nEither not finite or value > 360 (6.28319)"},
    {10, "Failure to create object with duplicated unique id"},
    {22, "Invalid Input: Beam Elevation Data\nEither not finite or value > 90 (1.5708)"},
    {23, "Invalid Input: Beam Range Data\nEither < 0 or value > 3.40282e+38"},
    {30, "Invalid Input: Gate Azimuth Data\nEither not finite or value > 360 (%6.28319)"},
    {52, "Invalid or unknown keyword"},
    {57, "Deprecated command.  Please use BeamTargetIDCmd with the target's unique ID instead."},
    {58, "Deprecated command.  Please use ORVANE_AnimatedLine instead."},
    {70, "Invalid Input: LOB Range Data\nEither not finite or value > 3.40282e+38"},
    {74, "Cannot perform requested operation, custom rendering header does not specify a renderer"},
    {75, "Fatal error encountered"},
    {80, "Unsupported time format.  Range is 1 to 6"},
    {81, "Invalid scenario version - only versions 2 through 24 are currently supported"},
    {84, "Unknown General Error"},
    {90, "Invalid platform callsign value"},
    {92, "Illegal empty string or empty quote detected"},
    {95, "Unknown General Error"},
    {96, "Invalid custom rendering description value"},
    {97, "Cannot perform requested operation, custom rendering header does not exist"},
    {98, "Unknown General Error"},
    {-1, "Unknown General Error"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.message, udErrorString(code(c.code))) << c.code;
}

// Only the position of the number counts: 74 is not fatal, 75 is, and so is 500. A new code's
// value therefore decides whether it is treated as fatal.
TEST(ErrorCodesUDTest, CodesAbove74AreFatal)
{
  const struct
  {
    int code;
    bool fatal;
  } cases[] = {{0, false}, {-1, false}, {74, false}, {75, true}, {95, true}, {97, true}, {500, true}};
  for (const auto& c : cases)
    EXPECT_EQ(c.fatal, udIsFatalError(code(c.code))) << c.code;
}

// An empty section does not mean that the code is unknown: 70 has its own message but no section.
// Codes out of range, such as 98 and -5, also give an empty text.
TEST(ErrorCodesUDTest, GivesTheHelpSectionOfEachCode)
{
  const struct
  {
    int code;
    const char* section;
  } cases[] = {
    {2, ""}, {3, "#Plat_Data"}, {7, ""}, {11, "#Beam_Init"}, {39, "#Gen_Init"}, {53, "#Time_Formats"},
    {70, ""}, {72, "#LOB_Init"}, {73, "#Custom_Rendering_Init"}, {79, "#Scen_Init"}, {84, ""},
    {97, "#Custom_Rendering_Init"}, {98, ""}, {-5, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.section, udErrorHTMLHelpSection(code(c.code))) << c.code;
}

// Messages are written exactly as given. No line break is added, so "first" and " second" join
// into one line, and an empty message leaves no trace.
TEST(ErrorCodesUDTest, WritesWholeMessagesToTheChosenStream)
{
  ErrorStreamCapture capture;
  writeErrorStreamUD("");
  writeErrorStreamUD("first");
  writeErrorStreamUD(" second\n");
  EXPECT_EQ("first second\n", capture.text());
}

TEST(ErrorCodesUDTest, MessagesOfSeveralThreadsDoNotInterleave)
{
  ErrorStreamCapture capture;
  const std::string a(200, 'a');
  const std::string b(200, 'b');
  std::vector<std::thread> writers;
  for (const std::string* text : {&a, &b})
    writers.emplace_back([text] {
      for (int i = 0; i < 200; ++i)
        writeErrorStreamUD(*text + "\n");
    });
  // Both threads must finish before the text is read, or lines could be missing and the stream
  // would be read while it is being written.
  for (std::thread& writer : writers)
    writer.join();
  std::istringstream lines(capture.text());
  std::string line;
  int count = 0;
  while (std::getline(lines, line))
  {
    // A mixed line would match neither string. The final count, 2 threads times 200 lines, also
    // catches lost or split lines.
    EXPECT_TRUE(line == a || line == b);
    ++count;
  }
  EXPECT_EQ(400, count);
}

// The stream pointer is global, so this check also fails if an earlier test in the same run leaves
// it pointing elsewhere.
TEST(ErrorCodesUDTest, TheStandardErrorStreamIsTheDefault)
{
  EXPECT_EQ(&std::cerr, g_ErrorStreamUD);
}

}
