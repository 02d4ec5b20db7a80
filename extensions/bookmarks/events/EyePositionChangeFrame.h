#pragma once

#include <memory>
#include <QObject>
#include <QString>

class QAction;
class QWidget;
namespace kelVis { class EyePosition; class EyePositionManager; class ViewManager; }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

class KelEyePositionSignalProvider;
class Ui_EyePositionChangeFrame;

/**
 * The editor of an eye-position bookmark: the viewport, the transition time, the list of saved eye
 * positions kept current from the eye-position manager, buttons that create an eye position (and
 * with "Now" a bookmark of it at once) and open the host's viewport and eye-position dialogs, and
 * a Remove entry in the list's menu. The frame is the page's Qt child and is found again through
 * the page's dynamic property "ui".
 */
class EyePositionChangeFrame : public QObject
{
  Q_OBJECT

public:
  /// The view manager may be null (the viewport combo then offers the main view alone), the
  /// manager empty (the list then stays empty).
  EyePositionChangeFrame(QWidget* page, kelVis::ViewManager* viewManager,
    const std::shared_ptr<kelVis::EyePositionManager>& manager, KelEyePositionSignalProvider& provider,
    Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals);
  ~EyePositionChangeFrame() override;

  /// Lists the manager's eye positions in its order.
  void populateViews();
  /// Selects the first item of the eye position; none for null or an unlisted one.
  void setEyePosition(kelVis::EyePosition* eyePosition);
  /// The eye position of the first selected item, or null.
  kelVis::EyePosition* eyePosition() const;
  int duration() const;
  /// Limited to 0 to 60.
  void setDuration(int seconds);
  QString viewportName() const;
  /// Selects the entry of exactly that name, else the first entry.
  void setViewportName(const QString& name);

signals:
  void isValidChanged(bool isValid);

private slots:
  void requestAddEyePosition_();
  void EyePositionChanged_();
  void deleteSelections_();
  void validateEyePosition_();

private:
  class EyePosListener;

  void updateEyePositionRename_(kelVis::EyePosition* eyePosition);
  void updateWithNewEyePosition_(kelVis::EyePosition* eyePosition, int event);

  std::shared_ptr<EyePosListener> listener_;
  std::shared_ptr<kelVis::EyePositionManager> manager_;
  std::unique_ptr<Ui_EyePositionChangeFrame> form_;
  bool addRequested_ = false;
  KelEyePositionSignalProvider& signals_;
  bool valid_ = false;
  QAction* removeAction_ = nullptr;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::EyePositionChangeFrame*)
