#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <QDialog>

namespace Orvane { namespace MapEditor {

struct MapLayerInfo;
class Ui_LayerManagerAddWms;

/**
 * The modal dialog "Add WMS Server", in which the user types the address of a Web Map Service or picks
 * one of the addresses of the User Defined section of the web-map list, each shown with the descriptions
 * of the entries that use it.
 */
class LayerManagerAddWms : public QDialog
{
  Q_OBJECT

public:
  /// Builds the dialog over the parent (may be null) from the installation's web-map list.
  explicit LayerManagerAddWms(QWidget* parent);
  ~LayerManagerAddWms() override;

  /// The chosen predefined address while "Predefined" is selected, else the typed text as it is.
  QString selectedUrl() const;

  /// Runs the dialog modally over the parent: the chosen address without the blanks around it, or none
  /// when the user cancelled.
  static std::optional<QString> chooseServer(QWidget* parent);

  /// Closes the dialog with the chosen address, unless that address is empty or no http or https
  /// address of a server: then says why in a warning box and stays open.
  void accept() override;

private slots:
  /// Shows the description of the current predefined address.
  void setDescription_(int index);

private:
  /// One predefined entry per distinct address, in address order.
  void addLayers_(const std::map<std::string, MapLayerInfo>& layers);

  std::unique_ptr<Ui_LayerManagerAddWms> ui_;
};

} }
