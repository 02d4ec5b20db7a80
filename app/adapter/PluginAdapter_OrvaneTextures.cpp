// Numbered textures of plug-ins: images uploaded from pixel memory, files or encoded streams, updated
// in place (stream updates decoded on worker threads), shown as platform icons, and removed with
// their ids given back for reuse.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <cstring>
#include <sstream>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Image>
#include <osg/Texture2D>
#include <osgDB/ReadFile>
#include <osgDB/Registry>
#include <osgEarth/Registry>
#include <osgEarth/ShaderGenerator>
#include "app/adapter/ShaderManager.h"
#include "app/maplayers/ImageLoadRunnable.h"
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Utils.h"
#include "pluginapi/PngContentsLength.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace Orvane::Plugin {

namespace {

constexpr unsigned int TEXTURE_2D = 0x0DE1;  // GL_TEXTURE_2D
constexpr GLenum LUMINANCE = 0x1909;        // GL_LUMINANCE
constexpr GLenum LUMINANCE_ALPHA = 0x190A;  // GL_LUMINANCE_ALPHA
constexpr GLenum RED = 0x1903;              // GL_RED
constexpr GLenum RG = 0x8227;               // GL_RG
constexpr GLenum RGBA = 0x1908;             // GL_RGBA

/// The pixel format of new pixels for a stored image: luminance stands for the red (and green) channels
/// where the stored image was made so for core-profile drawing.
GLenum matchingFormat(GLenum format, const osg::Image& stored)
{
  // Without this, new luminance pixels would be labelled differently from a stored image that now
  // holds RED, and the two would no longer count as the same format. LUMINANCE against a stored
  // RED gives RED; against a stored LUMINANCE it stays as it is.
  if (format == LUMINANCE && stored.getPixelFormat() == RED)
    return RED;
  if (format == LUMINANCE_ALPHA && stored.getPixelFormat() == RG)
    return RG;
  return format;
}

/// Stream decodes that may wait at once: more are refused.
constexpr unsigned int MAX_PENDING_STREAMS = 180;
/// The options of a stream decode.
const QString TEXTURE_ID_KEY = QStringLiteral("textureId");
const QString X_OFFSET_KEY = QStringLiteral("xoffset");
const QString Y_OFFSET_KEY = QStringLiteral("yoffset");
const QString ERROR_KEY = QStringLiteral("error");

/// The image reader for the encoded image the stream holds, told by its first bytes; null when no
/// reader is known for them. The stream is left where it was.
osgDB::ReaderWriter* readerForStream(std::istream& in)
{
  // The two TIFF signatures contain a zero byte, so they are built with an explicit length of 4;
  // as plain literals they would end at that byte, and "MM" alone would be enough to match.
  static const std::pair<std::string, const char*> SIGNATURES[] = {
    {"\x89PNG", "png"}, {"\xFF\xD8\xFF", "jpeg"}, {"GIF8", "gif"}, {"BM", "bmp"},
    {std::string("II*\0", 4), "tiff"}, {std::string("MM\0*", 4), "tiff"}, {"DDS ", "dds"}};
  const std::istream::pos_type start = in.tellg();
  char head[4] = {};
  in.read(head, sizeof(head));
  // A stream shorter than four bytes fills only part of the buffer; the string takes just the
  // bytes that were read.
  const std::string bytes(head, static_cast<size_t>(in.gcount()));
  // A short read sets the fail and end flags, and seekg() does nothing while the fail flag stands,
  // so the flags are cleared before the position is restored.
  in.clear();
  in.seekg(start);
  for (const auto& [signature, extension] : SIGNATURES)
  {
    // Compares as many bytes as the signature has. Two bytes "BM" are enough for bmp, while a
    // stream that ends after "GIF" does not match "GIF8".
    if (bytes.compare(0, signature.size(), signature) == 0)
      return osgDB::Registry::instance()->getReaderWriterForExtension(extension);
  }
  return nullptr;
}

/// A flat rectangle of the image's size in pixels, centred on the origin and textured at unit 0.
osg::ref_ptr<osg::Geometry> imageGeometry(const osg::Image& image, osg::Texture2D* texture)
{
  // An image of 64 by 32 pixels gives a lower left corner at (-32, -16) and edges 64 and 32 long.
  // Dividing by 2.0f keeps the half pixel of odd sizes.
  const float halfWidth = image.s() / 2.0f;
  const float halfHeight = image.t() / 2.0f;
  osg::ref_ptr<osg::Geometry> geometry = osg::createTexturedQuadGeometry(
    osg::Vec3(-halfWidth, -halfHeight, 0.0f), osg::Vec3(2.0f * halfWidth, 0.0f, 0.0f),
    osg::Vec3(0.0f, 2.0f * halfHeight, 0.0f));
  geometry->getOrCreateStateSet()->setTextureAttributeAndModes(0, texture, osg::StateAttribute::ON);
  return geometry;
}

/// The image file read as the reader registry's defaults read it; null when it cannot be read or is no
/// regular file (a FIFO would hold the image reader), which a line then names.
osg::ref_ptr<osg::Image> readImage(const std::string& fileName)
{
  // Opened for the check alone: the image reader below is given the name and opens the file
  // itself.
  const kelCore::RegularFileStream file(fileName);
  if (!file.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << kelCore::cannotRead(fileName, file.error()) << "\n";
    return nullptr;
  }
  return osgDB::readRefImageFile(fileName, osgDB::Registry::instance()->getOptions());
}

}

