/*
 * Turns a server address into a WMS GetCapabilities request, reads the answer and derives from it
 * what a new layer can ask for. The constructor fixes the request text, run() fetches and parses
 * the answer into capabilities_, and the const queries then read that object without any network
 * traffic. Until a run succeeds capabilities_ is null, and the queries return empty results.
 * Listing walks the server's layer tree, while the shared choices start from the first chosen
 * layer's lists and are narrowed by the others.
 */
#include "extensions/mapeditor/layers/WmsCapabilitiesQuery.h"

#include <algorithm>
#include <iterator>
#include <QUrl>
#include <QUrlQuery>
#include <osgEarth/WMS>
#include "kelNotify/Notify.h"
#include "qttoolkit/mapdata/MapDataModel.h"

namespace Orvane::MapEditor
{

namespace
{

/// The formats offered for image and for elevation layers; the entries at 0 and 4 are preferred.
const char* const IMAGE_FORMATS[] = {"png", "jpeg", "geotiff", "tiff", "image/png", "image/jpeg", "image/geotiff",
  "image/tiff"};
const char* const ELEVATION_FORMATS[] = {"tiff", "bil", "image/tiff", "image/bil"};

// Depth first, so a parent stands before its sublayers. An entry with no text at all is left out,
// but its sublayers are still visited.
void listLayer(const osgEarth::WMS::Layer& layer, std::vector<WmsCapabilitiesQuery::ListedLayer>& listed)
{
  WmsCapabilitiesQuery::ListedLayer entry{QString::fromStdString(layer.getName()),
    QString::fromStdString(layer.getTitle()), QString::fromStdString(layer.getAbstract())};
  if (!entry.name.isEmpty() || !entry.title.isEmpty() || !entry.abstract.isEmpty())
    listed.push_back(entry);
  for (const osg::ref_ptr<osgEarth::WMS::Layer>& child : layer.getLayers())
    listLayer(*child, listed);
}

// Narrows the styles to those the layer also offers and keeps their order: "a", "b", "c" against a
// layer offering "c" and "a" leaves "a", "c".
void removeMissingStyles(std::vector<std::string>& styles, const osgEarth::WMS::Layer& layer)
{
  const auto& offered = layer.getStyles();
  styles.erase(std::remove_if(styles.begin(), styles.end(), [&](const std::string& style) {
    return std::none_of(offered.begin(), offered.end(), [&](const osgEarth::WMS::Style& s) { return s.name == style; });
  }), styles.end());
}

void removeMissingSrs(std::vector<std::string>& srs, const osgEarth::WMS::Layer& layer)
{
  const auto& offered = layer.getSpatialReferences();
  srs.erase(std::remove_if(srs.begin(), srs.end(), [&](const std::string& name) {
    return std::find(offered.begin(), offered.end(), name) == offered.end();
  }), srs.end());
}

}

WmsCapabilitiesQuery::WmsCapabilitiesQuery(const QString& address)
{
  QUrl url(address, QUrl::TolerantMode);
  if (url.hasQuery())
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Load Layer Dialog: Parameters \"" << url.query().toStdString()
      << "\" not allowed in WMS URL.\n";
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("REQUEST"), QStringLiteral("GetCapabilities"));
  query.addQueryItem(QStringLiteral("SERVICE"), QStringLiteral("WMS"));
  url.setQuery(query);
  request_ = url.toString().toUtf8();
}

WmsCapabilitiesQuery::~WmsCapabilitiesQuery() = default;

const QByteArray& WmsCapabilitiesQuery::request() const
{
  return request_;
}

QString WmsCapabilitiesQuery::serverAddress() const
{
  // The two query items hold no '?' themselves, so the last one in the request is taken as the end
  // of the address.
  return QString::fromUtf8(request_.left(request_.lastIndexOf('?')));
}

bool WmsCapabilitiesQuery::run()
{
  // A second run replaces the first answer even when it fails, after which the queries are empty
  // again.
  capabilities_ = osgEarth::WMS::CapabilitiesReader::read(osgEarth::URI(request_.toStdString()), nullptr);
  if (capabilities_)
    return true;
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unknown error occurred when attempting WMS capabilities request:\n\""
    << request_.toStdString() << "\"\n";
  return false;
}

std::vector<WmsCapabilitiesQuery::ListedLayer> WmsCapabilitiesQuery::listedLayers() const
{
  std::vector<ListedLayer> listed;
  if (capabilities_)
  {
    for (const osg::ref_ptr<osgEarth::WMS::Layer>& layer : capabilities_->getLayers())
      listLayer(*layer, listed);
  }
  return listed;
}

QStringList WmsCapabilitiesQuery::formats(int layerType) const
{
  // Stays empty for a layer kind other than these two, so that no server format matches and the
  // result is empty.
  std::vector<const char*> offered;
  if (layerType == kelQt::MapDataModel::IMAGE)
    offered.assign(std::begin(IMAGE_FORMATS), std::end(IMAGE_FORMATS));
  else if (layerType == kelQt::MapDataModel::ELEVATION)
    offered.assign(std::begin(ELEVATION_FORMATS), std::end(ELEVATION_FORMATS));
  QStringList formats;
  if (!capabilities_)
    return formats;
  for (const std::string& format : capabilities_->getFormats())
  {
    for (std::size_t i = 0; i < offered.size(); ++i)
    {
      if (format != offered[i])
        continue;
      // A preferred match goes to the front, so of two the one the server names later comes first:
      // "image/png", "jpeg", "png" gives "png", "image/png", "jpeg". The elevation list has four
      // entries, so only index 0 counts there.
      if (i == 0 || i == 4)
        formats.prepend(QString::fromStdString(format));
      else
        formats.append(QString::fromStdString(format));
    }
  }
  return formats;
}

WmsCapabilitiesQuery::SharedChoices WmsCapabilitiesQuery::sharedChoices(const QStringList& layerNames) const
{
  SharedChoices choices;
  // A listed layer without a name is none the server knows, though the server has nameless layers too.
  const auto known = [this](const QString& name) -> const osgEarth::WMS::Layer* {
    return capabilities_ && !name.isEmpty() ? capabilities_->getLayerByName(name.toStdString()) : nullptr;
  };
  const osgEarth::WMS::Layer* first = layerNames.isEmpty() ? nullptr : known(layerNames.front());
  if (!first)
    return choices;
  std::vector<std::string> styles;
  for (const osgEarth::WMS::Style& style : first->getStyles())
    styles.push_back(style.name);
  std::vector<std::string> srs = first->getSpatialReferences();
  // Comparing the first layer with itself removes nothing. A name the server does not know is
  // passed over and does not empty the choices.
  for (const QString& name : layerNames)
  {
    if (const osgEarth::WMS::Layer* layer = known(name))
    {
      removeMissingStyles(styles, *layer);
      removeMissingSrs(srs, *layer);
    }
  }
  for (const std::string& style : styles)
    choices.styles << QString::fromStdString(style);
  for (const std::string& name : srs)
  {
    const QString text = QString::fromStdString(name);
    // "EPSG:4326" and "epsg:3857" pass with their spelling kept, "CRS:84" does not.
    if (text.startsWith(QStringLiteral("EPSG"), Qt::CaseInsensitive))
      choices.srsNames << text;
  }
  return choices;
}

}
