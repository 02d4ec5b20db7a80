#include "plugins/filereader/engine/PipelineData.h"

#include <cstddef>
#include <cstring>
#include "core/extras/Prefetch.h"
#include "plugins/filereader/engine/CommandParser.h"
#include "plugins/filereader/engine/MessageManager.h"

namespace FileReaderPlugin
{

static_assert(sizeof(PipelineData) == 4 * CACHE_LINE_BYTES, "an entry's fields and kept tokens fill its cache lines");
static_assert(alignof(PipelineData) == CACHE_LINE_BYTES && alignof(CommandParser) == CACHE_LINE_BYTES &&
                PipelineData::PREFETCH_BYTES % CACHE_LINE_BYTES == 0 &&
                PipelineData::COMMAND_PREFETCH_BYTES % CACHE_LINE_BYTES == 0,
              "entries and commands are fetched in whole cache lines from their start");

PipelineData::~PipelineData() = default;

bool PipelineData::keepTokens(const std::vector<std::string_view>& lineTokens)
{
  // The list's size and data are read once: the places are written as bytes, which the compiler would otherwise
  // take as possibly changing the list, and read its bounds again for every token.
  const size_t count = lineTokens.size();
  const std::string_view* const tokens = lineTokens.data();
  const char* const text = tokens[0].data();
  const size_t textBytes = static_cast<size_t>(tokens[count - 1].data() + tokens[count - 1].size() - text);
  if (textBytes > MAX_KEPT_TEXT)
  {
    keptCount_ = 0;
    keptBytes_ = 0;
    return false;
  }
  // A token starts in the text and ends in it, so its offset and size fit in 16 bits; their count may not.
  const size_t placeBytes = count * sizeof(TokenPlace);
  const size_t bytes = placeBytes + textBytes;
  if (bytes > KEPT_BYTES && bytes > spillBytes_)
  {
    spill_.reset(new char[bytes]);
    spillBytes_ = static_cast<uint32_t>(bytes);
  }
  keptCount_ = static_cast<uint32_t>(count);
  keptBytes_ = static_cast<uint32_t>(bytes);
  char* const kept = kept_();
  // A place's offset and size are each written as they lie in the entry, not put together into one word first; the
  // loop is unrolled, as its own steps cost about as much as a token's stores.
  char* place = kept;
#pragma GCC unroll 4
  for (const std::string_view* token = tokens; token != tokens + count; ++token, place += sizeof(TokenPlace))
  {
    const auto offset = static_cast<uint16_t>(token->data() - text);
    const auto size = static_cast<uint16_t>(token->size());
    std::memcpy(place + offsetof(TokenPlace, offset), &offset, sizeof(offset));
    std::memcpy(place + offsetof(TokenPlace, size), &size, sizeof(size));
  }
  std::memcpy(kept + placeBytes, text, textBytes);
  return true;
}

void PipelineData::keptTokens(std::vector<std::string_view>& out) const
{
  // Sized once and written in place: a list that served the line before mostly has the size already. A place's
  // offset and size are each read as they lie in the entry, not taken apart from one word.
  const size_t count = keptCount_;
  out.resize(count);
  std::string_view* view = out.data();
  std::string_view* const end = view + count;
  const char* place = kept_();
  const char* const text = place + count * sizeof(TokenPlace);
  for (; view != end; ++view, place += sizeof(TokenPlace))
  {
    uint16_t offset;
    uint16_t size;
    std::memcpy(&offset, place + offsetof(TokenPlace, offset), sizeof(offset));
    std::memcpy(&size, place + offsetof(TokenPlace, size), sizeof(size));
    *view = std::string_view(text + offset, size);
  }
}

// Compiled for fetching for writing; processors without the instruction take it for no operation. Entries and
// commands start cache lines: each fetch is a fixed number of lines, a few instructions.
__attribute__((target("prfchw"))) void PipelineData::prefetchEntry() const
{
  kelCore::prefetchLines<PREFETCH_BYTES / CACHE_LINE_BYTES>(this, true);
}

__attribute__((target("prfchw"))) void PipelineData::prefetchCommand() const
{
  if (command)
    kelCore::prefetchLines<COMMAND_PREFETCH_BYTES / CACHE_LINE_BYTES>(command.get(), true);
}

void PipelineData::addMessage(ZADezuri::NotifySeverity severity, const std::string& text, uint64_t line)
{
  if (!messages_)
    messages_ = std::make_unique<std::vector<ThreadedMessageManager::Message>>();
  messages_->push_back({severity, text, line});
}

void PipelineData::transferRecorded_(MessageManager& target)
{
  for (const ThreadedMessageManager::Message& message : *messages_)
    target.addMessage(message.severity, message.text, message.line);
  messages_->clear();
}

}
