// The handlers of the application calls for spheres, texture and altitude
// layers and raster sets, textures and shaders. Layer, raster-set and sphere
// ids are 32-bit ints; a created one is written through the int address in a
// pointers slot. Texture ids are 64-bit values read or written through an
// address; every address that a handler reads or writes through is tested.

#include "pluginserver/dispatch/Demarshall.h"

#include <istream>
#include <vector>
#include "pluginserver/dispatch/PluginApi.h"

namespace PIServer
{

void* Demarshall::orvaneTerrain(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {0, 0, 0, 0, nullptr},
    {2, 0, 0, 1, "loadTerrainConfiguration"},
    {2, 0, 1, 1, "createSphere"},
    {3, 0, 0, 0, "deleteSphere"},
    {2, 0, 0, 0, "deleteAllSpheres"},
    {3, 1, 0, 0, "setSphereRadius"},
    {3, 1, 0, 0, "setSphereHorizonCullingRadius"},
    {4, 0, 0, 0, "setSphereFacingMode"},
    {4, 0, 0, 0, "setSphereSemiTransparent"},
    {3, 0, 0, 1, "addSphereToViewport"},
    {3, 0, 0, 1, "removeSphereFromViewport"},
    {4, 0, 1, 1, "addTextureLayer"},
    {4, 0, 0, 0, "removeTextureLayer"},
    {5, 0, 0, 0, "setTextureLayerActive"},
    {4, 1, 0, 0, "setTextureLayerOpacity"},
    {7, 0, 0, 0, "setTextureLayerCloudTransparency"},
    {5, 0, 0, 0, "setTextureLayerWaterMask"},
    {4, 0, 1, 1, "addAltitudeLayer"},
    {4, 0, 0, 0, "removeAltitudeLayer"},
    {5, 0, 0, 0, "setAltitudeLayerActive"},
    {2, 0, 1, 2, "addSqliteDbFileRasterSet"},
    {0, 0, 0, 0, nullptr},
    {2, 4, 1, 1, "addOgcWmsRasterSet"},
    {2, 0, 1, 1, "addProjectedTextureRasterSet"},
    {4, 0, 1, 2, "addGeoreferencedFileRasterSet"},
    {2, 0, 1, 1, "addTimedGroupRasterSet"},
    {2, 4, 1, 0, "addSimpleWaveRasterSet"},
    {3, 0, 1, 1, "addSqliteDbFileRasterSetCache"},
    {2, 0, 1, 1, "findSphere"},
    {2, 0, 1, 2, "addPluginRasterSet"},
    {3, 4, 2, 0, "addInMemoryGeographicRasterSet"},
    {8, 0, 3, 1, "addOrUpdateGeographicRaster"},
    {3, 1, 0, 0, "setTextureLayerAltitude"},
    {2, 0, 1, 0, "getTerrainLayers"},
    {2, 0, 0, 1, "getLayerName"},
    {3, 0, 0, 0, "getTextureLayerActive"},
    {2, 1, 0, 0, "getTextureLayerOpacity"},
    {2, 1, 0, 0, "getTextureLayerAltitude"},
    {2, 0, 0, 1, "getTextureLayerFilename"},
    {4, 4, 0, 0, "setRasterSetExtents"},
    {3, 0, 0, 0, "removeRasterSet"},
    {3, 1, 0, 0, "getLayerOption"},
    {4, 1, 0, 0, "setLayerOption"},
    {3, 0, 0, 1, "getLayerOptionString"},
    {4, 0, 0, 1, "setLayerOptionString"},
  };
  auto& r = catchAll_(record, "orvaneTerrain");
  const uint32_t selector = checkSelector_(r, "orvaneTerrain", checks);
  const FailureName name("orvaneTerrain", checks[selector].operation);
  auto& i = r.ints;
  auto& d = r.doubles;
  auto& s = r.strings;
  auto& p = r.pointers;
  // The int address that receives a new sphere, layer or raster-set id.
  auto newId = [&](size_t slot) { return &at_<int>(p[slot], name); };
  switch (selector)
  {
  case 1:
    i[1] = api_->loadTerrainConfiguration(s[0], false);
    break;
  case 2:
    i[1] = api_->createSphere(s[0], newId(0));
    break;
  case 3:
    i[1] = api_->deleteSphere(i[2]);
    break;
  case 4:
    i[1] = api_->deleteAllSpheres();
    break;
  case 5:
    i[1] = api_->setSphereRadius(i[2], d[0]);
    break;
  case 6:
    i[1] = api_->setSphereHorizonCullingRadius(i[2], d[0]);
    break;
  case 7:
    i[1] = api_->setSphereFacingMode(i[2], PIORVANE::PISphereFacingMode_t(i[3]));
    break;
  case 8:
    i[1] = api_->setSphereSemiTransparent(i[2], i[3] != 0);
    break;
  case 9:
    i[1] = api_->addSphereToViewport(s[0], i[2]);
    break;
  case 10:
    i[1] = api_->removeSphereFromViewport(s[0], i[2]);
    break;
  case 11:
    i[1] = api_->addTextureLayer(i[2], i[3], s[0], newId(0));
    break;
  case 12:
    i[1] = api_->removeTextureLayer(i[2], i[3]);
    break;
  case 13:
    i[1] = api_->setTextureLayerActive(i[2], i[3], i[4] != 0);
    break;
  case 14:
    // The layer comes from ints[3]: the raster set in ints[2] is not read.
    i[1] = api_->setTextureLayerOpacity(i[3], d[0]);
    break;
  case 15:
    i[1] = api_->setTextureLayerCloudTransparency(i[2], i[3], i[4] != 0, i[5], i[6]);
    break;
  case 16:
    i[1] = api_->setTextureLayerWaterMask(i[2], i[3], i[4] != 0);
    break;
  case 17:
    i[1] = api_->addAltitudeLayer(i[2], i[3], s[0], newId(0));
    break;
  case 18:
    i[1] = api_->removeAltitudeLayer(i[2], i[3]);
    break;
  case 19:
    i[1] = api_->setAltitudeLayerActive(i[2], i[3], i[4] != 0);
    break;
  case 20:
    i[1] = api_->addSqliteDbFileRasterSet(s[0], newId(0), s[1]);
    break;
  case 22:
    i[1] = api_->addOgcWmsRasterSet(s[0], d[0], d[1], d[2], d[3], newId(0));
    break;
  case 23:
    i[1] = api_->addProjectedTextureRasterSet(s[0], newId(0));
    break;
  case 24:
    i[1] = api_->addGeoreferencedFileRasterSet(s[0], i[2] != 0, i[3] != 0, s[1], newId(0));
    break;
  case 25:
    i[1] = api_->addTimedGroupRasterSet(s[0], newId(0));
    break;
  case 26:
    i[1] = api_->addSimpleWaveRasterSet(d[0], d[1], d[2], d[3], newId(0));
    break;
  case 27:
    i[1] = api_->addSqliteDbFileRasterSetCache(s[0], newId(0), i[2]);
    break;
  case 28:
    i[1] = api_->findSphere(s[0], newId(0));
    break;
  case 29:
    i[1] = api_->addPluginRasterSet(s[0], s[1], newId(0));
    break;
  case 30:
  {
    const long texture = at_<long>(p[0], name);
    i[1] = api_->addInMemoryGeographicRasterSet(texture, d[0], d[1], d[2], d[3], i[2] != 0, newId(1));
    break;
  }
  case 31:
    i[1] = api_->addOrUpdateGeographicRaster(&at_<long>(p[0], name), s[0], static_cast<double*>(p[1]), i[2] != 0,
                                             p[2], i[3], i[4], i[5], uint32_t(i[6]), uint32_t(i[7]));
    break;
  case 32:
    i[1] = api_->setTextureLayerAltitude(i[2], d[0]);
    break;
  case 33:
    i[1] = api_->getTerrainLayers(at_<std::vector<int>>(p[0], name));
    break;
  case 34:
    s[0] = api_->getLayerName(i[1]);
    break;
  case 35:
    i[1] = api_->getTextureLayerActive(i[2]) ? 1 : 0;
    break;
  case 36:
    d[0] = api_->getTextureLayerOpacity(i[1]);
    break;
  case 37:
    d[0] = api_->getTextureLayerAltitude(i[1]);
    break;
  case 38:
    s[0] = api_->getTextureLayerFilenameOrUrl(i[1]);
    break;
  case 39:
    i[1] = api_->setRasterSetExtents(i[2], d[0], d[1], d[2], d[3], i[3] != 0);
    break;
  case 40:
    i[1] = api_->removeRasterSet(i[2]);
    break;
  case 41:
    d[0] = api_->getLayerOption(i[1], PIORVANE::LayerOptionName(i[2]));
    break;
  case 42:
    i[1] = api_->setLayerOption(i[2], PIORVANE::LayerOptionName(i[3]), d[0]);
    break;
  case 43:
    s[0] = api_->getLayerOptionString(i[1], PIORVANE::LayerOptionName(i[2]));
    break;
  case 44:
    i[1] = api_->setLayerOptionString(i[2], PIORVANE::LayerOptionName(i[3]), s[0]);
    break;
  }
  return nullptr;
}

