#ifndef KORVEX_WORDS_WORDS_H
#define KORVEX_WORDS_WORDS_H

// Every text the user sees has its home in this folder: the prompts, the
// messages, the notes, the help text, the progress lines, the listing's
// header and columns, the calendar's texts and the page's. Each is a named
// constant made by word(), wordIn() or plural() around its English text,
// so that a tool that extracts messages (xgettext with the keywords word,
// wordIn:1c,2, plural:1,2 and pluralIn:1c,2,3) finds every one of them, and the English text
// is the key of its translations. A text written with printf conversions
// is marked so in a comment above it. Layout (the line ends around a
// prompt, a note's indent) is the caller's, not the word's.
//
// A writer asks for a word in its language with say(), which finds its
// translation in that language's catalogue (words/catalogue.h, compiled
// from po/) and says the English text where there is none; each writer
// takes its own language, so one run can write its listing in one and its
// page in another. Which language a run speaks is words/language.h's.

namespace korvex {

/// The languages the program speaks, English first (the one every word is
/// written in, and the one said when no other is chosen).
enum class Language {
    English,
    Persian,     // fa
    Spanish,     // es
    French,      // fr
    Portuguese,  // pt, as Brazil writes it
    German,      // de
    Swahili,     // sw
    Hindi,       // hi
    Vietnamese,  // vi
};

/// One text the user sees: its English form, and a context where the same
/// English text is two different words (the listing's column head and the
/// page's).
struct Word {
    const char* context = nullptr;  // null: the English text alone names it
    const char* english = "";       // UTF-8
};

/// A text that depends on a count: its English forms for one and for
/// every other count. Other languages have as many forms as their plural
/// rule needs.
struct PluralWord {
    const char* context = nullptr;  // null: the English texts alone name it
    const char* one = "";           // UTF-8, for a count of 1
    const char* other = "";         // UTF-8, for every other count
};

[[nodiscard]] constexpr Word word(const char* english) { return Word{nullptr, english}; }
[[nodiscard]] constexpr Word wordIn(const char* context, const char* english) { return Word{context, english}; }
[[nodiscard]] constexpr PluralWord plural(const char* one, const char* other) { return PluralWord{nullptr, one, other}; }
[[nodiscard]] constexpr PluralWord pluralIn(const char* context, const char* one, const char* other) {
    return PluralWord{context, one, other};
}

/// Says the word in that language: its translation in the language's
/// catalogue, or its English text when the catalogue has none. Returns UTF-8.
[[nodiscard]] const char* say(Language language, Word w);

/// Says the word's form for that count in that language, as its catalogue's
/// plural rule picks it (a negative count is read as the C library's
/// message catalogues read one, as an unsigned number); English, and a word
/// the catalogue lacks, take `one` for 1 and `other` for every other count.
/// Returns UTF-8.
[[nodiscard]] const char* say(Language language, PluralWord w, long count);

}  // namespace korvex

#endif
