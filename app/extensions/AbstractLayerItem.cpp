/*
 * Maps a bool onto Qt's check state, never the partial one.
 */
#include "app/extensions/AbstractLayerItem.h"

namespace Orvane::Extensions
{

void AbstractLayerItem::setChecked(bool checked)
{
  setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

}