void* Demarshall::orvaneTexture(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {0, 0, 0, 0, nullptr},
    {4, 0, 1, 1, "addTextureFile"},
    {10, 0, 2, 1, "addTexture"},
    {10, 0, 2, 0, "updateTexture_1"},
    {2, 0, 1, 0, "removeTexture"},
    {2, 0, 1, 1, "updateTexture_2"},
    {2, 0, 2, 0, "setPlatformTextureIcon"},
    {3, 0, 2, 1, "addTextureStream"},
    {4, 0, 2, 0, "updateTextureStream"},
  };
  auto& r = catchAll_(record, "orvaneTexture");
  const uint32_t selector = checkSelector_(r, "orvaneTexture", checks);
  const FailureName name("orvaneTexture", checks[selector].operation);
  auto& i = r.ints;
  auto& p = r.pointers;
  switch (selector)
  {
  case 1:
    i[1] = api_->addTextureFile(r.strings[0], i[1], i[2], i[3], &at_<long>(p[0], name));
    break;
  case 2:
    i[1] = api_->addTexture(uint32_t(i[2]), i[3], i[4], i[5], i[6], i[7], uint32_t(i[8]), uint32_t(i[9]), p[0],
                            r.strings[0], &at_<long>(p[1], name));
    break;
  case 3:
    i[1] = api_->updateTexture(at_<long>(p[0], name), uint32_t(i[2]), i[3], i[4], i[5], i[6], i[7], uint32_t(i[8]),
                               uint32_t(i[9]), p[1]);
    break;
  case 4:
    i[1] = api_->removeTexture(at_<long>(p[0], name));
    break;
  case 5:
    i[1] = api_->updateTexture(at_<long>(p[0], name), r.strings[0]);
    break;
  case 6:
  {
    const uint64_t platform = at_<uint64_t>(p[0], name);
    i[1] = api_->setPlatformTextureIcon(platform, at_<long>(p[1], name));
    break;
  }
  case 7:
  {
    std::istream& input = at_<std::istream>(p[0], name);
    i[1] = api_->addTextureStream(input, i[2], r.strings[0], &at_<long>(p[1], name));
    break;
  }
  case 8:
  {
    const long texture = at_<long>(p[0], name);
    i[1] = api_->updateTextureStream(texture, at_<std::istream>(p[1], name), i[2], i[3]);
    break;
  }
  }
  return nullptr;
}

