/*
 * Prints the held text, with "..." after one that was cut.
 */
#include "nav/field_text.h"

#include <ostream>

namespace morvane {

std::ostream& operator<<(std::ostream& out, const FieldText& text)
{
    return out << text.view() << (text.cut() ? "..." : "");
}

} // namespace morvane
