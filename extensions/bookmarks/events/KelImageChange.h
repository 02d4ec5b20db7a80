#pragma once

#include <osg/Image>
#include <osg/ref_ptr>
#include "plugins/common/bookmarks/ImageChange.h"

namespace kelUtil { class HudImage; class HudManager; }
namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace BookmarkEvents {

/**
 * The screen-image bookmark in the program: reads its picture file once per change of the name,
 * through the scene graph's data-file search, and puts the picture on the main view's HUD while
 * the library's timing rules say it shows, beneath the screen texts. Without a picture the
 * event is not valid and shows nothing; without a HUD manager nothing is shown. Its editor is an
 * ImageChangeFrame.
 */
class KelImageChange : public Ternelo2::BookmarkEvents::ImageChange
{
public:
  /// The services are not owned; they outlive every event.
  KelImageChange(kelUtil::HudManager* hudManager, const Orvane::Extensions::ServiceProvider& services);
  /// The settings and services of the other; the copy holds no picture until its name changes.
  KelImageChange(const KelImageChange& other);
  ~KelImageChange() override;

  BMEvent* clone() const override;
  /// True while a picture is loaded.
  bool isEventValid() const override;
  std::string userTextString() const override;
  void constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  void displayImage() override;
  void clearImage() override;

  /// The HUD picture now shown, or null.
  kelUtil::HudImage* hudImage() const { return hudImage_.get(); }

protected:
  void imageFileChanged_(const std::string& fileName) override;

private:
  kelUtil::HudManager* hudManager_;
  const Orvane::Extensions::ServiceProvider& services_;
  osg::ref_ptr<kelUtil::HudImage> hudImage_;
  osg::ref_ptr<osg::Image> picture_;
  /// Where the picture was read from.
  std::string foundFile_;
};

} }
