#include "plugins/filereader/engine/PipelineData.h"

#include "plugins/filereader/engine/CacheLine.h"
#include "plugins/filereader/engine/CommandParser.h"

namespace FileReaderPlugin
{

namespace
{

/// The bytes of a command fetched ahead: a data line's command fits in them.
constexpr size_t COMMAND_BYTES = 320;

/// Starts fetching the bytes at data into the cache, ready for writing; a fetch never faults, also beyond an
/// object's end.
void prefetchBytes(const void* data, size_t bytes)
{
  const char* start = static_cast<const char*>(data);
  for (size_t offset = 0; offset < bytes; offset += CACHE_LINE_BYTES)
    __builtin_prefetch(start + offset, 1);
}

}

PipelineData::~PipelineData()
{
  delete command;
}

void PipelineData::prefetch() const
{
  if (command)
    prefetchBytes(command, COMMAND_BYTES);
  prefetchBytes(line.data(), line.size());
  prefetchBytes(tokens.data(), tokens.size() * sizeof(std::string_view));
}

void PipelineData::clear()
{
  line.clear();
  tokens.clear();
  stage1Done = false;
}

}
