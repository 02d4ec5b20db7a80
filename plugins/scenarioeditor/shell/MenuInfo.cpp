/*
 * Deleting a submenu deletes its nested records, at every depth.
 */
#include "plugins/scenarioeditor/shell/MenuInfo.h"

namespace QtSep
{

SubmenuInfo::~SubmenuInfo()
{
  for (MenuInfo* item : items)
    delete item;
}

}
