/*
 * Reads calculator text sections line by line and word by word. It keeps the current line and a
 * position in it, so that word reads and whole-line reads can be mixed. Every read names what it
 * was reading in its EngineError.
 */
#include "engine/text_section.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"

#include <istream>

void TextSectionReader::NextLine(std::string_view what)
{
    if (!std::getline(in_, line_))
        throw EngineError("Unexpected end of file while reading " + std::string(what));
    // Drops the carriage return of files with CRLF line ends.
    if (!line_.empty() && line_.back() == '\r')
        line_.pop_back();
    position_ = 0;
    inLine_ = true;
}

std::string TextSectionReader::ReadLine(std::string_view what)
{
    // After NextWord, the rest of the current line is returned; otherwise a new line is read.
    if (!inLine_)
        NextLine(what);
    inLine_ = false;
    return line_.substr(position_);
}

std::string TextSectionReader::NextWord(std::string_view what)
{
    for (;;) {
        if (!inLine_)
            NextLine(what);
        while (position_ < line_.size() && (line_[position_] == ' ' || line_[position_] == '\t'))
            ++position_;
        if (position_ < line_.size())
            break;
        // A line that is blank, or has only blanks and tabs left, is skipped.
        inLine_ = false;
    }
    const std::size_t start = position_;
    while (position_ < line_.size() && line_[position_] != ' ' && line_[position_] != '\t')
        ++position_;
    return line_.substr(start, position_ - start);
}

long long TextSectionReader::ReadIntegerLine(std::string_view what)
{
    const std::string word = NextWord(what);
    // The rest of the line after the integer is discarded, even when the word is not a number.
    inLine_ = false;
    if (const auto value = ParseInteger(word))
        return *value;
    throw EngineError("Format error in " + std::string(what) + ": '" + word +
                      "' is not a valid integer value");
}

double TextSectionReader::ReadRealLine(std::string_view what)
{
    double value = 0;
    ReadRealsLine(std::span<double>(&value, 1), what);
    return value;
}

void TextSectionReader::ReadRealsLine(std::span<double> values, std::string_view what)
{
    for (double& value : values) {
        const std::string word = NextWord(what);
        const auto parsed = ParseReal(word);
        if (!parsed)
            throw EngineError("Format error in " + std::string(what) + ": '" + word +
                              "' is not a valid floating point value");
        value = *parsed;
    }
    // The numbers may run over several lines; whatever follows the last one on its line is
    // discarded.
    inLine_ = false;
}
