// The OpenGL helpers drawing the four-vertex box in a context of their own on the display (Xvfb in
// CI), with every call through the looked-up entry points counted on its way to the real one, and
// the box read back from the pixels.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/common/pluginutils/gl/Float4.h"
#include "plugins/common/pluginutils/gl/Geometry.h"
#include "plugins/common/pluginutils/gl/GlFunctions.h"
#include "plugins/common/pluginutils/gl/VertexArray.h"
#include "plugins/common/pluginutils/gl/VertexBuffer.h"
#include "testing/StreamCapture.h"
// Last: the X headers define names such as None and Bool as macros.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>
#include <X11/Xlib.h>

using PluginUtils::Float4;
using PluginUtils::Geometry;
using PluginUtils::GlFunctions;
using PluginUtils::VertexBuffer;
using Calls = std::vector<std::string>;

namespace
{

// Width and height of the pixel buffer and of the viewport: clip coordinates from -1 to 1 cover 64
// pixels, so a length of 1 covers 32.
constexpr int SIZE = 64;
const Float4 RED{1.f, 0.f, 0.f, 1.f};

// Serves the counting functions and the fallback of countingLookup alike, so counted and uncounted
// calls reach the same library.
GlFunctions::ProcAddress real(const char* name)
{
  return glXGetProcAddress(reinterpret_cast<const GLubyte*>(name));
}

// Every counted call is logged with the argument that tells it apart, then made on the real entry point.
Calls calls;

// Looks the name up at each call; the type given must fit the name, as the cast checks nothing.
template <typename Function>
Function realFunction(const char* name)
{
  return reinterpret_cast<Function>(real(name));
}

// The counting functions repeat the signature and calling convention of the real ones, because
// GlFunctions calls them through those pointer types.
void APIENTRY genVertexArrays(GLsizei count, GLuint* arrays)
{
  calls.push_back("glGenVertexArrays");
  realFunction<PFNGLGENVERTEXARRAYSPROC>("glGenVertexArrays")(count, arrays);
}
void APIENTRY bindVertexArray(GLuint array)
{
  // Unbinding gets an entry of its own. The names of other arrays are left out, since OpenGL
  // chooses them and a test cannot know them.
  calls.push_back(array == 0 ? "glBindVertexArray 0" : "glBindVertexArray");
  realFunction<PFNGLBINDVERTEXARRAYPROC>("glBindVertexArray")(array);
}
void APIENTRY deleteVertexArrays(GLsizei count, const GLuint* arrays)
{
  calls.push_back("glDeleteVertexArrays");
  realFunction<PFNGLDELETEVERTEXARRAYSPROC>("glDeleteVertexArrays")(count, arrays);
}
void APIENTRY vertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                                  const void* pointer)
{
  // The index shows which attribute a buffer was attached to.
  calls.push_back("glVertexAttribPointer " + std::to_string(index));
  realFunction<PFNGLVERTEXATTRIBPOINTERPROC>("glVertexAttribPointer")(index, size, type, normalized, stride, pointer);
}
void APIENTRY enableVertexAttribArray(GLuint index)
{
  calls.push_back("glEnableVertexAttribArray " + std::to_string(index));
  realFunction<PFNGLENABLEVERTEXATTRIBARRAYPROC>("glEnableVertexAttribArray")(index);
}
void APIENTRY disableVertexAttribArray(GLuint index)
{
  calls.push_back("glDisableVertexAttribArray " + std::to_string(index));
  realFunction<PFNGLDISABLEVERTEXATTRIBARRAYPROC>("glDisableVertexAttribArray")(index);
}
void APIENTRY genBuffers(GLsizei count, GLuint* buffers)
{
  calls.push_back("glGenBuffers");
  realFunction<PFNGLGENBUFFERSPROC>("glGenBuffers")(count, buffers);
}
void APIENTRY bindBuffer(GLenum target, GLuint buffer)
{
  // Logged like the vertex arrays: 0 is told apart, any other name is not.
  calls.push_back(buffer == 0 ? "glBindBuffer 0" : "glBindBuffer");
  realFunction<PFNGLBINDBUFFERPROC>("glBindBuffer")(target, buffer);
}
void APIENTRY bufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage)
{
  // The size is in bytes: four vertices of four 4-byte floats log as 64, five as 80.
  calls.push_back("glBufferData " + std::to_string(size));
  realFunction<PFNGLBUFFERDATAPROC>("glBufferData")(target, size, data, usage);
}
void APIENTRY bufferSubData(GLenum target, GLintptr offset, GLsizeiptr size, const void* data)
{
  // The size shows how much was rewritten: two vertices log as 32 even when the storage holds
  // four.
  calls.push_back("glBufferSubData " + std::to_string(size));
  realFunction<PFNGLBUFFERSUBDATAPROC>("glBufferSubData")(target, offset, size, data);
}
void APIENTRY deleteBuffers(GLsizei count, const GLuint* buffers)
{
  calls.push_back("glDeleteBuffers");
  realFunction<PFNGLDELETEBUFFERSPROC>("glDeleteBuffers")(count, buffers);
}
GLint APIENTRY getAttribLocation(GLuint program, const GLchar* name)
{
  // The attribute's name is logged, so a test can show that it is asked for once and not at each
  // activation.
  calls.push_back(std::string("glGetAttribLocation ") + name);
  return realFunction<PFNGLGETATTRIBLOCATIONPROC>("glGetAttribLocation")(program, name);
}

