#pragma once

/**
 * The scenario model of the older import road. So far it holds only the
 * interface through which its loader reports progress.
 */
class ScenarioUD
{
public:
  /// Receives the loader's progress on the reading thread.
  class PercentCallback
  {
  public:
    virtual ~PercentCallback() = default;
    /// The percentage of the file read so far (0 to 100); a non-zero answer cancels the load.
    virtual int updateProgress(int percent) = 0;
  };
};
