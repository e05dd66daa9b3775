/*
 * Turns the log's bytes into text that can stand inside JSON, XML and HTML, and binary data into
 * base64. JsonString and XmlText convert to UTF-8 first and then escape byte by byte; this works
 * because every byte of a multi-byte UTF-8 character is 0x80 or above and so never equals a
 * character to escape. Text already in UTF-8 must not be passed in, as it would be encoded twice.
 */
#include "exports/markup.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace morvane {

std::string Utf8FromLatin1(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t')
            out += ' ';
        else if (byte < 0x80)
            out += c;
        else {
            // 0xE9 (e acute) becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : Utf8FromLatin1(text)) {
        // Other control characters are spaces by now, so the quote, the backslash and the tab are
        // all that JSON needs escaped.
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\t') {
            out += "\\t";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string XmlText(std::string_view text)
{
    std::string out;
    for (const char c : Utf8FromLatin1(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Base64(std::string_view bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t k = 0; k < bytes.size(); k += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - k);
        std::uint32_t group = 0;
        // Bytes past the end count as zero, and n input bytes give n + 1 digits: "M" becomes
        // "TQ==".
        for (std::size_t b = 0; b < 3; ++b)
            group = group << 8 | (b < n ? static_cast<unsigned char>(bytes[k + b]) : 0u);
        for (std::size_t d = 0; d < 4; ++d)
            out += d <= n ? kDigits[group >> (18 - 6 * d) & 0x3F] : '=';
    }
    return out;
}

} // namespace morvane