/// Gives the counting entry points, and the real ones for the calls not counted.
GlFunctions::ProcAddress countingLookup(const char* name)
{
  // Functions absent from the table, such as glUseProgram, go to the real entry point unlogged and
  // so never appear in an expected list.
  static const struct
  {
    const char* name;
    GlFunctions::ProcAddress counted;
  } table[] = {
    {"glGenVertexArrays", reinterpret_cast<GlFunctions::ProcAddress>(genVertexArrays)},
    {"glBindVertexArray", reinterpret_cast<GlFunctions::ProcAddress>(bindVertexArray)},
    {"glDeleteVertexArrays", reinterpret_cast<GlFunctions::ProcAddress>(deleteVertexArrays)},
    {"glVertexAttribPointer", reinterpret_cast<GlFunctions::ProcAddress>(vertexAttribPointer)},
    {"glEnableVertexAttribArray", reinterpret_cast<GlFunctions::ProcAddress>(enableVertexAttribArray)},
    {"glDisableVertexAttribArray", reinterpret_cast<GlFunctions::ProcAddress>(disableVertexAttribArray)},
    {"glGenBuffers", reinterpret_cast<GlFunctions::ProcAddress>(genBuffers)},
    {"glBindBuffer", reinterpret_cast<GlFunctions::ProcAddress>(bindBuffer)},
    {"glBufferData", reinterpret_cast<GlFunctions::ProcAddress>(bufferData)},
    {"glBufferSubData", reinterpret_cast<GlFunctions::ProcAddress>(bufferSubData)},
    {"glDeleteBuffers", reinterpret_cast<GlFunctions::ProcAddress>(deleteBuffers)},
    {"glGetAttribLocation", reinterpret_cast<GlFunctions::ProcAddress>(getAttribLocation)},
  };
  // Compares the text, not the pointers: equal literals in different source files need not share
  // an address.
  for (const auto& entry : table)
    if (std::strcmp(entry.name, name) == 0)
      return entry.counted;
  return real(name);
}

// Finds nothing, which gives a GlFunctions whose calls all take the path of a missing entry point.
GlFunctions::ProcAddress noEntryPoints(const char*)
{
  return nullptr;
}

/// The calls logged since the last take.
Calls take()
{
  // The swap hands the log over and leaves it empty, so each check sees only the calls made since
  // the one before.
  Calls taken;
  taken.swap(calls);
  return taken;
}

