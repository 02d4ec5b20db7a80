/*
 * Supplies the base constructor, which passes the parent to QObject.
 */
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{

MediaFile::MediaFile(QObject* parent)
  : QObject(parent)
{
}

}