// Ids given back by removeTexture() are used before the counter moves on. With 3 given back and
// the counter at 7, the next id is 3 and the counter stays at 7. Taking the id out of the free set
// here keeps it from being handed out twice.
int64_t PluginAdapter_Orvane::drawTextureId_()
{
  if (!freeTextureIds_.empty())
  {
    const int64_t id = *freeTextureIds_.begin();
    freeTextureIds_.erase(freeTextureIds_.begin());
    return id;
  }
  return nextTextureId_++;
}

// Image and texture are held both by the table entry and by each other's user: the texture refers
// to the same image object, which is what lets the update methods change pixels in place. An entry
// already stored under the id is replaced.
void PluginAdapter_Orvane::storeTexture_(int64_t id, osg::Image* image, int border, const std::string& name)
{
  osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image);
  texture->setBorderWidth(border);
  // Comes after the image is attached, because the adjustment works on the texture's image and may
  // relabel its pixel format; matchingFormat() makes up for that in later updates.
  kelVis::fixTextureForGlCoreProfile(texture.get());
  textures_[id] = TextureData{id, texture, image, name};
}

int PluginAdapter_Orvane::addTexture(unsigned int target, int level, int internalFormat, int width, int height,
  int border, unsigned int pixelFormat, unsigned int dataType, void* pixels, const std::string& name, long* textureId)
{
  // The pixels are the host's from now on: freed when refused, by their image otherwise.
  std::unique_ptr<unsigned char[]> ownedPixels(static_cast<unsigned char*>(pixels));
  // Refusals go through here so that a given ID pointer reads -1 and the pixels are freed when
  // ownedPixels goes out of scope.
  const auto refuse = [&](const char* message) {
    if (textureId)
      *textureId = -1;
    errorMsg_(message);
    return 1;
  };
  if (target != TEXTURE_2D)
    return refuse("addTexture(): Only target GL_TEXTURE_2D supported.\n");
  if (level != 0)
    return refuse("addTexture(): Only level 0 is supported.\n");
  if (!pixels || !textureId)
    return refuse("addTexture: Invalid NULL parameters seen.\n");
  // Drawn after the checks, so a refused call uses up no id.
  const int64_t id = drawTextureId_();
  osg::ref_ptr<osg::Image> image = new osg::Image;
  // release() passes the array to the image, and USE_NEW_DELETE makes the image free it with
  // delete[], as ownedPixels would have done. The caller must therefore have allocated it with
  // new[]. The last argument, packing 1, says that rows follow one another without padding.
  image->setImage(width, height, 1, internalFormat, pixelFormat, dataType, ownedPixels.release(),
    osg::Image::USE_NEW_DELETE, 1);
  storeTexture_(id, image.get(), border, name);
  *textureId = static_cast<long>(id);
  return 0;
}

