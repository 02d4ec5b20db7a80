#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>
#include <osg/Image>
#include <osg/Texture2D>
#include <osg/Vec2f>
#include <osg/Vec4ub>
#include <osg/ref_ptr>
#include <osgText/String>
#include <osgText/Text>

namespace kelVis {

/// Labels drawn once each as pictures, in pages of one texture each, so that a label costs the
/// renderer one quad of its own pixels however many glyphs and outline copies it holds. The glyphs
/// of a label and its outline (its text copied in eight directions under it, in the backdrop colour)
/// are put together on the processor in the label's colours, a texel to a pixel of the screen and
/// the picture's corners whole pixels from the label's position: drawn from a whole pixel, each
/// pixel shows one texel as it is (nearest filtering), and texels of nothing are left out. Labels of
/// the same text, style and colours share one picture while any of them is shown: a picture is
/// made when first asked for, and its place in its page is cleared and taken back when no one holds
/// it any more (a picture of about the same size takes it again).
class LabelImages
{
public:
  /// What a label's layout depends on: the font and its resolution, the character size, line
  /// spacing, alignment, pixel offset and outline.
  struct Style
  {
    osgText::Font* font;
    unsigned int fontWidth, fontHeight;
    float height, aspectRatio, lineSpacing;
    osgText::Text::AlignmentType alignment;
    osg::Vec3 offset;
    bool outlined;
    osg::Vec2f outlineStep;
    /// The style of a text node.
    static Style of(osgText::Text& text);
    bool operator<(const Style& other) const;
  };

  /// A label's picture: its page's texture, the corners of its quad in pixels from the label's
  /// position (low and high) and their texture coordinates. A label with nothing to draw has no texture.
  struct Image
  {
    osg::Texture2D* texture = nullptr;
    osg::Vec2f low, high;
    osg::Vec2f texLow, texHigh;
  };

  LabelImages();
  ~LabelImages();
  LabelImages(const LabelImages&) = delete;
  LabelImages& operator=(const LabelImages&) = delete;

  /// The picture of `text` in `style` and colours (8 bits per channel), made when no one holds it.
  /// It stays while held; the holders must be let go before this.
  std::shared_ptr<const Image> imageOf(const Style& style, const osgText::String& text, const osg::Vec4ub& color,
    const osg::Vec4ub& backdrop);

  /// The number of pictures held, and of pages.
  size_t size() const { return images_.size(); }
  size_t numPages() const { return pages_.size(); }

private:
  /// What tells a picture from another.
  struct Key
  {
    Style style;
    std::vector<unsigned int> text;
    osg::Vec4ub color, backdrop;
    bool operator<(const Key& other) const;
  };
  /// A picture's place: its page and its rectangle there (texels, low corner and size).
  struct Slot
  {
    size_t page = 0;
    int x = 0, y = 0, width = 0, height = 0;
  };
  /// A row of pictures of one height in a page, filled from the left.
  struct Shelf
  {
    int y = 0, height = 0, used = 0;
  };
  struct Page
  {
    osg::ref_ptr<osg::Image> image;
    osg::ref_ptr<osg::Texture2D> texture;
    std::vector<Shelf> shelves;
    int shelvesHeight = 0;
  };
  struct Held;

  /// A place of at least `width` x `height` texels.
  Slot place_(int width, int height);
  /// Takes a picture's place back, cleared, for the pictures after it.
  void release_(const Key& key, const Slot& slot);

  std::map<Key, std::weak_ptr<const Image>> images_;
  std::vector<Page> pages_;
  /// Places taken back, to be taken again.
  std::vector<Slot> free_;
};

}
