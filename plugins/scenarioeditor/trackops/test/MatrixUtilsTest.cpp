// The matrix, vector and quaternion arithmetic on known rotations and round trips.

#include <cmath>
#include <gtest/gtest.h>
#include "core/geodesy/Vec3.h"
#include "core/geodesy/VectorMath.h"
#include "plugins/scenarioeditor/trackops/MatrixUtils.h"

namespace
{

// Checks the UTILS matrix, vector and quaternion functions against small hand-worked inputs, and
// against kelCore, whose Euler conversions supply matrices and quaternions to compare with. The
// two helpers compare element by element, and a tolerance of 0.0 asks for equal values. The tests
// share no state and can run in any order. Several calls pass one array as both input and output,
// or a null pointer, so these uses are part of what the functions have to support.
void expectMatrixNear(const double expected[][3], const double actual[][3], double tolerance)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      EXPECT_NEAR(expected[i][j], actual[i][j], tolerance) << "element " << i << ", " << j;
}

void expectVectorNear(const double expected[3], const double actual[3], double tolerance)
{
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(expected[i], actual[i], tolerance) << "component " << i;
}

TEST(MatrixUtilsTest, ElementaryRotationsAreFrameRotationsAndOtherAxesWriteNothing)
{
  const double a = 0.3;
  const double c = std::cos(a);
  const double s = std::sin(a);
  // A positive angle turns the axes and not the vector, which puts the positive sine above the
  // diagonal for axes 1 and 3 and below it for axis 2.
  const double expected[3][3][3] = {
    {{1, 0, 0}, {0, c, s}, {0, -s, c}},
    {{c, 0, -s}, {0, 1, 0}, {s, 0, c}},
    {{c, s, 0}, {-s, c, 0}, {0, 0, 1}},
  };
  for (int axis = 1; axis <= 3; ++axis)
  {
    // Left unset, so the function has to write all nine elements, zeros included. The trace of a
    // rotation is 1 + 2 cos a, about 2.911 for 0.3.
    double m[3][3];
    UTILS::d3Melrot(axis, a, m);
    expectMatrixNear(expected[axis - 1], m, 0.0);
    EXPECT_NEAR(1.0, UTILS::d3Mdet(m), 1e-15);
    EXPECT_NEAR(1.0 + 2.0 * c, UTILS::d3Mtrace(m), 1e-15);
  }
  // Axes 0 and 4 lie just outside the valid 1 to 3. The sevens would show a write.
  double untouched[3][3] = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
  const double sevens[3][3] = {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}};
  UTILS::d3Melrot(4, a, untouched);
  UTILS::d3Melrot(0, a, untouched);
  expectMatrixNear(sevens, untouched, 0.0);
}

TEST(MatrixUtilsTest, QuaternionAndDirectionCosineRoundTripsInEveryBranch)
{
  // Yaw, pitch, roll whose matrices have a positive trace, or the largest diagonal in x, y or z.
  const kelCore::Vec3 orientations[] = {
    {0.2, 0.1, -0.3}, {0.0, 0.0, M_PI}, {M_PI, 0.0, M_PI}, {M_PI, 0.0, 0.0}, {2.5, -1.2, 2.9}, {-2.0, 0.7, 1.9}};
  // The half turns reach the branches with a negative trace: a roll of pi gives the diagonal (1,
  // -1, -1), yaw and roll of pi give (-1, 1, -1), and a yaw of pi gives (-1, -1, 1).
  for (const kelCore::Vec3& euler : orientations)
  {
    double dcm[3][3];
    kelCore::d3EulertoDCM(euler, dcm);
    double q[4];
    UTILS::d3DCMtoQ(dcm, q);
    EXPECT_NEAR(1.0, q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3], 1e-12);
    double back[3][3];
    UTILS::d3QtoDCM(q, back);
    expectMatrixNear(dcm, back, 1e-12);
    double kelQ[4];
    kelCore::d3EulertoQ(euler, kelQ);
    // q and -q describe the same rotation, so the sign is aligned by the dot product before
    // comparing.
    const double sign = (kelQ[0] * q[0] + kelQ[1] * q[1] + kelQ[2] * q[2] + kelQ[3] * q[3]) < 0 ? -1.0 : 1.0;
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(kelQ[i], sign * q[i], 1e-12) << "the core library's quaternion of the same angles";
  }
  // Written as literals, the matrix has exact zeros, which angles of M_PI do not give, so the
  // result can be compared exactly. The scalar part comes first: 0 for a half turn, then the x
  // axis.
  const double halfTurnAboutX[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  double q[4];
  UTILS::d3DCMtoQ(halfTurnAboutX, q);
  EXPECT_EQ(0.0, q[0]);
  EXPECT_EQ(1.0, q[1]);
  EXPECT_EQ(0.0, q[2]);
  EXPECT_EQ(0.0, q[3]);
}

