/*
 * Checks IniDocument's parsing, lookup, writing and serializing. Values must round-trip through
 * Serialize and Parse byte for byte, and hand-written or malformed text must be read without
 * failing. A save must keep every line it does not write. Find and Set must match section and
 * value names ignoring ASCII case only, and Set must return false for names a file cannot hold.
 * Each test builds a document with Set on an empty document or with Parse of a literal, then
 * compares Serialize output or Find results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/IniDocument.h"
#include "util/Ascii.h"

namespace tavones {
namespace {

// Turns a failed lookup into the marker "<missing>" so one EXPECT_EQ can compare present and
// absent values as strings; no test stores that marker as a real value.
std::string ValueOf(const IniDocument& doc, const char* section, const char* name) {
    const std::string* value = doc.Find(section, name);
    return value == nullptr ? std::string("<missing>") : *value;
}

TEST(IniDocument, EveryValueRoundTripsExactly) {
    // Each entry needs the writer to quote or escape it, or to leave it alone on purpose:
    // surrounding spaces, a tab, comment and section markers at the start, line breaks, quotes,
    // control bytes, non-UTF-8 bytes, a very long value, and backslashes at the end or before
    // letters.
    const std::string values[] = {
        "",
        "plain",
        "  leading and trailing  ",
        "\ttab",
        "a=b=c",
        "; not a comment",
        "# nor this",
        "[not a section]",
        "C:\\path\\to\\file\\",
        "\\x41 and \\n stay literal",
        "line\nbreaks\r\nand\rreturns",
        "\"quoted\"",
        "ends with quote\"",
        "\"",
        "\x01\x02\x1F\x7F control",
        "caf\xC3\xA9 \xE2\x98\x83 \xF0\x9F\x90\x9C",
        "\xFF\xFE invalid UTF-8 \x80",
        std::string(300000, 'x'),
        "trailing backslash \\",
    };
    IniDocument doc;
    int n = 0;
    // Names are numbered in list order, so "Value 10" is the eleventh entry, the one with line
    // breaks; the text checks below rely on this numbering.
    for (const auto& value : values) ASSERT_TRUE(doc.Set("Saver Options", "Value " + std::to_string(n++), value));
    const std::string text = doc.Serialize();
    const IniDocument read = IniDocument::Parse(text);
    // Reset so the names rebuilt here match the ones given to Set.
    n = 0;
    for (const auto& value : values) {
        const std::string name = "Value " + std::to_string(n++);
        const std::string* got = read.Find("Saver Options", name);
        // ASSERT_NE stops the test before a null result is dereferenced on the next line.
        ASSERT_NE(got, nullptr) << name;
        EXPECT_EQ(*got, value) << name;
    }
    // The file stays line-based and readable: one line per value.
    EXPECT_NE(text.find("Value 1=plain\n"), std::string::npos);
    EXPECT_NE(text.find("Value 4=a=b=c\n"), std::string::npos);
    // Backslashes in a value that needs no quotes are written unchanged, the trailing one
    // included.
    EXPECT_NE(text.find("Value 8=C:\\path\\to\\file\\\n"), std::string::npos);
    // Line breaks force quotes, and inside them CR and LF become the escapes \r and \n, so the
    // value stays on one line.
    EXPECT_NE(text.find("Value 10=\"line\\nbreaks\\r\\nand\\rreturns\"\n"), std::string::npos);
    // Leading or trailing spaces force quotes because the reader trims spaces around an unquoted
    // value, as the Timer Tick line in the hand-written test shows.
    EXPECT_NE(text.find("Value 2=\"  leading and trailing  \"\n"), std::string::npos);
}

// Found by fuzzing: a byte-order mark was dropped on save, so text that
// began with a second one turned into the mark on the next read.
TEST(IniDocument, KeepsTheByteOrderMarkSoTextAfterItStaysText) {
    // Each file is already in the form Serialize writes, so one Parse and Serialize must give it
    // back byte for byte. The first holds two marks, a bare CR, an unclosed header and a lone
    // quote.
    for (const std::string& file : {std::string("\xEF\xBB\xBF\xEF\xBB\xBF\n\r\n*\r[\"\n"),
                                    std::string("\xEF\xBB\xBF[Saver Options]\r\nTimer Tick=7\r\n")}) {
        const std::string once = IniDocument::Parse(file).Serialize();
        EXPECT_EQ(once, file);
        // A second pass shows the output is a fixed point.
        EXPECT_EQ(IniDocument::Parse(once).Serialize(), once);
    }
}

TEST(IniDocument, ReadsHandWrittenFiles) {
    // Each line exercises one reader rule: a leading byte-order mark, ; and # comments, a value
    // before any header, spaces around names and values, lines lacking = or a name, quoted
    // escapes, an unclosed quote, junk after a quote, unknown escapes, spaces inside brackets, a
    // lowercase repeat of a section, and an unclosed header.
    const IniDocument doc = IniDocument::Parse(
        "\xEF\xBB\xBF; comment\r\n"
        "orphan=before any section\r\n"
        "[Saver Options]\r\n"
        "  Timer Tick  =  12  \r\n"
        "# another comment\n"
        "Show Legend=0\n"
        "no equals sign here\n"
        "=no name\n"
        "Quoted = \"a\\tb\"   \n"
        "Unclosed = \"abc\n"
        "Junk after = \"abc\" ; note\n"
        "Bad escape = \"\\q\\x4\"\n"
        "[ 0 Properties ]\n"
        "Display Name=Ogre\n"
        "[saver options]\n"
        "show legend=1\n"
        "[broken\n"
        "Text Color=5\n");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Timer Tick"), "12");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Show Legend"), "1");  // the last one wins, across sections
    // Section and value lookups both ignore ASCII case, and the spaces around "Timer Tick" and
    // "12" are trimmed.
    EXPECT_EQ(ValueOf(doc, "SAVER OPTIONS", "timer tick"), "12");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Quoted"), "a\tb");
    // An unclosed quote leaves the value as raw text, opening quote included.
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Unclosed"), "\"abc");
    // Text after the closing quote makes the whole trimmed value raw; ; starts a comment only at
    // the start of a line.
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Junk after"), "\"abc\" ; note");
    // An unknown escape or an \x with too few digits keeps its backslash and letters, while the
    // surrounding quotes are still removed.
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Bad escape"), "\\q\\x4");
    // Spaces inside the brackets are trimmed from the section name.
    EXPECT_EQ(ValueOf(doc, "0 Properties", "Display Name"), "Ogre");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Text Color"), "<missing>");  // under "[broken", no header
    // A value before the first header belongs to no section.
    EXPECT_EQ(ValueOf(doc, "Saver Options", "orphan"), "<missing>");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "no equals sign here"), "<missing>");
}

TEST(IniDocument, ToleratesAnyBytes) {
    // Each input is malformed: NUL bytes, lone brackets or equals signs, empty names, bare CRs,
    // escapes cut off at the end of input, and a megabyte of one character.
    const std::string inputs[] = {
        "",
        std::string("\0\0\0[\0]\0=\0\n", 11),
        "[",
        "]",
        "=",
        "[]\n=\n[ ]\nx=",
        "\n\n\r\r\n\r",
        std::string("\0\xff[\0]=\n\r\r\n[\"\\x", 14),
        "[a]\nx=\"\\",
        "[a]\nx=\"\\x",
        std::string(1 << 20, '['),
        "[a]\n" + std::string(1 << 20, '='),
    };
    // For every input, Parse must not fail, Serialize must reach a fixed point after one pass, and
    // a value set afterwards must read back.
    for (const auto& input : inputs) {
        const IniDocument doc = IniDocument::Parse(input);
        const std::string once = doc.Serialize();
        EXPECT_EQ(IniDocument::Parse(once).Serialize(), once);  // a second save changes nothing
        // Writing into the re-parsed text checks that whatever the malformed input left behind
        // cannot hide a new value from the next read.
        IniDocument copy = IniDocument::Parse(once);
        EXPECT_TRUE(copy.Set("Saver Options", "Timer Tick", "5"));
        EXPECT_EQ(ValueOf(IniDocument::Parse(copy.Serialize()), "Saver Options", "Timer Tick"), "5");
    }
}

TEST(IniDocument, SavingKeepsWhatItDoesNotWrite) {
    const std::string original =
        "; my settings\n"
        "[Saver Options]\n"
        "Timer Tick = 12\n"
        "Unknown Option=keep me\n"
        "Show Legend=0\n"
        "Show Legend=1\n"
        "\n"
        "; the ogre\n"
        "[0 Properties]\n"
        "Display Name=Ogre\n"
        "\n"
        "[Elsewhere]\n"
        "x=y\n";
    IniDocument doc = IniDocument::Parse(original);
    EXPECT_TRUE(doc.Set("Saver Options", "Timer Tick", "12"));   // unchanged: the line keeps its spacing
    EXPECT_TRUE(doc.Set("Saver Options", "show legend", "0"));   // the duplicate goes
    EXPECT_TRUE(doc.Set("Saver Options", "Scroll Delay", "4"));  // new: after the section's last value
    EXPECT_TRUE(doc.Set("0 Properties", "Display Name", "Troll"));
    EXPECT_TRUE(doc.Set("1 Properties", "Display Name", "Ant"));  // new section at the end
    // Comments, blank lines, unknown values and other sections stay in place. The two Show Legend
    // lines become one, spelled as passed to Set. The new section follows a blank line after the
    // file's last line.
    EXPECT_EQ(doc.Serialize(),
              "; my settings\n"
              "[Saver Options]\n"
              "Timer Tick = 12\n"
              "Unknown Option=keep me\n"
              "show legend=0\n"
              "Scroll Delay=4\n"
              "\n"
              "; the ogre\n"
              "[0 Properties]\n"
              "Display Name=Troll\n"
              "\n"
              "[Elsewhere]\n"
              "x=y\n"
              "\n"
              "[1 Properties]\n"
              "Display Name=Ant\n");
}

TEST(IniDocument, WritesLandWhereTheFileHasThem) {
    // Where a save puts changed, new and dropped lines, and which line ending
    // and spelling they get.
    struct Write {
        const char* section;
        const char* name;
        const char* value;
    };
    struct Case {
        const char* what;
        std::string before;
        std::vector<Write> writes;
        std::string after;
    };
    // Each case names the rule it shows: before is parsed, the writes are applied in order, and
    // after is the exact Serialize output. A write lands in the occurrence of its section that
    // holds the name's last line. A rewritten line takes the line ending of the file's first line.
    // Blank lines are added only before a new section that follows existing text.
    const Case cases[] = {
        {"nothing written", "x\n[a]\ny = 1\r\nlast", {}, "x\n[a]\ny = 1\r\nlast\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[a]\nx=1\n", {{"a", "y", "2"}}, "\xEF\xBB\xBF[a]\nx=1\ny=2\n"},
        {"unchanged keeps spacing", "[a]\n x = 1 \n", {{"a", "x", "1"}}, "[a]\n x = 1 \n"},
        {"changed in place", "[a]\nx=1\ny=2\n", {{"a", "x", "3"}}, "[a]\nx=3\ny=2\n"},
        {"last line without LF", "[a]\nx=1", {{"a", "x", "2"}}, "[a]\nx=2\n"},
        {"new after a last line without LF", "[a]\nx=1", {{"a", "y", "2"}}, "[a]\nx=1\ny=2\n"},
        {"new after a bare header", "[a]", {{"a", "x", "1"}}, "[a]\nx=1\n"},
        {"new after the section's last value, not its comments",
         "[a]\nx=1\n; note\n\n[b]\n",
         {{"a", "y", "2"}, {"b", "z", "3"}, {"a", "w", "4"}},
         "[a]\nx=1\ny=2\nw=4\n; note\n\n[b]\nz=3\n"},
        {"CRLF from the first line", "[a]\r\nx=1\r\n", {{"a", "x", "2"}, {"a", "y", "3"}}, "[a]\r\nx=2\r\ny=3\r\n"},
        {"LF from the first line", "[a]\nx=1\r\ny=1\r\n", {{"a", "x", "2"}}, "[a]\nx=2\ny=1\r\n"},
        {"the written spelling", "[a]\nX=1\n", {{"A", "x", "2"}, {"a", "X", "2"}}, "[a]\nx=2\n"},
        {"set back is still rewritten", "[a]\nx = 1\n", {{"a", "x", "2"}, {"a", "x", "1"}}, "[a]\nx=1\n"},
        {"earlier duplicates dropped", "[a]\nx=1\nx=2\ny=0\nX=2\n", {{"a", "x", "2"}}, "[a]\ny=0\nX=2\n"},
        {"duplicates kept when not written", "[a]\nx=1\nx=2\n", {{"a", "y", "0"}}, "[a]\nx=1\nx=2\ny=0\n"},
        {"a section that appears twice",
         "[a]\nx=1\n[b]\n[A]\nx=2\n[b]\n",
         {{"a", "x", "3"}, {"a", "y", "4"}},
         "[a]\n[b]\n[A]\nx=3\ny=4\n[b]\n"},
        {"values under a broken header are not the section's",
         "[a]\n[a\nx=1\n",
         {{"a", "x", "2"}},
         "[a]\nx=2\n[a\nx=1\n"},
        {"new sections at the end, after a blank line",
         "[a]\nx=1",
         {{"New", "y", "1"}, {"a", "x", "2"}, {"new", "Z", "2"}, {"Other", "w", ""}},
         "[a]\nx=2\n\n[New]\ny=1\nZ=2\n\n[Other]\nw=\n"},
        {"no second blank line", "; c\r\n\r\n", {{"b", "y", "1"}}, "; c\r\n\r\n[b]\r\ny=1\r\n"},
        {"an empty file", "", {{"b", "y", "1"}}, "[b]\ny=1\n"},
        {"a new value written twice", "", {{"b", "y", "1"}, {"b", "Y", "2"}}, "[b]\nY=2\n"},
        {"quoted when needed",
         "[a]\nx=\"\\x41\"\n",
         {{"a", "x", " A"}, {"a", "y", "\t"}},
         "[a]\nx=\" A\"\ny=\"\\t\"\n"},
    };
    // A fresh document per case keeps the writes of one case out of the next.
    for (const auto& c : cases) {
        IniDocument doc = IniDocument::Parse(c.before);
        for (const auto& w : c.writes) ASSERT_TRUE(doc.Set(w.section, w.name, w.value)) << c.what;
        EXPECT_EQ(doc.Serialize(), c.after) << c.what;
        // The last write of a name is what the document and the file read back.
        const IniDocument read = IniDocument::Parse(c.after);
        // For each write, the expected value is that of the last write to the same section and
        // name under ASCII case folding. Two examples are "New" and "new" in the new-sections
        // case, and "y" and "Y" in the written-twice case.
        for (const auto& w : c.writes) {
            std::string last;
            for (const auto& later : c.writes) {
                if (EqualsIgnoringAsciiCase(later.section, w.section) && EqualsIgnoringAsciiCase(later.name, w.name))
                    last = later.value;
            }
            EXPECT_EQ(ValueOf(doc, w.section, w.name), last) << c.what << ": " << w.name;
            EXPECT_EQ(ValueOf(read, w.section, w.name), last) << c.what << ": " << w.name;
        }
    }
}

TEST(IniDocument, NamesMatchIgnoringAsciiCaseOnly) {
    // Long and short names, differences at every place of the name, and
    // bytes that are one case bit apart without being letters.
    struct Case {
        std::string stored;
        std::string asked;
        bool same;
    };
    // Names of 8, 9 and 27 bytes put a difference at the start, middle or end. Pairs such as @ and
    // `, [ and {, ^ and ~, and the two high bytes differ only in the case bit and must not match
    // because they are not letters. Non-ASCII bytes are compared exactly, and embedded NUL bytes
    // count as part of the name.
    const Case cases[] = {
        {"Timer Tick", "TIMER TICK", true},
        {"a", "A", true},
        {"Z", "z", true},
        {"12345678", "12345678", true},
        {"abcdefgH", "ABCDEFGh", true},
        {"abcdefghI", "ABCDEFGHi", true},
        {"Maximum Number Of Creatures", "mAXIMUM nUMBER oF cREATURES", true},
        {"Maximum Number Of Creatures", "Maximum Number Of CreatureZ", false},
        {"Maximum Number Of Creatures", "Maximum Number Of Creature", false},
        {"Maximum Number Of Creatures", "Xaximum Number Of Creatures", false},
        {"abcdefghi", "abcdefghj", false},
        {"abcdefgh", "abcdefgi", false},
        {"a", "b", false},
        {"a", "a ", false},
        {"x@", "x`", false},
        {"x[", "x{", false},
        {"x^", "x~", false},
        {"\xC1", "\xE1", false},
        {"caf\xC3\x89", "CAF\xC3\xA9", false},
        {std::string("a\0b", 3), std::string("A\0B", 3), true},
        {std::string("a\0", 2), "a", false},
    };
    for (const auto& c : cases) {
        const std::string what = c.stored + " / " + c.asked;
        // Value names are looked up under the asked spelling in a section asked as "S".
        const IniDocument values = IniDocument::Parse("[s]\n" + c.stored + "=1\n");
        const std::string* found = values.Find("S", c.asked);
        EXPECT_EQ(found == nullptr ? "<missing>" : *found, c.same ? "1" : "<missing>") << what;

        // The same pair is then tried as section names, with the value name asked as "X".
        const IniDocument sections = IniDocument::Parse("[" + c.stored + "]\nx=1\n");
        EXPECT_EQ(sections.Find(c.asked, "X") != nullptr, c.same) << what;

        // A write under the asked name replaces the stored value or adds one.
        IniDocument written = IniDocument::Parse("[s]\n" + c.stored + "=1\n");
        // Names Set would reject skip only the write check; both lookups above have already run
        // for them.
        if (!IniDocument::ValidValueName(c.asked)) continue;
        ASSERT_TRUE(written.Set("s", c.asked, "2")) << what;
        const std::string* kept = written.Find("s", c.stored);
        ASSERT_NE(kept, nullptr) << what;
        // When the names differ, the stored line must keep 1 and the write must add a separate
        // value.
        EXPECT_EQ(*kept, c.same ? "2" : "1") << what;
    }
}

TEST(IniDocument, RejectsNamesAFileCannotHold) {
    IniDocument doc;
    // Each of these names would be misread in a file: ] ends a header, a leading space would be
    // trimmed, = splits name from value, a leading ; makes a comment, a line break splits the
    // line, and an empty name is skipped on reading. The final Serialize shows the rejected writes
    // added nothing.
    EXPECT_FALSE(doc.Set("a]b", "x", "1"));
    EXPECT_FALSE(doc.Set("", "x", "1"));
    EXPECT_FALSE(doc.Set(" a", "x", "1"));
    EXPECT_FALSE(doc.Set("a", "x=y", "1"));
    EXPECT_FALSE(doc.Set("a", ";x", "1"));
    EXPECT_FALSE(doc.Set("a", "x\ny", "1"));
    EXPECT_FALSE(doc.Set("a", "", "1"));
    EXPECT_TRUE(doc.Set("0 Properties", "Auto Recreate Stable Iterations", "1"));
    EXPECT_EQ(doc.Serialize(), "[0 Properties]\nAuto Recreate Stable Iterations=1\n");
}

TEST(IniDocument, ManyLinesAndValuesStayLinear) {
    // A million tiny lines and hundreds of new values: quadratic work here
    // would take minutes.
    std::string text = "[Saver Options]\n";
    // Each "x" line has no equals sign, so it is kept as an unknown line the writer must step
    // over.
    for (int i = 0; i < 1000000; ++i) text += "x\n";
    IniDocument doc = IniDocument::Parse(text);
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(doc.Set(std::to_string(i % 13) + " Properties", "Value " + std::to_string(i), "1"));
    const IniDocument read = IniDocument::Parse(doc.Serialize());
    // 493 % 13 is 12, so Value 493 is in 12 Properties.
    EXPECT_EQ(ValueOf(read, "12 Properties", "Value 493"), "1");
}

}  // namespace
}  // namespace tavones
