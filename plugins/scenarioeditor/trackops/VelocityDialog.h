#pragma once

#include <memory>
#include <string>
#include <QDialog>

namespace kelCore
{
class UnitsRegistry;
}

namespace QtSep
{

class Ui_VelocityDialog;

/**
 * The modal "Velocity Filter" dialog: the speed window as whole numbers in a speed unit chosen beside
 * each bound, converted to and from metres per second, and whether a point's speed comes from the
 * positions or from its stored velocity. OK stays disabled while the minimum exceeds the maximum.
 */
class VelocityDialog : public QDialog
{
public:
  explicit VelocityDialog(QWidget* parent);
  ~VelocityDialog() override;
  VelocityDialog(const VelocityDialog&) = delete;
  VelocityDialog& operator=(const VelocityDialog&) = delete;

  /// Shows the speed in the selected unit, cut toward zero; nothing without a selected unit.
  void setMinVelocityMs(double speed);
  void setMaxVelocityMs(double speed);
  /// The shown number in the selected unit, in m/s; the plain number without a selected unit.
  double minVelocityMs() const;
  double maxVelocityMs() const;
  /// Selects a speed unit of the dialog's registry by abbreviation; anything else leaves the selection.
  void setMinUnits(const std::string& abbreviation);
  void setMaxUnits(const std::string& abbreviation);
  /// The abbreviation of the selected unit; that of m/s without one.
  std::string minUnits() const;
  std::string maxUnits() const;
  void setUsePlatformPosition(bool use);
  bool usePlatformPosition() const;

private:
  /// Enables OK while the window is not empty.
  void updateAccept_();

  std::unique_ptr<Ui_VelocityDialog> ui_;
  std::unique_ptr<kelCore::UnitsRegistry> registry_;
};

}
