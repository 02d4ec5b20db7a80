/*
 * Puts a comment, escaped and wrapped in quotation marks, into a fresh clone, so the prototype
 * stays unchanged for later conversions.
 */
#include "extensions/bookmarks/extension/ConvertToScreenTextImpl.h"

#include "core/text/StringUtils.h"
#include "plugins/common/bookmarks/ScreenTextChange.h"

namespace Orvane { namespace BookmarkEvents {

ConvertToScreenTextImpl::ConvertToScreenTextImpl(const Ternelo2::BookmarkEvents::ScreenTextChange& prototype)
  : prototype_(prototype)
{
}

Ternelo2::BookmarkEvents::BMEvent* ConvertToScreenTextImpl::convert(const std::string& text)
{
  Ternelo2::BookmarkEvents::BMEvent* event = prototype_.clone();
  // The text A "B" is set as "A \"B\"", outer marks included.
  event->setText("\"" + kelCore::StringUtils::addEscapeSlashes(text, true) + "\"", nullptr);
  return event;
}

} }
