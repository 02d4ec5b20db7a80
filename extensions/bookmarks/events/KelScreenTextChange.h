#pragma once

#include <osg/ref_ptr>
#include "plugins/common/bookmarks/ScreenTextChange.h"

namespace kelUtil { class HudManager; class HudText; class MouseDispatcher; }

namespace Orvane { namespace BookmarkEvents {

/**
 * The screen-text bookmark in the program: writes its text on the main view's HUD while the
 * library's timing rules say it shows, and edits itself in a ScreenTextFrame, whose mouse
 * placement goes through the host's mouse dispatcher. Without a HUD manager nothing is shown.
 */
class KelScreenTextChange : public Ternelo2::BookmarkEvents::ScreenTextChange
{
public:
  KelScreenTextChange(kelUtil::HudManager* hudManager, kelUtil::MouseDispatcher& dispatcher);
  /// The settings and services of the other; the copy shows nothing yet.
  KelScreenTextChange(const KelScreenTextChange& other);
  ~KelScreenTextChange() override;

  BMEvent* clone() const override;
  bool isEventValid() const override;
  /// Builds the editor with an empty text, whatever this event's text is.
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  /// True when the editor's text holds more than blanks.
  bool isGuiValid(QWidget* parent) const override;
  bool displayText() override;
  bool clearText() override;

  /// The HUD text now shown, or null.
  kelUtil::HudText* hudText() const { return hudText_.get(); }

private:
  kelUtil::HudManager* hudManager_;
  kelUtil::MouseDispatcher& dispatcher_;
  osg::ref_ptr<kelUtil::HudText> hudText_;
};

} }
