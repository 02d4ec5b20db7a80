#pragma once

#include "osgplugins/media/MediaFileFactory.h"

namespace Ternelo2
{

class LoadProgressObserver;

/// Makes the media of the scene: still pictures on a video quad, and videos played onto one.
class OsgMediaFileFactory : public MediaFileFactory
{
public:
  /// A picture when the type says so or the image reader knows the name's extension; a video otherwise.
  MediaFile* loadMedia(const QString& filename, MediaParameters::FileType type) override;
  /// Hears of every file made from now on, before its media is set; not owned.
  void setLoadProgressObserver(LoadProgressObserver* observer) { observer_ = observer; }

private:
  LoadProgressObserver* observer_ = nullptr;
};

}
