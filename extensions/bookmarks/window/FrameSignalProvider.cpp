/*
 * Passes the parent on to QObject, which ties their lifetimes.
 */
#include "extensions/bookmarks/window/FrameSignalProvider.h"

namespace Ternelo2 {
namespace BookmarkEvents {

FrameSignalProvider::FrameSignalProvider(QObject* parent)
  : QObject(parent)
{
}

}
}
