/*
 * Tests SolveComplexSystem, which solves a dense complex system and leaves the reduced rows in A.
 * Matrix builds A from nested lists. Times forms b = A·x with its own complex product, so a chosen
 * x can be checked as the answer. ExpectSolution compares real and imaginary parts within a
 * tolerance. The cases pin down the row reordering and how ties are broken, that b moves with its
 * rows, that tiny eliminated entries are zeroed, the small-pivot limit that throws EngineError,
 * and the refusal of an order the matrix cannot hold.
 */
#include "engine/complex_solver.h"
#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each inner list becomes one row in the order given, and nothing checks that the rows have equal
// length.
DoubleArray Matrix(std::initializer_list<std::initializer_list<TComplex>> rows)
{
    DoubleArray A;
    for (const auto& row : rows)
        A.emplace_back(row);
    return A;
}

// Uses (a+bi)(c+di) = (ac−bd) + (ad+bc)i and sums over x.size() columns, so every row of A must be
// at least that long.
ArrayComplex Times(const DoubleArray& A, const ArrayComplex& x)
{
    ArrayComplex b(A.size());
    for (std::size_t r = 0; r < A.size(); ++r) {
        double re = 0, im = 0;
        for (std::size_t c = 0; c < x.size(); ++c) {
            re += A[r][c].Real * x[c].Real - A[r][c].Imaginary * x[c].Imaginary;
            im += A[r][c].Real * x[c].Imaginary + A[r][c].Imaginary * x[c].Real;
        }
        b[r] = TComplex(re, im);
    }
    return b;
}

void ExpectSolution(const ArrayComplex& actual, const ArrayComplex& expected, double tolerance)
{
    // ASSERT stops the test on a size mismatch before the loop indexes past the shorter vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].Real, expected[i].Real, tolerance) << i;
        EXPECT_NEAR(actual[i].Imaginary, expected[i].Imaginary, tolerance) << i;
    }
}

TEST(ComplexSolver, SolvesADenseSystemWithAKnownSolution)
{
    const int n = 8;
    DoubleArray A(n, ArrayComplex(n));
    ArrayComplex x(n);
    for (int r = 0; r < n; ++r) {
        // Every unknown differs and most have both parts non-zero: x[0] = −3.5 − 1i and x[7] = 3.5
        // + 11.25i.
        x[r] = TComplex(r - 3.5, 0.25 * r * r - 1);
        for (int c = 0; c < n; ++c)
            A[r][c] = TComplex(std::sin(1.3 * r + 0.7 * c + 0.1) * 4, std::cos(0.9 * r * c + 0.4) * 3);
    }
    ArrayComplex b = Times(A, x);
    // b comes from x, so the solver has to give x back to within 1e-9.
    ExpectSolution(SolveComplexSystem(A, b, n), x, 1e-9);
}

TEST(ComplexSolver, PermutesTheRightHandSideWithTheRows)
{
    // The one reordering takes rows 1, 2, 0 to the top, a cycle of the right-hand side.
    DoubleArray A = Matrix({{1, 0, 5}, {3, 1, 0}, {0, 4, 1}});
    // Check with x = (1, 2, 3): 1 + 15 = 16, 3 + 2 = 5, 8 + 3 = 11.
    ArrayComplex b = {TComplex(16), TComplex(5), TComplex(11)};
    ExpectSolution(SolveComplexSystem(A, b, 3), {TComplex(1), TComplex(2), TComplex(3)}, 1e-12);
    // The rows become (3,1,0), (0,4,1), (1,0,5). The last row loses 1/3 of the first, giving (0,
    // −1/3, 5), then −1/12 of the second, so its pivot is 5 + 1/12 = 61/12.
    EXPECT_EQ(A[0][0].Real, 3.0);
    EXPECT_EQ(A[1][1].Real, 4.0);
    EXPECT_NEAR(A[2][2].Real, 61.0 / 12.0, 1e-12);
}

