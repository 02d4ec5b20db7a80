/*
 * Keeps a picture in memory for a bookmark and puts it on the HUD on request. imageFileChanged_ is
 * the one place that loads: it drops the old picture, searches for the file, checks that it can be
 * read and then decodes it. picture_ is the shared state behind the rest, since validity, the list
 * text, the editor's file name and the display all depend on whether it is null. displayImage and
 * clearImage manage a separate HUD object made from that picture, which the destructor takes down
 * as well.
 */
#include "extensions/bookmarks/events/KelImageChange.h"

#include <iomanip>
#include <sstream>
#include <QFileInfo>
#include <osgDB/FileUtils>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include "core/text/RegularFile.h"
#include "extensions/bookmarks/events/FrameLookup.h"
#include "extensions/bookmarks/events/HudPlacement.h"
#include "extensions/bookmarks/events/ImageChangeFrame.h"
#include "kelNotify/Notify.h"
#include "kelUtil/HudImage.h"
#include "kelUtil/HudManager.h"

namespace Orvane { namespace BookmarkEvents {

KelImageChange::KelImageChange(kelUtil::HudManager* hudManager, const Orvane::Extensions::ServiceProvider& services)
  : hudManager_(hudManager),
    services_(services)
{
}

KelImageChange::KelImageChange(const KelImageChange& other)
  : ImageChange(other),
    hudManager_(other.hudManager_),
    services_(other.services_)
{
}

KelImageChange::~KelImageChange()
{
  clearImage();
}

Ternelo2::BookmarkEvents::BMEvent* KelImageChange::clone() const
{
  return new KelImageChange(*this);
}

bool KelImageChange::isEventValid() const
{
  return picture_.valid();
}

std::string KelImageChange::userTextString() const
{
  std::ostringstream text;
  text << QFileInfo(QString::fromStdString(filename())).fileName().toStdString();
  if (!picture_)
    text << " (N/A: Image not found)";
  text << " " << (percent_ ? "%" : "") << " ";
  // The fixed format stays on the stream, so floating values further down get two decimals too,
  // 12.5 becoming 12.50. The picture's own size is held in integers and prints without decimals.
  if (percent_)
    text << std::fixed << std::setprecision(2);
  text << "x:" << x_ << " y:" << y_ << " ";
  if (!originalSize_)
    text << "w:" << width_ << " h:" << height_ << " ";
  else if (picture_)
    text << "w:" << picture_->s() << " h:" << picture_->t() << " ";
  else
    text << "w: N/A h: N/A ";
  if (alwaysShow_)
    text << "Always Show";
  else
    text << duration_ << " sec";
  return text.str();
}

void KelImageChange::constructFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider) const
{
  new ImageChangeFrame(services_, parent, provider, hudManager_);
}

void KelImageChange::populateFrame(QWidget* parent) const
{
  ImageChangeFrame* frame = frameOf<ImageChangeFrame>(parent);
  if (!frame)
    return;
  // A loaded picture shows the path it was found at. After a failed load foundFile_ is empty, so
  // the name as stored is shown and the user can correct it.
  frame->setFilename(QString::fromStdString(picture_ ? foundFile_ : filename()));
  frame->setAlwaysShow(alwaysShow_);
  frame->setUseOriginalSize(originalSize_);
  frame->setDuration(duration_);
  frame->setUseWallClock(useWallClock_);
  // The unit first, so that each value is shown in the event's own.
  frame->setUsePercentages(percent_);
  frame->setXposition(x_);
  frame->setYposition(y_);
  frame->setWidth(width_);
  frame->setHeight(height_);
  frame->setHorizontalAlignment(horizontal_);
  frame->setVerticalAlignment(vertical_);
}

void KelImageChange::updateFromFrame(QWidget* parent)
{
  const ImageChangeFrame* frame = frameOf<ImageChangeFrame>(parent);
  if (!frame)
    return;
  setFilename_(frame->filename().toStdString());
  duration_ = frame->duration();
  useWallClock_ = frame->useWallClock();
  alwaysShow_ = frame->alwaysShow();
  originalSize_ = frame->useOriginalSize();
  x_ = frame->xPosition();
  y_ = frame->yPosition();
  percent_ = frame->usePercentages();
  width_ = frame->width();
  height_ = frame->height();
  horizontal_ = static_cast<HorizontalAlignment>(frame->horizontalAlignment());
  vertical_ = static_cast<VerticalAlignment>(frame->verticalAlignment());
}

bool KelImageChange::isGuiValid(QWidget* parent) const
{
  ImageChangeFrame* frame = frameOf<ImageChangeFrame>(parent);
  if (!frame)
    return false;
  // The signal goes out before the name is looked at, so an editor with no file chosen sends it
  // too.
  frame->signalCurrentEventTimeOverride();
  return !frame->filename().isEmpty();
}

void KelImageChange::displayImage()
{
  if (!hudManager_ || !picture_)
    return;
  // hudImage_ is about to be overwritten. An image still on the HUD would then stay there, with
  // nothing left in this event to remove it by.
  if (hudImage_)
    hudManager_->removeImage(hudImage_.get());
  // The original size is in pixels even when the position is in percent. A 200 by 100 picture at x
  // 50 with percent on keeps its 200 by 100 pixels; with the original size off, a width of 25
  // means 25 percent.
  const bool sizeInPercent = !originalSize_ && percent_;
  const double width = originalSize_ ? picture_->s() : width_;
  const double height = originalSize_ ? picture_->t() : height_;
  hudImage_ = hudManager_->createImage(picture_.get(), x_, y_, width, height, percent_, percent_, sizeInPercent,
    sizeInPercent, hudAnchor(horizontal_), hudAnchor(vertical_));
  if (hudImage_)
    setHudRenderBin(*hudImage_, IMAGE_RENDER_BIN);
}

void KelImageChange::clearImage()
{
  if (!hudManager_ || !hudImage_)
    return;
  hudManager_->removeImage(hudImage_.get());
  hudImage_ = nullptr;
}

void KelImageChange::imageFileChanged_(const std::string& fileName)
{
  // The old picture goes before the search, so that each early return below leaves the event
  // without a picture and therefore not valid, instead of showing the previous file under the new
  // name.
  clearImage();
  picture_ = nullptr;
  foundFile_.clear();
  const std::string found = osgDB::findDataFile(fileName, osgDB::CASE_SENSITIVE);
  if (found.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "[Image Bookmarks] Unable to find image file: " << fileName << "\n";
    return;
  }
  // The image reader opens the file itself: what is no regular file (a FIFO would hold it) is refused here.
  const kelCore::RegularFileStream file(found);
  if (!file.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "[Image Bookmarks] " << kelCore::cannotRead(found, file.error()) << "\n";
    return;
  }
  picture_ = osgDB::readImageFile(found, osgDB::Registry::instance()->getOptions());
  if (!picture_)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "[Image Bookmarks] Unable to load image: " << fileName << "\n";
    return;
  }
  // Set last, so that a path is held only together with a loaded picture; populateFrame relies on
  // that pairing.
  foundFile_ = found;
}

} }
