#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>
#include "kelNotify/Notify.h"
#include "plugins/filereader/csv/CSVFile.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

namespace
{

void noPause(unsigned int) {}

}

// A range CSV file is outside input: any bytes must read without fault into a fresh scenario,
// whatever the record words, field counts, numbers, dates and XML fragments hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static const bool quiet = [] {
    std::cout.setstate(std::ios::failbit);
    std::cerr.setstate(std::ios::failbit);
    // The calendar's refusals of bad dates leave a trace at error severity; the run needs none.
    kelNotify::setNotifyLevel(kelNotify::NOTIFY_FATAL);
    return true;
  }();
  (void)quiet;
  // In the run's working directory.
  static const std::string path = "csvFileFuzz." + std::to_string(getpid()) + ".csv";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  ScenarioUD scenario;
  CSVFile reader;
  reader.setPause(&noPause);
  reader.ParseCSVFile(path.c_str(), &scenario, -1, 0);
  std::remove(path.c_str());
  return 0;
}