/// A 64 x 64 drawing context on the display's own pixel buffer, current while the object lives.
class Context
{
public:
  // A step that fails leaves current_ false, which SetUp turns into a test failure, and leaves the
  // later handles null for the destructor to skip.
  Context()
  {
    // A null name takes the display from the DISPLAY environment variable.
    display_ = XOpenDisplay(nullptr);
    if (!display_)
      return;
    // Pairs of name and value, ended by None. Eight bits or more a channel let pixelsOf compare
    // within 2 of 255.
    const int attributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, GLX_RED_SIZE, 8,
                              GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display_, DefaultScreen(display_), attributes, &count);
    if (!configs || count == 0)
      return;
    const int size[] = {GLX_PBUFFER_WIDTH, SIZE, GLX_PBUFFER_HEIGHT, SIZE, None};
    pbuffer_ = glXCreatePbuffer(display_, configs[0], size);
    // The null shares no objects with another context, so what one test makes is not seen by the
    // next.
    context_ = glXCreateNewContext(display_, configs[0], GLX_RGBA_TYPE, nullptr, True);
    // The list is the caller's to free, here after the last use of its first entry.
    XFree(configs);
    // The context is made current only when both the pixel buffer and the context exist.
    current_ = pbuffer_ && context_ && glXMakeContextCurrent(display_, pbuffer_, pbuffer_, context_);
  }

  ~Context()
  {
    if (!display_)
      return;
    // Released first, because a context that is still current is not really destroyed until it is
    // let go.
    glXMakeContextCurrent(display_, None, None, nullptr);
    if (context_)
      glXDestroyContext(display_, context_);
    if (pbuffer_)
      glXDestroyPbuffer(display_, pbuffer_);
    // Closed last, since the calls above need the connection.
    XCloseDisplay(display_);
  }

  // A copy would destroy the same context and close the same display twice.
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  bool current() const { return current_; }

private:
  Display* display_ = nullptr;
  GLXPbuffer pbuffer_ = 0;
  GLXContext context_ = nullptr;
  bool current_ = false;
};

/// A program drawing each vertex at its position (attribute 0) in its colour, which it takes at attribute 5.
class ColourProgram
{
public:
  // Needs a current context. The function pointers below are member initialisers, so they are
  // looked up before this body runs.
  ColourProgram()
  {
    // Positions pass through unchanged, so the box's corners are clip coordinates. The colour
    // attribute has to carry the name Geometry asks for.
    const char* vertex = "#version 120\n"
                         "attribute vec4 osg_Vertex;\nattribute vec4 osg_Color;\nvarying vec4 colour;\n"
                         "void main() { gl_Position = osg_Vertex; colour = osg_Color; }\n";
    const char* fragment = "#version 120\nvarying vec4 colour;\nvoid main() { gl_FragColor = colour; }\n";
    program_ = createProgram_();
    for (const auto& [kind, source] : {std::make_pair(GLenum(GL_VERTEX_SHADER), vertex),
                                       std::make_pair(GLenum(GL_FRAGMENT_SHADER), fragment)})
    {
      const GLuint shader = createShader_(kind);
      // The null in place of lengths says that the source ends at its terminating zero.
      shaderSource_(shader, 1, &source, nullptr);
      compileShader_(shader);
      attachShader_(program_, shader);
    }
    // Locations take effect at the link, so they are bound before it. Position 0 is the attribute
    // a Geometry's vertices feed.
    bindAttribLocation_(program_, 0, "osg_Vertex");
    bindAttribLocation_(program_, COLOUR_LOCATION, "osg_Color");
    linkProgram_(program_);
    GLint linked = GL_FALSE;
    getProgramiv_(program_, GL_LINK_STATUS, &linked);
    // A shader that failed to compile shows here too, as its program does not link.
    linked_ = linked == GL_TRUE;
  }

  // Differs from the default of 3, so colours found at 5 prove that the program was asked.
  static constexpr GLuint COLOUR_LOCATION = 5;

