/*
 * Turns a requested height and width into whole-pixel metrics by scaling a face's design values.
 * The sign of the height picks whether the cell or the em is given, and the other is derived from
 * it; the width then affects only the horizontal scale. The output is written only on success.
 */
#include "platform/gdi/FontMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat::fonts {

bool ComputeCellMetrics(const FaceUnits& face, int nHeight, int nWidth, CellMetrics* out) {
  if (nHeight == 0) nHeight = kDefaultCellHeight;
  if (nHeight < -kLargestCell || nHeight > kLargestCell || nWidth < -kLargestCell || nWidth > kLargestCell) {
    return false;
  }
  const double upem = face.unitsPerEm;
  if (!(upem > 0)) return false;
  double ascender = face.ascender, descender = face.descender;
  if (!(ascender + descender > 0)) {  // a face without vertical metrics: the em is the cell
    ascender = upem * 0.88;
    descender = upem - ascender;
  }
  const double cellUnits = ascender + descender;

  CellMetrics m;
  if (nHeight > 0) {  // the cell height
    m.cell = nHeight;
    // With 1000 units per em, ascender 900 and descender 300, a height of 24 gives em 20 and
    // ascent 18; a height of -20 gives the same em, cell and ascent.
    m.em = std::max(1L, std::lround(m.cell * upem / cellUnits));
    m.ascent = std::lround(ascender * m.cell / cellUnits);
  } else {            // the em height
    m.em = -static_cast<long>(nHeight);
    m.cell = std::max(1L, std::lround(m.em * cellUnits / upem));
    m.ascent = std::lround(ascender * m.em / upem);
  }
  m.ascent = std::clamp(m.ascent, 0L, m.cell);
  // Taken as the remainder, not rounded separately, so ascent and descent add up to the cell.
  m.descent = m.cell - m.ascent;
  m.internalLeading = std::max(0L, m.cell - m.em);
  m.externalLeading = std::max(0L, std::lround(face.lineGap * m.em / upem));

  const double average = face.averageWidth > 0 ? face.averageWidth : upem / 2;
  if (nWidth != 0) {  // the average character width: scale horizontally to it
    m.averageWidth = std::abs(nWidth);
    m.xEm = m.averageWidth * upem / average;
  } else {
    m.xEm = static_cast<double>(m.em);
    m.averageWidth = std::lround(average * m.em / upem);
  }
  m.maxWidth = std::lround(std::max(face.maxAdvance, 0.0) * m.xEm / upem);
  *out = m;
  return true;
}

}  // namespace plat::fonts
