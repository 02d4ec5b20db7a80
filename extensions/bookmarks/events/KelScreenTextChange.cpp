/*
 * Puts a bookmark's text on the HUD and moves its settings to and from the editor. Colours are
 * stored as one 32-bit number and turned into a QColor and back at the editor's edge by two
 * helpers that must keep the same byte order. displayText replaces whatever text this event had on
 * the HUD, and clearText removes it, also on destruction. hudText_ is the link between these calls
 * and is not handed to copies.
 */
#include "extensions/bookmarks/events/KelScreenTextChange.h"

#include <QColor>
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/HudPlacement.h"
#include "extensions/bookmarks/events/ScreenTextFrame.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"

namespace Orvane { namespace BookmarkEvents {

namespace {

QColor qColorFromAbgr(uint32_t abgr)
{
  // Red is the lowest byte and alpha the highest: 0x80FF0000 becomes red 0, green 0, blue 255,
  // alpha 128, a half-transparent blue.
  return QColor(abgr & 0xffu, (abgr >> 8) & 0xffu, (abgr >> 16) & 0xffu, (abgr >> 24) & 0xffu);
}

uint32_t abgrFromQColor(const QColor& color)
{
  return static_cast<uint32_t>(color.red()) | static_cast<uint32_t>(color.green()) << 8
    | static_cast<uint32_t>(color.blue()) << 16 | static_cast<uint32_t>(color.alpha()) << 24;
}

/// Fills the frame from the event's fields, with that text.
void fill(ScreenTextFrame& frame, const QString& text, uint32_t color, const std::string& fontName, int fontSize,
  double x, double y, double duration, bool useWallClock, int horizontal, int vertical)
{
  frame.setText(text);
  frame.setFontColor(qColorFromAbgr(color));
  frame.setFontName(QString::fromLatin1(fontName.c_str()));
  frame.setFontSize(fontSize);
  frame.setXposition(x);
  frame.setYposition(y);
  frame.setDuration(duration);
  frame.setUseWallClock(useWallClock);
  frame.setHorizontalAlignment(horizontal);
  frame.setVerticalAlignment(vertical);
}

}

KelScreenTextChange::KelScreenTextChange(kelUtil::HudManager* hudManager, kelUtil::MouseDispatcher& dispatcher)
  : hudManager_(hudManager),
    dispatcher_(dispatcher)
{
}

// hudText_ is left out, so that destroying a copy does not take down the text the original is
// showing.
KelScreenTextChange::KelScreenTextChange(const KelScreenTextChange& other)
  : ScreenTextChange(other),
    hudManager_(other.hudManager_),
    dispatcher_(other.dispatcher_)
{
}

KelScreenTextChange::~KelScreenTextChange()
{
  clearText();
}

Ternelo2::BookmarkEvents::BMEvent* KelScreenTextChange::clone() const
{
  return new KelScreenTextChange(*this);
}

bool KelScreenTextChange::isEventValid() const
{
  // The event refers to no platform, file or view that could be missing, so there is nothing to
  // test.
  return true;
}

void KelScreenTextChange::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  auto* frame = new ScreenTextFrame(parent, provider, dispatcher_);
  // A new editor gets the event's style and placement but an empty text; the text itself arrives
  // with populateFrame.
  fill(*frame, QString(), color_, fontName_, fontSize_, x_, y_, duration_, useWallClock_, horizontal_, vertical_);
}

void KelScreenTextChange::populateFrame(QWidget* parent) const
{
  if (ScreenTextFrame* frame = frameOf<ScreenTextFrame>(parent))
    fill(*frame, QString::fromStdString(text_), color_, fontName_, fontSize_, x_, y_, duration_, useWallClock_,
      horizontal_, vertical_);
}

void KelScreenTextChange::updateFromFrame(QWidget* parent)
{
  const ScreenTextFrame* frame = frameOf<ScreenTextFrame>(parent);
  if (!frame)
    return;
  text_ = frame->text().toStdString();
  color_ = abgrFromQColor(frame->fontColor());
  fontName_ = frame->fontName().toStdString();
  fontSize_ = frame->fontSize();
  x_ = frame->xPosition();
  y_ = frame->yPosition();
  duration_ = frame->duration();
  useWallClock_ = frame->useWallClock();
  horizontal_ = static_cast<HorizontalAlignment>(frame->horizontalAlignment());
  vertical_ = static_cast<VerticalAlignment>(frame->verticalAlignment());
}

bool KelScreenTextChange::isGuiValid(QWidget* parent) const
{
  const ScreenTextFrame* frame = frameOf<ScreenTextFrame>(parent);
  if (!frame)
    return false;
  const std::string text = frame->text().toStdString();
  // Text made up of blanks, tabs and line ends alone is refused, as it would show nothing. Blanks
  // around other characters are accepted and kept: " a " passes as it is.
  return text.find_first_not_of(" \n\r\t") != std::string::npos;
}

bool KelScreenTextChange::displayText()
{
  if (!hudManager_)
    return false;
  // The old text goes first, because the assignment below drops the pointer needed to remove it.
  // If creation then fails, nothing of this event is left on the HUD.
  hudManager_->removeText(hudText_.get());
  hudText_ = hudManager_->createText(text_, x_, y_, true, true, hudAnchor(horizontal_), hudAnchor(vertical_),
    colorFromAbgr(color_), fontName_, static_cast<float>(fontSize_));
  if (!hudText_)
    return false;
  // The bin differs from the IMAGE_RENDER_BIN of the image bookmarks, which keeps texts above
  // pictures.
  setHudRenderBin(*hudText_, TEXT_RENDER_BIN);
  return true;
}

bool KelScreenTextChange::clearText()
{
  if (!hudManager_)
    return false;
  hudManager_->removeText(hudText_.get());
  hudText_ = nullptr;
  // True means that there is a HUD manager, not that a text was showing.
  return true;
}

} }
