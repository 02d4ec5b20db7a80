#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "plugins/filereader/asi/BeamEntity.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The base of the beam and antenna keywords: the shared scenario and the lookup of the beam a line names.
class BeamParser : public BaseParser
{
public:
  BeamParser(const std::string& name, std::shared_ptr<ScenarioProvider> scenario);

protected:
  /// Reads the beam id of the token into id and finds the beam; null after reporting why.
  BeamEntity* getBeam_(std::string_view token, uint64_t& id);
  /// Creates the beam in the host with its first point (and target, 0 for none), sends the lines held for it,
  /// its antenna and propagation files; 0 when all was accepted, 1 after the message of what failed.
  int createBeam_(BeamEntity* beam, const DOVeri::PIBeamPoint& point, unsigned long targetUniqueId);
  /// Reads a beam's header, lets the change edit it and writes it back.
  template <typename Change>
  void changeHeader_(BeamEntity& beam, Change change);

  std::shared_ptr<ScenarioProvider> scenario_;
};

}

template <typename Change>
void AsiInterface::BeamParser::changeHeader_(BeamEntity& beam, Change change)
{
  DOVeri::PIBeamHeader header;
  beam.header(header);
  change(header);
  beam.setHeader(header);
}