TEST(MatrixUtilsTest, MatrixProductsTransposesAndInverses)
{
  const double a[3][3] = {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}};
  const double sym[3][3] = {{4, 1, 2}, {1, 3, 0}, {2, 0, 5}};
  double out[3][3];
  // The first factor is the transposed one: element (0, 0) is 1 + 0 + 25 = 26, where the product
  // with the second factor transposed would give 1 + 4 + 9 = 14.
  UTILS::d3MTMmult(a, a, out);
  const double ata[3][3] = {{26, 32, 3}, {32, 41, 10}, {3, 10, 25}};
  expectMatrixNear(ata, out, 0.0);
  EXPECT_EQ(1.0, UTILS::d3Mdet(a));

  double inverse[3][3];
  double product[3][3];
  double identity[3][3];
  UTILS::d3Midentity(identity);
  UTILS::d3MsymInverse(sym, inverse);
  kelCore::d3MMmult(sym, inverse, product);
  expectMatrixNear(identity, product, 1e-15);

  double t[3][3];
  UTILS::d3Mequate(a, t);
  // In place, a plain copy loop would overwrite elements still to be read. The sum, scaling and
  // difference below also write over their own input.
  UTILS::d3Mtranspose(t, t);
  EXPECT_EQ(a[0][2], t[2][0]) << "transposed in place";
  UTILS::d3MMadd(t, t, t);
  d3MSmult(0.5, t, t);
  UTILS::d3Msubtract(t, t, t);
  double zero[3][3];
  UTILS::d3Mzero(zero);
  expectMatrixNear(zero, t, 0.0);

  double rotation[3][3];
  double similar[3][3];
  UTILS::d3Melrot(3, 0.4, rotation);
  // A rotation leaves the identity as it is under a similarity transform, whichever side is
  // transposed.
  UTILS::d3MsimXform(rotation, identity, similar);
  expectMatrixNear(identity, similar, 1e-15);

  const double v[3] = {1, 2, 3};
  // The diagonal gives 61, and each element off it counts twice, adding 16, for 77 in all.
  EXPECT_EQ(4 * 1 + 3 * 4 + 5 * 9 + 2 * (1 * 2 + 2 * 3), UTILS::d3quadForm(v, sym));
  double av[3];
  UTILS::d3MVmult(a, v, av);
  const double expectedAv[3] = {14, 14, 17};
  expectVectorNear(expectedAv, av, 0.0);
  double aliased[3] = {1, 2, 3};
  // Input and output are the same array: the first result, 16, must not replace the 1 that the
  // other two rows still need.
  UTILS::d3MTVmult(a, aliased, aliased);
  const double expectedATv[3] = {16, 22, 11};
  expectVectorNear(expectedATv, aliased, 0.0);
  // A null input gives a zero vector, written over the 14, 14, 17 left from before. The null
  // output further down just has to return without a write.
  UTILS::d3MVmult(a, nullptr, av);
  const double none[3] = {0, 0, 0};
  expectVectorNear(none, av, 0.0);
  UTILS::d3MVmult(a, v, nullptr);
}

TEST(MatrixUtilsTest, OrthogonalisationAndSmallRotationUpdate)
{
  double rotation[3][3];
  UTILS::d3Melrot(2, 0.25, rotation);
  double disturbed[3][3];
  UTILS::d3Mequate(rotation, disturbed);
  // This puts the product of the transpose and the matrix off the identity by about 1e-4. After
  // the repair it has to be within 1e-7, looser than elsewhere because the repair need not be
  // exact.
  disturbed[0][1] += 1e-4;
  double repaired[3][3];
  UTILS::d3Morthog(disturbed, repaired);
  double check[3][3];
  double identity[3][3];
  UTILS::d3Midentity(identity);
  UTILS::d3MTMmult(repaired, repaired, check);
  expectMatrixNear(identity, check, 1e-7);

  const double w[3] = {0.1, -0.2, 0.3};
  double omega[3][3];
  UTILS::d3Mantisym(w, omega);
  // The signs follow the elementary rotations: w[2] stands positive at (0, 1), as the sine does
  // for axis 3.
  const double expectedOmega[3][3] = {{0, 0.3, 0.2}, {-0.3, 0, 0.1}, {-0.2, -0.1, 0}};
  expectMatrixNear(expectedOmega, omega, 0.0);
  double updated[3][3];
  // From the identity, the update is exactly identity plus omega. That is a small-angle step and
  // not a true rotation: its first row, (1, 0.3, 0.2), is longer than 1.
  UTILS::d3Mupdate(w, identity, updated);
  double expectedUpdate[3][3];
  UTILS::d3MMadd(identity, omega, expectedUpdate);
  expectMatrixNear(expectedUpdate, updated, 0.0);
}