  bool linked() const { return linked_; }
  GLuint name() const { return program_; }

private:
  // Taken from the library directly, as GlFunctions does not offer these functions; their calls
  // stay out of the log.
  const PFNGLCREATEPROGRAMPROC createProgram_ = realFunction<PFNGLCREATEPROGRAMPROC>("glCreateProgram");
  const PFNGLCREATESHADERPROC createShader_ = realFunction<PFNGLCREATESHADERPROC>("glCreateShader");
  const PFNGLSHADERSOURCEPROC shaderSource_ = realFunction<PFNGLSHADERSOURCEPROC>("glShaderSource");
  const PFNGLCOMPILESHADERPROC compileShader_ = realFunction<PFNGLCOMPILESHADERPROC>("glCompileShader");
  const PFNGLATTACHSHADERPROC attachShader_ = realFunction<PFNGLATTACHSHADERPROC>("glAttachShader");
  const PFNGLBINDATTRIBLOCATIONPROC bindAttribLocation_ =
    realFunction<PFNGLBINDATTRIBLOCATIONPROC>("glBindAttribLocation");
  const PFNGLLINKPROGRAMPROC linkProgram_ = realFunction<PFNGLLINKPROGRAMPROC>("glLinkProgram");
  const PFNGLGETPROGRAMIVPROC getProgramiv_ = realFunction<PFNGLGETPROGRAMIVPROC>("glGetProgramiv");
  GLuint program_ = 0;
  bool linked_ = false;
};

/// How many pixels of the frame are of the colour (each channel within 2 of 0 or 255 as given).
int pixelsOf(const Float4& colour)
{
  // Four bytes a pixel: 64 x 64 x 4 = 16384.
  std::vector<unsigned char> pixels(SIZE * SIZE * 4);
  glReadPixels(0, 0, SIZE, SIZE, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int count = 0;
  for (size_t i = 0; i < pixels.size(); i += 4)
  {
    const float channels[] = {colour.x, colour.y, colour.z};
    bool same = true;
    // Alpha is not compared. For RED a pixel counts with red from 253 up and green and blue up to
    // 2.
    for (int c = 0; c < 3; ++c)
      same = same && std::abs(int(pixels[i + c]) - int(channels[c] * 255.f)) <= 2;
    count += same ? 1 : 0;
  }
  return count;
}

/// Adds the four corners of the box the file writer draws, here a square of half the view around its centre.
void addBox(Geometry& geometry)
{
  // The corners follow the outline, as a triangle fan needs. A side of 1 in a view 2 wide covers
  // 32 of 64 pixels.
  for (const Float4& corner : {Float4{-0.5f, -0.5f, 0.f, 1.f}, Float4{0.5f, -0.5f, 0.f, 1.f},
                               Float4{0.5f, 0.5f, 0.f, 1.f}, Float4{-0.5f, 0.5f, 0.f, 1.f}})
    geometry.pushVertex(corner);
}

/// Clears the view and draws the box's four vertices as a triangle fan, as the file writer fills it.
void draw(Geometry& geometry, const GlFunctions& gl)
{
  glViewport(0, 0, SIZE, SIZE);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  // Clears to black, so pixels of an earlier draw cannot be counted again.
  glClear(GL_COLOR_BUFFER_BIT);
  geometry.activate(gl);
  // Takes the first four vertices only, and has to run while the geometry's vertex array is bound.
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  geometry.deactivate(gl);
  glFinish();
}

class GlHelpersTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // A fatal failure in SetUp keeps the test body from running, so the tests can count on a
    // current context.
    ASSERT_TRUE(context.current()) << "no drawing context: the test needs a display";
    // The log is global, so whatever an earlier test left in it is dropped here.
    take();
  }

  // GoogleTest makes a new fixture for each test, so each one starts with a fresh context.
  Context context;
};

