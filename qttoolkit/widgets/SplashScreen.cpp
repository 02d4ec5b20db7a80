/*
 * Keeps a splash picture up by letting only show requests through setVisible, and draws messages
 * with a stored colour and alignment. Both constructors end in init_, which sets those defaults;
 * the destructor does the actual hiding.
 */
#include "qttoolkit/widgets/SplashScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace kelQt {

namespace {

const QColor DEFAULT_TEXT_COLOR(0, 0, 128, 255);
const int DEFAULT_TEXT_ALIGNMENT = Qt::AlignLeft | Qt::AlignBottom;
const QString FONT_SIZE_12 = "QSplashScreen { font-weight: bold; font-size: 12px; }\n";

}

SplashScreen::SplashScreen(const QPixmap& pixmap)
  : QSplashScreen(pixmap, Qt::WindowFlags())
{
  init_();
}

// Opens on the parent's screen, or on the primary screen when the parent is null.
SplashScreen::SplashScreen(QWidget* parent, const QPixmap& pixmap)
  : QSplashScreen(parent ? parent->screen() : QGuiApplication::primaryScreen(), pixmap, Qt::WindowFlags())
{
  // A window of its own that the parent owns, as a splash screen built over a parent is.
  setParent(parent, windowFlags());
  init_();
}

SplashScreen::~SplashScreen()
{
  // The base class's setVisible, past the override that refuses to hide.
  QWidget::setVisible(false);
  close();
}

void SplashScreen::init_()
{
  textColor_ = DEFAULT_TEXT_COLOR;
  textAlignment_ = DEFAULT_TEXT_ALIGNMENT;
  setStyleSheet(FONT_SIZE_12);
}

QColor SplashScreen::textColor() const
{
  return textColor_;
}

int SplashScreen::textAlignment() const
{
  return textAlignment_;
}

void SplashScreen::setVisible(bool visible)
{
  // QWidget's hide() ends up here with false, so the base class's hide on a mouse press has no
  // effect.
  if (visible)
    QWidget::setVisible(true);
}

void SplashScreen::setTextColor(const QColor& color)
{
  textColor_ = color;
}

void SplashScreen::setTextAlignment(int qtTextAlign)
{
  textAlignment_ = qtTextAlign;
}

void SplashScreen::showMessage(const QString& message)
{
  QSplashScreen::showMessage(message, textAlignment_, textColor_);
  // Lets the repaint happen while start-up code holds the thread. Timers and queued slots can run
  // here too, before showMessage returns.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}
