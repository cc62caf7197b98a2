/*
 * Derives a mean scale from the area factor: 2 by 8 gives 4, mirrored or not.
 */
#include "engine/render/Affine2.h"

#include <cmath>

namespace engine {

float Affine2::MeanScale() const { return std::sqrt(std::fabs(Determinant())); }

}  // namespace engine
