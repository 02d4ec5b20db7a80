#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>
#include <QStringList>
#include "kelData/ObjectType.h"

namespace Orvane::PrefsTool
{

/// (field dictionary name, group name) pairs in display order.
using FieldList = std::vector<std::pair<std::string, std::string>>;

/// What one page of the preferences window shows: its fields under their groups, the fields only rules mode shows or hides, and the groups collapsed until the settings hold a choice.
struct PrefsPage
{
  FieldList fields;
  std::set<std::string> rulesOnlyFields;
  std::set<std::string> nonRulesFields;
  QStringList defaultCollapsed;
};

/// The page of an entity type; empty for laser and for values that are no single type.
PrefsPage objectTypePage(kelData::ObjectType type);
/// The three pages of the preferences every type shares.
PrefsPage viewingPage();
PrefsPage labelPage();
PrefsPage localGridPage();

}