TEST(MatrixUtilsTest, VectorNormsAnglesAndRotations)
{
  double v[3] = {3, 4, 0};
  // Normalises in place and returns the former length. A zero vector stays zero and returns 0,
  // with no division by its length.
  EXPECT_EQ(5.0, UTILS::d3Vunit(v));
  const double unit[3] = {0.6, 0.8, 0};
  expectVectorNear(unit, v, 1e-16);
  double zero[3] = {0, 0, 0};
  EXPECT_EQ(0.0, UTILS::d3Vunit(zero));
  EXPECT_EQ(0.0, zero[0]);
  EXPECT_EQ(0.0, UTILS::d3Vunit(nullptr));

  // Unlike d3Vunit this writes to a separate output, and it sets a negligible component to exactly
  // zero.
  const double tiny[3] = {1e-12, 1, 0};
  double norm[3];
  UTILS::d3Vnorm(tiny, norm);
  EXPECT_EQ(0.0, norm[0]);
  EXPECT_EQ(1.0, norm[1]);
  UTILS::d3Vnorm(nullptr, norm);
  EXPECT_EQ(0.0, norm[1]);

  const double a[3] = {0.1, 0.7, 0.3};
  double b[3];
  UTILS::d3Vscale(3.0, a, b);
  // Rounding can carry the cosine of parallel vectors just past 1, where acos gives NaN, so the
  // exact zero matters.
  EXPECT_EQ(0.0, UTILS::d3Vangle(a, b)) << "parallel vectors, whatever the rounding of the dot product";
  const double x[3] = {1, 0, 0};
  const double y[3] = {0, 1, 0};
  EXPECT_DOUBLE_EQ(M_PI_2, UTILS::d3Vangle(x, y));
  EXPECT_EQ(0.0, UTILS::d3Vangle(x, zero));
  double z[3];
  UTILS::d3Vcross(x, y, z);
  const double expectedZ[3] = {0, 0, 1};
  expectVectorNear(expectedZ, z, 0.0);

  // Length 2 on purpose: the axis need not be a unit vector.
  const double axis[3] = {0, 0, 2};
  double rotated[3];
  // These functions turn the vector itself, so x goes to y. The matrix of d3Melrot for the same
  // axis and angle would take x to -y.
  UTILS::d3VrotV(x, M_PI_2, axis, rotated);
  expectVectorNear(y, rotated, 1e-15);
  UTILS::d3VrotV(axis, 1.0, axis, rotated);
  expectVectorNear(axis, rotated, 0.0);
  UTILS::d3VrotZ(x, M_PI_2, rotated);
  expectVectorNear(y, rotated, 1e-15);
  UTILS::d3VrotX(y, M_PI_2, rotated);
  expectVectorNear(expectedZ, rotated, 1e-15);
  UTILS::d3VrotY(expectedZ, M_PI_2, rotated);
  expectVectorNear(x, rotated, 1e-15);
}

TEST(MatrixUtilsTest, BodyAxesAreTheRowsOfTheDirectionCosineMatrix)
{
  const kelCore::Vec3 euler(1.1, -0.4, 0.6);
  double dcm[3][3];
  kelCore::d3EulertoDCM(euler, dcm);
  double axis[3];
  // The x axis needs no roll, since roll turns about it.
  UTILS::d3VBodyUnitX(euler.x(), euler.y(), axis);
  expectVectorNear(dcm[0], axis, 1e-15);
  UTILS::d3VBodyUnitY(euler.x(), euler.y(), euler.z(), axis);
  expectVectorNear(dcm[1], axis, 1e-15);
  UTILS::d3VBodyUnitZ(euler.x(), euler.y(), euler.z(), axis);
  expectVectorNear(dcm[2], axis, 1e-15);

  // Neither 9.0 can be a result, so an output left unwritten would show.
  double yaw = 9.0;
  double pitch = 9.0;
  UTILS::d3VBodyUnitXtoYawPitch(dcm[0], &yaw, &pitch);
  EXPECT_NEAR(euler.x(), yaw, 1e-15);
  EXPECT_NEAR(euler.y(), pitch, 1e-15);
  // Pointing straight down leaves the yaw undefined, and 0 is given for it. Positive z is down, so
  // the pitch is negative.
  const double down[3] = {0, 0, 1};
  UTILS::d3VBodyUnitXtoYawPitch(down, &yaw, &pitch);
  EXPECT_EQ(0.0, yaw);
  EXPECT_EQ(-M_PI_2, pitch);
  // A null output for the pitch has to be accepted.
  UTILS::d3VBodyUnitXtoYawPitch(down, &yaw, nullptr);
}

}
