// The Persian catalogue, compiled from po/fa.po by tools/po/make_catalogues.py:
// do not edit. Sorted by English text, then context, for the binary search
// of findEntry.
#include "words/catalogue.h"

namespace korvex {

namespace {

// Plural-Forms: nplurals=2; plural=(n > 1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
int pluralForm([[maybe_unused]] unsigned long n) { return static_cast<int>((n > 1)); }
#pragma GCC diagnostic pop

const CatalogueEntry ENTRIES[] = {
    {"     Location: Kalispell, MT\n"
     "     Latitude: 48 11 45 N\n"
     "     Longitude: 114 18 47 W\n"
     "     Time Zone: 7\n"
     "     Year: 1995\n", nullptr,
     "     مکان: Kalispell, MT\n"
     "     عرض جغرافیایی: 48 11 45 N\n"
     "     طول جغرافیایی: 114 18 47 W\n"
     "     منطقهٔ زمانی: 7\n"
     "     سال: 1995\n", false},
    {"  A value may also be the next argument: --year 2027. An answer given as\n"
     "  an option is not asked; with any, every default is taken unasked.\n"
     "  MINUTES is 0 to 240.\n"
     "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
     "  A latitude may be followed by its longitude, as maps copy them:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Errors of the command line and refused answers end with status 2.\n"
     "  A --name that names no option is such an error, wherever it stands.\n", nullptr,
     "  مقدار را می‌توان در آرگومان بعدی هم داد: --year 2027. پاسخی که\n"
     "  به صورت گزینه داده شود پرسیده نمی‌شود؛ اگر پاسخی چنین داده شود،\n"
     "  همهٔ پیش‌فرض‌ها بی‌پرسش پذیرفته می‌شوند.\n"
     "  MINUTES از 0 تا 240 است.\n"
     "  بازه‌ای از سال‌ها را با to هم می‌توان نوشت: --year=\"2027 to 2030\".\n"
     "  پس از عرض جغرافیایی می‌توان طول جغرافیایی را هم آورد، همان‌گونه که\n"
     "  نقشه‌ها آن‌ها را می‌نویسند: --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  خطاهای خط فرمان و پاسخ‌های ردشده با وضعیت 2 پایان می‌یابند.\n"
     "  یک --نام که هیچ گزینه‌ای را نام نبرد، هر جا که باشد، چنین خطایی است.\n", false},
    {"  If you want times in 24-hour format, type KORVEX /24.\n"
     "  For standard time where clocks change, type KORVEX /std.\n"
     "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n", nullptr,
     "  برای اوقات به قالب 24 ساعته، KORVEX /24 را تایپ کنید.\n"
     "  برای وقت استاندارد، جایی که ساعت‌ها جابه‌جا می‌شوند: KORVEX /std.\n"
     "  برای فایل تقویم FASTyyy.ics در کنار آن: KORVEX /ics.\n", false},
    {"  KORVEX produces a listing of the sunrise/sunset times for the\n"
     "  Bahá'í Fast. It needs to know your location name, latitude,\n"
     "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
     "  an example for Kalispell:\n", nullptr,
     "  KORVEX جدولی از اوقات طلوع و غروب آفتاب برای ایام صیام بهائی\n"
     "  آماده می‌کند. برای این کار نام مکان، عرض و طول جغرافیایی، سال و\n"
     "  منطقهٔ زمانی شما را لازم دارد (EST = 5، PST = 8 و مانند آن).\n"
     "  نمونه‌ای برای Kalispell:\n", false},
    {"  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
     "  year) containing the sunrise/sunset table. In the example above,\n"
     "  the file would be named FAST151.LST.\n", nullptr,
     "  KORVEX فایلی به نام FASTyyy.LST می‌سازد («yyy» سال بدیع است) که\n"
     "  جدول طلوع و غروب آفتاب را در بر دارد. در نمونهٔ بالا، نام فایل\n"
     "  FAST151.LST خواهد بود.\n", false},
    {"  Options (a name may be shortened while it names one option only):\n", nullptr,
     "  گزینه‌ها (نامی را که تنها به یک گزینه می‌رسد می‌توان کوتاه کرد):\n", false},
    {"  See the file KORVEX.TXT for more details.\n", nullptr,
     "  برای جزئیات بیشتر، فایل KORVEX.TXT را ببینید.\n", false},
    {"%d h %d min", "chart",
     "%d:%.2d ساعت", false},
    {"%d hour", nullptr,
     "%d ساعت"
     "\000"
     "%d ساعت", true},
    {"%d minute", nullptr,
     "%d دقیقه"
     "\000"
     "%d دقیقه", true},
    {"%dBE (%d)", "listing",
     "%d بدیع (%d)", false},
    {"%s %d", "chart",
     "%s %d", false},
    {"%s %s", "hours and minutes",
     "%s و %s", false},
    {"%s is %s east of Greenwich, which is typed %s here", nullptr,
     "%s به اندازهٔ %s در شرق گرینویچ است، که اینجا به صورت %s تایپ می‌شود", false},
    {"%s is %s west of Greenwich, which is typed %s here", nullptr,
     "%s به اندازهٔ %s در غرب گرینویچ است، که اینجا به صورت %s تایپ می‌شود", false},
    {"%s, March %d", nullptr,
     "%s %d مارس", false},
    {"(none)", "listing time",
     "(ندارد)", false},
    {"Bad or missing coordinate value", nullptr,
     "مقدار مختصات نادرست است یا وارد نشده است", false},
    {"Bad value for Time Zone", nullptr,
     "مقدار منطقهٔ زمانی نادرست است", false},
    {"Bad value for reminder minutes (--remind)", nullptr,
     "مقدار دقیقه‌های یادآوری نادرست است (--remind)", false},
    {"Bad value for year", nullptr,
     "مقدار سال نادرست است", false},
    {"Bahá'í Fast %d BE", nullptr,
     "صیام بهائی، سال %d بدیع", false},
    {"Bahá'í Fast %d BE (%d)", nullptr,
     "صیام بهائی، سال %d بدیع (%d)", false},
    {"Calculates sunrise/sunset for Bahá'í Fast", nullptr,
     "محاسبهٔ طلوع و غروب آفتاب برای ایام صیام بهائی", false},
    {"Clock times need a zone name, such as America/New_York; these times are standard time.", nullptr,
     "برای وقت ساعت، نام یک منطقهٔ زمانی لازم است، مانند America/New_York؛ این اوقات به وقت استاندارد است.", false},
    {"Clocks read %s earlier than this table %s (%s).", nullptr,
     "ساعت‌ها %2$s %1$s عقب‌تر از این جدول‌اند (%3$s).", false},
    {"Clocks read %s later than this table %s (%s).", nullptr,
     "ساعت‌ها %2$s %1$s جلوتر از این جدول‌اند (%3$s).", false},
    {"Day of ʻAlá", "page column",
     "روز شهرالعلاء", false},
    {"Each day's fast from sunrise to sunset", nullptr,
     "روزهٔ هر روز، از طلوع تا غروب آفتاب", false},
    {"Each day's fast, from sunrise to sunset", nullptr,
     "روزهٔ هر روز، از طلوع تا غروب آفتاب", false},
    {"Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the day's end or from its start; dashed: neither", nullptr,
     "روزهٔ هر روز، از طلوع تا غروب آفتاب؛ هاشورخورده: روزی بی طلوع یا بی غروب، که تا پایان روز یا از آغاز آن ادامه دارد؛ خط‌چین: روزی که هیچ‌یک از آن دو را ندارد", false},
    {"Fast, day %d of ʻAlá", nullptr,
     "صیام، روز %d شهرالعلاء", false},
    {"Found: %s (%s)", nullptr,
     "پیدا شد: %s (%s)", false},
    {"Fri", "short weekday",
     "جمعه", false},
    {"Friday", "weekday",
     "جمعه", false},
    {"Latitude (Enter for %s): ", nullptr,
     "عرض جغرافیایی (Enter برای %s): ", false},
    {"Latitude (or a number above): ", nullptr,
     "عرض جغرافیایی (یا یکی از شماره‌های بالا): ", false},
    {"Latitude must be North (N) or South (S)", nullptr,
     "عرض جغرافیایی باید شمالی (N) یا جنوبی (S) باشد", false},
    {"Latitude:", "listing header",
     "عرض:", false},
    {"Latitude: ", nullptr,
     "عرض جغرافیایی: ", false},
    {"Line end in the value of %s", nullptr,
     "پایان خط در مقدار %s", false},
    {"Location:", "listing header",
     "مکان:", false},
    {"Location: ", nullptr,
     "مکان: ", false},
    {"Longitude (Enter for %s): ", nullptr,
     "طول جغرافیایی (Enter برای %s): ", false},
    {"Longitude must be West (W) or East (E)", nullptr,
     "طول جغرافیایی باید غربی (W) یا شرقی (E) باشد", false},
    {"Longitude:", "listing header",
     "طول:", false},
    {"Longitude: ", nullptr,
     "طول جغرافیایی: ", false},
    {"March", "listing column",
     "مارس", false},
    {"March", "page column",
     "مارس", false},
    {"Missing value for %s", nullptr,
     "مقدار %s داده نشده است", false},
    {"Mon", "short weekday",
     "دوشنبه", false},
    {"Monday", "weekday",
     "دوشنبه", false},
    {"Names close to it:", nullptr,
     "نام‌های نزدیک به آن:", false},
    {"Not in the list of places.", nullptr,
     "در فهرست مکان‌ها نیست.", false},
    {"Note: %d character of the place name has no code page 437 form; the listing shows \? for it.", nullptr,
     "توجه: %d نویسه از نام مکان در صفحه‌کد 437 شکلی ندارد؛ جدول چاپی به جای آن \? نشان می‌دهد."
     "\000"
     "توجه: %d نویسه از نام مکان در صفحه‌کد 437 شکلی ندارند؛ جدول چاپی به جای آن‌ها \? نشان می‌دهد.", true},
    {"Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the calendar (/ics) are in this language.", nullptr,
     "توجه: جدول چاپی به زبان انگلیسی است، چون صفحه‌کد آن حروف فارسی ندارد؛ صفحه (/html) و تقویم (/ics) به فارسی‌اند.", false},
    {"Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.", nullptr,
     "توجه: این منطقهٔ زمانی %d ساعت با وقت خورشیدی این مکان فاصله دارد؛ منطقه‌های شرق گرینویچ منفی‌اند."
     "\000"
     "توجه: این منطقهٔ زمانی %d ساعت با وقت خورشیدی این مکان فاصله دارد؛ منطقه‌های شرق گرینویچ منفی‌اند.", true},
    {"One or more values is out of range", nullptr,
     "یک یا چند مقدار خارج از محدوده است", false},
    {"Read as %s, %s.", nullptr,
     "به صورت %s، %s خوانده شد.", false},
    {"Read as %s.", nullptr,
     "به صورت %s خوانده شد.", false},
    {"Read error; KORVEX will abort", nullptr,
     "خطای خواندن؛ KORVEX متوقف می‌شود", false},
    {"Sat", "short weekday",
     "شنبه", false},
    {"Saturday", "weekday",
     "شنبه", false},
    {"Sun", "short weekday",
     "یکشنبه", false},
    {"Sunday", "weekday",
     "یکشنبه", false},
    {"Sunrise", "alarm",
     "طلوع آفتاب", false},
    {"Sunrise", "listing column",
     "طلوع", false},
    {"Sunrise", "page column",
     "طلوع آفتاب", false},
    {"Sunrise %s, sunset %s, %s", nullptr,
     "طلوع آفتاب %s، غروب آفتاب %s، %s", false},
    {"Sunrise in %d minute", "alarm",
     "%d دقیقه تا طلوع آفتاب"
     "\000"
     "%d دقیقه تا طلوع آفتاب", true},
    {"Sunrise/Sunset Times, Bahá'í Fast -- %s", nullptr,
     "اوقات طلوع و غروب آفتاب، صیام بهائی -- %s", false},
    {"Sunset", "alarm",
     "غروب آفتاب", false},
    {"Sunset", "listing column",
     "غروب", false},
    {"Sunset", "page column",
     "غروب آفتاب", false},
    {"Sunset in %d minute", "alarm",
     "%d دقیقه تا غروب آفتاب"
     "\000"
     "%d دقیقه تا غروب آفتاب", true},
    {"The year cannot be earlier than 136BE (1980)", nullptr,
     "سال نمی‌تواند پیش از 136 بدیع (1980) باشد", false},
    {"The year cannot be later than 236BE (2080)", nullptr,
     "سال نمی‌تواند پس از 236 بدیع (2080) باشد", false},
    {"The zone cannot be less than -14 or more than 12", nullptr,
     "منطقهٔ زمانی نمی‌تواند کمتر از -14 یا بیشتر از 12 باشد", false},
    {"The zone in TZ cannot be used; type the zone.", nullptr,
     "منطقهٔ زمانی TZ قابل استفاده نیست؛ منطقهٔ زمانی را تایپ کنید.", false},
    {"Thu", "short weekday",
     "پنجشنبه", false},
    {"Thursday", "weekday",
     "پنجشنبه", false},
    {"Time Zone (Enter for %s): ", nullptr,
     "منطقهٔ زمانی (Enter برای %s): ", false},
    {"Time Zone:", "listing header",
     "منطقه:", false},
    {"Time Zone: ", nullptr,
     "منطقهٔ زمانی: ", false},
    {"Time zone: %s", nullptr,
     "منطقهٔ زمانی: %s", false},
    {"Times are clock times, %s earlier than %s %s (%s).", nullptr,
     "اوقات به وقت ساعت‌اند، %3$s %1$s عقب‌تر از %2$s (%4$s).", false},
    {"Times are clock times, %s later than %s %s (%s).", nullptr,
     "اوقات به وقت ساعت‌اند، %3$s %1$s جلوتر از %2$s (%4$s).", false},
    {"Total of degrees+minutes+seconds too big", nullptr,
     "مجموع درجه+دقیقه+ثانیه بیش از اندازه است", false},
    {"Tue", "short weekday",
     "سه‌شنبه", false},
    {"Tuesday", "weekday",
     "سه‌شنبه", false},
    {"Type KORVEX \? for help.", nullptr,
     "برای راهنما، KORVEX \? را تایپ کنید.", false},
    {"Unable to hand the zone to the C library", nullptr,
     "منطقهٔ زمانی را نمی‌توان به کتابخانهٔ C سپرد", false},
    {"Unable to keep the access list of %s", nullptr,
     "حفظ فهرست دسترسی (ACL) فایل %s ممکن نیست", false},
    {"Unable to open listing file", nullptr,
     "باز کردن فایل جدول چاپی ممکن نیست", false},
    {"Unable to use the output folder %s", nullptr,
     "پوشهٔ خروجی %s قابل استفاده نیست", false},
    {"Unable to write calendar file", nullptr,
     "نوشتن فایل تقویم ممکن نیست", false},
    {"Unable to write data file", nullptr,
     "نوشتن فایل داده‌ها (JSON) ممکن نیست", false},
    {"Unable to write listing file", nullptr,
     "نوشتن فایل جدول چاپی ممکن نیست", false},
    {"Unable to write page file", nullptr,
     "نوشتن فایل صفحه ممکن نیست", false},
    {"Unable to write table file", nullptr,
     "نوشتن فایل جدول (CSV) ممکن نیست", false},
    {"Unexpected end of input; KORVEX will abort", nullptr,
     "ورودی زودتر از انتظار تمام شد؛ KORVEX متوقف می‌شود", false},
    {"Unknown language: %s (--lang)", nullptr,
     "زبان ناشناخته: %s (--lang)", false},
    {"Unknown option: %s", nullptr,
     "گزینهٔ ناشناخته: %s", false},
    {"Wed", "short weekday",
     "چهارشنبه", false},
    {"Wednesday", "weekday",
     "چهارشنبه", false},
    {"Weekday", "page column",
     "روز هفته", false},
    {"Working...", nullptr,
     "در حال محاسبه...", false},
    {"Writing calendar to %s...", nullptr,
     "نوشتن تقویم در %s...", false},
    {"Writing data to %s...", nullptr,
     "نوشتن داده‌ها در %s...", false},
    {"Writing page to %s...", nullptr,
     "نوشتن صفحه در %s...", false},
    {"Writing sunrise/sunset times to %s...", nullptr,
     "نوشتن اوقات طلوع و غروب آفتاب در %s...", false},
    {"Writing table to %s...", nullptr,
     "نوشتن جدول در %s...", false},
    {"Year: ", nullptr,
     "سال: ", false},
    {"a calendar file FASTyyy.ics as well (/ics)", "option",
     "فایل تقویم FASTyyy.ics نیز (/ics)", false},
    {"a page FASTyyy.html for printers and screens (/html)", "option",
     "صفحهٔ FASTyyy.html برای چاپ و نمایش (/html)", false},
    {"all through the Fast", nullptr,
     "در همهٔ ایام صیام", false},
    {"clock times with daylight saving time (/dst)", "option",
     "وقت ساعت، با ساعت تابستانی (/dst)", false},
    {"every file into the folder DIR", "option",
     "همهٔ فایل‌ها در پوشهٔ DIR", false},
    {"from %s", nullptr,
     "از %s", false},
    {"from %s to %s", nullptr,
     "از %s تا %s", false},
    {"no sunrise", "chart",
     "بی طلوع", false},
    {"no sunset", "chart",
     "بی غروب", false},
    {"none", "page",
     "ندارد", false},
    {"on %s", nullptr,
     "فقط در روز %s", false},
    {"show nothing but the questions still asked", "option",
     "فقط پرسش‌هایی که هنوز پرسیده می‌شوند", false},
    {"show the version", "option",
     "نمایش نسخه", false},
    {"show this text", "option",
     "نمایش همین متن", false},
    {"standard time where clocks change (/std)", "option",
     "وقت استاندارد، جایی که ساعت‌ها جابه‌جا می‌شوند (/std)", false},
    {"the calendar with alarms MINUTES before sunrise, sunset", "option",
     "تقویم با یادآوری MINUTES دقیقه پیش از طلوع و غروب", false},
    {"the language: fa, es, fr, pt, de, sw, hi, vi or en", "option",
     "زبان: fa، es، fr، pt، de، sw، hi، vi یا en", false},
    {"the latitude, as typed at its prompt: 32 49 6 N", "option",
     "عرض جغرافیایی، همان‌گونه که تایپ می‌شود: 32 49 6 N", false},
    {"the longitude, as typed at its prompt: 34 59 19 E", "option",
     "طول جغرافیایی، همان‌گونه که تایپ می‌شود: 34 59 19 E", false},
    {"the place, as typed at the Location prompt", "option",
     "مکان، همان‌گونه که در پرسش مکان تایپ می‌شود", false},
    {"the table as CSV, FASTyyy.csv, as well (/csv)", "option",
     "جدول به صورت CSV، یعنی FASTyyy.csv، نیز (/csv)", false},
    {"the table as JSON, FASTyyy.json, as well (/json)", "option",
     "جدول به صورت JSON، یعنی FASTyyy.json، نیز (/json)", false},
    {"the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin", "option",
     "منطقهٔ زمانی، همان‌گونه که تایپ می‌شود: 5، UTC+2، CST (وقت مرکزی آمریکای شمالی، 6 ساعت به غرب)، Europe/Berlin", false},
    {"the year, or a range of years: 2027, 183, 2027-2030", "option",
     "سال، یا بازه‌ای از سال‌ها: 2027، 183، 2027-2030", false},
    {"times in 24-hour format (/24)", "option",
     "اوقات به قالب 24 ساعته (/24)", false},
    {"up to %s", nullptr,
     "تا %s", false},
    {"ʻAlá", "listing column",
     "علاء", false},
};

}  // namespace

const Catalogue CATALOGUE_FA = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], 2, pluralForm};

}  // namespace korvex