// The two unnamed size arguments are ignored: the size is that of the image in the file. The ID
// pointer may be null here, unlike in addTexture(); the texture is then stored without its id
// being told.
int PluginAdapter_Orvane::addTextureFile(const std::string& fileName, int, int, int border, long* textureId)
{
  if (fileName.empty())
  {
    warningMsg_("addTextureFile(): No filename provided.\n");
    if (textureId)
      *textureId = -1;
    return 1;
  }
  // An id is used up also when the file cannot be read.
  const int64_t id = drawTextureId_();
  const osg::ref_ptr<osg::Image> image = readImage(fileName);
  if (!image)
  {
    warningMsg_("addTextureFile(): Unable to load image file: " + kelCore::toNativeSeparators(fileName) + "\n");
    if (textureId)
      *textureId = -1;
    return 1;
  }
  storeTexture_(id, image.get(), border, fileName);
  if (textureId)
    *textureId = static_cast<long>(id);
  return 0;
}

// Decodes at once on the calling thread, unlike updateTextureStream(). The reader is picked from
// the first bytes, then the stream is copied into memory and decoded from the copy.
int PluginAdapter_Orvane::addTextureStream(std::istream& in, int border, const std::string& name, long* textureId)
{
  const auto refuse = [&](const std::string& message) {
    warningMsg_(message);
    if (textureId)
      *textureId = -1;
    return 1;
  };
  // Must come before the copy: the check puts the stream back to its start position, so
  // readStream() still sees the image from its first byte.
  osgDB::ReaderWriter* reader = readerForStream(in);
  if (!reader)
    return refuse("addTextureStream(): Data format not recognized.  Did you remember to make stream binary?\n");
  std::string bytes;
  std::string refusal;
  // The copy is bounded, so a stream that goes on without end is refused with a reason and not
  // read into memory without limit.
  if (!kelCore::readStream(in, PIGUI::PNG_CONTENTS_LIMIT, bytes, refusal))
    return refuse("addTextureStream(): Image stream refused: " + refusal + ".\n");
  // As with addTextureFile(), the id is used up even if the decoding below fails.
  const int64_t id = drawTextureId_();
  std::istringstream copy(bytes);
  osgDB::ReaderWriter::ReadResult result = reader->readImage(copy);
  osg::ref_ptr<osg::Image> image = result.getImage();
  // A reader can report an error and still return an image; both are checked, so an image that
  // came with a read error is not stored.
  if (!image || result.status() == osgDB::ReaderWriter::ReadResult::ERROR_IN_READING_FILE)
    return refuse("addTextureStream(): Image load failed: " + result.statusMessage() + ".\n");
  image->setName(name);
  storeTexture_(id, image.get(), border, name);
  if (textureId)
    *textureId = static_cast<long>(id);
  return 0;
}

