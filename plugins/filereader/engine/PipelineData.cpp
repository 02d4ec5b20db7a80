#include "plugins/filereader/engine/PipelineData.h"

#include "plugins/filereader/engine/CommandParser.h"

namespace FileReaderPlugin
{

PipelineData::~PipelineData()
{
  clear();
}

void PipelineData::clear()
{
  delete command;
  command = nullptr;
  tokens.clear();
  stage1Done = false;
}

}
