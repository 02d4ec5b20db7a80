#pragma once

#include <cstdint>
#include <string>
#include "plugins/common/bookmarks/HighlightChange.h"

namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace BookmarkEvents {

/**
 * The highlight bookmark in the program: switches the circle highlight of its platform on in its
 * colour, through the host's plug-in API, and writes the platform's own two values back when the
 * highlight ends. Its platform is the one of its name whose data cover the bookmark's time, else
 * the first of that name; without one it is not valid. Its editor is a HighlightFrame.
 */
class KelHighlightChange : public Ternelo2::BookmarkEvents::HighlightChange
{
public:
  /// The service provider is not owned; it outlives every event.
  explicit KelHighlightChange(const Orvane::Extensions::ServiceProvider& services);
  /// A copy that has highlighted nothing.
  KelHighlightChange(const KelHighlightChange& other);
  /// Restores the platform it highlights.
  ~KelHighlightChange() override;

  BMEvent* clone() const override;
  bool isEventValid() const override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  /// Also tells the window whether the editor's Always Highlight overrides the bookmark's time.
  bool isGuiValid(QWidget* parent) const override;
  bool displayHighlight() override;
  bool clearHighlight() override;

private:
  /// The platform of the name whose data cover the event's time, else the first of the name; 0
  /// without a scenario or such a platform.
  uint64_t findValidPlatformId_() const;

  const Orvane::Extensions::ServiceProvider& services_;
  uint64_t highlighted_ = 0;
  std::string savedCircleSwitch_;
  std::string savedCircleColor_;
};

/// The preference text of a colour 0xAABBGGRR: its bytes reversed, 0xRRGGBBAA, as a decimal number.
std::string circleHighlightColorText(uint32_t color);

} }
