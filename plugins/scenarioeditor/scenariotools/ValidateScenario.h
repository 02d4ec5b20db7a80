#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/DOVeriDataTables.h"

namespace QtSep
{

/**
 * Checks the loaded scenario for common errors: entities without points, a moving platform with one point,
 * children and their values and data outside the time range of their host, and a scenario without a moving
 * platform. Each issue names one entity (or the scenario) and may offer solutions that repair it; issues of
 * one kind for one entity are merged. The validator reads the scenario only; its solutions change it.
 */
class ValidateScenario
{
public:
  enum Code
  {
    NO_NON_STATIC_PLATFORM = 0,
    NO_POINTS = 1,
    TOO_FEW_POINTS = 2,
    DATA_OUTSIDE_HOST = 3,
    POINTS_OUTSIDE_HOST = 4,
    NO_COLOR = 5,
    COLOR_OUTSIDE = 6,
    NO_STATE = 7,
    STATE_OUTSIDE = 8,
    NO_TARGET = 9,
    TARGET_OUTSIDE = 10,
    NO_DRAW_STYLE = 11,
    DRAW_STYLE_OUTSIDE = 12,
    MAX_RANGE_OUTSIDE = 13,
    PIXEL_WIDTH_OUTSIDE = 14,
    OFFSET_OUTSIDE = 15,
    EMPTY_DATA_TABLE = 16
  };

  /// A repair that a button offers; its state says whether it was applied.
  class Solution
  {
  public:
    enum State
    {
      UNTRIED = 0,
      APPLIED = 1,
      FAILED = 2
    };

    virtual ~Solution() = default;
    virtual std::string title() const = 0;
    virtual std::string toolTip() const = 0;
    /// Changes the scenario: 0 done, 1 nothing changed.
    virtual int apply() = 0;
    virtual bool canMerge(Solution* other) const = 0;
    virtual void merge(Solution* other) = 0;
    virtual State state() const = 0;
  };

  class Issue
  {
  public:
    Issue(Code code, uint64_t uniqueId);
    Issue(Code code, uint64_t uniqueId, std::unique_ptr<Solution> solution);
    Issue(Code code, uint64_t uniqueId, std::unique_ptr<Solution> first, std::unique_ptr<Solution> second);
    /// The empty-table issue, which names its table.
    Issue(Code code, uint64_t uniqueId, const std::string& tableName, std::unique_ptr<Solution> solution);
    virtual ~Issue();
    Issue(const Issue&) = delete;
    Issue& operator=(const Issue&) = delete;

    void appendSolution(std::unique_ptr<Solution> solution);
    Code code() const { return code_; }
    uint64_t uniqueId() const { return uniqueId_; }
    std::string description() const;
    void getSolutions(std::vector<Solution*>& solutions) const;
    size_t numberOfSolutions() const { return solutions_.size(); }
    /// No solution applied yet and one still untried.
    bool canApplyASolution() const;

  private:
    Code code_;
    uint64_t uniqueId_;
    std::vector<std::unique_ptr<Solution>> solutions_;
    std::string tableName_;
  };

  ValidateScenario() = default;
  virtual ~ValidateScenario();
  ValidateScenario(const ValidateScenario&) = delete;
  ValidateScenario& operator=(const ValidateScenario&) = delete;

  /// Runs every check anew: 0, or 1 with no issues when no scenario is loaded.
  int validate();
  void getIssues(std::vector<Issue*>& issues) const;
  bool anySolutionsAvaiable() const;

private:
  void validatePlatform_(uint64_t platform, bool* moving);
  void validateBeam_(uint64_t beam, double start, double end);
  void validateGate_(uint64_t gate, double start, double end);
  void validateLaser_(uint64_t laser, double start, double end);
  void validateLob_(uint64_t lob, double start, double end);
  void validateProjector_(uint64_t projector, double start, double end);
  void validateCustomRenderers_(uint64_t host, double start, double end);
  void validateCustomRenderer_(uint64_t rendering, double start, double end);
  /// Points outside the range merge code 4; false for an entity without points (code 1 appended).
  template <typename Point>
  bool validatePoints_(uint64_t entity, double start, double end, double* first);
  void validateCategoryData_(uint64_t entity, double start, double end, bool expand);
  void validateGenericData_(uint64_t entity, double start, double end, bool expand);
  void validateDataTables_(uint64_t entity, double start, double end, bool expand);
  void validateDataTable_(uint64_t entity, DataTableId_t table, double start, double end, bool expand);
  void validateColor_(uint64_t entity, double end);
  void validateState_(uint64_t entity, double end);
  void validateTarget_(uint64_t beam, double end, bool targetBeam);
  void validateLobDrawStyle_(uint64_t lob, double end);
  void validateLaserMaxRange_(uint64_t laser, double end);
  void validateLaserWidth_(uint64_t laser, double end);
  void validateLaserOffset_(uint64_t laser, double end);
  /// The issue of code 3 for data from the time on, with its expansion when allowed and its trim.
  void raiseDataOutside_(uint64_t entity, double first, double last, bool expand, int kind, DataTableId_t table);

  void mergeOrAppend_(std::unique_ptr<Issue> issue);
  void append_(std::unique_ptr<Issue> issue) { issues_.push_back(std::move(issue)); }
  void clearIssues_();

  std::vector<std::unique_ptr<Issue>> issues_;
};

}
