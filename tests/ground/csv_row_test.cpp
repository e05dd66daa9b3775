/*
 * Checks that texts typed by the user survive being written as one CSV line and read back. CsvRow
 * writes the fields, SplitCsvRow reads any number of them, and RecordOfRow fits what was read to
 * the seventeen fields of an event. PlainFieldsOfRow is a shortcut for rows without quotes and
 * must agree with SplitCsvRow wherever it gives a result.
 */
#include "ground/csv_row.h"
#include "logging/event_record.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvRow, KeepsEveryFieldOnOneLineAndReadsItBack)
{
    // typed and read differ only where a field holds a line break, since a row must stay on one
    // line. A CR LF pair becomes one space and a lone CR or LF one space each, so two LFs leave
    // two spaces. Quotes are added for a comma or a quote, not for spaces at the ends.
    const struct {
        const char* name;
        Fields typed;
        std::string row;
        Fields read;
    } cases[] = {
        {"plain fields as always", {"2612SH", "58", "calm"}, "2612SH,58,calm", {"2612SH", "58", "calm"}},
        {"a comma is quoted",
         {"58", "net torn, rewound", "1"},
         "58,\"net torn, rewound\",1",
         {"58", "net torn, rewound", "1"}},
        {"a quote is doubled",
         {"58", "the \"big\" net", "1"},
         "58,\"the \"\"big\"\" net\",1",
         {"58", "the \"big\" net", "1"}},
        {"a leading quote", {"\"x", "1"}, "\"\"\"x\",1", {"\"x", "1"}},
        {"CR LF",
         {"58", "line one\r\nline two\r\n", "1"},
         "58,line one line two ,1",
         {"58", "line one line two ", "1"}},
        {"lone LF and CR", {"a\nb\n\nc", "d\re"}, "a b  c,d e", {"a b  c", "d e"}},
        {"a line break beside a comma", {"a,\r\nb"}, "\"a, b\"", {"a, b"}},
        {"spaces are kept", {" 93.3 ", "  x, y  "}, " 93.3 ,\"  x, y  \"", {" 93.3 ", "  x, y  "}},
        {"empty fields", {"", "", "1", ""}, ",,1,", {"", "", "1", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvRow(c.typed), c.row) << c.name;
        EXPECT_EQ(SplitCsvRow(c.row), c.read) << c.name;
    }
}

TEST(SplitCsvRow, ReadsRowsOfOlderLoggersAndDamagedQuotes)
{
    // A quote opens a quoted field only at the field's start; further in it is an ordinary
    // character. Damaged rows still give fields instead of an error, and an empty line gives one
    // empty field, not none.
    const struct {
        const char* name;
        std::string row;
        Fields read;
    } cases[] = {
        {"a quote inside an unquoted field stays", "58,say \"hi\" twice,1", {"58", "say \"hi\" twice", "1"}},
        {"an old comma splits the field", "58,net torn, rewound,1", {"58", "net torn", " rewound", "1"}},
        {"an unclosed quote runs to the end", "58,\"net, torn,1", {"58", "net, torn,1"}},
        {"text after the closing quote is kept", "58,\"a,b\"c,1", {"58", "a,bc", "1"}},
        {"a line without commas", "short", {"short"}},
        {"an empty line", "", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCsvRow(c.row), c.read) << c.name;
}

TEST(RecordOfRow, GivesSeventeenFieldsWhateverTheRowHolds)
{
    // Each field gets its own number, a comma and quotes, such as f3, "3", so a field lost,
    // shifted or cut at its comma shows in the comparison.
    RowFields written;
    for (std::size_t i = 0; i < written.size(); ++i)
        written[i] = "f" + std::to_string(i) + ", \"" + std::to_string(i) + "\"";
    EXPECT_EQ(RecordOfRow(CsvRow(written)), written);

    // Three fields are given; the others must come back as empty texts.
    const RowFields partial = RecordOfRow("2612SH,58,93.3");
    EXPECT_EQ(partial[2], "93.3");
    EXPECT_EQ(partial[15], "");
    // An older logger's comma in the comments pushed Ord_Occ to an 18th field.
    const RowFields old = RecordOfRow("a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,net torn, rewound,3");
    // The letters a to o take fields 0 to 14, so the split comment falls into 15 and 16 and the
    // final 3 is dropped.
    EXPECT_EQ(old[15], "net torn");
    EXPECT_EQ(old[16], " rewound");
}

// The loader's fast path cuts a row quoting nothing as the full reader does.
TEST(PlainFieldsOfRow, CutsFieldsAsTheFullReaderDoes)
{
    for (const std::string_view row :
         {"", ",", "a", "a,,b,", ",a", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16",
          "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18",
          "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,"}) {
        const auto plain = PlainFieldsOfRow(row);
        // The result is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(plain) << row;
        const auto fields = SplitCsvRow(row);
        // The shortcut gives empty texts for fields the row doesn't have. Fields of a longer row
        // beyond its size are not compared.
        for (std::size_t i = 0; i < plain->size(); ++i)
            EXPECT_EQ((*plain)[i], i < fields.size() ? fields[i] : "") << row << " field " << i;
    }
    EXPECT_FALSE(PlainFieldsOfRow("a,\"b\",c"));
    // The quote stands in the eighteenth field, past those of an event, and must still turn the
    // row over to the full reader.
    EXPECT_FALSE(PlainFieldsOfRow("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,\"17\""));
}

} // namespace
} // namespace morvane