TEST_F(GlHelpersTest, TheBoxIsUploadedOnceRewrittenAfterAMoveAndLeftAloneWhenNothingChanged)
{
  const GlFunctions gl(countingLookup);
  ColourProgram program;
  ASSERT_TRUE(program.linked());
  // The program has to be in use at the first activation, when the colours' location is settled
  // for good.
  gl.glUseProgram(program.name());
  Geometry geometry;
  addBox(geometry);
  // Makes the colour buffer, which is why two buffers show up in the calls below.
  geometry.setColor(RED);

  draw(geometry, gl);
  // Colours go to the program's attribute, looked up once; each buffer is specified once with its 16 floats.
  EXPECT_EQ((Calls{"glGetAttribLocation osg_Color", "glGenVertexArrays", "glBindVertexArray", "glGenBuffers",
                   "glBindBuffer", "glBufferData 64", "glVertexAttribPointer 0", "glEnableVertexAttribArray 0",
                   "glGenBuffers", "glBindBuffer", "glBufferData 64", "glVertexAttribPointer 5",
                   "glEnableVertexAttribArray 5", "glBindVertexArray 0", "glBindBuffer 0"}),
            take());
  EXPECT_EQ(ColourProgram::COLOUR_LOCATION, geometry.colors()->vertexAttribIndex());
  EXPECT_EQ(32 * 32, pixelsOf(RED));

  draw(geometry, gl);
  // Neither buffer is marked, so only activate's binding and deactivate's two unbinding calls
  // remain.
  EXPECT_EQ((Calls{"glBindVertexArray", "glBindVertexArray 0", "glBindBuffer 0"}), take());
  EXPECT_EQ(32 * 32, pixelsOf(RED));

  // The colour it already has changes nothing.
  geometry.setColor(RED);
  draw(geometry, gl);
  EXPECT_EQ((Calls{"glBindVertexArray", "glBindVertexArray 0", "glBindBuffer 0"}), take());

  // The view grew: the right edge moves to the view's border and only the positions are rewritten.
  geometry.setVertex(1, Float4{1.f, -0.5f, 0.f, 1.f});
  geometry.setVertex(2, Float4{1.f, 0.5f, 0.f, 1.f});
  draw(geometry, gl);
  EXPECT_EQ((Calls{"glBindVertexArray", "glBindBuffer", "glBufferSubData 64", "glVertexAttribPointer 0",
                   "glEnableVertexAttribArray 0", "glBindVertexArray 0", "glBindBuffer 0"}),
            take());
  // From -0.5 to 1 is 1.5 of a view 2 wide: 48 of 64 columns, over the same 32 rows.
  EXPECT_EQ(48 * 32, pixelsOf(RED));

  // A fifth vertex outgrows the storage, which is specified anew for both buffers.
  geometry.pushVertex(Float4{0.f, 0.f, 0.f, 1.f});
  geometry.activate(gl);
  // Five vertices of 16 bytes are 80. The colours grow too, because pushVertex adds to both, and
  // the attribute is not looked up again.
  EXPECT_EQ((Calls{"glBindVertexArray", "glBindBuffer", "glBufferData 80", "glVertexAttribPointer 0",
                   "glEnableVertexAttribArray 0", "glBindBuffer", "glBufferData 80", "glVertexAttribPointer 5",
                   "glEnableVertexAttribArray 5"}),
            take());
  geometry.deactivate(gl);
  // Drops the unbinding calls, so that the next check begins with destroy.
  take();

  kelTest::StreamCapture errors;
  geometry.destroy(gl);
  EXPECT_EQ((Calls{"glBindVertexArray", "glDisableVertexAttribArray 0", "glDeleteBuffers",
                   "glDisableVertexAttribArray 5", "glDeleteBuffers", "glBindVertexArray 0", "glBindBuffer 0",
                   "glDeleteVertexArrays"}),
            take());
  // Names back at 0 are what keep the destructors from writing leak lines.
  EXPECT_EQ(0u, geometry.vao().vao());
  EXPECT_EQ(0u, geometry.vertices().vbo());
  // The vertices in memory, the fifth included, outlive the OpenGL objects.
  EXPECT_EQ(5u, geometry.vertices().size());
  gl.glUseProgram(0);
  EXPECT_EQ("", errors.text());
}

TEST_F(GlHelpersTest, WithoutAProgramColoursAndTextureCoordinatesTakeTheirDefaultAttributes)
{
  const GlFunctions gl(countingLookup);
  gl.glUseProgram(0);
  Geometry geometry;
  addBox(geometry);
  geometry.setColor(RED);
  // Setting one coordinate makes the buffer for all four vertices, so a third buffer is attached.
  geometry.setTexCoord(2, Float4{1.f, 1.f, 0.f, 0.f});
  geometry.activate(gl);
  const Calls made = take();
  EXPECT_EQ(3u, geometry.colors()->vertexAttribIndex());
  EXPECT_EQ(8u, geometry.textureCoords()->vertexAttribIndex());
  // The order is the one in which activate renders: positions, colours, texture coordinates.
  const Calls pointers = {"glVertexAttribPointer 0", "glVertexAttribPointer 3", "glVertexAttribPointer 8"};
  Calls madePointers;
  // Keeps the calls whose text starts with the function's name; the remaining calls do not matter
  // to this test.
  for (const std::string& call : made)
    if (call.rfind("glVertexAttribPointer", 0) == 0)
      madePointers.push_back(call);
  EXPECT_EQ(pointers, madePointers);
  geometry.deactivate(gl);
  geometry.destroy(gl);
}