TEST(ComplexSolver, DiagonalSystemsAreSolvedExactlyAboveTheDivisorLimit)
{
    struct Case {
        TComplex pivot;
        bool refused;
    };
    // Pivots of modulus 2e-6 and 3e-6 pass. A pivot of exactly 1e-6 and one of modulus about
    // 7.1e-7 are refused, so 1e-6 itself is on the refused side.
    const Case cases[] = {{TComplex(2e-6), false},
                          {TComplex(0, -3e-6), false},
                          {TComplex(1e-6), true},
                          {TComplex(5e-7, 5e-7), true}};
    for (const auto& c : cases) {
        DoubleArray A = Matrix({{c.pivot, 0, 0}, {0, TComplex(0, 4), 0}, {0, 0, 1e3}});
        ArrayComplex b = {TComplex(1, 2), TComplex(3, -1), TComplex(7)};
        if (c.refused) {
            EXPECT_THROW(SolveComplexSystem(A, b, 3), EngineError) << c.pivot.Real << " " << c.pivot.Imaginary;
            continue;
        }
        const ArrayComplex x = SolveComplexSystem(A, b, 3);
        // Exact equality requires that a diagonal system costs no more than one complex division
        // per unknown.
        const TComplex first = TComplex(1, 2) / c.pivot;
        EXPECT_EQ(x[0].Real, first.Real);
        EXPECT_EQ(x[0].Imaginary, first.Imaginary);
        // (3 − i)/(4i) = −0.25 − 0.75i, and 7/1e3 = 0.007.
        EXPECT_EQ(x[1].Real, -0.25);
        EXPECT_EQ(x[1].Imaginary, -0.75);
        EXPECT_EQ(x[2].Real, 0.007);
    }
}

TEST(ComplexSolver, ReordersOnceAndTakesTiesFromTheBottom)
{
    // Column 0 is non-zero only in the last row: that row moves to the top.
    DoubleArray A = Matrix({{0, 1, 0}, {0, 0, 2}, {TComplex(0, 3), 0, 1}});
    // Row 2 gives 3i·x0 + 3 = 1 + 3i, so x0 = (−2 + 3i)/(3i) = 1 + (2/3)i.
    ArrayComplex b = {TComplex(2), TComplex(6), TComplex(1, 3)};
    ExpectSolution(SolveComplexSystem(A, b, 3), {TComplex(1, 2.0 / 3.0), 2, 3}, 1e-12);
    EXPECT_EQ(A[0][0].Imaginary, 3.0);

    // Equal moduli: the later row wins.
    DoubleArray tie = Matrix({{1, 2}, {TComplex(0, -1), 1}});
    // Both column-0 moduli are 1, and x = (1, 2) gives 1 + 4 = 5 and −i + 2 = 2 − i.
    ArrayComplex c = {TComplex(5), TComplex(2, -1)};
    ExpectSolution(SolveComplexSystem(tie, c, 2), {1, 2}, 1e-12);
    EXPECT_EQ(tie[0][0].Imaginary, -1.0);
}

TEST(ComplexSolver, EliminationZeroesTinyEntriesButNeverThePivotRow)
{
    // After the tie puts row 1 on top, the second pivot falls to -1e-9 and becomes 0:
    // its column is skipped and its unknown stays 0.
    DoubleArray A = Matrix({{1, 1}, {1, 1 + 1e-9}});
    ArrayComplex b = {TComplex(2), TComplex(3)};
    const ArrayComplex x = SolveComplexSystem(A, b, 2);
    EXPECT_EQ(A[1][1].Real, 0.0);
    EXPECT_EQ(A[1][1].Imaginary, 0.0);
    EXPECT_EQ(x[1].Real, 0.0);
    EXPECT_EQ(x[0].Real, 3.0);

    // A tiny entry of the first pivot row stays as it is.
    DoubleArray B = Matrix({{2, 1e-9}, {1, 1}});
    ArrayComplex c = {TComplex(2), TComplex(1)};
    SolveComplexSystem(B, c, 2);
    EXPECT_EQ(B[0][1].Real, 1e-9);
}

TEST(ComplexSolver, AZeroFirstPivotIsADivisionByZero)
{
    // Column 0 has no non-zero entry, so no reordering can give a usable first pivot.
    DoubleArray A = Matrix({{0, 1}, {0, 2}});
    ArrayComplex b = {TComplex(1), TComplex(2)};
    try {
        SolveComplexSystem(A, b, 2);
        ADD_FAILURE() << "no error";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "Division by zero");
    }
}

TEST(ComplexSolver, RefusesAMatrixSmallerThanItsOrder)
{
    DoubleArray A = Matrix({{1, 0}, {0, 1}});
    ArrayComplex b = {TComplex(1), TComplex(2)};
    // Order 3 exceeds the 2×2 matrix, and order 0 is refused as well.
    EXPECT_THROW(SolveComplexSystem(A, b, 3), EngineError);
    EXPECT_THROW(SolveComplexSystem(A, b, 0), EngineError);
}

} // namespace
