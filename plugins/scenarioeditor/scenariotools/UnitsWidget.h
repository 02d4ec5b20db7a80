#pragma once

#include <memory>
#include <string>
#include <QWidget>

class QComboBox;
class QSpinBox;

namespace kelCore
{
class UnitsRegistry;
}

namespace QtSep
{

/// The form of the editor's sixteen unit settings: shows the stored ones and writes back those changed.
class UnitsWidget : public QWidget
{
  Q_OBJECT

public:
  explicit UnitsWidget(QWidget* parent);
  ~UnitsWidget() override;

  /// Shows the stored settings; a stored value that no item carries leaves its list as it is.
  void loadSettings();
  /// Writes every setting whose shown value differs from the stored one; true when it wrote one.
  bool saveSettings();

private:
  void loadEnumComboBox_(int defaultValue, const std::string& key, QComboBox* box);
  void loadUnitComboBox_(const std::string& defaultName, const std::string& key, QComboBox* box);
  void saveUnitComboBox_(const std::string& key, const std::string& defaultName, QComboBox* box, bool& changed);
  void saveEnumComboBox_(const std::string& key, int defaultValue, QComboBox* box, bool& changed);
  void saveSpinBox_(const std::string& key, int defaultValue, QSpinBox* box, bool& changed);

  QComboBox* timeCombo_;
  QSpinBox* timePrecision_;
  QComboBox* durationCombo_;
  QSpinBox* durationPrecision_;
  QComboBox* geodeticCombo_;
  QSpinBox* geodeticPrecision_;
  QComboBox* distanceCombo_;
  QSpinBox* distancePrecision_;
  QComboBox* altitudeCombo_;
  QSpinBox* altitudePrecision_;
  QComboBox* angleCombo_;
  QSpinBox* anglePrecision_;
  QComboBox* speedCombo_;
  QSpinBox* speedPrecision_;
  QSpinBox* genericPrecision_;
  QComboBox* coordCombo_;
  std::unique_ptr<kelCore::UnitsRegistry> units_;
};

}
