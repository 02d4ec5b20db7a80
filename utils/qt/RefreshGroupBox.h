#pragma once

#include <memory>
#include <QPointer>
#include <QWidget>

namespace UTILS
{

class Ui_RefreshGroupBox;

/**
 * A frame around one content widget, drawn as a group box whose upper border carries a title, an
 * icon-only refresh button and a suffix (a count of the shown points, say). An empty title or
 * suffix hides its label. GUI thread only.
 */
class RefreshGroupBox : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QString title READ title WRITE setTitle)
  Q_PROPERTY(QString titleToolTip READ titleToolTip WRITE setTitleToolTip)
  Q_PROPERTY(QString buttonToolTip READ buttonToolTip WRITE setButtonToolTip)
  Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
  Q_PROPERTY(QString suffixToolTip READ suffixToolTip WRITE setSuffixToolTip)
  Q_PROPERTY(bool refreshEnabled READ isRefreshEnabled WRITE setRefreshEnabled)

public:
  explicit RefreshGroupBox(QWidget* parent = nullptr);
  ~RefreshGroupBox() override;

  QString title() const;
  QString titleToolTip() const;
  QString buttonToolTip() const;
  QString suffix() const;
  QString suffixToolTip() const;
  bool isRefreshEnabled() const;

  /// The content; at first an empty placeholder.
  QWidget* widget() const;
  /// Replaces the content, deleting the one before; the box takes the widget over. Null leaves the frame empty.
  void setWidget(QWidget* widget);

  QSize sizeHint() const override;

public slots:
  void setTitle(const QString& title);
  void setTitleToolTip(const QString& tip);
  void setButtonToolTip(const QString& tip);
  void setSuffix(const QString& suffix);
  void setSuffixToolTip(const QString& tip);
  void setRefreshEnabled(bool enabled);

signals:
  /// On every click of the refresh button.
  void refreshClicked();

private:
  std::unique_ptr<Ui_RefreshGroupBox> form_;
  QPointer<QWidget> content_;
};

}
