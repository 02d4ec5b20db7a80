#pragma once

#include <vector>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <osg/ref_ptr>

namespace osgEarth::WMS { class Capabilities; }

namespace Orvane::MapEditor
{

/**
 * One capabilities request of a WMS server, sent on the calling thread within the map library's HTTP
 * time-outs, and the choices its answer offers a new layer: the server's layers to list, the formats for
 * a layer kind, and the styles and SRS names that the layers chosen share. The choices come from the
 * answer as read once, so that a change of the layers chosen asks the server nothing.
 */
class WmsCapabilitiesQuery
{
public:
  /// A layer of the server worth listing: one with a name, a title or an abstract.
  struct ListedLayer
  {
    QString name;
    QString title;
    QString abstract;
  };

  /// The styles and SRS names that every one of the layers chosen offers.
  struct SharedChoices
  {
    QStringList styles;
    QStringList srsNames;
  };

  /// The request of the server at the address, whose own query is dropped with a warning.
  explicit WmsCapabilitiesQuery(const QString& address);
  ~WmsCapabilitiesQuery();

  /// The capabilities request.
  const QByteArray& request() const;
  /// The server's address: the request without its query.
  QString serverAddress() const;
  /// Sends the request and reads the answer; false, said on the console, when the server or the
  /// document failed.
  bool run();

  /// The layers worth listing, each before its sublayers; none before a successful run.
  std::vector<ListedLayer> listedLayers() const;
  /// The server's formats among those of the layer kind (kelQt::MapDataModel::MapChildren), the
  /// preferred ones ("png" and "image/png" for images, "tiff" for elevation) first.
  QStringList formats(int layerType) const;
  /// The styles and the EPSG SRS names of the first layer named that every layer named the server has
  /// offers, in the first one's order; none when the server has no layer of the first name.
  SharedChoices sharedChoices(const QStringList& layerNames) const;

private:
  QByteArray request_;
  /// Null until a run succeeds.
  osg::ref_ptr<osgEarth::WMS::Capabilities> capabilities_;
};

}
