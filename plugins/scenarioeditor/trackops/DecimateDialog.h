#pragma once

#include <memory>
#include <QDialog>

class QButtonGroup;

namespace QtSep
{

class Ui_DecimateDialog;

/**
 * The modal "Decimate" dialog: one of five algorithms, each with the settings of its page, whether the
 * last point is always kept and whether the source platform takes the "_orig" suffix. Each algorithm's
 * radio button shows its page; the type read back is the page shown.
 */
class DecimateDialog : public QDialog
{
public:
  /// The algorithm: the radio button's number, its page's index and the stored value alike.
  enum Type
  {
    BY_POINT = 0,
    BY_TIME = 1,
    BY_ANGLE = 2,
    BY_DISTANCE = 3,
    BY_AREA = 4
  };

  explicit DecimateDialog(QWidget* parent);
  ~DecimateDialog() override;
  DecimateDialog(const DecimateDialog&) = delete;
  DecimateDialog& operator=(const DecimateDialog&) = delete;

  /// Checks the button and shows the page of the type; any other value changes nothing.
  void setType(Type type);
  /// The index of the page shown.
  Type type() const;
  void setKeepLastPoint(bool keep);
  bool keepLastPoint() const;
  void setEveryNPoint(int every);
  int everyNPoint() const;
  void setAppendSuffix(bool append);
  bool appendSuffix() const;
  void setInterpolate(bool interpolate);
  bool interpolate() const;
  /// Seconds.
  void setTimeInterval(int seconds);
  int timeInterval() const;
  /// Degrees.
  void setAngle(double degrees);
  double angle() const;
  /// Whole metres, cut toward zero.
  void setDistance(double metres);
  double distance() const;
  /// The fraction of points to drop, shown in percent.
  void setPercentage(double fraction);
  double percentage() const;

private:
  std::unique_ptr<Ui_DecimateDialog> ui_;
  QButtonGroup* buttons_;
};

}
