/*
 * Checks the vector, matrix, quaternion and Euler angle helpers on small cases that can be worked
 * by hand, and on their edges: zero vectors, null pointers, vertical pitch, and an output that is
 * also an input. Euler angles are held as yaw, pitch and roll, and quaternions with the scalar
 * part first. Many outputs are filled with other values before a call, so that an expected zero
 * proves the function wrote it.
 */
#include "core/geodesy/VectorMath.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/time/Angle.h"

using namespace kelCore;

namespace
{

void expectVecNear(const Vec3& expected, const Vec3& actual, double tolerance)
{
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(expected[i], actual[i], tolerance) << "component " << i;
}

}

TEST(VectorMathTest, AreEqualNeedsDifferenceStrictlyBelowTolerance)
{
  // 0.25 and 0.5 are exact in binary, so rounding does not blur the bound: a difference of 0.5
  // already fails. One component is enough to fail, and so is a NaN, as it compares false.
  EXPECT_TRUE(v3AreEqual(Vec3(1, 2, 3), Vec3(1.25, 2, 3), 0.5));
  EXPECT_FALSE(v3AreEqual(Vec3(1, 2, 3), Vec3(1.5, 2, 3), 0.5));
  EXPECT_FALSE(v3AreEqual(Vec3(1, 2, 3), Vec3(1, 2, 3.5), 0.5));
  EXPECT_FALSE(v3AreEqual(Vec3(1, 2, 3), Vec3(1, 2, std::nan("")), 0.5));
}

TEST(VectorMathTest, RotatesAboutXAndYAxes)
{
  Vec3 out;
  // Rotations are right-handed: a quarter turn about x takes y to z, and one about y takes x to
  // -z.
  v3RotX(Vec3(0, 1, 0), HALF_PI, out);
  expectVecNear(Vec3(0, 0, 1), out, 1e-15);
  v3RotY(Vec3(1, 0, 0), HALF_PI, out);
  expectVecNear(Vec3(0, 0, -1), out, 1e-15);

  // The input is read before the output is written.
  Vec3 v(1, 2, 3);
  v3RotX(v, PI, v);
  expectVecNear(Vec3(1, -2, -3), v, 1e-15);
  v3RotY(v, 0.0, out);
  EXPECT_EQ(v, out);
}

TEST(VectorMathTest, AngleBetweenVectors)
{
  // A zero vector has no direction; its angle to another is defined as 0 instead of dividing by
  // its length.
  EXPECT_EQ(0.0, v3Angle(Vec3(), Vec3(1, 0, 0)));
  EXPECT_EQ(0.0, v3Angle(Vec3(1, 0, 0), Vec3()));
  EXPECT_DOUBLE_EQ(HALF_PI, v3Angle(Vec3(1, 0, 0), Vec3(0, 3, 0)));
  // A rounded cosine just beyond -1 is clamped rather than giving NaN.
  EXPECT_DOUBLE_EQ(PI, v3Angle(Vec3(0.1, 0.2, 0.3), Vec3(-0.1, -0.2, -0.3)));
  EXPECT_DOUBLE_EQ(3.0, v3Dot(Vec3(1, 1, 1), Vec3(1, 1, 1)));
  EXPECT_EQ(Vec3(0, 0, 1), v3Cross(Vec3(1, 0, 0), Vec3(0, 1, 0)));
  EXPECT_EQ(Vec3(0, 0.6, 0.8), v3Unit(Vec3(0, 3, 4)));
  EXPECT_EQ(Vec3(), v3Unit(Vec3()));
}

TEST(VectorMathTest, MatrixProducts)
{
  const double a[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 10}};
  const double b[3][3] = {{2, 0, 1}, {1, 3, 0}, {0, 1, 4}};
  double c[3][3];
  d3MMmult(a, b, c);
  // The first entry tells the two products apart: row by column gives 1*2 + 2*1 + 3*0 = 4, while
  // the transposed product takes row by row, 1*2 + 2*0 + 3*1 = 5.
  const double ab[3][3] = {{4, 9, 13}, {13, 21, 28}, {22, 34, 47}};
  d3MMTmult(a, b, c);
  const double abt[3][3] = {{5, 7, 14}, {14, 19, 29}, {24, 31, 48}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(abt[i][j], c[i][j]);
  d3MMmult(a, b, c);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(ab[i][j], c[i][j]);

  // A missing input zero-fills the output; a missing output is ignored.
  d3MMmult(nullptr, b, c);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_EQ(0.0, c[i][j]);
  d3MMTmult(a, nullptr, nullptr);

  Vec3 out;
  // Row by vector: (1-3, 4-6, 7-10). The transposed call below goes by columns: (1-7, 2-8, 3-10).
  d3Mv3Mult(a, Vec3(1, 0, -1), out);
  EXPECT_EQ(Vec3(-2, -2, -3), out);
  d3MTv3Mult(a, Vec3(1, 0, -1), out);
  EXPECT_EQ(Vec3(-6, -6, -7), out);
  d3Mv3Mult(nullptr, Vec3(1, 0, -1), out);
  EXPECT_EQ(Vec3(), out);

  // The vector and the output being one object leaves it unchanged.
  Vec3 same(1, 2, 3);
  // Unlike v3RotX above and dQMult below, these two cannot be used to update a vector in place.
  d3Mv3Mult(a, same, same);
  d3MTv3Mult(a, same, same);
  EXPECT_EQ(Vec3(1, 2, 3), same);
}

