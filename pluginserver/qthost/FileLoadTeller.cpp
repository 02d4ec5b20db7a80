#include "pluginserver/qthost/FileLoadTeller.h"

#include "kelNotify/Notify.h"
#include "pluginserver/qthost/FileExportDelegateManager.h"
#include "pluginserver/qthost/LoadErrorRecorder.h"

namespace PIServer
{

namespace
{

std::string listed(const QStringList& files)
{
  return files.join(QStringLiteral(", ")).toStdString();
}

}

FileLoadTeller::FileLoadTeller(UTILS::AbstractConsole* console, int count, bool append)
  : console_(console), count_(count), append_(append)
{
}

FileLoadTeller::~FileLoadTeller() = default;

void FileLoadTeller::reading(const QString& file) const
{
  if (count_ > 1)
    kelNotify::notify(kelNotify::NOTIFY_INFO) << "Reading " << file.toStdString() << ":\n";
}

int FileLoadTeller::open(const QString& file, const std::function<int()>& open)
{
  reading(file);
  const LoadErrorRecorder lines(console_);
  const int result = open();
  if (result == FileExportDelegateManager::CANCELLED || result == FileExportDelegateManager::CANCELLED_BEFORE_READING)
  {
    // The user's own cancel: the files before it and what was read of it stay loaded, of a cancel before its read
    // the files before it alone.
    ended_ = result == FileExportDelegateManager::CANCELLED ?
      ZADezuri::FileLoadTelling::cancelled(file.toStdString()) :
      ZADezuri::FileLoadTelling::cancelledBeforeReading(file.toStdString());
    kelNotify::notify(kelNotify::NOTIFY_WARN) << ended_->text << "\n";
  }
  else if (result != 0)
  {
    ended_ = ZADezuri::FileLoadTelling::didNotLoad(file.toStdString(), lines.reasons().toStdString());
    // The console and the log keep the failure after the box is gone.
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << file.toStdString() << " did not load.\n";
  }
  else
  {
    opened_ << file;
    if (!lines.reasons().isEmpty())
      withErrors_ << file;
    else if (lines.warned())
      withWarnings_ << file;
  }
  return result;
}

std::optional<ZADezuri::FileLoadTelling> FileLoadTeller::told() const
{
  if (ended_)
    return ended_;
  if (opened_.isEmpty())
    return std::nullopt;
  return ZADezuri::FileLoadTelling::loaded(listed(opened_), listed(withErrors_), listed(withWarnings_), append_);
}

}
