/*
 * Construction and destruction are defined here, with OTHOverlayDrawable complete, because
 * deleting the owned elements needs the whole type.
 */
#include "plugins/filereader/oth/OverlayMsgData.h"

#include "plugins/filereader/oth/OTHOverlayDrawable.h"

namespace OthLib
{

OverlayMsgData::OverlayMsgData() = default;

OverlayMsgData::~OverlayMsgData() = default;

}
