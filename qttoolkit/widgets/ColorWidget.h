#pragma once

#include <memory>
#include <QColor>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace kelQt {

class ColorButton;
class ColorDialogApi;

/**
 * A form field that holds a colour: a colour button followed by an optional text. A click opens
 * Qt's own colour dialog and announces the colour chosen there, also when it equals the old
 * one; colours given by setColor are shown without being announced. A disabled widget shows a
 * white-to-black square. GUI thread only.
 */
class ColorWidget : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(QColor InitialColor READ color WRITE setColor)
  Q_PROPERTY(QString Text READ text WRITE setText)
  Q_PROPERTY(QString DialogTitle READ dialogTitle WRITE setDialogTitle)
  Q_PROPERTY(bool ShowAlpha READ showAlpha WRITE setShowAlpha)
  Q_PROPERTY(bool IncludeText READ includeText WRITE setIncludeText)
  Q_PROPERTY(bool EnableColorDialog READ dialogEnable WRITE setDialogEnable)

public:
  /// Starts opaque black, with the text "Color" and the dialog title "Choose Color".
  explicit ColorWidget(QWidget* parent = nullptr);
  ~ColorWidget() override;

  /// The colour shown.
  QColor color() const;
  /// The text beside the button.
  QString text() const;
  /// The colour dialog's title.
  QString dialogTitle() const;
  /// Whether the button and the dialog show transparency.
  bool showAlpha() const;
  /// Whether the text is shown.
  bool includeText() const;
  /// Whether a click opens the colour dialog.
  bool dialogEnable() const;

  /// Puts another colour dialog in place of Qt's for every colour widget (tests do); null puts Qt's back.
  static void setColorDialogApi(std::shared_ptr<ColorDialogApi> dialog);

public slots:
  /// Shows the colour; emits nothing.
  void setColor(const QColor& color);
  /// The text beside the button.
  void setText(const QString& text);
  /// The colour dialog's title.
  void setDialogTitle(const QString& title);
  /// Whether the button and the dialog show transparency.
  void setShowAlpha(bool showAlpha);
  /// Shows or hides the text and the gap before it.
  void setIncludeText(bool includeText);
  /// Whether a click opens the colour dialog.
  void setDialogEnable(bool enable);

signals:
  /// The user chose this colour in the dialog.
  void colorChanged(const QColor& color);

protected:
  void changeEvent(QEvent* event) override;

private slots:
  /// Asks for a colour and takes an accepted one.
  void showColorDialog_();

private:
  struct Ui;

  /// The colour button.
  ColorButton* colorButton_() const;
  /// The text label.
  QLabel* colorLabel_() const;
  /// Gives the button the colour, or transparent black while disabled.
  void setColorButton_();
  /// The gap before the text, only while a text shows.
  void updateLabelVisibility_();

  std::unique_ptr<Ui> ui_;
  QColor color_;
  QString dialogTitle_;
  QString text_;
  bool showAlpha_;
  bool includeText_;
  bool dialogEnabled_;
  int labelSpacing_;
};

}
