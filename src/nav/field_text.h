#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <span>
#include <string_view>

namespace morvane {

// The text of one sentence field, held in place, so that a read of the
// position file allocates nothing for it: longer than any field a receiver
// gives. A longer text keeps its first kCapacity characters and says it was
// cut, and makes no position.
class FieldText {
public:
    static constexpr std::size_t kCapacity = 82;

    FieldText() = default;
    FieldText(std::string_view text) { assign(text); }
    FieldText(const char* text) : FieldText(std::string_view(text)) {}

    void assign(std::string_view text)
    {
        cut_ = text.size() > kCapacity;
        size_ = static_cast<std::uint8_t>(cut_ ? kCapacity : text.size());
        CopyChars(text.data(), size_, chars_.data());
    }
    // Writes the text in place: write(std::span<char, kCapacity>) returns how
    // many characters it wrote.
    template <class Write> void overwrite(Write write)
    {
        size_ = static_cast<std::uint8_t>(write(std::span<char, kCapacity>(chars_)));
        cut_ = false;
    }

    std::string_view view() const { return {chars_.data(), size()}; }
    operator std::string_view() const { return view(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool cut() const { return cut_; }

    friend bool operator==(const FieldText& a, const FieldText& b) { return a.cut_ == b.cut_ && a.view() == b.view(); }
    friend bool operator==(const FieldText& a, std::string_view b) { return !a.cut_ && a.view() == b; }
    friend bool operator==(const FieldText& a, const char* b) { return a == std::string_view(b); }

private:
    // Fields are a few characters, fewer than a call to memcpy is worth:
    // copied in pieces of fixed size, the last overlapping the one before.
    static void CopyChars(const char* from, std::size_t count, char* to)
    {
        auto piece = [&](auto word) {
            for (std::size_t at = 0; at + sizeof word < count; at += sizeof word) {
                std::memcpy(&word, from + at, sizeof word);
                std::memcpy(to + at, &word, sizeof word);
            }
            std::memcpy(&word, from + count - sizeof word, sizeof word);
            std::memcpy(to + count - sizeof word, &word, sizeof word);
        };
        if (count >= sizeof(std::uint64_t))
            piece(std::uint64_t{});
        else if (count >= sizeof(std::uint32_t))
            piece(std::uint32_t{});
        else if (count >= sizeof(std::uint16_t))
            piece(std::uint16_t{});
        else if (count == 1)
            *to = *from;
    }

    std::array<char, kCapacity> chars_;
    std::uint8_t size_ = 0;
    bool cut_ = false;
};

std::ostream& operator<<(std::ostream& out, const FieldText& text);

} // namespace morvane
