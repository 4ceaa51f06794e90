#include "words/words.h"

namespace korvex {

const char* say(Language language, Word w) {
    switch (language) {
        case Language::English: break;
    }
    return w.english;
}

const char* say(Language language, PluralWord w, long count) {
    switch (language) {
        case Language::English: break;
    }
    return count == 1 ? w.one : w.other;
}

}  // namespace korvex
