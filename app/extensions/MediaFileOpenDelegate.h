#pragma once

#include <memory>
#include <QString>
#include "pluginapi/FileDelegates.h"

namespace Orvane { namespace Gui {

class MediaLoadManager;

/**
 * The host's file-open delegate for the media-related files that its media load manager routes:
 * playlists (".lst"), lists of playlists (".pst"), media descriptions (".tmd") and bookmark
 * indexes (".toc"). Registered with the plug-in server's file-open delegates, it puts them into
 * the file dialogs of Open and Append and takes them from the recent files, the command line and
 * drops, so that the playlists media timing wrote load again and play on the scenario clock. It
 * has no options editor, and the append option changes nothing: media loaded are always added to
 * those already loaded. GUI thread only.
 */
class MediaFileOpenDelegate : public ZADezuri::FileImportExportDelegate
{
public:
  /// Its weight among the open delegates: after the scenario readers', so that a plug-in's own
  /// handler of one of these suffixes, of a smaller priority, is preferred.
  static constexpr int WEIGHT = 100;

  /// The file-dialog filter of the files it opens, in Qt's form.
  static QString filter();

  /// The manager is not owned: once it is gone, every open fails.
  explicit MediaFileOpenDelegate(std::weak_ptr<const MediaLoadManager> manager);
  ~MediaFileOpenDelegate() override;

  QWidget* createEditor(QWidget* parent) const override;
  /// The same as processFileWithOptions.
  int processFileWithWidget(const std::string& fullPath, const QWidget* editor) const override;
  /// The manager's result for the file; 1 when the manager is gone.
  int processFileWithOptions(const std::string& fullPath, const Options& options) const override;

private:
  std::weak_ptr<const MediaLoadManager> manager_;
};

} }
