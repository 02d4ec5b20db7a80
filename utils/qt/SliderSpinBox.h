#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QSlider;

namespace UTILS
{

/**
 * A horizontal slider and a floating-point spin box side by side, kept in step, that edit one double
 * value within a range. The spin box holds the value, range, step, decimals, prefix and suffix; the
 * slider, whose integer range follows the spin box's range and decimals (at most 10000 positions),
 * holds the tracking flag. Two values count as equal when they differ by less than one unit of the
 * last decimal.
 */
class SliderSpinBox : public QWidget
{
  Q_OBJECT
  Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
  Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
  Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)
  Q_PROPERTY(double singleStep READ singleStep WRITE setSingleStep)
  Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
  Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
  Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
  Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
  Q_PROPERTY(bool keyboardTracking READ hasKeyboardTracking WRITE setKeyboardTracking)

public:
  /// Range 0 to 100, value 0, step 1, no decimals.
  explicit SliderSpinBox(QWidget* parent = nullptr);

  double value() const;
  double minimum() const;
  double maximum() const;
  double singleStep() const;
  int decimals() const;
  QString prefix() const;
  QString suffix() const;
  bool hasTracking() const;
  bool hasKeyboardTracking() const;

public slots:
  /// Clamps the value into the range; a change is announced by the spin box with its rounded value,
  /// then once more with the clamped value.
  void setValue(double value);
  void setMinimum(double minimum);
  void setMaximum(double maximum);
  void setSingleStep(double step);
  /// Limited to 0 to 6.
  void setDecimals(int numDecimals);
  void setPrefix(const QString& prefix);
  void setSuffix(const QString& suffix);
  /// The slider's tracking.
  void setTracking(bool tracking);
  /// The spin box's keyboard tracking.
  void setKeyboardTracking(bool tracking);
  void setRange(double minimum, double maximum);

signals:
  void valueChanged(double newValue);

private slots:
  void setFromSlider_(int index);
  void setFromSpinBox_(double value);

private:
  /// Whether the values differ by less than one unit of the last decimal.
  bool equal_(double a, double b) const;
  /// Gives the slider as many positions as the range has units of the last decimal, at most 10000.
  void rescaleSlider_();

  QSlider* slider_;
  QDoubleSpinBox* spinBox_;
};

}
