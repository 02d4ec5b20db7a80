#pragma once

#include <memory>
#include <QDialog>

namespace QtSep
{

class Ui_CalculateOriVelDialog;

/**
 * The modal dialog of the orientation and velocity calculation: the method (Lagrangian over a number
 * of points, or the delta method) and, for each, whether orientation and velocity are recomputed. Only
 * the chosen method's controls are enabled.
 */
class CalculateOriVelDialog : public QDialog
{
public:
  enum Type
  {
    LAGRANGIAN = 0,
    DELTA = 1
  };

  explicit CalculateOriVelDialog(QWidget* parent);
  ~CalculateOriVelDialog() override;
  CalculateOriVelDialog(const CalculateOriVelDialog&) = delete;
  CalculateOriVelDialog& operator=(const CalculateOriVelDialog&) = delete;

  /// LAGRANGIAN checks the Lagrangian method, any other value the delta method.
  void setType(Type type);
  Type type() const;
  /// Kept within 5 to 1000 by the spin box.
  void setLagrangianPoints(int points);
  int lagrangianPoints() const;
  void setLagrangianOrientation(bool on);
  bool lagrangianOrientation() const;
  void setLagrangianVelocity(bool on);
  bool lagrangianVelocity() const;
  void setDeltaOrientation(bool on);
  bool deltaOrientation() const;
  void setDeltaVelocity(bool on);
  bool deltaVelocity() const;

private:
  std::unique_ptr<Ui_CalculateOriVelDialog> ui_;
};

}
