#pragma once

/**
 * An antenna pattern of the scenario model. The scenario holds its patterns by id and deletes
 * them with itself; the kinds of pattern derive from this class.
 */
class AntennaPatternUD
{
public:
  AntennaPatternUD() = default;
  AntennaPatternUD(const AntennaPatternUD&) = delete;
  AntennaPatternUD& operator=(const AntennaPatternUD&) = delete;
  virtual ~AntennaPatternUD() = default;
};
