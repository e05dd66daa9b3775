#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The logger's 8-bit text (Latin-1) as UTF-8, the encoding of the export
// formats; control characters other than tab become spaces.
std::string Utf8FromLatin1(std::string_view text);
// A JSON string literal, quotes included.
std::string JsonString(std::string_view text);
// Text for XML and HTML content and attribute values.
std::string XmlText(std::string_view text);
// Bytes in base64, as a data: address carries a picture.
std::string Base64(std::string_view bytes);

} // namespace morvane
