#pragma once

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

// Reads the line-oriented sections that the calculators' files embed. Texts take a
// whole line; numbers are read as blank-separated words that may continue on the next
// lines, and "...Line" readers drop the rest of the line afterwards. A missing line or
// a word that is not a number raises EngineError naming `what`.
class TextSectionReader {
  public:
    explicit TextSectionReader(std::istream& in) : in_(in) {}

    // The rest of the current line, or the next line.
    std::string ReadLine(std::string_view what);
    long long ReadIntegerLine(std::string_view what);
    double ReadRealLine(std::string_view what);
    // `values.size()` reals, then the rest of the line is dropped.
    void ReadRealsLine(std::span<double> values, std::string_view what);

  private:
    std::string NextWord(std::string_view what);
    void NextLine(std::string_view what);

    std::istream& in_;
    std::string line_;
    std::size_t position_ = 0;
    bool inLine_ = false;
};
