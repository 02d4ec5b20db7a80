#pragma once

#include "plugins/filereader/engine/MessageManager.h"

namespace FileReaderPlugin
{

class PipelineData;

/**
 * The message manager of the first stages that the reader thread runs ahead
 * of earlier lines: every message is recorded in the entry of the line being
 * parsed, which carries it to the consumer, so that messages stay in file
 * order. Counts nothing and writes nothing; used by the reader thread only.
 */
class EntryMessages : public MessageManager
{
public:
  /// The entry that receives the messages from now on.
  void setEntry(PipelineData* entry) { entry_ = entry; }
  void addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line) override;

private:
  PipelineData* entry_ = nullptr;
};

}
