#pragma once

#include <string>
#include <vector>

class QAction;

namespace QtSep
{

/// A record of the editor's own context menu, sorted by its weight.
class MenuInfo
{
public:
  explicit MenuInfo(int weight) : weight(weight) {}
  virtual ~MenuInfo() = default;

  int weight;
};

/// One entry: a Qt action that the action object which made the record owns.
class ActionInfo : public MenuInfo
{
public:
  ActionInfo(QAction* action, int weight) : MenuInfo(weight), action(action) {}

  QAction* action;
};

/// A submenu with its records, which it owns and deletes in order.
class SubmenuInfo : public MenuInfo
{
public:
  SubmenuInfo(std::string name, int weight) : MenuInfo(weight), name(std::move(name)) {}
  ~SubmenuInfo() override;
  SubmenuInfo(const SubmenuInfo&) = delete;
  SubmenuInfo& operator=(const SubmenuInfo&) = delete;

  std::string name;
  std::vector<MenuInfo*> items;
};

/// A separator line. A null record in a list stands for one as well.
class Separator : public MenuInfo
{
public:
  using MenuInfo::MenuInfo;
};

/// True when the first record's weight is below the second's; records are never null here.
inline bool sortByWeight(const MenuInfo* first, const MenuInfo* second)
{
  return first->weight < second->weight;
}

}
