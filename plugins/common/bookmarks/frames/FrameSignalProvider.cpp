/*
 * Constructs the signal hub, handing the optional parent to QObject.
 */
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"

namespace Ternelo2 {
namespace BookmarkEvents {

FrameSignalProvider::FrameSignalProvider(QObject* parent)
  : QObject(parent)
{
}

}
}
