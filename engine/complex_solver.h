#pragma once

#include "engine/complex_number.h"
#include "engine/undefuzzed_complex.h"

#include <vector>

using ArrayComplex = std::vector<TComplex>;
// Rows of TComplex.
using DoubleArray = std::vector<ArrayComplex>;

using UndefuzzedArray = std::vector<TUndefuzzedComplex>;
using UndefuzzedMatrix = std::vector<UndefuzzedArray>;

// Solves A·x = b for the n × n matrix A. The rows are ordered once by the largest
// entry of each column, then eliminated without further pivoting; entries that the
// elimination brings below 1e-8 in modulus become exactly 0, and a column whose
// diagonal is zero is skipped. A and b are worked on in place. A pivot whose squared
// modulus is at most 1e-12 raises "Division by zero". The second form computes
// without defuzzing.
ArrayComplex SolveComplexSystem(DoubleArray& A, ArrayComplex& b, int n);
UndefuzzedArray SolveComplexSystem(UndefuzzedMatrix& A, UndefuzzedArray& b, int n);