TEST_F(GlHelpersTest, MissingEntryPointsDoNothingAndAnAttributeLookupAnswers1282)
{
  // Hides the function of the same name within this test. It puts the program in use, which the
  // object without entry points could not do.
  const GlFunctions real;
  ColourProgram program;
  ASSERT_TRUE(program.linked());
  real.glUseProgram(program.name());
  const GlFunctions none(noEntryPoints);
  // The program has the attribute at 5, so 1282 shows that it was never asked.
  EXPECT_EQ(1282, none.glGetAttribLocation(program.name(), "osg_Color"));

  // The answer is taken as the colours' location; no object is made.
  Geometry geometry;
  addBox(geometry);
  geometry.setColor(RED);
  // The program in use is read with a direct OpenGL call and is still seen, so the missing lookup
  // is reached and not the default of 3.
  geometry.activate(none);
  EXPECT_EQ(1282u, geometry.colors()->vertexAttribIndex());
  // Nothing wrote to the names, so they stay 0 and the geometry needs no destroy.
  EXPECT_EQ(0u, geometry.vao().vao());
  EXPECT_EQ(0u, geometry.vertices().vbo());
  real.glUseProgram(0);
}

TEST_F(GlHelpersTest, ABufferUploadsOnlyWhatChangedAndKeepsItsStorageWhenItShrinks)
{
  const GlFunctions gl(countingLookup);
  PluginUtils::VertexArray array;
  // VertexBuffer attaches itself in whichever vertex array is bound, so one is bound for the whole
  // test.
  array.bind(gl);
  VertexBuffer buffer(4);
  buffer.setVertexAttribIndex(2);
  take();
  buffer.render(gl);
  EXPECT_EQ((Calls{"glGenBuffers", "glBindBuffer", "glBufferData 64", "glVertexAttribPointer 2",
                   "glEnableVertexAttribArray 2"}),
            take());
  buffer.render(gl);
  EXPECT_EQ(Calls(), take());

  // Two vertices fit the storage of four: only they are rewritten. A new attribute index is a change.
  buffer.clear();
  buffer.push_back(Float4{1.f, 2.f, 3.f, 4.f});
  buffer.push_back(Float4{5.f, 6.f, 7.f, 8.f});
  buffer.render(gl);
  // Two vertices are 8 floats against 16 allocated, so no new storage is specified.
  EXPECT_EQ((Calls{"glBindBuffer", "glBufferSubData 32", "glVertexAttribPointer 2", "glEnableVertexAttribArray 2"}),
            take());
  // Setting the index it already has returns early and leaves the buffer unmarked.
  buffer.setVertexAttribIndex(2);
  buffer.render(gl);
  EXPECT_EQ(Calls(), take());
  buffer.setVertexAttribIndex(6);
  buffer.render(gl);
  // The unchanged vertices are sent again along with the new attribute: every change within the
  // storage takes the same path.
  EXPECT_EQ((Calls{"glBindBuffer", "glBufferSubData 32", "glVertexAttribPointer 6", "glEnableVertexAttribArray 6"}),
            take());

  // With no vertices nothing is uploaded, changed or not.
  buffer.clear();
  // Clearing marks the buffer, but render returns on an empty one before it looks at the mark.
  buffer.render(gl);
  EXPECT_EQ(Calls(), take());
  // The buffer goes first, while the array that holds its attribute is still bound.
  buffer.destroy(gl);
  array.destroy(gl);
  EXPECT_EQ((Calls{"glDisableVertexAttribArray 6", "glDeleteBuffers", "glBindVertexArray 0", "glBindBuffer 0",
                   "glDeleteVertexArrays"}),
            take());
}

