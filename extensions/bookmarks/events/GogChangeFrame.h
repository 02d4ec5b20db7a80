#pragma once

#include <cstdint>
#include <memory>
#include <QObject>
#include <QString>

class QTreeWidgetItem;
class QWidget;
namespace kelData { class DataStore; }
namespace kelUtil { class GogManager; class GogObject; }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

class Ui_GogChangeFrame;

/// Whether a GOG overlay is attached to a platform.
enum GogType
{
  GOG_FREE = 0,
  GOG_ATTACHED = 1
};

/**
 * The editor of a GOG bookmark: every loaded GOG overlay, one row per overlay sorted by its text
 * (the file name, and " : " with its platform's name when attached), and Draw. The list follows
 * the overlays loaded and unloaded and the platforms renamed. The frame is the page's Qt child and
 * is found again through the page's dynamic property "ui".
 */
class GogChangeFrame : public QObject
{
  Q_OBJECT

public:
  GogChangeFrame(QWidget* page, kelUtil::GogManager& gogManager, kelData::DataStore& dataStore,
    Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals);
  ~GogChangeFrame() override;

  bool draw() const;
  void setDraw(bool draw);
  /// The file name of the first selected row; empty without a selection.
  QString filename() const;
  /// The platform of the first selected row; 0 without one.
  uint64_t attachedPlatformId() const;
  /// The current name of the first selected row's platform; empty without one.
  QString attachedPlatformCallsign() const;
  /// Selects the row of exactly that file name and platform alone; none: no row is selected.
  void setSelection(const QString& filename, uint64_t platformId);

signals:
  void isValidChanged(bool isValid);

private slots:
  void validateGog_();

private:
  class DataStoreListener;
  class GogObserver;

  QString buildGogText_(const QString& filename, const QString& platformName) const;
  QTreeWidgetItem* findGogInTree_(const QString& filename, uint64_t platformId) const;
  void addToTree_(GogType type, const QString& filename, const QString& platformName, uint64_t platformId);
  void onGogAdded_(const std::shared_ptr<kelUtil::GogObject>& gog);
  void onGogRemoved_(const kelUtil::GogObject* gog);
  void onRenamePlatform_(uint64_t id);
  QString platformName_(uint64_t id) const;

  kelUtil::GogManager& gogManager_;
  kelData::DataStore& dataStore_;
  std::unique_ptr<Ui_GogChangeFrame> form_;
  std::shared_ptr<DataStoreListener> dataStoreListener_;
  std::shared_ptr<GogObserver> gogObserver_;
  bool valid_ = false;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::GogChangeFrame*)
