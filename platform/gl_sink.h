// The OpenGL calls of the two OpenGL views, as one thin interface: one sink
// makes the calls on the current context, one records them for tests.
#pragma once

#include <string>

namespace platform {

// Quads takes separate groups of four vertices, QuadStrip adds a quad for each further pair, and
// LineStrip joins each vertex to the one before. Six vertices in a QuadStrip give two quads.
enum class GlPrimitive : unsigned char { Quads, QuadStrip, LineStrip };
enum class GlMatrix : unsigned char { Projection, ModelView };
enum class GlCap : unsigned char { CullFace, DepthTest, ScissorTest };

// The calls work on lasting state: vertices belong between begin and end, and masks, matrices and
// the current colour stay in force until another call changes them.
class GlSink {
 public:
  virtual ~GlSink() = default;
  virtual void begin(GlPrimitive primitive) = 0;
  virtual void end() = 0;
  virtual void color3d(double r, double g, double b) = 0;
  virtual void vertex2f(float x, float y) = 0;
  virtual void vertex2d(double x, double y) = 0;
  virtual void vertex3f(float x, float y, float z) = 0;  // glVertex3fv
  virtual void vertex3d(double x, double y, double z) = 0;
  virtual void viewport(int x, int y, int width, int height) = 0;
  // Chooses the matrix that later loadIdentity, ortho, rotatef, pushMatrix and popMatrix calls act
  // on.
  virtual void matrixMode(GlMatrix matrix) = 0;
  virtual void loadIdentity() = 0;
  // Multiplies the current matrix, so loadIdentity has to come first when a fresh projection is
  // wanted.
  virtual void ortho(double left, double right, double bottom, double top, double nearZ,
                     double farZ) = 0;
  virtual void rotatef(float degrees, float x, float y, float z) = 0;
  virtual void pushMatrix() = 0;
  virtual void popMatrix() = 0;
  // The colour-buffer attributes.
  virtual void pushColorAttrib() = 0;
  // Needs an earlier pushColorAttrib. The depth mask is not a colour-buffer attribute, so this
  // does not restore it.
  virtual void popAttrib() = 0;
  virtual void colorMask(bool r, bool g, bool b, bool a) = 0;
  virtual void depthMask(bool write) = 0;
  virtual void indexMask(unsigned mask) = 0;
  virtual void enable(GlCap cap) = 0;
  virtual void disable(GlCap cap) = 0;
  virtual void shadeSmooth() = 0;
  virtual void polygonFillBothSides() = 0;
  virtual void clearColor(float r, float g, float b, float a) = 0;
  // Obeys the write masks: after depthMask(false) a depth clear leaves the depth buffer as it was.
  virtual void clear(bool color, bool depth) = 0;
};

// Records every call as one line ("begin quads", "color3d 0 0 1",
// "vertex2f 0.25 0.5", ...), numbers as "%g".
class RecordingGlSink final : public GlSink {
 public:
  void begin(GlPrimitive primitive) override;
  void end() override;
  void color3d(double r, double g, double b) override;
  void vertex2f(float x, float y) override;
  void vertex2d(double x, double y) override;
  void vertex3f(float x, float y, float z) override;
  void vertex3d(double x, double y, double z) override;
  void viewport(int x, int y, int width, int height) override;
  void matrixMode(GlMatrix matrix) override;
  void loadIdentity() override;
  void ortho(double left, double right, double bottom, double top, double nearZ,
             double farZ) override;
  void rotatef(float degrees, float x, float y, float z) override;
  void pushMatrix() override;
  void popMatrix() override;
  void pushColorAttrib() override;
  void popAttrib() override;
  void colorMask(bool r, bool g, bool b, bool a) override;
  void depthMask(bool write) override;
  void indexMask(unsigned mask) override;
  void enable(GlCap cap) override;
  void disable(GlCap cap) override;
  void shadeSmooth() override;
  void polygonFillBothSides() override;
  void clearColor(float r, float g, float b, float a) override;
  void clear(bool color, bool depth) override;

  // Refers to the live buffer: later calls extend it and reset empties it, so copy the string to
  // keep a snapshot.
  const std::string &text() const { return text_; }
  void reset() { text_.clear(); }

 private:
  // Values come in as double, which holds a float, an int or a 32-bit mask without loss.
  void line(const char *name, std::initializer_list<double> values);
  std::string text_;
};

}  // namespace platform