// The unnamed target and level are ignored. The pixels stay the caller's and are read before the
// call returns, so the caller may free them afterwards, in contrast to addTexture().
int PluginAdapter_Orvane::updateTexture(long textureId, unsigned int, int, int xOffset, int yOffset, int width,
  int height, unsigned int pixelFormat, unsigned int dataType, const void* pixels)
{
  const auto found = textures_.find(textureId);
  if (found == textures_.end() || !found->second.image)
  {
    errorMsg_("updateTexture(): Invalid ID.\n");
    return 1;
  }
  if (width == 0 || height == 0)
  {
    errorMsg_("updateTexture(): Invalid width or height.\n");
    return 1;
  }
  osg::Image& stored = *found->second.image;
  const GLenum format = matchingFormat(pixelFormat, stored);
  auto* data = static_cast<unsigned char*>(const_cast<void*>(pixels));
  // The plain copy is possible only if both memory layouts are the same: whole image, one layer,
  // equal format and type, no row padding. With a packing of 4, a row of three RGB byte pixels
  // would take 12 bytes in the stored image but 9 in the caller's.
  if (xOffset == 0 && yOffset == 0 && width == stored.s() && height == stored.t() && stored.r() == 1 &&
      format == stored.getPixelFormat() && dataType == stored.getDataType() && stored.getPacking() == 1)
  {
    // The length is the row width times the rows: 4 by 2 pixels of RGBA bytes are 16 bytes a row,
    // 32 in all.
    std::memcpy(stored.data(), data, static_cast<size_t>(height) * osg::Image::computeRowWidthInBytes(width, format,
      dataType, 1));
  }
  else
  {
    // The caller keeps its memory: the wrapping image does not delete it.
    osg::ref_ptr<osg::Image> update = new osg::Image;
    update->setImage(width, height, 1, RGBA, format, dataType, data, osg::Image::NO_DELETE, 1);
    // The wrapping image is needed because copySubImage() takes its source, with size and format,
    // as an image.
    stored.copySubImage(xOffset, yOffset, 0, update.get());
  }
  textureChanged_(found->second);
  return 0;
}

// Replaces the whole image by that of the file. The stored image takes over the new size too, so
// the file need not match the old dimensions.
int PluginAdapter_Orvane::updateTexture(long textureId, const std::string& fileName)
{
  const auto found = textures_.find(textureId);
  if (found == textures_.end() || !found->second.image)
  {
    errorMsg_("updateTexture(): Invalid ID.\n");
    return 1;
  }
  if (fileName.empty())
  {
    errorMsg_("updateTexture(): No filename provided.\n");
    return 1;
  }
  const osg::ref_ptr<osg::Image> image = readImage(fileName);
  if (!image)
  {
    errorMsg_("updateTexture(): Could not open image file: " + fileName + ".\n");
    return 1;
  }
  osg::Image& stored = *found->second.image;
  // Must be done before the swap, since it asks for the format the stored image has now;
  // afterwards that format is gone from it.
  image->setPixelFormat(matchingFormat(image->getPixelFormat(), stored));
  // Others may hold the stored image: it stays the same object and takes the new contents.
  stored.swap(*image);
  textureChanged_(found->second);
  return 0;
}

// Only queues the work: 0 means the stream was accepted, not that the texture has changed. A
// decode that fails later is reported by finishUpdateTexture_() as a message, which is why the
// texture id and offsets travel with the job.
int PluginAdapter_Orvane::updateTextureStream(long textureId, std::istream& in, int xOffset, int yOffset)
{
  if (pendingTextureStreams_ > MAX_PENDING_STREAMS)
  {
    warningMsg_("updateTextureStream(): Too many image conversion tasks queued; please wait and try again.\n");
    return 1;
  }
  // Checked before the stream is copied, so an unknown id costs no decoding;
  // finishUpdateTexture_() looks the id up again, as the texture can be removed while the decode
  // runs.
  if (textures_.count(textureId) == 0)
  {
    errorMsg_("updateTextureStream(): Invalid ID.\n");
    return 1;
  }
  osgDB::ReaderWriter* reader = readerForStream(in);
  if (!reader)
  {
    warningMsg_("updateTextureStream(): Data format not recognized.  Did you remember to make stream binary?\n");
    return 1;
  }
  // The job copies the stream now, unless it holds more than the bound of images, and goes with the decode's thread
  // once it has reported.
  auto job = std::make_shared<ImageLoadRunnable>(reader, in);
  // A refused job is dropped here, before it is counted or started, so no slot of the pending
  // count is taken.
  if (!job->refusal().empty())
  {
    errorMsg_("updateTextureStream(): Image stream refused: " + job->refusal() + ".\n");
    return 1;
  }
  job->setOptions({{TEXTURE_ID_KEY, static_cast<qlonglong>(textureId)}, {X_OFFSET_KEY, xOffset},
    {Y_OFFSET_KEY, yOffset}});
  // Connected before the start, since a fast decode could otherwise report before anybody listens.
  // The connection is Qt's automatic kind: a signal sent from a worker thread is queued to the
  // thread this adapter lives in, so the stored images are not changed from the worker.
  connect(job.get(), &ImageLoadRunnable::imageReadDone, this, &PluginAdapter_Orvane::finishUpdateTexture_);
  ++pendingTextureStreams_;
  // The lambda holds its own share of the job, which keeps the job alive after this method has
  // returned.
  textureDecodes_.start([job] { job->run(); });
  return 0;
}

