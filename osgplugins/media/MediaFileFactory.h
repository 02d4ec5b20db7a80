#pragma once

#include <QString>
#include "utils/qt/media/MediaParameters.h"

namespace Ternelo2
{

class MediaFile;

/// Makes the media file that plays a playlist entry.
class MediaFileFactory
{
public:
  virtual ~MediaFileFactory() = default;
  /// A new media file without parent, owned by the caller; null when the file cannot be played.
  virtual MediaFile* loadMedia(const QString& filename, MediaParameters::FileType type) = 0;
};

}
