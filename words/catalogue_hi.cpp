// The Hindi catalogue, compiled from po/hi.po by tools/po/make_catalogues.py:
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
     "     स्थान: Kalispell, MT\n"
     "     अक्षांश: 48 11 45 N\n"
     "     देशांतर: 114 18 47 W\n"
     "     समय क्षेत्र: 7\n"
     "     वर्ष: 1995\n", false},
    {"  A value may also be the next argument: --year 2027. An answer given as\n"
     "  an option is not asked; with any, every default is taken unasked.\n"
     "  MINUTES is 0 to 240.\n"
     "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
     "  A latitude may be followed by its longitude, as maps copy them:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Errors of the command line and refused answers end with status 2.\n"
     "  A --name that names no option is such an error, wherever it stands.\n", nullptr,
     "  मान अगले आर्ग्युमेंट के रूप में भी दिया जा सकता है: --year 2027।\n"
     "  विकल्प के रूप में दिया गया उत्तर पूछा नहीं जाता; कोई भी दिया जाए\n"
     "  तो हर डिफ़ॉल्ट मान बिना पूछे ले लिया जाता है।\n"
     "  MINUTES 0 से 240 तक है।\n"
     "  वर्षों का क्रम to से भी जोड़ा जा सकता है: --year=\"2027 to 2030\"।\n"
     "  अक्षांश के बाद उसका देशांतर भी आ सकता है, जैसे नक्शों में लिखा होता है:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\"।\n"
     "  कमांड लाइन की त्रुटियाँ और अस्वीकृत उत्तर स्थिति 2 के साथ\n"
     "  समाप्त होते हैं।\n"
     "  ऐसा --नाम जो किसी विकल्प का नाम न हो, ऐसी ही त्रुटि है, चाहे वह\n"
     "  कहीं भी हो।\n", false},
    {"  If you want times in 24-hour format, type KORVEX /24.\n"
     "  For standard time where clocks change, type KORVEX /std.\n"
     "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n", nullptr,
     "  समय 24-घंटे के प्रारूप में चाहिए तो KORVEX /24 टाइप करें।\n"
     "  जहाँ घड़ियाँ बदलती हैं वहाँ मानक समय के लिए KORVEX /std टाइप करें।\n"
     "  साथ में कैलेंडर फ़ाइल FASTyyy.ics के लिए KORVEX /ics टाइप करें।\n", false},
    {"  KORVEX produces a listing of the sunrise/sunset times for the\n"
     "  Bahá'í Fast. It needs to know your location name, latitude,\n"
     "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
     "  an example for Kalispell:\n", nullptr,
     "  KORVEX बहाई उपवास के लिए सूर्योदय/सूर्यास्त के समय की सूची बनाता\n"
     "  है। इसे आपके स्थान का नाम, अक्षांश, देशांतर, वर्ष और समय क्षेत्र\n"
     "  (EST = 5, PST = 8 आदि) जानना होता है। Kalispell के लिए एक\n"
     "  उदाहरण:\n", false},
    {"  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
     "  year) containing the sunrise/sunset table. In the example above,\n"
     "  the file would be named FAST151.LST.\n", nullptr,
     "  KORVEX FASTyyy.LST नाम की एक फ़ाइल बनाएगा (\"yyy\" बहाई वर्ष है),\n"
     "  जिसमें सूर्योदय/सूर्यास्त की तालिका होगी। ऊपर के उदाहरण में फ़ाइल\n"
     "  का नाम FAST151.LST होगा।\n", false},
    {"  Options (a name may be shortened while it names one option only):\n", nullptr,
     "  विकल्प (नाम छोटा किया जा सकता है, जब तक वह एक ही विकल्प बताए):\n", false},
    {"  See the file KORVEX.TXT for more details.\n", nullptr,
     "  अधिक जानकारी के लिए KORVEX.TXT फ़ाइल देखें।\n", false},
    {"%d h %d min", "chart",
     "%d घं %d मि", false},
    {"%d hour", nullptr,
     "%d घंटा"
     "\000"
     "%d घंटे", true},
    {"%d minute", nullptr,
     "%d मिनट"
     "\000"
     "%d मिनट", true},
    {"%dBE (%d)", "listing",
     "%d बी.ई. (%d)", false},
    {"%s %d", "chart",
     "%s %d", false},
    {"%s %s", "hours and minutes",
     "%s %s", false},
    {"%s is %s east of Greenwich, which is typed %s here", nullptr,
     "%s ग्रीनविच से %s पूर्व में है, जिसे यहाँ %s टाइप किया जाता है", false},
    {"%s is %s west of Greenwich, which is typed %s here", nullptr,
     "%s ग्रीनविच से %s पश्चिम में है, जिसे यहाँ %s टाइप किया जाता है", false},
    {"%s, March %d", nullptr,
     "%s, %d मार्च", false},
    {"(none)", "listing time",
     "(नहीं)", false},
    {"Bad or missing coordinate value", nullptr,
     "निर्देशांक का मान गलत है या दिया नहीं गया", false},
    {"Bad value for Time Zone", nullptr,
     "समय क्षेत्र का मान गलत है", false},
    {"Bad value for reminder minutes (--remind)", nullptr,
     "अनुस्मारक के मिनटों का मान गलत है (--remind)", false},
    {"Bad value for year", nullptr,
     "वर्ष का मान गलत है", false},
    {"Bahá'í Fast %d BE", nullptr,
     "बहाई उपवास %d बी.ई.", false},
    {"Bahá'í Fast %d BE (%d)", nullptr,
     "बहाई उपवास %d बी.ई. (%d)", false},
    {"Calculates sunrise/sunset for Bahá'í Fast", nullptr,
     "बहाई उपवास के लिए सूर्योदय/सूर्यास्त का समय निकालता है", false},
    {"Clock times need a zone name, such as America/New_York; these times are standard time.", nullptr,
     "घड़ी के समय के लिए समय क्षेत्र का नाम चाहिए, जैसे America/New_York; ये समय मानक समय हैं।", false},
    {"Clocks read %s earlier than this table %s (%s).", nullptr,
     "%2$s घड़ियाँ इस तालिका से %1$s पीछे हैं (%3$s)।", false},
    {"Clocks read %s later than this table %s (%s).", nullptr,
     "%2$s घड़ियाँ इस तालिका से %1$s आगे हैं (%3$s)।", false},
    {"Day of ʻAlá", "page column",
     "अला का दिन", false},
    {"Each day's fast from sunrise to sunset", nullptr,
     "हर दिन का उपवास, सूर्योदय से सूर्यास्त तक", false},
    {"Each day's fast, from sunrise to sunset", nullptr,
     "हर दिन का उपवास, सूर्योदय से सूर्यास्त तक", false},
    {"Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the day's end or from its start; dashed: neither", nullptr,
     "हर दिन का उपवास, सूर्योदय से सूर्यास्त तक; धारीदार: बिना सूर्योदय या बिना सूर्यास्त का दिन, जो दिन के अंत तक या उसके आरंभ से चलता है; डैश वाली रेखा: ऐसा दिन जिसमें दोनों में से कोई नहीं", false},
    {"Fast, day %d of ʻAlá", nullptr,
     "उपवास, अला का दिन %d", false},
    {"Found: %s (%s)", nullptr,
     "मिला: %s (%s)", false},
    {"Fri", "short weekday",
     "शुक्र", false},
    {"Friday", "weekday",
     "शुक्रवार", false},
    {"Latitude (Enter for %s): ", nullptr,
     "अक्षांश (%s के लिए Enter): ", false},
    {"Latitude (or a number above): ", nullptr,
     "अक्षांश (या ऊपर की कोई संख्या): ", false},
    {"Latitude must be North (N) or South (S)", nullptr,
     "अक्षांश उत्तर (N) या दक्षिण (S) होना चाहिए", false},
    {"Latitude:", "listing header",
     "अक्षांश:", false},
    {"Latitude: ", nullptr,
     "अक्षांश: ", false},
    {"Line end in the value of %s", nullptr,
     "%s के मान में पंक्ति का अंत है", false},
    {"Location:", "listing header",
     "स्थान:", false},
    {"Location: ", nullptr,
     "स्थान: ", false},
    {"Longitude (Enter for %s): ", nullptr,
     "देशांतर (%s के लिए Enter): ", false},
    {"Longitude must be West (W) or East (E)", nullptr,
     "देशांतर पश्चिम (W) या पूर्व (E) होना चाहिए", false},
    {"Longitude:", "listing header",
     "देशांतर:", false},
    {"Longitude: ", nullptr,
     "देशांतर: ", false},
    {"March", "listing column",
     "मार्च", false},
    {"March", "page column",
     "मार्च", false},
    {"Missing value for %s", nullptr,
     "%s का मान नहीं दिया गया", false},
    {"Mon", "short weekday",
     "सोम", false},
    {"Monday", "weekday",
     "सोमवार", false},
    {"Names close to it:", nullptr,
     "इससे मिलते-जुलते नाम:", false},
    {"Not in the list of places.", nullptr,
     "स्थानों की सूची में नहीं है।", false},
    {"Note: %d character of the place name has no code page 437 form; the listing shows \? for it.", nullptr,
     "सूचना: स्थान के नाम के %d अक्षर का कोड पेज 437 में कोई रूप नहीं है; तालिका में उसकी जगह \? दिखेगा।"
     "\000"
     "सूचना: स्थान के नाम के %d अक्षरों का कोड पेज 437 में कोई रूप नहीं है; तालिका में उनकी जगह \? दिखेगा।", true},
    {"Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the calendar (/ics) are in this language.", nullptr,
     "सूचना: समय-तालिका अंग्रेज़ी में है, क्योंकि उसके कोड पेज में हिंदी के अक्षर नहीं हैं; पेज (/html) और कैलेंडर (/ics) हिंदी में हैं।", false},
    {"Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.", nullptr,
     "सूचना: यह समय क्षेत्र यहाँ के सौर समय से %d घंटा दूर है; ग्रीनविच के पूर्व के क्षेत्र ऋणात्मक होते हैं।"
     "\000"
     "सूचना: यह समय क्षेत्र यहाँ के सौर समय से %d घंटे दूर है; ग्रीनविच के पूर्व के क्षेत्र ऋणात्मक होते हैं।", true},
    {"One or more values is out of range", nullptr,
     "एक या अधिक मान सीमा से बाहर हैं", false},
    {"Read as %s, %s.", nullptr,
     "%s, %s के रूप में पढ़ा गया।", false},
    {"Read as %s.", nullptr,
     "%s के रूप में पढ़ा गया।", false},
    {"Read error; KORVEX will abort", nullptr,
     "पढ़ने में त्रुटि; KORVEX रुक रहा है", false},
    {"Sat", "short weekday",
     "शनि", false},
    {"Saturday", "weekday",
     "शनिवार", false},
    {"Sun", "short weekday",
     "रवि", false},
    {"Sunday", "weekday",
     "रविवार", false},
    {"Sunrise", "alarm",
     "सूर्योदय", false},
    {"Sunrise", "listing column",
     "सूर्योदय", false},
    {"Sunrise", "page column",
     "सूर्योदय", false},
    {"Sunrise %s, sunset %s, %s", nullptr,
     "सूर्योदय %s, सूर्यास्त %s, %s", false},
    {"Sunrise in %d minute", "alarm",
     "%d मिनट में सूर्योदय"
     "\000"
     "%d मिनट में सूर्योदय", true},
    {"Sunrise/Sunset Times, Bahá'í Fast -- %s", nullptr,
     "सूर्योदय/सूर्यास्त का समय, बहाई उपवास -- %s", false},
    {"Sunset", "alarm",
     "सूर्यास्त", false},
    {"Sunset", "listing column",
     "सूर्यास्त", false},
    {"Sunset", "page column",
     "सूर्यास्त", false},
    {"Sunset in %d minute", "alarm",
     "%d मिनट में सूर्यास्त"
     "\000"
     "%d मिनट में सूर्यास्त", true},
    {"The year cannot be earlier than 136BE (1980)", nullptr,
     "वर्ष 136 बी.ई. (1980) से पहले का नहीं हो सकता", false},
    {"The year cannot be later than 236BE (2080)", nullptr,
     "वर्ष 236 बी.ई. (2080) के बाद का नहीं हो सकता", false},
    {"The zone cannot be less than -14 or more than 12", nullptr,
     "समय क्षेत्र -14 से कम या 12 से अधिक नहीं हो सकता", false},
    {"The zone in TZ cannot be used; type the zone.", nullptr,
     "TZ के समय क्षेत्र का उपयोग नहीं हो सकता; समय क्षेत्र टाइप करें।", false},
    {"Thu", "short weekday",
     "गुरु", false},
    {"Thursday", "weekday",
     "गुरुवार", false},
    {"Time Zone (Enter for %s): ", nullptr,
     "समय क्षेत्र (%s के लिए Enter): ", false},
    {"Time Zone:", "listing header",
     "समय क्षेत्र:", false},
    {"Time Zone: ", nullptr,
     "समय क्षेत्र: ", false},
    {"Time zone: %s", nullptr,
     "समय क्षेत्र: %s", false},
    {"Times are clock times, %s earlier than %s %s (%s).", nullptr,
     "ये घड़ी के समय हैं, जो %3$s %2$s की तुलना में %1$s पीछे हैं (%4$s)।", false},
    {"Times are clock times, %s later than %s %s (%s).", nullptr,
     "ये घड़ी के समय हैं, जो %3$s %2$s की तुलना में %1$s आगे हैं (%4$s)।", false},
    {"Total of degrees+minutes+seconds too big", nullptr,
     "अंश+मिनट+सेकंड का योग बहुत बड़ा है", false},
    {"Tue", "short weekday",
     "मंगल", false},
    {"Tuesday", "weekday",
     "मंगलवार", false},
    {"Type KORVEX \? for help.", nullptr,
     "सहायता के लिए KORVEX \? टाइप करें।", false},
    {"Unable to hand the zone to the C library", nullptr,
     "समय क्षेत्र C लाइब्रेरी को नहीं सौंपा जा सका", false},
    {"Unable to keep the access list of %s", nullptr,
     "%s की एक्सेस सूची (ACL) बनाए नहीं रखी जा सकी", false},
    {"Unable to open listing file", nullptr,
     "समय-तालिका की फ़ाइल नहीं खोली जा सकी", false},
    {"Unable to use the output folder %s", nullptr,
     "आउटपुट फ़ोल्डर %s का उपयोग नहीं हो सकता", false},
    {"Unable to write calendar file", nullptr,
     "कैलेंडर की फ़ाइल नहीं लिखी जा सकी", false},
    {"Unable to write data file", nullptr,
     "डेटा (JSON) की फ़ाइल नहीं लिखी जा सकी", false},
    {"Unable to write listing file", nullptr,
     "समय-तालिका की फ़ाइल नहीं लिखी जा सकी", false},
    {"Unable to write page file", nullptr,
     "पेज की फ़ाइल नहीं लिखी जा सकी", false},
    {"Unable to write table file", nullptr,
     "तालिका (CSV) की फ़ाइल नहीं लिखी जा सकी", false},
    {"Unexpected end of input; KORVEX will abort", nullptr,
     "इनपुट अचानक समाप्त हो गया; KORVEX रुक रहा है", false},
    {"Unknown language: %s (--lang)", nullptr,
     "अज्ञात भाषा: %s (--lang)", false},
    {"Unknown option: %s", nullptr,
     "अज्ञात विकल्प: %s", false},
    {"Wed", "short weekday",
     "बुध", false},
    {"Wednesday", "weekday",
     "बुधवार", false},
    {"Weekday", "page column",
     "वार", false},
    {"Working...", nullptr,
     "गणना हो रही है...", false},
    {"Writing calendar to %s...", nullptr,
     "कैलेंडर %s में लिखा जा रहा है...", false},
    {"Writing data to %s...", nullptr,
     "डेटा %s में लिखा जा रहा है...", false},
    {"Writing page to %s...", nullptr,
     "पेज %s में लिखा जा रहा है...", false},
    {"Writing sunrise/sunset times to %s...", nullptr,
     "सूर्योदय/सूर्यास्त का समय %s में लिखा जा रहा है...", false},
    {"Writing table to %s...", nullptr,
     "तालिका %s में लिखी जा रही है...", false},
    {"Year: ", nullptr,
     "वर्ष: ", false},
    {"a calendar file FASTyyy.ics as well (/ics)", "option",
     "साथ में कैलेंडर फ़ाइल FASTyyy.ics (/ics)", false},
    {"a page FASTyyy.html for printers and screens (/html)", "option",
     "प्रिंटर और स्क्रीन के लिए पेज FASTyyy.html (/html)", false},
    {"all through the Fast", nullptr,
     "पूरे उपवास के दौरान", false},
    {"clock times with daylight saving time (/dst)", "option",
     "डेलाइट सेविंग टाइम सहित घड़ी का समय (/dst)", false},
    {"every file into the folder DIR", "option",
     "हर फ़ाइल DIR फ़ोल्डर में", false},
    {"from %s", nullptr,
     "%s से", false},
    {"from %s to %s", nullptr,
     "%s से %s तक", false},
    {"no sunrise", "chart",
     "सूर्योदय नहीं", false},
    {"no sunset", "chart",
     "सूर्यास्त नहीं", false},
    {"none", "page",
     "नहीं", false},
    {"on %s", nullptr,
     "केवल %s को", false},
    {"show nothing but the questions still asked", "option",
     "केवल वे प्रश्न दिखाएँ जो अभी पूछे जाने हैं", false},
    {"show the version", "option",
     "संस्करण दिखाएँ", false},
    {"show this text", "option",
     "यह पाठ दिखाएँ", false},
    {"standard time where clocks change (/std)", "option",
     "जहाँ घड़ियाँ बदलती हैं वहाँ मानक समय (/std)", false},
    {"the calendar with alarms MINUTES before sunrise, sunset", "option",
     "सूर्योदय/सूर्यास्त से MINUTES पहले अनुस्मारक वाला कैलेंडर", false},
    {"the language: fa, es, fr, pt, de, sw, hi, vi or en", "option",
     "भाषा: fa, es, fr, pt, de, sw, hi, vi या en", false},
    {"the latitude, as typed at its prompt: 32 49 6 N", "option",
     "अक्षांश, जैसा उसके प्रश्न पर टाइप होता है: 32 49 6 N", false},
    {"the longitude, as typed at its prompt: 34 59 19 E", "option",
     "देशांतर, जैसा उसके प्रश्न पर टाइप होता है: 34 59 19 E", false},
    {"the place, as typed at the Location prompt", "option",
     "स्थान, जैसा स्थान के प्रश्न पर टाइप किया जाता है", false},
    {"the table as CSV, FASTyyy.csv, as well (/csv)", "option",
     "साथ में तालिका CSV के रूप में, FASTyyy.csv (/csv)", false},
    {"the table as JSON, FASTyyy.json, as well (/json)", "option",
     "साथ में तालिका JSON के रूप में, FASTyyy.json (/json)", false},
    {"the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin", "option",
     "समय क्षेत्र, जैसा उसके प्रश्न पर टाइप होता है: 5, UTC+2, CST (उत्तरी अमेरिका का, 6 घंटे पश्चिम), Europe/Berlin", false},
    {"the year, or a range of years: 2027, 183, 2027-2030", "option",
     "वर्ष, या वर्षों का क्रम: 2027, 183, 2027-2030", false},
    {"times in 24-hour format (/24)", "option",
     "समय 24-घंटे के प्रारूप में (/24)", false},
    {"up to %s", nullptr,
     "%s तक", false},
    {"ʻAlá", "listing column",
     "अला", false},
};

}  // namespace

const Catalogue CATALOGUE_HI = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], 2, pluralForm};

}  // namespace korvex
