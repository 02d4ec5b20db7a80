#pragma once

#include <QObject>
#include <QString>

class QWidget;
namespace kelQt { class FileSelectorWidget; }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

/**
 * The editor of a settings-file bookmark: a file selector for settings files (a ".prefs" file of
 * the previous version typed or chosen under "All Files" is taken as well). The frame is the page's
 * Qt child and is found again through the page's dynamic property "ui".
 */
class SettingsFileFrame : public QObject
{
  Q_OBJECT

public:
  SettingsFileFrame(QWidget* parent, Ternelo2::BookmarkEvents::FrameSignalProvider* provider);

  QString filename() const;
  void setFilename(const QString& filename);

signals:
  void isValidChanged(bool isValid);

private slots:
  void validateSettings_();

private:
  kelQt::FileSelectorWidget* fileSelector_ = nullptr;
  bool valid_ = false;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::SettingsFileFrame*)
