#include "dialogue/place.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialogue/test_console.h"

namespace korvex {
namespace {

// Feeds the whole line into a new PlaceLine and returns the listing's name. Comparing the returned
// length with strlen works even for a line holding a NUL byte, because that byte becomes a blank:
// "A\0B" gives "A B", length 3.
std::string placeName(const std::string& line) {
    PlaceLine place;
    for (const char c : line) feedPlaceLine(place, static_cast<unsigned char>(c));
    char name[LOCATION_CAPACITY + 1];
    const int length = finishPlaceLine(place, name);
    EXPECT_EQ(static_cast<std::size_t>(length), std::strlen(name));
    return std::string(name, static_cast<std::size_t>(length));
}

// LOCATION_CAPACITY is 79, so A78 leaves room for exactly one more character and A79 for none.
// Rows that append to them test the cut at the end of the name.
const std::string A78(78, 'A');
const std::string A79(79, 'A');

// Expected bytes from the standard code page 437 table: u-umlaut 0x81,
// o-umlaut 0x94, a-grave 0x85.
TEST(PlaceName, BytesTheListingGets) {
    // The texts are std::string and not const char* so that a row can hold a NUL byte, given with
    // its explicit length.
    struct Row {
        std::string line;
        std::string expected;
        const char* why;
    };
    // Some literals are split in two, as in "\x98" "Ain", because a hex escape takes in every hex
    // digit that follows it and the A would become part of the number. In the last row the
    // ellipsis turns 77 letters into 80 characters, so the name keeps two of its three full stops.
    const Row rows[] = {
        {"Kalispell, MT", "Kalispell, MT", "ASCII as typed"},
        {"", "", "empty"},
        {"Z\xC3\xBCrich, Schweiz", "Z\x81rich, Schweiz", "UTF-8 decoded"},
        {"\xEF\xBB\xBFZ\xC3\xBCrich", "Z\x81rich", "a leading byte order mark is dropped"},
        {"\xEF\xBB\xBF", "", "a byte order mark alone"},
        {"A\xEF\xBB\xBF", "A?", "a byte order mark later is a character code page 437 lacks"},
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "??", "CJK: not in code page 437"},
        {"S\xC3\xA3o Paulo", "Sao Paulo", "a tilde: its plain letter"},
        {"\xF0\x9F\x98\x80!", "?!", "four bytes, one character"},
        {"\xF4\x8F\xBF\xBF\xED\x9F\xBF", "??", "U+10FFFF and U+D7FF are well-formed"},
        {"\xC2\x85 x", "? x", "a C1 control in UTF-8 is one character code page 437 lacks"},
        {"K\x94ln, \x85 la", "K\x94ln, \x85 la", "already code page 437: kept"},
        {"Z\x81rich", "Z\x81rich", "a lone continuation byte: kept"},
        {"\xC0\xAF/", "\xC0\xAF/", "overlong two-byte form: kept"},
        {"\xE0\x80\xAF/", "\xE0\x80\xAF/", "overlong three-byte form: kept"},
        {"\xE0\x9F\xBF/", "\xE0\x9F\xBF/", "the last overlong three-byte form, U+07FF: kept"},
        {"\xE0\xA0\x80/", "?/", "U+0800, the first character of three bytes"},
        {"\xC1\xBF/", "\xC1\xBF/", "the last overlong two-byte form: kept"},
        {"\xF0\x8F\xBF\xBF", "\xF0\x8F\xBF\xBF", "overlong four-byte form: kept"},
        {"\xED\xA0\x80", "\xED\xA0\x80", "a surrogate: kept"},
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80", "above U+10FFFF: kept"},
        {"\xF5\x80\x80\x80", "\xF5\x80\x80\x80", "F5 leads nothing: kept"},
        {"Z\xC3", "Z\xC3", "a character cut off by the line end: kept"},
        {"Z\xC3\xBCrich \xFF", "Z\xC3\xBCrich \xFF", "one bad byte keeps the whole line as bytes"},
        {"\xE2\x80\x98" "Ain\xE2\x80\x99 \xE2\x80\x9A\xE2\x80\x9B", "'Ain' ''", "single quotes"},
        {"\xE2\x80\x9CX\xE2\x80\x9D \xE2\x80\x9E\xE2\x80\x9F", "\"X\" \"\"", "double quotes"},
        {"\xE2\x80\x90\xE2\x80\x93\xE2\x80\x94\xE2\x80\x95|\xE2\x80\x96", "----|?",
         "U+2010 to U+2015 are dashes, U+2016 is not"},
        {"Wait\xE2\x80\xA6", "Wait...", "ellipsis"},
        {"A\fB\x1B[2JC\aD\x7F\tE", "A B [2JC D  E", "controls become blanks"},
        {std::string("A\0B", 3), "A B", "NUL too"},
        {"\x1F \x7E\x7F", "  ~ ", "the last control below the blank, the blank, and the last before DEL"},
        {"Z\xC3\xBC\x1B", "Z\x81 ", "controls in a UTF-8 line"},
        {"\x81\x1B", "\x81 ", "controls in a line kept as bytes"},
        {A78 + "\xC3\xBCx", A78 + "\x81", "the 79th character is two bytes: kept whole"},
        {A79 + "\xC3\xBC", A79, "the 80th character is dropped whole"},
        {A78 + "\xC3\xBC\xFF", A78 + "\xC3", "not UTF-8: the 79th byte is a character of its own"},
        {std::string(77, 'A') + "\xE2\x80\xA6", std::string(77, 'A') + "..",
         "the ellipsis' full stops are characters of the name"},
    };
    for (const Row& row : rows) {
        // The expectations do not stop the loop, so the trace is what tells which row failed.
        SCOPED_TRACE(row.why);
        EXPECT_EQ(placeName(row.line), row.expected);
    }
}

TEST(PlaceName, CountsTheCharactersShownAsQuestionMarks) {
    struct Row {
        std::string line;
        int lost;
        const char* why;
    };
    // The count is settled only by the whole line. In the row ending in 0xFF, the omicron has no
    // plain form and would count as 1, but the last byte makes the line one kept as bytes and the
    // count 0. The cut matters too: 78 letters and two CJK characters make 80, the second falls
    // outside the name, and 1 is left.
    const Row rows[] = {
        {"\xC3\x98rsta \xE2\x80\x93 M\xC3\xB8re og Romsdal", 0, "o-slashes and the dash have plain forms"},
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 S\xC3\xA3o", 6, "Cyrillic: only the ? count"},
        {"\xE6\x9D\xB1\xE4\xBA\xAC", 2, "CJK"},
        {"Z\xC3\xBCrich", 0, "in code page 437"},
        {"Who? \xE2\x80\x9CX\xE2\x80\x9D\xE2\x80\xA6", 0, "a typed ? and punctuation with plain forms"},
        {"\xEF\xBB\xBFS\xCE\xBF", 1, "a leading byte order mark is dropped, not lost"},
        {"S\xCE\xBF Paulo \xFF", 0, "not UTF-8: kept as bytes, nothing lost"},
        {A78 + "\xE6\x9D\xB1\xE4\xBA\xAC", 1, "only the listing's 79 characters count"},
        {A79 + "\xE6\x9D\xB1", 0, "the 80th character is not in the listing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        PlaceLine place;
        for (const char c : row.line) feedPlaceLine(place, static_cast<unsigned char>(c));
        EXPECT_EQ(lostCharacterCount(place), row.lost);
    }
}

// Where code page 437 lacks a letter, its plain form: the decomposition
// without its marks, a few letters of their own, else one ? for it.
TEST(PlaceName, PlainLettersForWhatCodePage437Lacks) {
    struct Row {
        std::string line;
        std::string expected;
        int lost;
    };
    const Row rows[] = {
        {"S\xC3\xA3o Paulo", "Sao Paulo", 0},
        {"Troms\xC3\xB8", "Tromso", 0},
        {"Wroc\xC5\x82" "aw", "Wroclaw", 0},                                 // ł: l, not the L of Ł
        {"Al\xC3\xBEingi", "Althingi", 0},                                    // þ: th, not the Th of Þ
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "L\xA2" "dz", 0},                   // Łódź: ó is 0xA2
        {"\xC4\xB0stanbul", "Istanbul", 0},                                 // İ: I and a dot above
        {"\xC3\x9E\xC3\xB3rsh\xC3\xB6" "fn", "Th\xA2rsh\x94" "fn", 0},        // Þórshöfn
        {"Hawai\xCA\xBBi", "Hawai`i", 0},                                  // the ʻokina
        {"Ta\xCA\xBC" "izz", "Ta'izz", 0},                                   // ʼ
        {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", "??????", 6},  // Москва
        {"\xC8\x98\xC5\x9F \xC5\x91 \xC5\xBA", "Ss o z", 0},               // Șş ő ź
        {"\xCE\xAC", "\xE0", 0},                 // Greek ά: α, which code page 437 has
        {"\xCF\x8C", "?", 1},                     // ό: ο is not in code page 437, so one ? for it
        {"\xC5\x92uvre \xC5\x93il \xC4\xA6\xC4\xA7 \xC4\x90\xC4\x91\xC3\x90\xC3\xB0 \xC4\xB1 \xC3\x98\xC3\xB8",
         "Oeuvre oeil Hh DdDd i Oo", 0},
        // Decomposed letters composed first, as NFC composes them.
        {"e\xCC\x81", "\x82", 0},                 // e and an acute: é
        {"Zu\xCC\x88rich", "Z\x81rich", 0},        // u and a diaeresis: ü
        {"\xE2\x84\xAB", "\x8F", 0},              // ANGSTROM SIGN: Å, whose code page 437 form it has
        {"u\xCC\x81\xCC\x88", "\xA3?", 1},        // ú, and a diaeresis that composes with nothing
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", "?", 1},  // Hangul jamo: one syllable, one ?
        {"q\xCC\x88", "q?", 1},                   // a mark that composes with nothing has no plain form
        {std::string(78, 'A') + "u\xCC\x88x", std::string(78, 'A') + "\x81", 0},  // the cut counts ü once
        {"\xE1\xBE\x82", "\xE0", 0},              // ᾂ: α and three marks
        {std::string(78, 'A') + "\xC3\x9E" "x", std::string(78, 'A') + "T", 0},  // the cut is the text's
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(placeName(row.line), row.expected);
        PlaceLine place;
        for (const char c : row.line) feedPlaceLine(place, static_cast<unsigned char>(c));
        EXPECT_EQ(lostCharacterCount(place), row.lost);
        char utf8[LOCATION_UTF8_CAPACITY + 1];
        finishPlaceLineUtf8(place, utf8);
        if (row.line.size() < 40) {
            EXPECT_EQ(utf8, row.line);  // the calendar's copy is as typed
        }
    }
    EXPECT_EQ(screenTextFromUtf8("Troms\xC3\xB8, \xD0\x9C", ScreenCharset::Cp437), "Tromso, ?");
    EXPECT_EQ(screenTextFromUtf8("Troms\xC3\xB8", ScreenCharset::Utf8), "Troms\xC3\xB8");
}

TEST(PlaceName, ValidityIsThatOfTheWholeLine) {
    std::string umlauts;
    // These 200000 bytes go far beyond what PlaceLine stores, so the checking of the encoding has
    // to go on after its buffers are full.
    for (int i = 0; i < 100000; ++i) umlauts += "\xC3\xBC";
    EXPECT_EQ(placeName(umlauts), std::string(LOCATION_CAPACITY, '\x81'));

    // The name expected when the line is kept as bytes: 40 umlauts are 80 bytes, and the cut to 79
    // leaves 39 whole pairs and a lone 0xC3.
    std::string firstBytes;
    for (int i = 0; i < 40; ++i) firstBytes += "\xC3\xBC";
    firstBytes.resize(LOCATION_CAPACITY);
    EXPECT_EQ(placeName(umlauts + "\xC3"), firstBytes);  // cut off at the very end
    // The escape byte is valid UTF-8 and would only become a blank; it is the 0xFF after it that
    // turns the whole line back into bytes.
    EXPECT_EQ(placeName(umlauts + "\x1B\xFF"), firstBytes);
}

// The counterpart of placeName for the calendar. The buffer is sized in bytes and not in
// characters, since one code point may take up to four bytes.
std::string placeNameUtf8(const std::string& line) {
    PlaceLine place;
    for (const char c : line) feedPlaceLine(place, static_cast<unsigned char>(c));
    char name[LOCATION_UTF8_CAPACITY + 1];
    const int length = finishPlaceLineUtf8(place, name);
    EXPECT_EQ(static_cast<std::size_t>(length), std::strlen(name));
    return std::string(name, static_cast<std::size_t>(length));
}

// The calendar's copy. Expected bytes: the UTF-8 of each character as the
// Unicode tables give it (U+00D8 C3 98, U+2014 E2 80 94, U+1F600 F0 9F 98 80),
// and for code page 437 bytes their standard characters (0x81 U+00FC, 0x94
// U+00F6, 0xFF U+00A0, 0xC3 U+251C, 0xBC U+255D).
TEST(PlaceName, BytesTheCalendarGets) {
    struct Row {
        std::string line;
        std::string expected;
        const char* why;
    };
    // The listing would show each dagger as "?", so finding daggers in the result proves that the
    // calendar's name is made from the characters typed and not from the listing's name.
    const std::string dagger = "\xE2\x80\xA0";  // U+2020: not in code page 437
    std::string daggers;
    for (int i = 0; i < LOCATION_CAPACITY; ++i) daggers += dagger;
    // The cut counts code points and not bytes: 79 daggers are 237 bytes and all stay, and 78
    // letters with one four-byte character are 82 bytes and stay too, while the x after either is
    // dropped.
    const Row rows[] = {
        {"Kalispell, MT", "Kalispell, MT", "ASCII as typed"},
        {"", "", "empty"},
        {"\xC3\x98rsta \xE2\x80\x94 \xE6\x9D\xB1\xF0\x9F\x98\x80", "\xC3\x98rsta \xE2\x80\x94 \xE6\x9D\xB1\xF0\x9F\x98\x80",
         "characters code page 437 lacks stay as typed, a dash too"},
        {"\xEF\xBB\xBFZ\xC3\xBCrich", "Z\xC3\xBCrich", "a leading byte order mark is dropped"},
        {"A\xEF\xBB\xBF", "A\xEF\xBB\xBF", "a byte order mark later is kept"},
        {"A\fB\x1B[2JC\x7F\tE\xC3\xBC", "A B [2JC  E\xC3\xBC", "controls become blanks"},
        {"\x1F \x7E\xC3\xBC", "  ~\xC3\xBC", "the last control below the blank, the blank"},
        {"Wait\xE2\x80\xA6", "Wait\xE2\x80\xA6", "the ellipsis is one character"},
        {daggers + "x", daggers, "79 code points of three bytes each"},
        {A78 + "\xF0\x9F\x98\x80" + "x", A78 + "\xF0\x9F\x98\x80", "the 79th code point is four bytes: kept whole"},
        {std::string(77, 'A') + "\xE2\x80\xA6xyz", std::string(77, 'A') + "\xE2\x80\xA6x",
         "79 code points, though the listing's name ends at the ellipsis' second full stop"},
        {"K\x94ln \x81\xFF", "K\xC3\xB6ln \xC3\xBC\xC2\xA0", "not UTF-8: the listing's bytes read as code page 437"},
        {"Z\xC3\xBCrich \xC3", "Z\xE2\x94\x9C\xE2\x95\x9Drich \xE2\x94\x9C", "cut off at the line end: read as code page 437"},
        {"\x81\x1B", "\xC3\xBC ", "controls in a line kept as bytes"},
        {std::string(100, '\x81'), [] {
             // The cut comes before the conversion: of 100 bytes the listing keeps 79, and each of
             // these then becomes two bytes, 158 in all.
             std::string u;
             for (int i = 0; i < LOCATION_CAPACITY; ++i) u += "\xC3\xBC";
             return u;
         }(),
         "not UTF-8: the listing's 79 bytes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(placeNameUtf8(row.line), row.expected);
    }
}

TEST(ReadPlaceLine, LineEndsAndTheEndOfInput) {
    // One stream holds every line the calls below read in turn. The line of 1 << 20 bytes is there
    // to show that the part beyond the name is consumed, so that the next call starts at "next".
    TestConsole t("Z\xC3\xBCrich\r\nA\rB\n" + A79 + "\r\n" + std::string(1 << 20, '\xFF') + "\nnext\nunended");
    char name[LOCATION_CAPACITY + 1];
    PlaceLine line;
    // The length is that of the listing's name: seven bytes were typed before the line end, but
    // the umlaut is one character, which makes 6.
    EXPECT_EQ(readPlaceLine(t.console, name, line).length, 6);
    EXPECT_STREQ(name, "Z\x81rich");  // the CR of CR LF is the line end's
    char utf8Name[LOCATION_UTF8_CAPACITY + 1];
    // The calendar's name comes from the PlaceLine that readPlaceLine has just filled, so the line
    // does not have to be read again.
    finishPlaceLineUtf8(line, utf8Name);
    EXPECT_STREQ(utf8Name, "Z\xC3\xBCrich");
    EXPECT_EQ(readPlaceLine(t.console, name, line).length, 3);
    EXPECT_STREQ(name, "A B");  // a CR inside the line is a control
    // This line fills the name exactly, and its CR LF must neither add a blank nor displace a
    // letter.
    EXPECT_EQ(readPlaceLine(t.console, name, line).length, LOCATION_CAPACITY);
    EXPECT_EQ(std::string(name), A79);
    EXPECT_EQ(readPlaceLine(t.console, name, line).length, LOCATION_CAPACITY);
    EXPECT_EQ(std::string(name), std::string(LOCATION_CAPACITY, '\xFF'));
    EXPECT_EQ(readPlaceLine(t.console, name, line).length, 4);  // nothing of the long line is left over
    EXPECT_STREQ(name, "next");
    finishPlaceLineUtf8(line, utf8Name);
    EXPECT_STREQ(utf8Name, "next");  // the line is read afresh each time
    EXPECT_EQ(readPlaceLine(t.console, name, line).length, 7);  // a last line without its line end counts
    EXPECT_STREQ(name, "unended");
    EXPECT_EQ(readPlaceLine(t.console, name, line).outcome, ReplyOutcome::EndOfInput);  // only the next read ends
    EXPECT_STREQ(name, "");
    // Neither a line that was cut nor the end of the input is reported as an error.
    EXPECT_EQ(t.err(), "");

    TestConsole crAtTheEnd("Haifa\r");
    EXPECT_EQ(readPlaceLine(crAtTheEnd.console, name, line).length, 5);  // its CR is dropped, as before an LF
    EXPECT_STREQ(name, "Haifa");
}

TEST(ReadPlaceLine, ReportsAReadError) {
    TestConsole t("");
    // The temporary file has to be closed here, because the destructor closes only the stream that
    // console.in holds at the end, which is the one opened next.
    std::fclose(t.console.in);
    // On Linux fopen opens a directory for reading without complaint and only the read fails,
    // which sets the stream's error state and not its end of file. That is what sets ReadError
    // apart from EndOfInput.
    t.console.in = std::fopen(".", "r");  // a directory: reading it fails
    // An assertion that ends the test, since the read below needs a stream.
    ASSERT_NE(t.console.in, nullptr);
    char name[LOCATION_CAPACITY + 1];
    PlaceLine line;
    EXPECT_EQ(readPlaceLine(t.console, name, line).outcome, ReplyOutcome::ReadError);
    EXPECT_STREQ(name, "");
    // The whole error output is compared, so the message must appear once, with its prefix and
    // line end and nothing else beside it.
    EXPECT_EQ(t.err(), "?KORVEX - Error: Read error; KORVEX will abort\n");
}

}  // namespace

}  // namespace korvex