TEST_F(GlHelpersTest, ABufferDeletedWithItsObjectReportsTheLeakAndOneDestroyedFirstDoesNot)
{
  const GlFunctions gl(countingLookup);
  kelTest::StreamCapture errors;
  auto destroyed = std::make_unique<VertexBuffer>(4);
  destroyed->render(gl);
  destroyed->destroy(gl);
  EXPECT_EQ(0u, destroyed->vbo());
  // Runs the destructor now, so that its output can be checked at once.
  destroyed.reset();
  EXPECT_EQ("", errors.take());

  auto leaking = std::make_unique<VertexBuffer>(4);
  leaking->render(gl);
  ASSERT_NE(0u, leaking->vbo());
  // Kept because the name is lost with the object and is needed below to delete the buffer.
  const GLuint name = leaking->vbo();
  std::ostringstream expected;
  // The message carries the object's address, so the expected text is built while the object still
  // exists.
  expected << "PluginUtils::VertexBuffer (" << static_cast<const void*>(leaking.get())
           << "): Detected leaking OpenGL resources.  Use destroy() to fix.\n";
  leaking.reset();
  EXPECT_EQ(expected.str(), errors.take());
  // Removes the leaked buffer through the real entry point, which leaves the log alone.
  realFunction<PFNGLDELETEBUFFERSPROC>("glDeleteBuffers")(1, &name);

  PluginUtils::VertexArray array;
  array.bind(gl);
  array.destroy(gl);
  EXPECT_EQ(0u, array.vao());
  EXPECT_EQ("", errors.text());
}

// Uses no fixture and makes no OpenGL call, so it runs without a display.
TEST(GlHelpersMemoryTest, ColoursAndTextureCoordinatesFollowTheVertices)
{
  Geometry geometry(2);
  EXPECT_EQ(nullptr, geometry.colors());
  EXPECT_EQ(nullptr, geometry.textureCoords());

  // The current colour, white, made into colours even though it does not change.
  geometry.setColor(Float4{1.f, 1.f, 1.f, 1.f});
  ASSERT_NE(nullptr, geometry.colors());
  ASSERT_EQ(2u, geometry.colors()->size());
  EXPECT_EQ(1.f, (*geometry.colors())[1].x);

  geometry.setTexCoord(1, Float4{0.5f, 0.25f, 0.f, 0.f});
  ASSERT_NE(nullptr, geometry.textureCoords());
  // The vertex that was not set gets zeros when the buffer is made.
  EXPECT_EQ(0.f, (*geometry.textureCoords())[0].x);
  EXPECT_EQ(0.5f, (*geometry.textureCoords())[1].x);

  geometry.setColor(RED);
  geometry.pushVertex(Float4{3.f, 3.f, 0.f, 1.f});
  ASSERT_EQ(3u, geometry.colors()->size());
  ASSERT_EQ(3u, geometry.textureCoords()->size());
  // White has 1 in y and RED has 0, so these checks show that the new vertex and the earlier one
  // are both red.
  EXPECT_EQ(0.f, (*geometry.colors())[2].y);
  EXPECT_EQ(0.f, (*geometry.colors())[0].y);
  EXPECT_EQ(0.f, (*geometry.textureCoords())[2].x);

  // Indices beyond the vertices change nothing.
  geometry.setVertex(3, Float4{9.f, 9.f, 9.f, 9.f});
  geometry.setTexCoord(7, Float4{9.f, 9.f, 9.f, 9.f});
  EXPECT_EQ(3u, geometry.vertices().size());
  EXPECT_EQ(3u, geometry.textureCoords()->size());

  geometry.clearVertices();
  EXPECT_EQ(0u, geometry.vertices().size());
  // The buffers are emptied but stay present, so vertices pushed later get colours and texture
  // coordinates again.
  EXPECT_EQ(0u, geometry.colors()->size());
  EXPECT_EQ(0u, geometry.textureCoords()->size());

  VertexBuffer buffer(1);
  EXPECT_EQ(0u, buffer.vertexAttribIndex());
  buffer.setVertexAttribIndex(4);
  EXPECT_EQ(4u, buffer.vertexAttribIndex());
  EXPECT_EQ(0.f, buffer[0].w);
}

}
