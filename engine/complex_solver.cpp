/*
 * Solves a square complex system for both complex types through one template. Rows are first
 * permuted once by column maxima. A is then reduced to upper-triangular form in place while the
 * multipliers collect in L. b is permuted the same way, solved forward through L, and then
 * backward through A. Both public overloads pass their arguments straight through, so the caller's
 * A and b come back reordered and overwritten.
 */
#include "engine/complex_solver.h"

#include "engine/engine_error.h"

#include <numeric>
#include <string>
#include <utility>

namespace {

template <typename C> std::vector<C> Solve(std::vector<std::vector<C>>& A, std::vector<C>& b, int n)
{
    const auto size = static_cast<std::size_t>(n < 0 ? 0 : n);
    // n below 1, or fewer than n rows or columns, is refused. Rows and columns beyond n are
    // ignored.
    bool shapeFits = n >= 1 && A.size() >= size && b.size() >= size;
    for (std::size_t i = 0; shapeFits && i < size; ++i)
        shapeFits = A[i].size() >= size;
    if (!shapeFits)
        throw EngineError("The complex system does not have " + std::to_string(n) + " rows and columns");

    std::vector<int> p(size);
    std::iota(p.begin(), p.end(), 0);
    std::vector<std::vector<C>> L(size, std::vector<C>(size, C::Zero));
    for (std::size_t i = 0; i < size; ++i)
        L[i][i] = C::One;

    // One reordering before any elimination: the largest entry of each column to the
    // diagonal, later rows winning ties.
    for (std::size_t j = 0; j + 1 < size; ++j) {
        std::size_t best = j;
        double largest = C::Abs(A[j][j]);
        for (std::size_t r = j + 1; r < size; ++r) {
            const double modulus = C::Abs(A[r][j]);
            // With >=, a later row wins a tie. For example, a first column of (2, 2) moves row 1
            // to the top.
            if (modulus >= largest) {
                largest = modulus;
                best = r;
            }
        }
        if (best != j) {
            std::swap(A[j], A[best]);
            std::swap(p[j], p[best]);
        }
    }

    // Elimination without further pivoting.
    for (std::size_t j = 0; j + 1 < size; ++j) {
        // The tolerant == decides this. A skipped column leaves the entries below its pivot
        // unreduced.
        if (A[j][j] == C::Zero)
            continue;
        for (std::size_t r = j + 1; r < size; ++r) {
            const C factor = A[r][j] / A[j][j];
            for (std::size_t c = j; c < size; ++c) {
                A[r][c] = A[r][c] - factor * A[j][c];
                // Entries below 1e-8 are flushed to Zero in both types, including the undefuzzed
                // one.
                if (C::Abs(A[r][c]) < 1e-8)
                    A[r][c] = C::Zero;
            }
            // Off the diagonal, L starts at Zero, so this stores the multiplier.
            L[r][j] = L[r][j] + factor;
        }
    }

    // The copy is needed because b is overwritten while the permuted entries b[i] = original[p[i]]
    // are read.
    const std::vector<C> original(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(size));
    for (std::size_t i = 0; i < size; ++i)
        b[i] = original[static_cast<std::size_t>(p[i])];

    std::vector<C> y(size);
    for (std::size_t i = 0; i < size; ++i) {
        y[i] = b[i] / L[i][i];
        for (std::size_t r = i + 1; r < size; ++r)
            b[r] = b[r] - L[r][i] * y[i];
    }

    std::vector<C> x(size, C::Zero);
    // The loop stops at 1 because an unsigned index cannot pass below 0; row 0 is solved after it.
    // n ≥ 1 keeps size − 1 valid.
    for (std::size_t i = size - 1; i >= 1; --i) {
        // A zero pivot leaves x[i] at Zero.
        if (A[i][i] != C::Zero)
            x[i] = y[i] / A[i][i];
        for (std::size_t r = 0; r < i; ++r)
            y[r] = y[r] - A[r][i] * x[i];
    }
    // Not guarded: a zero first pivot is a division by zero.
    x[0] = y[0] / A[0][0];
    return x;
}

} // namespace

ArrayComplex SolveComplexSystem(DoubleArray& A, ArrayComplex& b, int n)
{
    return Solve(A, b, n);
}

UndefuzzedArray SolveComplexSystem(UndefuzzedMatrix& A, UndefuzzedArray& b, int n)
{
    return Solve(A, b, n);
}
