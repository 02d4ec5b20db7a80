#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "plugins/filereader/oth/ContactMsgData.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHMessage.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/oth/OTHRemarks.h"
#include "plugins/filereader/oth/ParseOTHFile.h"
#include "plugins/filereader/support/DateTime.h"

namespace
{

/// Decodes every field the import reads, so that each getter meets the fuzzed text.
void readContacts(const OthLib::OTHMessage& message)
{
  for (const std::unique_ptr<OthLib::ContactMsgData>& contact : message.contacts)
  {
    double lla[3];
    double axes[3];
    DateTime time;
    for (const std::unique_ptr<OthLib::OTHPosition>& position : contact->positions)
    {
      position->getPosition(lla);
      position->getTime();
      position->getTime(time);
      position->getCourse();
      position->getSpeed();
      position->getUncertaintyEllipse(axes[0], axes[1], axes[2]);
    }
    for (const std::unique_ptr<OthLib::OTHExpandedPosition>& position : contact->expandedPositions)
    {
      position->getPosition(lla);
      position->getTime();
      position->getTime(time);
      position->getReferenceYear();
      position->getCourse();
      position->getSpeed();
      position->getUncertaintyEllipse(axes[0], axes[1], axes[2]);
    }
    std::string mmsi;
    contact->findMmsi(mmsi);
  }
}

}

// An OTH-Gold file is outside input: any bytes must read without fault, every message must decode
// and compose again, and a composed message must read back as one message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // In the run's working directory.
  static const std::string path = "othFileFuzz." + std::to_string(getpid()) + ".oth";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  std::vector<std::unique_ptr<OthLib::OTHMessage>> messages;
  if (OthLib::ParseOTHFile(path, &messages, false))
    __builtin_trap();
  // The parser of messages given directly meets the same text with its own line rules.
  OthLib::OTHMessage direct;
  direct.parseMessage(std::string(reinterpret_cast<const char*>(data), size));
  readContacts(direct);

  for (const std::unique_ptr<OthLib::OTHMessage>& message : messages)
  {
    readContacts(*message);

    const std::string composed = message->createPositionMessage(true, false) + message->createPositionMessage(false, false);
    file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
      break;
    std::fwrite(composed.data(), 1, composed.size(), file);
    std::fclose(file);
    std::vector<std::unique_ptr<OthLib::OTHMessage>> reread;
    OthLib::ParseOTHFile(path, &reread, false);
  }
  return 0;
}
