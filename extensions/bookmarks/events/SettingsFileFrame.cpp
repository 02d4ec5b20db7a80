/*
 * Builds the settings-file editor in code on the page it is given, then passes two kinds of news
 * to the provider: that the name changed and that its validity changed. The selector holds the
 * name, so filename() and setFilename() go straight to it. validateSettings_() reduces the name to
 * valid or not and speaks up only when that answer flips.
 */
#include "extensions/bookmarks/events/SettingsFileFrame.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include "plugins/common/bookmarks/frames/FrameSignalProvider.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"

namespace Orvane { namespace BookmarkEvents {

SettingsFileFrame::SettingsFileFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider)
  : QObject(parent)
{
  // A name the page already has is kept; only a nameless page gets the default one.
  if (parent->objectName().isEmpty())
    parent->setObjectName("SettingsFile");
  parent->resize(303, 36);
  parent->setWindowTitle(QCoreApplication::translate("SettingsFile", "Settings File Bookmark Event"));
  auto* verticalLayout = new QVBoxLayout(parent);
  verticalLayout->setObjectName("verticalLayout");
  verticalLayout->setContentsMargins(0, 0, 0, 0);
  fileSelector_ = new kelQt::FileSelectorWidget(parent);
  fileSelector_->setObjectName("fileSelector");
  fileSelector_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
  fileSelector_->setLabel(QCoreApplication::translate("SettingsFile", "File:"));
  fileSelector_->setIncludeLabel(true);
  fileSelector_->setFilterOption(kelQt::FileSelectorWidget::CUSTOM_USERDEFINED_FILTER);
  fileSelector_->setCustomFileFilter(QStringLiteral("Settings Files (*.ini)\\nAll Files (*)"));
  fileSelector_->setBrowserTitle(QCoreApplication::translate("SettingsFile", "Find Settings File"));
  fileSelector_->setRegistryKey(QStringLiteral("SETTINGS/LastBookmarkSettingsEventFile"));
  fileSelector_->setDefaultPath(QStringLiteral("$(ORVANE_HOME)"));
  verticalLayout->addWidget(fileSelector_);
  verticalLayout->addStretch();

  qRegisterMetaType<SettingsFileFrame*>("Orvane::BookmarkEvents::SettingsFileFrame*");
  // Lets code that holds only the page get back to this frame; the metatype registered above gives
  // the stored pointer type its name.
  parent->setProperty("ui", QVariant::fromValue(this));
  // Connected ahead of the validation, so for one change of name the provider hears guiChanged
  // before guiValidChanged.
  connect(fileSelector_, &kelQt::FileSelectorWidget::filenameChanged, provider,
    &Ternelo2::BookmarkEvents::FrameSignalProvider::guiChanged);
  connect(fileSelector_, &kelQt::FileSelectorWidget::filenameChanged, this, &SettingsFileFrame::validateSettings_);
  connect(this, &SettingsFileFrame::isValidChanged, provider,
    &Ternelo2::BookmarkEvents::FrameSignalProvider::guiValidChanged);
}

QString SettingsFileFrame::filename() const
{
  return fileSelector_->filename();
}

void SettingsFileFrame::setFilename(const QString& filename)
{
  fileSelector_->setFilename(filename);
}

void SettingsFileFrame::validateSettings_()
{
  // Any non-empty name counts as valid; the file need not exist. Since valid_ starts false, an
  // empty name at the start emits nothing, the first real name emits true, and replacing it with
  // another name is silent.
  const bool valid = !filename().isEmpty();
  if (valid == valid_)
    return;
  valid_ = valid;
  emit isValidChanged(valid_);
}

} }
