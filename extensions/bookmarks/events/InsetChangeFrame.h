#pragma once

#include <memory>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

class QWidget;
namespace kelVis { class ViewManager; }
namespace Ternelo2 { namespace BookmarkEvents { class FrameSignalProvider; } }

namespace Orvane { namespace BookmarkEvents {

class KelInsetSignalProvider;
class Ui_InsetChangeFrame;

/**
 * The editor of an inset bookmark: the insets of the main view's view manager (never a top-level
 * view), a button that opens the host's viewport dialog, and Visible or Not Visible. The frame is
 * the page's Qt child and is found again through the page's dynamic property "ui".
 */
class InsetChangeFrame : public QObject
{
  Q_OBJECT

public:
  InsetChangeFrame(QWidget* page, kelVis::ViewManager& viewManager, KelInsetSignalProvider& provider,
    Ternelo2::BookmarkEvents::FrameSignalProvider* frameSignals);
  ~InsetChangeFrame() override;

  QString name() const;
  /// Selects the inset of exactly that name; an unknown name keeps the selection.
  void setName(const QString& name);
  bool draw() const;
  void setDraw(bool draw);

signals:
  void isValidChanged(bool isValid);

private slots:
  void validateInset_();
  void viewChanged_();

private:
  std::unique_ptr<Ui_InsetChangeFrame> form_;
  kelVis::ViewManager& viewManager_;
  bool valid_ = false;
};

/// Keeps the insets of the view manager's model, leaving out the top-level views.
class FilterMainView : public QSortFilterProxyModel
{
  Q_OBJECT

public:
  explicit FilterMainView(QObject* parent);

protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
};

} }

Q_DECLARE_METATYPE(Orvane::BookmarkEvents::InsetChangeFrame*)
