#include <gtest/gtest.h>

#include <string>

#include "store/IniDocument.h"

namespace tavones {
namespace {

std::string ValueOf(const IniDocument& doc, const char* section, const char* name) {
    const std::string* value = doc.Find(section, name);
    return value == nullptr ? std::string("<missing>") : *value;
}

TEST(IniDocument, EveryValueRoundTripsExactly) {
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
    for (const auto& value : values) ASSERT_TRUE(doc.Set("Saver Options", "Value " + std::to_string(n++), value));
    const std::string text = doc.Serialize();
    const IniDocument read = IniDocument::Parse(text);
    n = 0;
    for (const auto& value : values) {
        const std::string name = "Value " + std::to_string(n++);
        const std::string* got = read.Find("Saver Options", name);
        ASSERT_NE(got, nullptr) << name;
        EXPECT_EQ(*got, value) << name;
    }
    // The file stays line-based and readable: one line per value.
    EXPECT_NE(text.find("Value 1=plain\n"), std::string::npos);
    EXPECT_NE(text.find("Value 4=a=b=c\n"), std::string::npos);
    EXPECT_NE(text.find("Value 8=C:\\path\\to\\file\\\n"), std::string::npos);
    EXPECT_NE(text.find("Value 10=\"line\\nbreaks\\r\\nand\\rreturns\"\n"), std::string::npos);
    EXPECT_NE(text.find("Value 2=\"  leading and trailing  \"\n"), std::string::npos);
}

// Found by fuzzing: a byte-order mark was dropped on save, so text that
// began with a second one turned into the mark on the next read.
TEST(IniDocument, KeepsTheByteOrderMarkSoTextAfterItStaysText) {
    for (const std::string& file : {std::string("\xEF\xBB\xBF\xEF\xBB\xBF\n\r\n*\r[\"\n"),
                                    std::string("\xEF\xBB\xBF[Saver Options]\r\nTimer Tick=7\r\n")}) {
        const std::string once = IniDocument::Parse(file).Serialize();
        EXPECT_EQ(once, file);
        EXPECT_EQ(IniDocument::Parse(once).Serialize(), once);
    }
}

TEST(IniDocument, ReadsHandWrittenFiles) {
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
    EXPECT_EQ(ValueOf(doc, "SAVER OPTIONS", "timer tick"), "12");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Quoted"), "a\tb");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Unclosed"), "\"abc");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Junk after"), "\"abc\" ; note");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Bad escape"), "\\q\\x4");
    EXPECT_EQ(ValueOf(doc, "0 Properties", "Display Name"), "Ogre");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "Text Color"), "<missing>");  // under "[broken", no header
    EXPECT_EQ(ValueOf(doc, "Saver Options", "orphan"), "<missing>");
    EXPECT_EQ(ValueOf(doc, "Saver Options", "no equals sign here"), "<missing>");
}

TEST(IniDocument, ToleratesAnyBytes) {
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
    for (const auto& input : inputs) {
        const IniDocument doc = IniDocument::Parse(input);
        const std::string once = doc.Serialize();
        EXPECT_EQ(IniDocument::Parse(once).Serialize(), once);  // a second save changes nothing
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

TEST(IniDocument, RejectsNamesAFileCannotHold) {
    IniDocument doc;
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
    for (int i = 0; i < 1000000; ++i) text += "x\n";
    IniDocument doc = IniDocument::Parse(text);
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(doc.Set(std::to_string(i % 13) + " Properties", "Value " + std::to_string(i), "1"));
    const IniDocument read = IniDocument::Parse(doc.Serialize());
    EXPECT_EQ(ValueOf(read, "12 Properties", "Value 493"), "1");
}

}  // namespace
}  // namespace tavones
