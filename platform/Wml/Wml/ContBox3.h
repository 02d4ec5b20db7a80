#pragma once

#include <cmath>
#include <limits>
#include "Wml/Box3.h"
#include "Wml/Vector3.h"

namespace Wml
{

namespace Detail
{

/// The eigenvectors of the symmetric 3x3 matrix a (destroyed) as the columns of v, by cyclic Jacobi
/// rotations until the off-diagonal part vanishes to the precision of Real (at most 50 sweeps; a
/// handful suffice in practice).
template <class Real>
void SymmetricEigenvectors3(Real a[3][3], Real v[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      v[i][j] = (i == j) ? Real(1) : Real(0);
  for (int sweep = 0; sweep < 50; ++sweep)
  {
    const Real off = std::fabs(a[0][1]) + std::fabs(a[0][2]) + std::fabs(a[1][2]);
    const Real diagonal = std::fabs(a[0][0]) + std::fabs(a[1][1]) + std::fabs(a[2][2]);
    if (off <= std::numeric_limits<Real>::epsilon() * diagonal || off == Real(0))
      return;
    for (int p = 0; p < 2; ++p)
    {
      for (int q = p + 1; q < 3; ++q)
      {
        if (a[p][q] == Real(0))
          continue;
        // The rotation angle that zeroes a[p][q]: t = tan(angle), the smaller root.
        const Real theta = (a[q][q] - a[p][p]) / (Real(2) * a[p][q]);
        const Real t = (theta >= Real(0) ? Real(1) : Real(-1)) / (std::fabs(theta) + std::sqrt(theta * theta + Real(1)));
        const Real c = Real(1) / std::sqrt(t * t + Real(1));
        const Real s = t * c;
        for (int k = 0; k < 3; ++k)
        {
          const Real akp = a[k][p];
          const Real akq = a[k][q];
          a[k][p] = c * akp - s * akq;
          a[k][q] = s * akp + c * akq;
        }
        for (int k = 0; k < 3; ++k)
        {
          const Real apk = a[p][k];
          const Real aqk = a[q][k];
          a[p][k] = c * apk - s * aqk;
          a[q][k] = s * apk + c * aqk;
        }
        for (int k = 0; k < 3; ++k)
        {
          const Real vkp = v[k][p];
          const Real vkq = v[k][q];
          v[k][p] = c * vkp - s * vkq;
          v[k][q] = s * vkp + c * vkq;
        }
      }
    }
  }
}

}

/**
 * The oriented box that a Gaussian fit gives for n points: its axes are the
 * eigenvectors of the covariance of the points about their mean, and along
 * each axis it reaches exactly from the smallest to the largest projection of
 * the points, so every point lies in the box and on each pair of faces at
 * least one lies on the boundary. The centre is the mean moved to the middle
 * of those spans. Needs n >= 1.
 */
template <class Real>
Box3<Real> ContOrientedBox(int n, const Vector3<Real>* points)
{
  Box3<Real> box;
  Vector3<Real> mean;
  for (int i = 0; i < n; ++i)
    mean += points[i];
  mean = mean * (Real(1) / Real(n));

  Real covariance[3][3] = {};
  for (int i = 0; i < n; ++i)
  {
    const Vector3<Real> d = points[i] - mean;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        covariance[r][c] += d[r] * d[c];
  }
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      covariance[r][c] /= Real(n);

  Real eigenvectors[3][3];
  Detail::SymmetricEigenvectors3(covariance, eigenvectors);

  box.Center() = mean;
  for (int axis = 0; axis < 3; ++axis)
  {
    const Vector3<Real> direction(eigenvectors[0][axis], eigenvectors[1][axis], eigenvectors[2][axis]);
    box.Axis(axis) = direction;
    Real lowest = (points[0] - mean).Dot(direction);
    Real highest = lowest;
    for (int i = 1; i < n; ++i)
    {
      const Real projection = (points[i] - mean).Dot(direction);
      lowest = std::fmin(lowest, projection);
      highest = std::fmax(highest, projection);
    }
    box.Center() += direction * (Real(0.5) * (lowest + highest));
    box.Extent(axis) = Real(0.5) * (highest - lowest);
  }
  return box;
}

/// True when p lies in the box widened by epsilon on every face: |(p - centre) . axis i| <= extent i + epsilon.
template <class Real>
bool InBox(const Vector3<Real>& p, const Box3<Real>& box, Real epsilon)
{
  const Vector3<Real> d = p - box.Center();
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(d.Dot(box.Axis(i))) <= box.Extent(i) + epsilon))
      return false;
  return true;
}

}