// Receives the decoded image with the options that updateTextureStream() put on the job. It has no
// caller to return a code to, so failures end in a message.
void PluginAdapter_Orvane::finishUpdateTexture_(osg::ref_ptr<osg::Image> image, QVariantMap options)
{
  // The count is lowered before anything can return, so a failed decode or a removed texture also
  // frees its slot. The test for 0 keeps the count from going below zero.
  if (pendingTextureStreams_ == 0)
    errorMsg_("updateTextureStream_(): Underflow on tasks; internal corruption detected.\n");
  else
    --pendingTextureStreams_;
  const auto found = textures_.find(options.value(TEXTURE_ID_KEY).toLongLong());
  if (found == textures_.end() || !found->second.image)
  {
    errorMsg_("updateTextureStream(): Invalid ID.\n");
    return;
  }
  if (!image)
  {
    // The reason comes from the options map under the "error" key, since the signal carries
    // nothing but the image and this map.
    errorMsg_("updateTextureStream(): Failed to load image: " + options.value(ERROR_KEY).toString().toStdString() +
      ".\n");
    return;
  }
  const int xOffset = options.value(X_OFFSET_KEY).toInt();
  const int yOffset = options.value(Y_OFFSET_KEY).toInt();
  osg::Image& stored = *found->second.image;
  image->setPixelFormat(matchingFormat(image->getPixelFormat(), stored));
  // An update that covers the whole stored image is swapped in without copying pixels. Anything
  // else is copied into place: a 64 by 64 image at offset (0, 0) of a stored 256 by 256 one
  // changes just that corner.
  if (xOffset != 0 || yOffset != 0 || image->s() != stored.s() || image->t() != stored.t() || image->r() != stored.r())
    stored.copySubImage(xOffset, yOffset, 0, image.get());
  else
    stored.swap(*image);
  textureChanged_(found->second);
}

// The last step of the update methods; without it changed pixels would stay unseen in the scene.
// It is const because it works on the entry passed in.
void PluginAdapter_Orvane::textureChanged_(TextureData& texture) const
{
  // Run again because a swapped image can bring another pixel format than the one the texture was
  // set up for.
  kelVis::fixTextureForGlCoreProfile(texture.texture.get());
  // Raises the image's modification count, by which the texture notices that it has to upload the
  // pixels again at the next draw.
  texture.image->dirty();
}

// Drops the table's references. An icon made by setPlatformTextureIcon() holds the texture by its
// own reference, so it goes on being drawn.
int PluginAdapter_Orvane::removeTexture(long textureId)
{
  // The id goes back to the free set only if an entry was erased. A second removal of the same id
  // is therefore refused and cannot put an id up for reuse that is not in use.
  if (textures_.erase(textureId) == 0)
  {
    errorMsg_("removeTexture(): Invalid ID.\n");
    return 1;
  }
  freeTextureIds_.insert(textureId);
  return 0;
}

