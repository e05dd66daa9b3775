/*
 * Repeats the replacements because one can leave another pair behind: ":;;" becomes ":;", then
 * ":". Each pass shortens the text.
 */
#include "events/comments.h"

#include "ground/text.h"

namespace morvane {

std::string CleanComments(std::string text)
{
    for (;;) {
        if (Contains(text, ":;"))
            text = ReplaceAll(text, ":;", ":");
        else if (Contains(text, ";;"))
            text = ReplaceAll(text, ";;", ";");
        else
            return text;
    }
}

} // namespace morvane
