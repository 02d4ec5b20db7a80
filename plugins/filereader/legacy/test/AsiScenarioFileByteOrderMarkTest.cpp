// Each format of the legacy import reads a file that begins with a UTF-8 byte-order mark, as many editors save
// UTF-8 text, as the same file without it: the host hears the same calls and the same notices.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>
#include "core/text/ByteOrderMark.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/test/ImportHost.h"
#include "plugins/filereader/legacy/test/ReadCapture.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

using LegacyImportTest::ImportHost;

/// What the host heard of one import: its answer, the calls, and the notices of each severity.
struct Heard
{
  int answer = 0;
  std::vector<std::string> calls;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::string> infos;

  bool operator==(const Heard& other) const
  {
    return answer == other.answer && calls == other.calls && errors == other.errors && warnings == other.warnings &&
           infos == other.infos;
  }
};

std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
  out << "answer " << heard.answer << "\n";
  for (const auto* lines : {&heard.calls, &heard.errors, &heard.warnings, &heard.infos})
    for (const std::string& line : *lines)
      out << line << (line.empty() || line.back() != '\n' ? "\n" : "");
  return out;
}

/// Imports the file of the name and content into a host of its own and takes what the host heard.
Heard import(const kelTest::ScratchDirectory& scratch, const std::string& name, const std::string& content)
{
  const std::string path = scratch.write(name, content);
  ImportHost host;
  AsiScenarioFile file;
  std::vector<std::string> messages;
  kelTest::StreamCapture output(std::cout);
  kelTest::StreamCapture errors(std::cerr);
  Heard heard;
  heard.answer = file.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages);
  heard.calls = host.take();
  heard.calls.insert(heard.calls.end(), messages.begin(), messages.end());
  heard.errors = host.host.notices(ZADezuri::NOTIFY_ERROR);
  heard.warnings = host.host.notices(ZADezuri::NOTIFY_WARN);
  heard.infos = host.host.notices(ZADezuri::NOTIFY_INFO);
  heard.infos.push_back(output.text() + errors.text());
  return heard;
}

TEST(AsiScenarioFileByteOrderMarkTest, EachFormatReadsAFileWithAByteOrderMarkAsTheFileWithout)
{
  const struct
  {
    const char* name;
    std::string content;
  } cases[] = {
    {"coast.asi",
     "Version 24\nRefLLA 10 20 0\nCoordSystem LLA\nDegreeAngles 1\nReferenceYear 2020\nPlatformID 1\n"
     "PlatformName 1 \"Ship\"\nPlatformData 1 \"0\" 10 20 0 0 0 0\nPlatformData 1 \"10\" 10.1 20.1 0 0 0 0\n"},
    {"range.csv",
     "SRC,Range,Test 7\nCOM,SCORE range test\nPKL,a,b,c,d,e,f,Source,TID\nCLA,FOUO\nORG,33.026669,-118.578636,x,12.5\nLEG,2021,1,1,0,0,0,LTS,12,ALPHA,F18,x,2,y,z\n"
     "POS,2021,1,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,\n"
     "POS,2021,1,1,0,0,20,LTS,12,33.2,-118.4,100,200,1000,90,400,,,,,,,0,\n"},
    {"track.pet",
     "STD PET CSV\nLat,Long,Altitude,DVALTIME,oName,Geometry\n10,20,100,0,Ship,WGSLLA\n10.1,20.1,100,10,Ship,WGSLLA\n"},
    {"sats.tle",
     "ISS (ZARYA)\n1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
     "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n"},
    {"arc.kp",
     "tend 60\ndt 20\nlatref 35\nlonref 34.377467707849391\nstatevec 0 14163594.537117055 9689836.3612690903 "
     "11935832.450951023 -406.76770545906493 -278.28475974923822 9421.0985360671639\n"},
  };
  // The conversions write their ASI files into the working directory; the two-line elements are propagated from
  // the clock's time.
  const kelTest::ScopedSystemTime clock(legacyTest::NOW);
  const kelTest::ScratchDirectory scratch;
  const kelTest::ScopedWorkingDirectory inScratch(scratch.path());
  for (const auto& row : cases)
  {
    const Heard plain = import(scratch, row.name, row.content);
    bool created = false;
    for (const std::string& call : plain.calls)
      created = created || call.rfind("createPlatform ", 0) == 0;
    EXPECT_TRUE(created) << row.name << "\n" << plain;
    EXPECT_EQ(plain, import(scratch, row.name, std::string(kelCore::UTF8_BYTE_ORDER_MARK) + row.content)) << row.name;
  }
}

}
