#pragma once

#include <string>
#include <vector>

class QWidget;
namespace Orvane::PrefRules { class PrefRulesManager; }

namespace Orvane::PrefsTool
{

/**
 * Loads the rule files into the manager, replacing its rules or adding to
 * them, and tells of the files it did not read (one it cannot open, one with
 * lines it refused) in one critical box over the parent, as a scenario file
 * that does not load is told: each file by name, with why; a line of the why
 * that would quote bytes that are not text says so instead. The number of
 * files not read.
 */
int loadRuleFiles(Orvane::PrefRules::PrefRulesManager& rules, const std::vector<std::string>& files, bool replace,
  QWidget* parent);

}
