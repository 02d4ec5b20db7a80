#pragma once

#include <QColor>
#include <QSplashScreen>

namespace kelQt {

/**
 * The start-up splash screen: a picture with progress messages in bold dark-blue 12-pixel text
 * at its bottom left. The user cannot hide it (a click or a close leaves it up); it goes away
 * when it is destroyed. GUI thread only.
 */
class SplashScreen : public QSplashScreen
{
  Q_OBJECT

public:
  /// A top-level splash screen showing the picture.
  explicit SplashScreen(const QPixmap& pixmap);
  /// A splash screen over the parent showing the picture.
  SplashScreen(QWidget* parent, const QPixmap& pixmap);
  /// Hides and closes the splash screen.
  ~SplashScreen() override;

  /// Colour of the message text.
  QColor textColor() const;
  /// Qt alignment flags of the message text.
  int textAlignment() const;

  /// Shows the splash screen; a request to hide it is ignored.
  void setVisible(bool visible) override;

public slots:
  /// Colour of later messages.
  void setTextColor(const QColor& color);
  /// Alignment (Qt alignment flags) of later messages.
  void setTextAlignment(int qtTextAlign);
  /// Shows the message and paints it at once, without handling user input.
  void showMessage(const QString& message);

private:
  /// Sets the text colour, the alignment and the style sheet.
  void init_();

  QColor textColor_;
  int textAlignment_;
};

}