TEST(VectorMathTest, QuaternionNormAndProduct)
{
  double q[4] = {0, 0, 0, 0};
  double out[4] = {9, 9, 9, 9};
  dQNorm(q, out, 1e-12);
  for (double v : out)
    EXPECT_EQ(0.0, v);

  const double two[4] = {2, 0, 0, 0};
  dQNorm(two, out, 1e-12);
  EXPECT_EQ(1.0, out[0]);
  EXPECT_EQ(0.0, out[1]);

  // The last argument is a threshold for the components: 1e-9 is under 1e-6 and becomes exactly 0.
  const double small[4] = {1, 1e-9, 0, 0};
  dQNorm(small, out, 1e-6);
  EXPECT_EQ(1.0, out[0]);
  EXPECT_EQ(0.0, out[1]);
  dQNorm(nullptr, out, 1e-6);
  dQNorm(small, nullptr, 1e-6);

  // i j = k, and the product may be written over an input.
  double i[4] = {0, 1, 0, 0};
  const double j[4] = {0, 0, 1, 0};
  dQMult(i, j, i);
  EXPECT_EQ(0.0, i[0]);
  EXPECT_EQ(0.0, i[1]);
  EXPECT_EQ(0.0, i[2]);
  EXPECT_EQ(1.0, i[3]);
  dQMult(nullptr, j, out);
}

TEST(VectorMathTest, EulerDcmRoundTripKeepsAngles)
{
  // The angles lie in the ranges the inverse returns, or they would come back as an equal turn
  // with other numbers: yaw 5.9 returns as 5.9, not as -0.383, while roll -3.0 keeps its sign.
  const Vec3 cases[] = {
    {0.3, 0.2, 0.1}, {5.9, -1.2, -3.0}, {3.0, 1.5, 2.5}, {0.0, 0.0, 0.0}, {6.2, -0.7, 3.1},
  };
  for (const Vec3& euler : cases)
  {
    double dcm[3][3];
    d3EulertoDCM(euler, dcm);
    Vec3 back;
    d3DCMtoEuler(dcm, back);
    expectVecNear(euler, back, 1e-12);

    double q[4];
    d3EulertoQ(euler, q);
    d3QtoEuler(q, back);
    expectVecNear(euler, back, 1e-12);
  }
}

TEST(VectorMathTest, EulerDcmAtVerticalPitch)
{
  // M[0][2] = -1 is pitch up by pi/2: yaw 0, the turn in roll.
  const double up[3][3] = {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}};
  Vec3 euler;
  d3DCMtoEuler(up, euler);
  EXPECT_EQ(0.0, euler[0]);
  EXPECT_EQ(HALF_PI, euler[1]);
  EXPECT_DOUBLE_EQ(0.0, euler[2]);

  double dcm[3][3];
  // At vertical pitch yaw and roll turn about the same axis, so the two cannot be told apart and
  // yaw is reported as 0.
  d3EulertoDCM(Vec3(0.4, -HALF_PI, 0.3), dcm);
  d3DCMtoEuler(dcm, euler);
  EXPECT_EQ(0.0, euler[0]);
  EXPECT_EQ(-HALF_PI, euler[1]);

  // Quaternion at pitch -pi/2: yaw 0 and roll the input yaw plus roll.
  double q[4];
  d3EulertoQ(Vec3(0.4, -HALF_PI, 0.3), q);
  d3QtoEuler(q, euler);
  EXPECT_EQ(0.0, euler[0]);
  // The tolerance is wider because the sine is flat here: one rounding step of 1.1e-16 below 1 is
  // already an angle about 1.5e-8 off the vertical.
  EXPECT_NEAR(-HALF_PI, euler[1], 1e-7);
  EXPECT_NEAR(0.7, euler[2], 1e-9);

  d3DCMtoEuler(nullptr, euler);
  EXPECT_EQ(Vec3(), euler);
  // The angles are zero from the call before, so they are set to ones to show that the null
  // quaternion clears them.
  euler.set(1, 1, 1);
  d3QtoEuler(nullptr, euler);
  EXPECT_EQ(Vec3(), euler);
  d3EulertoDCM(euler, nullptr);
  d3EulertoQ(euler, nullptr);
}

TEST(VectorMathTest, ToScientificSplitsMantissaAndExponent)
{
  struct Case
  {
    double value;
    double mantissa;
    int exponent;
  };
  const Case cases[] = {
    {-1234.5, -1.2345, 3}, {0.05, 5.0, -2}, {0.0, 0.0, 0}, {1.0, 1.0, 0}, {6.02e23, 6.02, 23},
  };
  for (const Case& c : cases)
  {
    int exponent = 99;
    EXPECT_EQ(c.mantissa, toScientific(c.value, &exponent)) << c.value;
    EXPECT_EQ(c.exponent, exponent) << c.value;
  }
  EXPECT_EQ(-1.2345, toScientific(-1234.5, nullptr));

  // Subnormal values keep a mantissa in [1, 10); non-finite ones come back with exponent 0.
  int exponent = 0;
  // The literal is stored as the smallest subnormal, about 4.94e-324, hence the mantissa of 4.94
  // rather than 5.
  const double tiny = toScientific(5e-324, &exponent);
  EXPECT_NEAR(4.94, tiny, 0.01);
  EXPECT_EQ(-324, exponent);
  exponent = 7;
  EXPECT_TRUE(std::isinf(toScientific(std::numeric_limits<double>::infinity(), &exponent)));
  EXPECT_EQ(0, exponent);
  EXPECT_TRUE(std::isnan(toScientific(std::nan(""), &exponent)));
  EXPECT_EQ(0, exponent);
}
