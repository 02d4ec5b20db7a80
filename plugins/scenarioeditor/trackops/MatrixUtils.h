#pragma once

/**
 * Three-dimensional attitude arithmetic on plain arrays: 3x3 matrices (row-major, element [i][j] is
 * row i, column j), three-component vectors and quaternions with the scalar part first. Angles are in
 * radians; Euler angles are yaw, pitch and roll of the 3-2-1 sequence with body axes against
 * north-east-down. Results go to a caller-supplied array that must differ from the inputs unless a
 * function says that it may alias one of them.
 */

/// out = s a; out may be a.
void d3MSmult(double s, const double a[][3], double out[][3]);

namespace UTILS
{

/// out = a + b; out may be a or b.
void d3MMadd(const double a[][3], const double b[][3], double out[][3]);
/// out = a - b; out may be a or b.
void d3Msubtract(const double a[][3], const double b[][3], double out[][3]);
/// out = a.
void d3Mequate(const double a[][3], double out[][3]);
void d3Midentity(double out[][3]);
void d3Mzero(double out[][3]);
/// out = a^T; out may be a.
void d3Mtranspose(const double a[][3], double out[][3]);
double d3Mtrace(const double a[][3]);
/// The determinant, expanded along the first row.
double d3Mdet(const double a[][3]);
/// out = a^T b.
void d3MTMmult(const double a[][3], const double b[][3], double out[][3]);
/// out = a b a^T.
void d3MsimXform(const double a[][3], const double b[][3], double out[][3]);
/// The inverse of a symmetric matrix read from its lower triangle; a singular matrix is not detected.
void d3MsymInverse(const double a[][3], double out[][3]);
/// One orthogonalisation step: out = a (1.5 I - 0.5 a^T a).
void d3Morthog(const double a[][3], double out[][3]);
/// The cross-product matrix of w: rows (0, w2, -w1), (-w2, 0, w0), (w1, -w0, 0).
void d3Mantisym(const double w[3], double out[][3]);
/// First-order update of a direction-cosine matrix by the small rotation w: out = a + antisym(w) a.
void d3Mupdate(const double w[3], const double a[][3], double out[][3]);
/// The elementary frame rotation by angle about axis 1, 2 or 3; any other axis leaves out unchanged.
void d3Melrot(int axis, double angle, double out[][3]);
/// v^T a v.
double d3quadForm(const double v[3], const double a[][3]);
/// out = a v; a null v counts as zero, a null out receives nothing; out may be v.
void d3MVmult(const double a[][3], const double v[3], double out[3]);
/// out = a^T v; null pointers and aliasing as d3MVmult.
void d3MTVmult(const double a[][3], const double v[3], double out[3]);

/// The direction-cosine matrix of a quaternion, which is not normalised first.
void d3QtoDCM(const double q[4], double out[][3]);
/// The quaternion of a direction-cosine matrix, from the largest of its four candidate components.
void d3DCMtoQ(const double a[][3], double q[4]);

/// a . b.
double d3Vdot(const double a[3], const double b[3]);
/// out = a x b.
void d3Vcross(const double a[3], const double b[3], double out[3]);
/// out = s v; a null v counts as zero, a null out receives nothing.
void d3Vscale(double s, const double v[3], double out[3]);
/// Divides v by its length when that is positive; returns the length before (0 for a null v).
double d3Vunit(double v[3]);
/// out = v / |v| with components below 1e-9 in magnitude set to 0; zero for a zero or null v; a null
/// out receives nothing.
void d3Vnorm(const double v[3], double out[3]);
/// The angle between a and b; 0 when either has zero length.
double d3Vangle(const double a[3], const double b[3]);
/// v rotated about the x axis (counter-clockwise seen from its tip); null pointers as d3MVmult.
void d3VrotX(const double v[3], double angle, double out[3]);
/// v rotated about the y axis; null pointers as d3MVmult.
void d3VrotY(const double v[3], double angle, double out[3]);
/// v rotated about the z axis; an angle of exactly 0 copies v.
void d3VrotZ(const double v[3], double angle, double out[3]);
/// v rotated by angle about an arbitrary axis; the result carries no meaning.
double d3VrotV(const double v[3], double angle, const double axis[3], double out[3]);
/// The body x axis of a yaw and pitch; nothing for a null out.
void d3VBodyUnitX(double yaw, double pitch, double out[3]);
/// The body y axis of an orientation; nothing for a null out.
void d3VBodyUnitY(double yaw, double pitch, double roll, double out[3]);
/// The body z axis of an orientation; nothing for a null out.
void d3VBodyUnitZ(double yaw, double pitch, double roll, double out[3]);
/// The yaw and pitch whose body x axis is v; straight up or down gives yaw 0. Nothing for a null pointer.
void d3VBodyUnitXtoYawPitch(const double v[3], double* yaw, double* pitch);

}
