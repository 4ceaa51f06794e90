#include "dialogue/place.h"

#include <cstring>

#include "encoding/cp437.h"
#include "encoding/utf8.h"
#include "places/decompositions.h"

namespace korvex {
namespace {

constexpr char32_t BYTE_ORDER_MARK = 0xFEFF;
constexpr char32_t ELLIPSIS = 0x2026;
constexpr char NOT_IN_CP437_MARK = '?';

/// Blank for the control bytes that would reach a printer as commands.
[[nodiscard]] char printable(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F ? ' ' : static_cast<char>(byte);
}

void keepDecoded(Cp437Name& name, char byte) {
    if (name.length < LOCATION_CAPACITY) name.bytes[name.length++] = printable(static_cast<unsigned char>(byte));
}

/// The plain form of punctuation that code page 437 lacks, or nullptr.
const char* plainPunctuation(char32_t codePoint) {
    if (codePoint >= 0x2018 && codePoint <= 0x201B) return "'";   // single quotes, high and low
    if (codePoint >= 0x201C && codePoint <= 0x201F) return "\"";  // double quotes, high and low
    if (codePoint >= 0x2010 && codePoint <= 0x2015) return "-";   // hyphens and dashes
    if (codePoint == ELLIPSIS) return "...";
    return nullptr;
}

/// Keeps the character as typed, for the UTF-8 copy: a control as a blank.
void keepUtf8(PlaceLine& line, char32_t codePoint) {
    if (line.utf8Characters == LOCATION_CAPACITY) return;
    ++line.utf8Characters;
    const char32_t kept = codePoint < 0x80 ? static_cast<unsigned char>(printable(static_cast<unsigned char>(codePoint)))
                                           : codePoint;
    line.utf8Length += encodeUtf8(kept, line.utf8 + line.utf8Length);
}

/// The plain letters of letters that have no decomposition, and the
/// letter apostrophes, or nullptr for any other character.
const char* plainLetters(char32_t codePoint) {
    switch (codePoint) {
        case 0x00F8: return "o";    // ø
        case 0x00D8: return "O";    // Ø
        case 0x0142: return "l";    // ł
        case 0x0141: return "L";    // Ł
        case 0x0111: case 0x00F0: return "d";  // đ ð
        case 0x0110: case 0x00D0: return "D";  // Đ Ð
        case 0x00FE: return "th";   // þ
        case 0x00DE: return "Th";   // Þ
        case 0x0131: return "i";    // ı
        case 0x0127: return "h";    // ħ
        case 0x0126: return "H";    // Ħ
        case 0x0153: return "oe";   // œ
        case 0x0152: return "Oe";   // Œ
        case 0x02BB: return "`";    // ʻ, the ʻokina of Hawaiʻi
        case 0x02BC: return "'";    // ʼ
        default: return nullptr;
    }
}

constexpr char32_t FIRST_COMBINING_MARK = 0x0300;
constexpr char32_t LAST_COMBINING_MARK = 0x036F;

/// Writes the canonical decomposition of a character, less its combining
/// marks, in code page 437 into form (room for DECOMPOSITION_CAPACITY):
/// ã is a, ά is α. Returns how many bytes it took, or 0 when the character
/// has no decomposition or a part of it has no code page 437 form.
[[nodiscard]] int decomposedForm(char32_t codePoint, char* form) {
    const char32_t* parts = canonicalDecomposition(codePoint);
    if (parts == nullptr) return 0;
    int length = 0;
    for (int i = 0; i < DECOMPOSITION_CAPACITY && parts[i] != 0; ++i) {
        if (parts[i] >= FIRST_COMBINING_MARK && parts[i] <= LAST_COMBINING_MARK) continue;
        unsigned char byte = 0;
        if (!cp437FromCodePoint(parts[i], byte)) return 0;
        form[length++] = static_cast<char>(byte);
    }
    return length;  // 0 too for a mark that decomposes to a mark alone
}

/// Longest code page 437 form of one character: a decomposition's, or the
/// ellipsis' three dots.
constexpr int CP437_FORM_MAX = DECOMPOSITION_CAPACITY > 3 ? DECOMPOSITION_CAPACITY : 3;

/// Writes the code page 437 form of a character into form (room for
/// CP437_FORM_MAX): its byte, the plain form of a quote, dash or ellipsis,
/// its decomposition's letters, the plain letters of a letter without one,
/// or NOT_IN_CP437_MARK, with lost set. Returns how many bytes it took.
[[nodiscard]] int cp437Form(char32_t codePoint, char* form, bool& lost) {
    lost = false;
    unsigned char byte = 0;
    if (cp437FromCodePoint(codePoint, byte)) {
        form[0] = static_cast<char>(byte);
        return 1;
    }
    const int decomposed = decomposedForm(codePoint, form);
    if (decomposed > 0) return decomposed;
    const char* plain = plainPunctuation(codePoint);
    if (plain == nullptr) plain = plainLetters(codePoint);
    if (plain == nullptr) {
        form[0] = NOT_IN_CP437_MARK;
        lost = true;
        return 1;
    }
    const int length = static_cast<int>(std::strlen(plain));
    std::memcpy(form, plain, static_cast<std::size_t>(length));
    return length;
}

/// Adds a composed character's code page 437 form to the name.
void keepComposed(Cp437Name& name, char32_t codePoint) {
    if (name.length == LOCATION_CAPACITY) return;
    char form[CP437_FORM_MAX];
    bool lost = false;
    const int length = cp437Form(codePoint, form, lost);
    if (lost) ++name.lostCharacters;  // kept: the name is not full yet
    for (int i = 0; i < length; ++i) keepDecoded(name, form[i]);
}

/// Puts the held marks in canonical order (by combining class, stable) and
/// composes each that is not blocked with the starter, as NFC does.
void composeHeld(Cp437Name& name) {
    const int first = name.heldStarter ? 1 : 0;
    for (int i = first + 1; i < name.heldCount; ++i) {
        const char32_t mark = name.held[i];
        const int markClass = combiningClass(mark);
        int j = i;
        for (; j > first && combiningClass(name.held[j - 1]) > markClass; --j) name.held[j] = name.held[j - 1];
        name.held[j] = mark;
    }
    if (!name.heldStarter) return;
    int kept = 1;
    int lastClass = 0;  // of the last mark kept: in order, the highest so far
    for (int i = 1; i < name.heldCount; ++i) {
        const char32_t mark = name.held[i];
        const int markClass = combiningClass(mark);
        const bool blocked = kept > 1 && lastClass >= markClass;
        const char32_t composite = blocked ? 0 : canonicalComposite(name.held[0], mark);
        if (composite != 0) {
            name.held[0] = composite;
        } else {
            name.held[kept++] = mark;
            lastClass = markClass;
        }
    }
    name.heldCount = kept;
}

/// Composes the held characters and adds them to the name.
void releaseHeld(Cp437Name& name) {
    composeHeld(name);
    for (int i = 0; i < name.heldCount; ++i) keepComposed(name, name.held[i]);
    name.heldCount = 0;
    name.heldStarter = false;
}

/// Takes one character of the full decomposition of the text: a starter
/// composes with the one before it when nothing stands between them
/// (Hangul's jamo, two vowel signs), else the characters held go on; a mark
/// waits beside its starter.
void holdCharacter(Cp437Name& name, char32_t c) {
    if (combiningClass(c) == 0) {
        if (name.heldStarter) {
            composeHeld(name);
            const char32_t composite = name.heldCount == 1 ? canonicalComposite(name.held[0], c) : 0;
            if (composite != 0) {
                name.held[0] = composite;
                return;
            }
        }
        releaseHeld(name);
        name.held[name.heldCount++] = c;
        name.heldStarter = true;
        return;
    }
    if (name.heldCount == HELD_CHARACTER_CAPACITY) releaseHeld(name);  // the rest of a long run uncomposed
    name.held[name.heldCount++] = c;
}

/// Takes one decoded character for the code page 437 form, taken to its
/// full canonical decomposition first, as NFC composes from there.
void composeCharacter(Cp437Name& name, char32_t c) {
    const char32_t* parts = c < LATIN_FIRST ? nullptr : canonicalDecomposition(c);  // ASCII has none
    if (parts == nullptr) {
        holdCharacter(name, c);
        return;
    }
    for (int i = 0; i < DECOMPOSITION_CAPACITY && parts[i] != 0; ++i) holdCharacter(name, parts[i]);
}

void keepCharacter(PlaceLine& line, char32_t codePoint) {
    const bool first = line.atStart;
    line.atStart = false;
    if (first && codePoint == BYTE_ORDER_MARK) return;
    keepUtf8(line, codePoint);
    composeCharacter(line.decoded, codePoint);
}

/// The code page 437 form of the whole line: what is held, composed too.
[[nodiscard]] Cp437Name endedName(const PlaceLine& line) {
    Cp437Name name = line.decoded;
    releaseHeld(name);
    return name;
}

/// True when the line is read as UTF-8, so that the name is its decoded form.
[[nodiscard]] bool readsAsUtf8(const PlaceLine& line) {
    return endsWellFormed(line.decoder) && line.nonAscii;
}

}  // namespace

void feedPlaceLine(PlaceLine& line, unsigned char byte) {
    if (line.asBytesLength < LOCATION_CAPACITY) line.asBytes[line.asBytesLength++] = printable(byte);
    if (byte >= 0x80) line.nonAscii = true;
    char32_t character = 0;
    if (decodeUtf8Byte(line.decoder, byte, character)) keepCharacter(line, character);
    feedPlaceQuery(line.query, byte);
}

int lostCharacterCount(const PlaceLine& line) {
    return readsAsUtf8(line) ? endedName(line).lostCharacters : 0;
}

int finishPlaceLine(const PlaceLine& line, char* name) {
    const bool utf8 = readsAsUtf8(line);
    const Cp437Name decoded = utf8 ? endedName(line) : Cp437Name{};
    const char* kept = utf8 ? decoded.bytes : line.asBytes;
    const int length = utf8 ? decoded.length : line.asBytesLength;
    std::memcpy(name, kept, static_cast<std::size_t>(length));
    name[length] = '\0';
    return length;
}

Reply readPlaceLine(const Console& console, char* name, PlaceLine& line) {
    line = PlaceLine{};
    name[0] = '\0';
    Reply reply;
    reply.outcome = readLineBytes(console, [&line](unsigned char byte) { feedPlaceLine(line, byte); });
    if (reply.outcome == ReplyOutcome::Line) reply.length = finishPlaceLine(line, name);
    return reply;
}

int finishPlaceLineUtf8(const PlaceLine& line, char* name) {
    // A plain ASCII line reads the same either way.
    int length = 0;
    if (readsAsUtf8(line)) {
        std::memcpy(name, line.utf8, static_cast<std::size_t>(line.utf8Length));
        length = line.utf8Length;
    } else {
        for (int i = 0; i < line.asBytesLength; ++i) {
            length += encodeUtf8(codePointFromCp437(static_cast<unsigned char>(line.asBytes[i])), name + length);
        }
    }
    name[length] = '\0';
    return length;
}

std::string screenTextFromUtf8(const char* text, ScreenCharset screen) {
    if (screen == ScreenCharset::Utf8) return text;
    std::string shown;
    Utf8Decoder decoder;
    for (; *text != '\0'; ++text) {
        const unsigned char byte = static_cast<unsigned char>(*text);
        if (byte < 0x80 && decoder.wellFormed && decoder.continuationBytes == 0) {
            shown += static_cast<char>(byte);  // ASCII is itself in code page 437
            continue;
        }
        char32_t character = 0;
        if (!decodeUtf8Byte(decoder, byte, character)) continue;
        char form[CP437_FORM_MAX];
        bool lost = false;
        shown.append(form, static_cast<std::size_t>(cp437Form(character, form, lost)));
    }
    return shown;
}

}  // namespace korvex
