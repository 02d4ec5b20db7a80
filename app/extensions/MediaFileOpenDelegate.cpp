/*
 * Connects the host's file opening to the media load manager. Both process methods end in one call
 * to the manager, and neither the editor widget nor the options affect the result.
 */
#include "app/extensions/MediaFileOpenDelegate.h"

#include "app/extensions/MediaLoadManager.h"
#include "core/text/FilePatterns.h"
#include "qttoolkit/widgets/FileDialog.h"

namespace Orvane { namespace Gui {

QString MediaFileOpenDelegate::filter()
{
  // The first entry of the media filters names the four kinds; the second is "All Files".
  return kelQt::FileDialog::foxToQtFilter(QString::fromStdString(kelCore::ORVANE_MEDIA_FILE_PATTERNS).section('\n', 0, 0));
}

MediaFileOpenDelegate::MediaFileOpenDelegate(std::weak_ptr<const MediaLoadManager> manager)
  : manager_(std::move(manager))
{
}

MediaFileOpenDelegate::~MediaFileOpenDelegate() = default;

QWidget* MediaFileOpenDelegate::createEditor(QWidget*) const
{
  return nullptr;
}

int MediaFileOpenDelegate::processFileWithWidget(const std::string& fullPath, const QWidget*) const
{
  return processFileWithOptions(fullPath, Options());
}

int MediaFileOpenDelegate::processFileWithOptions(const std::string& fullPath, const Options&) const
{
  // The lock keeps the manager alive until the load returns, even if its owner lets go of it
  // meanwhile.
  const std::shared_ptr<const MediaLoadManager> manager = manager_.lock();
  return manager ? manager->load(fullPath) : 1;
}

} }