// Replaces the platform's model by a flat quad that shows the texture. Scene, texture and platform
// are checked first, so a refused call leaves the model as it was.
int PluginAdapter_Orvane::setPlatformTextureIcon(unsigned long platformId, long textureId)
{
  kelVis::SceneManager* scene = sceneManager_();
  kelVis::ScenarioManager* scenario = scene ? scene->getScenarioManager() : nullptr;
  if (!scenario)
  {
    errorMsg_("setPlatformTextureIcon(): Invalid internal configuration.\n");
    return 1;
  }
  const auto found = textures_.find(textureId);
  if (found == textures_.end() || !found->second.image)
  {
    errorMsg_("setPlatformTextureIcon(): Invalid Texture ID.\n");
    return 1;
  }
  kelVis::PlatformNode* platform = scenario->find<kelVis::PlatformNode>(platformId);
  kelVis::PlatformModelNode* model = platform ? platform->getModel() : nullptr;
  if (!model)
  {
    errorMsg_("setPlatformTextureIcon(): Invalid Platform ID.\n");
    return 1;
  }
  // The quad takes its size from the image as it is now. Later updates show up on it because the
  // texture is shared, but an image of another size is stretched over the same quad.
  osg::ref_ptr<osg::Geometry> geometry = imageGeometry(*found->second.image, found->second.texture.get());
  // The generator builds shaders from the state it finds, so it must run after imageGeometry() has
  // attached the texture.
  osgEarth::Registry::instance()->getShaderGenerator()->run(geometry.get(), "ShaderGenerator");
  osg::ref_ptr<osg::Geode> icon = new osg::Geode;
  icon->addDrawable(geometry.get());
  model->setModel(icon.get(), true);
  return 0;
}

bool PluginAdapter_Orvane::isValidTextureId(int64_t textureId) const
{
  return textures_.count(textureId) != 0;
}

// Null for an unknown id. The pointer is borrowed from the table entry: a caller that keeps it
// past an update or removal of the texture must take its own reference.
osg::Image* PluginAdapter_Orvane::imageForTextureId(int64_t textureId) const
{
  const auto found = textures_.find(textureId);
  return found == textures_.end() ? nullptr : found->second.image.get();
}

// Makes the shader manager at the first shader call and returns the same one from then on. The
// scene manager is looked up just once, at that moment, and the terrain manager is set before
// anyone can use the object.
ShaderManager& PluginAdapter_Orvane::shaders_()
{
  if (!shaderManager_)
  {
    shaderManager_ = std::make_unique<ShaderManager>(sceneManager_(), server_.getConsole());
    shaderManager_->setTerrainManager(&terrainManager_());
  }
  return *shaderManager_;
}

// Like the value calls below, this forwards its arguments unchanged and returns the shader
// manager's own result, so checks and messages belong there.
int PluginAdapter_Orvane::attachShader(PIORVANE::ShaderContext context, unsigned long id,
  const std::string& shaderName, const std::string& shader)
{
  return shaders_().attachShader(context, id, shaderName, shader);
}

int PluginAdapter_Orvane::setShaderValueB(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
  const std::vector<bool>& values)
{
  return shaders_().setShaderValueB(context, id, name, values);
}

int PluginAdapter_Orvane::setShaderValueI(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
  const std::vector<int>& values)
{
  return shaders_().setShaderValueI(context, id, name, values);
}

int PluginAdapter_Orvane::setShaderValueF(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
  const std::vector<float>& values)
{
  return shaders_().setShaderValueF(context, id, name, values);
}

// A read also goes through shaders_(), so it creates the manager if no shader call came before it.
int PluginAdapter_Orvane::getShaderValueB(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
  std::vector<bool>* values)
{
  return shaders_().getShaderValueB(context, id, name, values);
}

int PluginAdapter_Orvane::getShaderValueI(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
  std::vector<int>* values)
{
  return shaders_().getShaderValueI(context, id, name, values);
}

int PluginAdapter_Orvane::getShaderValueF(PIORVANE::ShaderContext context, unsigned long id, const std::string& name,
  std::vector<float>* values)
{
  return shaders_().getShaderValueF(context, id, name, values);
}

}
