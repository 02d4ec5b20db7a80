#pragma once

#include <vector>
#include "pluginapi/DOVeriTypes.h"
#include "pluginapi/ZADezuriServices.h"

/**
 * The interface of an entity window's named service (the data browser's DATABROWSER_SERVICE_NAME,
 * the preferences tool's PREFSTOOL_SERVICE_NAME). The object crosses library boundaries: its slot
 * order after the destructor is fixed.
 */
namespace PluginClient::Interfaces
{

class EntityGuiInterface : public ZADezuri::BindableInterface
{
public:
  /// Shows the window and selects the entities, in order.
  virtual void showGuiAndSelect(const std::vector<DOVeri::UniqueID_t>& ids) = 0;
  /// Selects the entities.
  virtual void selectIds(const std::vector<DOVeri::UniqueID_t>& ids) = 0;
  /// Shows the entities as a tree (true) or a flat list.
  virtual void setTreeView(bool treeView) = 0;
};

}
