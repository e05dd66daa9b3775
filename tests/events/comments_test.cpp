/*
 * Checks that CleanComments shrinks a run of semicolons to one and drops semicolons that directly
 * follow a colon.
 */
#include "events/comments.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(CleanComments, CollapsesSemicolonRunsAndDropsOneAfterAColon)
{
    struct Case {
        const char* text;
        const char* cleaned;
    };
    // A space breaks a run, so "; ;" stays. In "a:;;:;b" both groups follow a colon and go,
    // leaving "a::b".
    const Case cases[] = {
        {"Comments: a;;b", "Comments: a;b"},    {"Comments: a;;;;b", "Comments: a;b"}, {"Comments:;a", "Comments:a"},
        {"Comments:;;;a", "Comments:a"},        {"Comments: ;a", "Comments: ;a"},      {"a:;;:;b", "a::b"},
        {"Comments: a; ;b", "Comments: a; ;b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanComments(c.text), c.cleaned) << c.text;
}

} // namespace
} // namespace morvane
