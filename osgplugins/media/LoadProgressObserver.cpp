/*
 * Turns the loadingComplete signals of the watched files into a percentage and a completion
 * signal. Completion needs both full progress and the end of initialization, which may come in
 * either order, so emitProgress_ and setInitializationFinished each check for it.
 */
#include "osgplugins/media/LoadProgressObserver.h"

#include <string>
#include "kelNotify/Notify.h"
#include "utils/qt/media/MediaFile.h"

namespace Ternelo2
{
namespace
{

void debug(const std::string& text)
{
  if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_DEBUG_FP))
    kelNotify::notify(kelNotify::NOTIFY_DEBUG_FP) << "[LPO] " << text;
}

}

LoadProgressObserver::LoadProgressObserver(QObject* parent)
  : QObject(parent)
{
}

void LoadProgressObserver::watchFile(MediaFile* file)
{
  if (!file)
    return;
  // The file joins the list before it is counted, so the share is taken of a total that includes
  // it.
  watchedFiles_.append(file);
  if (file->isLoadingComplete())
    incrementCompleted_();
  else
    connect(file, &MediaFile::loadingComplete, this, &LoadProgressObserver::incrementCompleted_);
  emitProgress_();
}

void LoadProgressObserver::incrementCompleted_()
{
  ++filesLoaded_;
  emitProgress_();
}

int LoadProgressObserver::calculateProgress_() const
{
  if (watchedFiles_.isEmpty())
    return initializationFinished_ ? 100 : 0;
  // The cast cuts off the fraction: 2 of 3 gives 66. Progress can fall, as 1 of 1 is 100 but a
  // second file still loading makes it 50.
  return static_cast<int>(100.0 * filesLoaded_ / watchedFiles_.size());
}

void LoadProgressObserver::emitProgress_()
{
  const int progress = calculateProgress_();
  debug("Progress Update: " + std::to_string(progress) + "%\n");
  if (progress == lastProgress_)
    return;
  lastProgress_ = progress;
  emit progressChanged(progress);
  if (initializationFinished_ && lastProgress_ == 100)
  {
    debug("completed() in emitProgress_().\n");
    emit completed();
  }
}

void LoadProgressObserver::setInitializationFinished()
{
  if (initializationFinished_)
    return;
  initializationFinished_ = true;
  if (lastProgress_ == 100 || watchedFiles_.isEmpty())
  {
    debug("completed() in setInitializationFinished().\n");
    emit completed();
  }
}

void LoadProgressObserver::reset()
{
  for (const QPointer<MediaFile>& file : watchedFiles_)
  {
    // A file deleted meanwhile leaves a null pointer. A live one is disconnected so that its late
    // completion does not count towards the next set.
    if (file)
      disconnect(file, &MediaFile::loadingComplete, this, &LoadProgressObserver::incrementCompleted_);
  }
  watchedFiles_.clear();
  initializationFinished_ = false;
  filesLoaded_ = 0;
  lastProgress_ = -1;
}

}
