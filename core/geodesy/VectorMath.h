#pragma once

#include "core/geodesy/Vec3.h"

namespace kelCore
{

// Small vector, 3x3 matrix, quaternion and Euler-angle tools used by the
// coordinate converter and the geometry calculations. The formulas are the
// closed forms written beside each function; they are evaluated in plain IEEE
// double arithmetic without fused operations, so results are reproducible to
// the last digit. Round trips Euler -> DCM -> Euler and Euler -> quaternion ->
// Euler return the angles to a few 1e-15 rad for pitch away from +-pi/2 (the
// tests check 1e-12 rad).
//
// Conventions: matrices are double[3][3], row-major. The direction cosine
// matrix (DCM) of an orientation has the body X, Y and Z axes, expressed in
// NED, as its rows, so it takes NED vectors into the body frame. Euler angles
// are a Vec3 (yaw, pitch, roll) applied yaw about Z, pitch about the new Y,
// roll about the new X. Quaternions are double[4], scalar first. A null
// matrix or quaternion pointer means "missing".

/// True when every component of a and b differs by strictly less than tolerance.
bool v3AreEqual(const Vec3& a, const Vec3& b, double tolerance);

/// Rotates v about the X axis by angle: (x, y cos a - z sin a, y sin a + z cos a); out may be v.
void v3RotX(const Vec3& v, double angle, Vec3& out);
/// Rotates v about the Y axis by angle: (x cos a + z sin a, y, -x sin a + z cos a); out may be v.
void v3RotY(const Vec3& v, double angle, Vec3& out);

/// Scalar product a . b.
double v3Dot(const Vec3& a, const Vec3& b);
/// Vector product a x b.
Vec3 v3Cross(const Vec3& a, const Vec3& b);
/// Euclidean length |v|.
double v3Length(const Vec3& v);
/// v divided by its length; the zero vector for a zero-length v.
Vec3 v3Unit(const Vec3& v);
/// Angle between a and b in [0, pi]; 0 when either has zero length.
double v3Angle(const Vec3& a, const Vec3& b);

/// c = a b. Zero-fills c when a or b is null; does nothing when c is null. c must differ from a and b.
void d3MMmult(const double a[][3], const double b[][3], double c[][3]);
/// c = a b^T. Zero-fills c when a or b is null; does nothing when c is null. c must differ from a and b.
void d3MMTmult(const double a[][3], const double b[][3], double c[][3]);
/// out = m v. Zero when m is null; does nothing when out is the same object as v.
void d3Mv3Mult(const double m[][3], const Vec3& v, Vec3& out);
/// out = m^T v. Zero when m is null; does nothing when out is the same object as v.
void d3MTv3Mult(const double m[][3], const Vec3& v, Vec3& out);

/// out = q / |q|, each result below tolerance in magnitude set to 0; all-zero q gives zero.
/// Does nothing when q or out is null.
void dQNorm(const double q[4], double out[4], double tolerance);
/// out = p q (Hamilton product). Does nothing when any pointer is null; out may alias p or q.
void dQMult(const double p[4], const double q[4], double out[4]);

/// DCM of the Euler angles (yaw, pitch, roll). Does nothing when dcm is null.
void d3EulertoDCM(const Vec3& euler, double dcm[][3]);
/// Euler angles of a DCM, yaw in [0, 2pi); (0, 0, 0) for a null matrix. At pitch +-pi/2
/// (|dcm[0][2]| within 1e-6 of 1) yaw is 0 and the whole turn about Z goes into roll.
void d3DCMtoEuler(const double dcm[][3], Vec3& euler);
/// Quaternion of the Euler angles. Does nothing when q is null.
void d3EulertoQ(const Vec3& euler, double q[4]);
/// Euler angles of a quaternion, yaw in [0, 2pi); (0, 0, 0) for a null quaternion.
void d3QtoEuler(const double q[4], Vec3& euler);

/// Splits value into mantissa (returned, sign of value, magnitude in [1, 10)) and decimal
/// exponent (written to exponent when not null); 0 gives 0 and 0. A non-finite value is
/// returned unchanged with exponent 0.
double toScientific(double value, int* exponent);

}
