#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text of at most N characters: longer text is cut when assigned, as the
// fixed-length name fields of the files expect. Characters are counted as
// UTF-8 code points, so a cut never splits one.
template <std::size_t N> class ShortString {
  public:
    ShortString() = default;
    ShortString(std::string_view text) : text_(Cut(text)) {}
    ShortString(const char* text) : text_(Cut(text ? std::string_view(text) : std::string_view())) {}
    ShortString(const std::string& text) : text_(Cut(text)) {}

    ShortString& operator=(std::string_view text)
    {
        text_ = Cut(text);
        return *this;
    }
    ShortString& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }
    ShortString& operator=(const std::string& text) { return *this = std::string_view(text); }

    static constexpr std::size_t Capacity = N;
    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    bool empty() const { return text_.empty(); }
    operator const std::string&() const { return text_; }
    operator std::string_view() const { return text_; }

    friend bool operator==(const ShortString& a, const ShortString& b) = default;
    friend bool operator==(const ShortString& a, std::string_view b) { return a.text_ == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.text_ == std::string_view(b); }
    friend bool operator==(const ShortString& a, const std::string& b) { return a.text_ == b; }

  private:
    static std::string Cut(std::string_view text)
    {
        std::size_t characters = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A byte that does not continue a multi-byte sequence starts a new character.
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && ++characters > N)
                return std::string(text.substr(0, i));
        }
        return std::string(text);
    }

    std::string text_;
};
