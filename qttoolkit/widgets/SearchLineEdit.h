#pragma once

#include <memory>
#include <QLineEdit>
#include <QPixmap>
#include <QSize>

class QTimer;
class QWidgetAction;

namespace kelQt {

class NoDisabledStyle;

/// Size of the search icon.
inline const QSize ICON_SIZE(12, 12);

/**
 * A line edit that asks for a search with its text once the user stops changing it for a
 * moment (500 ms unless set otherwise), or at once on Return, which also cancels the pending
 * delayed request. It shows a search icon at its leading edge, never greyed out, a clear button
 * and the placeholder "Search". GUI thread only.
 */
class SearchLineEdit : public QLineEdit
{
  Q_OBJECT

public:
  explicit SearchLineEdit(QWidget* parent = nullptr);
  /// Deletes the delay timer, the search icon and its style.
  ~SearchLineEdit() override;

  /// The search icon's pixmap; null when there is none.
  const QPixmap* searchPixmap() const;
  /// Milliseconds between the last change and the request.
  int searchDelayInterval() const;
  /// Whether the search icon shows.
  bool searchIconEnabled() const;

public slots:
  /// Replaces the search icon's pixmap.
  void setSearchPixmap(const QPixmap& pixmap);
  /// Milliseconds between the last change and the request; 0 asks as soon as the event loop runs.
  void setSearchDelayInterval(int msec);
  /// Shows or removes the search icon.
  void setSearchIconEnabled(bool enabled);

signals:
  /// The user asks to search for the text.
  void searchRequested(const QString& text);

private slots:
  /// Emits searchRequested with the current text.
  void emitSearchRequested_();

private:
  QTimer* delayTimer_;
  bool iconEnabled_;
  std::unique_ptr<NoDisabledStyle> iconStyle_;
  /// Owns the icon label, which uses the style: declared after the style, so that it goes first.
  std::unique_ptr<QWidgetAction> searchAction_;
  /// The icon label's pixmap, kept here so that it can be handed out by pointer.
  QPixmap searchPixmap_;
};

}
