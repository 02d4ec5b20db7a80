/*
 * Hands each message on to the current pipeline entry.
 */
#include "plugins/filereader/engine/EntryMessages.h"

#include "plugins/filereader/engine/PipelineData.h"

namespace FileReaderPlugin
{

void EntryMessages::addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  // setEntry must come first: the pointer starts out null.
  entry_->addMessage(severity, text, line);
}

}
