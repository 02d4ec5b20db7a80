/*
 * Sets up one scenario with a host platform and a beam, and gives derived tests raw pointers into
 * it. Objects are created through unique_ptr, their address is noted, and ownership then moves to
 * the scenario, so the pointers are good only while the scenario keeps those objects. The host has
 * to exist before the beam and the beam before a gate, because each constructor takes its parent.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/GateHeaderUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"

/// A scenario whose platform 1 ("Host", heading east at 10 and 20 s, on from 0) hosts beam 2,
/// registered as the keyword handlers register them.
class BeamFixture
{
protected:
  BeamFixture()
  {
    scenario.setFilename("/data/run.asi");
    host = addPlatform(1, "Host", 1.5707963267948966);
    auto created = std::make_unique<BeamUD>(host, std::make_unique<BeamHeaderUD>(2));
    // Noted before the move below, which leaves created empty.
    beam = created.get();
    beamHeader = beam->header();
    scenario.addBeam(std::move(created));
  }

  /// A platform with states at 10 and 20 s at the given heading, on from time 0.
  PlatformUD* addPlatform(uint64_t id, const std::string& callSign, double yaw, double latitude = 0.1)
  {
    auto header = std::make_unique<PlatformHeaderUD>(id, &scenario.dataFormat);
    header->SetCallSign(callSign);
    auto created = std::make_unique<PlatformUD>(&scenario, std::move(header));
    PlatformUD* platform = created.get();
    // Angles are in radians. Both states share one position, so the platform stands still and
    // interpolation between them changes nothing.
    const double lla[] = {latitude, 0.2, 1000.0};
    const double ori[] = {yaw, 0.0, 0.0};
    platform->AddState(10.0, lla, ori, nullptr, nullptr);
    platform->AddState(20.0, lla, ori, nullptr, nullptr);
    platform->AddOnOffCmd(0.0, true);
    scenario.addPlatform(std::move(created));
    return platform;
  }

  GateUD* addGate(uint64_t id)
  {
    auto created = std::make_unique<GateUD>(beam, std::make_unique<GateHeaderUD>(id));
    GateUD* gate = created.get();
    scenario.addGate(std::move(created));
    return gate;
  }

  // The 7 is the line number that error messages then quote.
  ErrorCodesUD loadBeam(std::vector<std::string> tokens) { return beam->Load(tokens, &scenario, 7); }

  ScenarioUD scenario;
  PlatformUD* host;
  BeamHeaderUD* beamHeader;
  BeamUD* beam;
};
