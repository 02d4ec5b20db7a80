#include "plugins/filereader/engine/PipelineData.h"

#include "plugins/filereader/engine/CommandParser.h"

namespace FileReaderPlugin
{

namespace
{

constexpr size_t CACHE_LINE = 64;
/// The bytes of a command fetched ahead: a data line's command fits in them.
constexpr size_t COMMAND_BYTES = 320;

/// Starts fetching the bytes at data into the cache; a fetch never faults, also beyond an object's end.
void prefetchBytes(const void* data, size_t bytes, bool forWriting)
{
  const char* start = static_cast<const char*>(data);
  for (size_t offset = 0; offset < bytes; offset += CACHE_LINE)
  {
    if (forWriting)
      __builtin_prefetch(start + offset, 1);
    else
      __builtin_prefetch(start + offset, 0);
  }
}

}

PipelineData::~PipelineData()
{
  clear();
}

void PipelineData::prefetch() const
{
  // The command's first stage and transmit write into it; the tokens are only read.
  if (command)
    prefetchBytes(command, COMMAND_BYTES, true);
  prefetchBytes(tokens.data(), tokens.size() * sizeof(std::string), false);
}

void PipelineData::clear()
{
  delete command;
  command = nullptr;
  tokens.clear();
  stage1Done = false;
}

}
