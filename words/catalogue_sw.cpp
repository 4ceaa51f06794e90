// The Swahili catalogue, compiled from po/sw.po by tools/po/make_catalogues.py:
// do not edit. Sorted by English text, then context, for the binary search
// of findEntry.
#include "words/catalogue.h"

namespace korvex {

namespace {

// Plural-Forms: nplurals=2; plural=(n != 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
int pluralForm([[maybe_unused]] unsigned long n) { return static_cast<int>((n != 1)); }
#pragma GCC diagnostic pop

const CatalogueEntry ENTRIES[] = {
    {"     Location: Kalispell, MT\n"
     "     Latitude: 48 11 45 N\n"
     "     Longitude: 114 18 47 W\n"
     "     Time Zone: 7\n"
     "     Year: 1995\n", nullptr,
     "     Mahali: Kalispell, MT\n"
     "     Latitudo: 48 11 45 N\n"
     "     Longitudo: 114 18 47 W\n"
     "     Ukanda wa saa: 7\n"
     "     Mwaka: 1995\n", false},
    {"  A value may also be the next argument: --year 2027. An answer given as\n"
     "  an option is not asked; with any, every default is taken unasked.\n"
     "  MINUTES is 0 to 240.\n"
     "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
     "  A latitude may be followed by its longitude, as maps copy them:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Errors of the command line and refused answers end with status 2.\n"
     "  A --name that names no option is such an error, wherever it stands.\n", nullptr,
     "  Thamani inaweza pia kuwa hoja inayofuata: --year 2027. Jibu\n"
     "  lililotolewa kama chaguo haliulizwi; likitolewa lolote, kila\n"
     "  thamani ya msingi inachukuliwa bila kuulizwa.\n"
     "  MINUTES ni 0 hadi 240.\n"
     "  Mfululizo wa miaka unaweza pia kuunganishwa kwa to:\n"
     "  --year=\"2027 to 2030\".\n"
     "  Latitudo inaweza kufuatwa na longitudo yake, kama ramani\n"
     "  zinavyoziandika: --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Makosa ya mstari wa amri na majibu yaliyokataliwa huishia na\n"
     "  hali 2.\n"
     "  --jina lisilotaja chaguo lolote ni kosa la aina hiyo, popote lilipo.\n", false},
    {"  If you want times in 24-hour format, type KORVEX /24.\n"
     "  For standard time where clocks change, type KORVEX /std.\n"
     "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n", nullptr,
     "  Ukitaka nyakati katika mfumo wa saa 24, andika KORVEX /24.\n"
     "  Kwa saa sanifu mahali saa zinapobadilishwa, andika KORVEX /std.\n"
     "  Kwa faili ya kalenda FASTyyy.ics pia, andika KORVEX /ics.\n", false},
    {"  KORVEX produces a listing of the sunrise/sunset times for the\n"
     "  Bahá'í Fast. It needs to know your location name, latitude,\n"
     "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
     "  an example for Kalispell:\n", nullptr,
     "  KORVEX huandaa orodha ya nyakati za macheo na machweo kwa Mfungo\n"
     "  wa Bahá'í. Inahitaji kujua jina la mahali ulipo, latitudo,\n"
     "  longitudo, mwaka na ukanda wa saa (EST = 5, PST = 8, n.k.).\n"
     "  Huu ni mfano wa Kalispell:\n", false},
    {"  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
     "  year) containing the sunrise/sunset table. In the example above,\n"
     "  the file would be named FAST151.LST.\n", nullptr,
     "  KORVEX itaunda faili iitwayo FASTyyy.LST (\"yyy\" ni mwaka wa\n"
     "  Bahá'í) yenye jedwali la macheo na machweo. Katika mfano hapo juu,\n"
     "  faili ingeitwa FAST151.LST.\n", false},
    {"  Options (a name may be shortened while it names one option only):\n", nullptr,
     "  Machaguo (jina laweza kufupishwa ilimradi lataja chaguo moja tu):\n", false},
    {"  See the file KORVEX.TXT for more details.\n", nullptr,
     "  Tazama faili KORVEX.TXT kwa maelezo zaidi.\n", false},
    {"%d h %d min", "chart",
     "saa %d dk %d", false},
    {"%d hour", nullptr,
     "saa %d"
     "\000"
     "saa %d", true},
    {"%d minute", nullptr,
     "dakika %d"
     "\000"
     "dakika %d", true},
    {"%dBE (%d)", "listing",
     "%d B.E. (%d)", false},
    {"%s %d", "chart",
     "%s %d", false},
    {"%s %s", "hours and minutes",
     "%s na %s", false},
    {"%s is %s east of Greenwich, which is typed %s here", nullptr,
     "%s iko %s mashariki ya Greenwich, ambayo hapa huandikwa %s", false},
    {"%s is %s west of Greenwich, which is typed %s here", nullptr,
     "%s iko %s magharibi ya Greenwich, ambayo hapa huandikwa %s", false},
    {"%s, March %d", nullptr,
     "%s, %d Machi", false},
    {"(none)", "listing time",
     "(hakuna)", false},
    {"Bad or missing coordinate value", nullptr,
     "Thamani ya kiwianishi si sahihi au haipo", false},
    {"Bad value for Time Zone", nullptr,
     "Thamani ya ukanda wa saa si sahihi", false},
    {"Bad value for reminder minutes (--remind)", nullptr,
     "Thamani ya dakika za kikumbusho si sahihi (--remind)", false},
    {"Bad value for year", nullptr,
     "Thamani ya mwaka si sahihi", false},
    {"Bahá'í Fast %d BE", nullptr,
     "Mfungo wa Bahá'í %d B.E.", false},
    {"Bahá'í Fast %d BE (%d)", nullptr,
     "Mfungo wa Bahá'í %d B.E. (%d)", false},
    {"Calculates sunrise/sunset for Bahá'í Fast", nullptr,
     "Hukokotoa macheo na machweo kwa Mfungo wa Bahá'í", false},
    {"Clock times need a zone name, such as America/New_York; these times are standard time.", nullptr,
     "Nyakati za saa za ukutani zinahitaji jina la ukanda, kama America/New_York; nyakati hizi ni za saa sanifu.", false},
    {"Clocks read %s earlier than this table %s (%s).", nullptr,
     "Saa za ukutani ziko nyuma ya jedwali hili kwa %s %s (%s).", false},
    {"Clocks read %s later than this table %s (%s).", nullptr,
     "Saa za ukutani ziko mbele ya jedwali hili kwa %s %s (%s).", false},
    {"Day of ʻAlá", "page column",
     "Siku ya ʻAlá", false},
    {"Each day's fast from sunrise to sunset", nullptr,
     "Mfungo wa kila siku, kuanzia macheo hadi machweo", false},
    {"Each day's fast, from sunrise to sunset", nullptr,
     "Mfungo wa kila siku, kuanzia macheo hadi machweo", false},
    {"Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the day's end or from its start; dashed: neither", nullptr,
     "Mfungo wa kila siku, kuanzia macheo hadi machweo; yenye mistari: siku isiyo na macheo au isiyo na machweo, inayoendelea hadi mwisho wa siku au kuanzia mwanzo wake; yenye vistari: siku isiyo na vyote viwili", false},
    {"Fast, day %d of ʻAlá", nullptr,
     "Mfungo, siku ya %d ya ʻAlá", false},
    {"Found: %s (%s)", nullptr,
     "Imepatikana: %s (%s)", false},
    {"Fri", "short weekday",
     "Iju", false},
    {"Friday", "weekday",
     "Ijumaa", false},
    {"Latitude (Enter for %s): ", nullptr,
     "Latitudo (Enter kwa %s): ", false},
    {"Latitude (or a number above): ", nullptr,
     "Latitudo (au moja ya namba zilizo juu): ", false},
    {"Latitude must be North (N) or South (S)", nullptr,
     "Latitudo lazima iwe Kaskazini (N) au Kusini (S)", false},
    {"Latitude:", "listing header",
     "Latitudo:", false},
    {"Latitude: ", nullptr,
     "Latitudo: ", false},
    {"Line end in the value of %s", nullptr,
     "Mwisho wa mstari katika thamani ya %s", false},
    {"Location:", "listing header",
     "Mahali:", false},
    {"Location: ", nullptr,
     "Mahali: ", false},
    {"Longitude (Enter for %s): ", nullptr,
     "Longitudo (Enter kwa %s): ", false},
    {"Longitude must be West (W) or East (E)", nullptr,
     "Longitudo lazima iwe Magharibi (W) au Mashariki (E)", false},
    {"Longitude:", "listing header",
     "Longitudo:", false},
    {"Longitude: ", nullptr,
     "Longitudo: ", false},
    {"March", "listing column",
     "Machi", false},
    {"March", "page column",
     "Machi", false},
    {"Missing value for %s", nullptr,
     "Thamani ya %s haipo", false},
    {"Mon", "short weekday",
     "Jtt", false},
    {"Monday", "weekday",
     "Jumatatu", false},
    {"Names close to it:", nullptr,
     "Majina yanayokaribiana nalo:", false},
    {"Not in the list of places.", nullptr,
     "Haipo katika orodha ya mahali.", false},
    {"Note: %d character of the place name has no code page 437 form; the listing shows \? for it.", nullptr,
     "Kumbuka: herufi %d ya jina la mahali haina umbo katika ukurasa wa msimbo 437; orodha inaonyesha \? badala yake."
     "\000"
     "Kumbuka: herufi %d za jina la mahali hazina umbo katika ukurasa wa msimbo 437; orodha inaonyesha \? badala yake.", true},
    {"Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the calendar (/ics) are in this language.", nullptr,
     "Kumbuka: orodha iko kwa Kiingereza, kwa kuwa ukurasa wake wa msimbo hauna herufi za lugha hii; ukurasa (/html) na kalenda (/ics) viko kwa Kiswahili.", false},
    {"Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.", nullptr,
     "Kumbuka: ukanda huu uko mbali kwa saa %d na saa ya jua ya hapa; kanda za mashariki ya Greenwich ni hasi."
     "\000"
     "Kumbuka: ukanda huu uko mbali kwa saa %d na saa ya jua ya hapa; kanda za mashariki ya Greenwich ni hasi.", true},
    {"One or more values is out of range", nullptr,
     "Thamani moja au zaidi iko nje ya kiwango", false},
    {"Read as %s, %s.", nullptr,
     "Imesomwa kama %s, %s.", false},
    {"Read as %s.", nullptr,
     "Imesomwa kama %s.", false},
    {"Read error; KORVEX will abort", nullptr,
     "Hitilafu ya kusoma; KORVEX itasimama", false},
    {"Sat", "short weekday",
     "Jmo", false},
    {"Saturday", "weekday",
     "Jumamosi", false},
    {"Sun", "short weekday",
     "Jpi", false},
    {"Sunday", "weekday",
     "Jumapili", false},
    {"Sunrise", "alarm",
     "Macheo", false},
    {"Sunrise", "listing column",
     "Macheo", false},
    {"Sunrise", "page column",
     "Macheo", false},
    {"Sunrise %s, sunset %s, %s", nullptr,
     "Macheo %s, machweo %s, %s", false},
    {"Sunrise in %d minute", "alarm",
     "Macheo baada ya dakika %d"
     "\000"
     "Macheo baada ya dakika %d", true},
    {"Sunrise/Sunset Times, Bahá'í Fast -- %s", nullptr,
     "Nyakati za Macheo na Machweo, Mfungo wa Bahá'í -- %s", false},
    {"Sunset", "alarm",
     "Machweo", false},
    {"Sunset", "listing column",
     "Machweo", false},
    {"Sunset", "page column",
     "Machweo", false},
    {"Sunset in %d minute", "alarm",
     "Machweo baada ya dakika %d"
     "\000"
     "Machweo baada ya dakika %d", true},
    {"The year cannot be earlier than 136BE (1980)", nullptr,
     "Mwaka hauwezi kuwa kabla ya 136 B.E. (1980)", false},
    {"The year cannot be later than 236BE (2080)", nullptr,
     "Mwaka hauwezi kuwa baada ya 236 B.E. (2080)", false},
    {"The zone cannot be less than -14 or more than 12", nullptr,
     "Ukanda wa saa hauwezi kuwa chini ya -14 wala zaidi ya 12", false},
    {"The zone in TZ cannot be used; type the zone.", nullptr,
     "Ukanda wa saa ulio katika TZ hauwezi kutumika; andika ukanda wa saa.", false},
    {"Thu", "short weekday",
     "Alh", false},
    {"Thursday", "weekday",
     "Alhamisi", false},
    {"Time Zone (Enter for %s): ", nullptr,
     "Ukanda wa saa (Enter kwa %s): ", false},
    {"Time Zone:", "listing header",
     "Ukanda:", false},
    {"Time Zone: ", nullptr,
     "Ukanda wa saa: ", false},
    {"Time zone: %s", nullptr,
     "Ukanda wa saa: %s", false},
    {"Times are clock times, %s earlier than %s %s (%s).", nullptr,
     "Nyakati hizi ni za saa za ukutani, nyuma ya %2$s kwa %1$s %3$s (%4$s).", false},
    {"Times are clock times, %s later than %s %s (%s).", nullptr,
     "Nyakati hizi ni za saa za ukutani, mbele ya %2$s kwa %1$s %3$s (%4$s).", false},
    {"Total of degrees+minutes+seconds too big", nullptr,
     "Jumla ya digrii+dakika+sekunde ni kubwa mno", false},
    {"Tue", "short weekday",
     "Jnn", false},
    {"Tuesday", "weekday",
     "Jumanne", false},
    {"Type KORVEX \? for help.", nullptr,
     "Andika KORVEX \? kupata msaada.", false},
    {"Unable to hand the zone to the C library", nullptr,
     "Haiwezekani kukabidhi ukanda wa saa kwa maktaba ya C", false},
    {"Unable to keep the access list of %s", nullptr,
     "Haiwezekani kuhifadhi orodha ya ruhusa (ACL) ya %s", false},
    {"Unable to open listing file", nullptr,
     "Haiwezekani kufungua faili ya orodha", false},
    {"Unable to use the output folder %s", nullptr,
     "Haiwezekani kutumia folda ya matokeo %s", false},
    {"Unable to write calendar file", nullptr,
     "Haiwezekani kuandika faili ya kalenda", false},
    {"Unable to write data file", nullptr,
     "Haiwezekani kuandika faili ya data", false},
    {"Unable to write listing file", nullptr,
     "Haiwezekani kuandika faili ya orodha", false},
    {"Unable to write page file", nullptr,
     "Haiwezekani kuandika faili ya ukurasa", false},
    {"Unable to write table file", nullptr,
     "Haiwezekani kuandika faili ya jedwali", false},
    {"Unexpected end of input; KORVEX will abort", nullptr,
     "Ingizo limeisha ghafla; KORVEX itasimama", false},
    {"Unknown language: %s (--lang)", nullptr,
     "Lugha isiyojulikana: %s (--lang)", false},
    {"Unknown option: %s", nullptr,
     "Chaguo lisilojulikana: %s", false},
    {"Wed", "short weekday",
     "Jtn", false},
    {"Wednesday", "weekday",
     "Jumatano", false},
    {"Weekday", "page column",
     "Siku ya wiki", false},
    {"Working...", nullptr,
     "Inakokotoa...", false},
    {"Writing calendar to %s...", nullptr,
     "Inaandika kalenda katika %s...", false},
    {"Writing data to %s...", nullptr,
     "Inaandika data katika %s...", false},
    {"Writing page to %s...", nullptr,
     "Inaandika ukurasa katika %s...", false},
    {"Writing sunrise/sunset times to %s...", nullptr,
     "Inaandika nyakati za macheo na machweo katika %s...", false},
    {"Writing table to %s...", nullptr,
     "Inaandika jedwali katika %s...", false},
    {"Year: ", nullptr,
     "Mwaka: ", false},
    {"a calendar file FASTyyy.ics as well (/ics)", "option",
     "pia faili ya kalenda FASTyyy.ics (/ics)", false},
    {"a page FASTyyy.html for printers and screens (/html)", "option",
     "ukurasa FASTyyy.html kwa printa na skrini (/html)", false},
    {"all through the Fast", nullptr,
     "katika Mfungo wote", false},
    {"clock times with daylight saving time (/dst)", "option",
     "saa za ukutani, pamoja na saa za majira ya joto (/dst)", false},
    {"every file into the folder DIR", "option",
     "kila faili katika folda DIR", false},
    {"from %s", nullptr,
     "kuanzia %s", false},
    {"from %s to %s", nullptr,
     "kuanzia %s hadi %s", false},
    {"no sunrise", "chart",
     "hakuna macheo", false},
    {"no sunset", "chart",
     "hakuna machweo", false},
    {"none", "page",
     "hakuna", false},
    {"on %s", nullptr,
     "siku ya %s", false},
    {"show nothing but the questions still asked", "option",
     "usionyeshe chochote ila maswali ambayo bado yanaulizwa", false},
    {"show the version", "option",
     "onyesha toleo", false},
    {"show this text", "option",
     "onyesha maandishi haya", false},
    {"standard time where clocks change (/std)", "option",
     "saa sanifu mahali saa zinapobadilishwa (/std)", false},
    {"the calendar with alarms MINUTES before sunrise, sunset", "option",
     "kalenda yenye vikumbusho MINUTES kabla ya macheo, machweo", false},
    {"the language: fa, es, fr, pt, de, sw, hi, vi or en", "option",
     "lugha: fa, es, fr, pt, de, sw, hi, vi au en", false},
    {"the latitude, as typed at its prompt: 32 49 6 N", "option",
     "latitudo, kama kwenye swali lake: 32 49 6 N", false},
    {"the longitude, as typed at its prompt: 34 59 19 E", "option",
     "longitudo, kama kwenye swali lake: 34 59 19 E", false},
    {"the place, as typed at the Location prompt", "option",
     "mahali, kama unavyoandika kwenye swali la Mahali", false},
    {"the table as CSV, FASTyyy.csv, as well (/csv)", "option",
     "pia jedwali kama CSV, FASTyyy.csv (/csv)", false},
    {"the table as JSON, FASTyyy.json, as well (/json)", "option",
     "pia jedwali kama JSON, FASTyyy.json (/json)", false},
    {"the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin", "option",
     "ukanda wa saa, kama kwenye swali lake: 5, UTC+2, CST (wa Amerika Kaskazini, saa 6 magharibi), Europe/Berlin", false},
    {"the year, or a range of years: 2027, 183, 2027-2030", "option",
     "mwaka, au mfululizo wa miaka: 2027, 183, 2027-2030", false},
    {"times in 24-hour format (/24)", "option",
     "nyakati katika mfumo wa saa 24 (/24)", false},
    {"up to %s", nullptr,
     "hadi %s", false},
    {"ʻAlá", "listing column",
     "ʻAlá", false},
};

}  // namespace

const Catalogue CATALOGUE_SW = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], 2, pluralForm};

}  // namespace korvex
