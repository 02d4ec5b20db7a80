#pragma once

#include "osgplugins/media/MediaFileFactory.h"

namespace Ternelo2
{

/// Makes the media of the scene: still pictures on a video quad, and videos played onto one.
class OsgMediaFileFactory : public MediaFileFactory
{
public:
  /// A picture when the type says so or the image reader knows the name's extension; a video otherwise.
  MediaFile* loadMedia(const QString& filename, MediaParameters::FileType type) override;
};

}