void* Demarshall::orvaneShader(PluginClientData*, void* record)
{
  static const SelectorCheck checks[] = {
    {3, 0, 1, 2, "attachShader"},    {4, 0, 1, 1, "setShaderValueB"}, {4, 0, 1, 1, "setShaderValueI"},
    {3, 1, 1, 1, "setShaderValueF"}, {3, 0, 2, 1, "getShaderValueB"}, {3, 0, 2, 1, "getShaderValueI"},
    {3, 0, 2, 1, "getShaderValueF"},
  };
  auto& r = catchAll_(record, "orvaneShader");
  const uint32_t selector = checkSelector_(r, "orvaneShader", checks);
  const FailureName name("orvaneShader", checks[selector].operation);
  const auto context = PIORVANE::ShaderContext(r.ints[2]);
  const uint64_t id = at_<uint64_t>(r.pointers[0], name);
  const std::string& uniform = r.strings[0];
  // Uniform values are the record's tail: every int from ints[3], or every double.
  const auto intTail = r.ints.begin() + 3;
  switch (selector)
  {
  case 0:
    r.ints[1] = api_->attachShader(context, id, uniform, r.strings[1]);
    break;
  case 1:
  {
    std::vector<bool> values;
    for (auto value = intTail; value != r.ints.end(); ++value)
      values.push_back(*value != 0);
    r.ints[1] = api_->setShaderValueB(context, id, uniform, values);
    break;
  }
  case 2:
    r.ints[1] = api_->setShaderValueI(context, id, uniform, std::vector<int>(intTail, r.ints.end()));
    break;
  case 3:
    r.ints[1] = api_->setShaderValueF(context, id, uniform, std::vector<float>(r.doubles.begin(), r.doubles.end()));
    break;
  case 4:
    r.ints[1] = api_->getShaderValueB(context, id, uniform, &at_<std::vector<bool>>(r.pointers[1], name));
    break;
  case 5:
    r.ints[1] = api_->getShaderValueI(context, id, uniform, &at_<std::vector<int>>(r.pointers[1], name));
    break;
  case 6:
    r.ints[1] = api_->getShaderValueF(context, id, uniform, &at_<std::vector<float>>(r.pointers[1], name));
    break;
  }
  return nullptr;
}

}
