/*
 * Gathers error lines and a warning flag for as long as a recorder lives. Living recorders
 * register in one shared list, and record() delivers to all of them; each also owns an
 * ErrorLineRecorder, whose results are merged in when asked.
 */
#include "pluginapi/NotifyRecorder.h"

#include <algorithm>
#include "kelNotify/ErrorLineRecorder.h"
#include "pluginapi/FileLoadTelling.h"

namespace ZADezuri
{

namespace
{

/// The recorders alive, and the lock that guards the list.
std::mutex& recordersLock()
{
  static std::mutex lock;
  return lock;
}

std::vector<NotifyRecorder*>& recorders()
{
  static std::vector<NotifyRecorder*> alive;
  return alive;
}

}

NotifyRecorder::NotifyRecorder() : notifications_(std::make_unique<kelNotify::ErrorLineRecorder>())
{
  const std::lock_guard<std::mutex> lock(recordersLock());
  recorders().push_back(this);
}

NotifyRecorder::~NotifyRecorder()
{
  const std::lock_guard<std::mutex> lock(recordersLock());
  std::vector<NotifyRecorder*>& alive = recorders();
  alive.erase(std::remove(alive.begin(), alive.end(), this), alive.end());
}

void NotifyRecorder::record(const std::string& text, NotifySeverity severity)
{
  const bool error = severity == NOTIFY_ERROR || severity == NOTIFY_FATAL;
  if (!error && severity != NOTIFY_WARN)
    return;
  // Lock order is the list first, then the recorder. Holding the list lock throughout also makes a
  // recorder's destructor wait until delivery is over.
  const std::lock_guard<std::mutex> lock(recordersLock());
  for (NotifyRecorder* recorder : recorders())
  {
    const std::lock_guard<std::mutex> kept(recorder->mutex_);
    if (!error)
    {
      recorder->warned_ = true;
      continue;
    }
    // One console entry may hold several lines.
    for (size_t start = 0; start < text.size();)
    {
      // Without a further newline, find gives npos and min cuts it to the text's size. "a\nb\n"
      // yields "a" and "b", with no empty last line.
      const size_t end = std::min(text.find('\n', start), text.size());
      recorder->lines_.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }
}

std::string NotifyRecorder::reasons() const
{
  std::vector<std::string> lines;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    lines = lines_;
  }
  // Lines passed to record() come first, whatever the order in time.
  lines.insert(lines.end(), notifications_->lines().begin(), notifications_->lines().end());
  return FileLoadTelling::reasons(lines);
}

bool NotifyRecorder::warned() const
{
  const std::lock_guard<std::mutex> lock(mutex_);
  return warned_ || !notifications_->warnings().empty();
}

}
