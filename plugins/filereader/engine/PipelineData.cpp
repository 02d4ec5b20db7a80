#include "plugins/filereader/engine/PipelineData.h"

#include <cstdint>
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/MessageManager.h"

namespace FileReaderPlugin
{

namespace
{

/// Starts fetching the bytes at data into the cache, ready for writing; a fetch never faults, also beyond an
/// object's end.
void prefetchBytes(const void* data, size_t bytes)
{
  // Every cache line the bytes touch, also the last one of bytes that do not start at a line.
  const uintptr_t start = reinterpret_cast<uintptr_t>(data);
  const uintptr_t end = start + bytes;
  for (uintptr_t line = start & ~uintptr_t{CACHE_LINE_BYTES - 1}; line < end; line += CACHE_LINE_BYTES)
    __builtin_prefetch(reinterpret_cast<const void*>(line), 1);
}

}

PipelineData::~PipelineData()
{
  delete command;
}

void PipelineData::prefetch(bool text) const
{
  if (command)
    prefetchBytes(command, COMMAND_PREFETCH_BYTES);
  if (!text)
    return;
  prefetchBytes(line.data(), line.size());
  prefetchBytes(tokens.data(), tokens.size() * sizeof(std::string_view));
}

void PipelineData::prefetchFields() const
{
  prefetchBytes(this, sizeof(*this));
}

void PipelineData::addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  if (!messages_)
    messages_ = std::make_unique<std::vector<ThreadedMessageManager::Message>>();
  messages_->push_back({severity, text, line});
}

void PipelineData::transferMessages(MessageManager& target)
{
  if (!messages_ || messages_->empty())
    return;
  for (const ThreadedMessageManager::Message& message : *messages_)
    target.addMessage(message.severity, message.text, message.line);
  messages_->clear();
}

void PipelineData::keepLine(std::string_view text, const std::vector<std::string_view>& lineTokens)
{
  line.assign(text);
  tokens.clear();
  for (const std::string_view token : lineTokens)
    tokens.emplace_back(line.data() + (token.data() - text.data()), token.size());
}

void PipelineData::clear()
{
  // A line parsed on the reader thread kept no text: its memory is left alone.
  if (!tokens.empty())
    line.clear();
  tokens.clear();
  if (messages_)
    messages_->clear();
  stage1Done = false;
}

}
