/*
 * Sizes signal vectors for indices 0 to n, zero-filled.
 */
#include "tools/auralisation/matrices.h"

void AllocVector(TVector& vector, long n)
{
    vector.assign(n < 0 ? 0 : static_cast<std::size_t>(n) + 1, 0.0);
}
