#pragma once

#include <Qt>

namespace PluginUtils
{

/// The check box state of a flag: checked when it is set, unchecked otherwise.
inline Qt::CheckState checkState(bool checked)
{
  return checked ? Qt::Checked : Qt::Unchecked;
}

}
