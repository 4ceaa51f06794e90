// The German catalogue, compiled from po/de.po by tools/po/make_catalogues.py:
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
     "     Ort: Kalispell, MT\n"
     "     Breitengrad: 48 11 45 N\n"
     "     Längengrad: 114 18 47 W\n"
     "     Zeitzone: 7\n"
     "     Jahr: 1995\n", false},
    {"  A value may also be the next argument: --year 2027. An answer given as\n"
     "  an option is not asked; with any, every default is taken unasked.\n"
     "  MINUTES is 0 to 240.\n"
     "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
     "  A latitude may be followed by its longitude, as maps copy them:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Errors of the command line and refused answers end with status 2.\n"
     "  A --name that names no option is such an error, wherever it stands.\n", nullptr,
     "  Ein Wert darf auch das nächste Argument sein: --year 2027. Eine\n"
     "  als Option gegebene Antwort wird nicht erfragt; ist eine gegeben,\n"
     "  werden alle Vorgaben ohne Frage übernommen.\n"
     "  MINUTES ist 0 bis 240.\n"
     "  Eine Folge von Jahren kann auch mit to verbunden werden:\n"
     "  --year=\"2027 to 2030\".\n"
     "  Auf eine Breite darf ihre Länge folgen, wie Karten sie angeben:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Fehler in der Befehlszeile und abgelehnte Antworten enden mit\n"
     "  dem Status 2.\n"
     "  Ein --Name, der keine Option nennt, ist ein solcher Fehler, wo er\n"
     "  auch steht.\n", false},
    {"  If you want times in 24-hour format, type KORVEX /24.\n"
     "  For standard time where clocks change, type KORVEX /std.\n"
     "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n", nullptr,
     "  Für Zeiten im 24-Stunden-Format geben Sie KORVEX /24 ein.\n"
     "  Für Normalzeit, wo die Uhren umgestellt werden: KORVEX /std.\n"
     "  Für eine Kalenderdatei FASTyyy.ics dazu: KORVEX /ics.\n", false},
    {"  KORVEX produces a listing of the sunrise/sunset times for the\n"
     "  Bahá'í Fast. It needs to know your location name, latitude,\n"
     "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
     "  an example for Kalispell:\n", nullptr,
     "  KORVEX erstellt eine Liste der Zeiten von Sonnenaufgang und\n"
     "  -untergang für das Bahá'í-Fasten. Dazu braucht es den Namen des\n"
     "  Ortes, Breite, Länge, das Jahr und die Zeitzone (EST = 5,\n"
     "  PST = 8 usw.). Ein Beispiel für Kalispell:\n", false},
    {"  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
     "  year) containing the sunrise/sunset table. In the example above,\n"
     "  the file would be named FAST151.LST.\n", nullptr,
     "  KORVEX legt eine Datei namens FASTyyy.LST an („yyy“ ist das\n"
     "  Bahá'í-Jahr), mit der Tabelle der Zeiten von Sonnenauf- und\n"
     "  -untergang. Im Beispiel oben hieße die Datei FAST151.LST.\n", false},
    {"  Options (a name may be shortened while it names one option only):\n", nullptr,
     "  Optionen (ein Name darf gekürzt werden, solange er eindeutig ist):\n", false},
    {"  See the file KORVEX.TXT for more details.\n", nullptr,
     "  Mehr dazu steht in der Datei KORVEX.TXT.\n", false},
    {"%d h %d min", "chart",
     "%d h %d min", false},
    {"%d hour", nullptr,
     "%d Stunde"
     "\000"
     "%d Stunden", true},
    {"%d minute", nullptr,
     "%d Minute"
     "\000"
     "%d Minuten", true},
    {"%dBE (%d)", "listing",
     "%d B.E. (%d)", false},
    {"%s %d", "chart",
     "%s %d.", false},
    {"%s %s", "hours and minutes",
     "%s %s", false},
    {"%s is %s east of Greenwich, which is typed %s here", nullptr,
     "%s liegt %s östlich von Greenwich, was hier als %s eingegeben wird", false},
    {"%s is %s west of Greenwich, which is typed %s here", nullptr,
     "%s liegt %s westlich von Greenwich, was hier als %s eingegeben wird", false},
    {"%s, March %d", nullptr,
     "%s, %d. März", false},
    {"(none)", "listing time",
     "(keiner)", false},
    {"Bad or missing coordinate value", nullptr,
     "Koordinate fehlt oder ist ungültig", false},
    {"Bad value for Time Zone", nullptr,
     "Ungültige Zeitzone", false},
    {"Bad value for reminder minutes (--remind)", nullptr,
     "Ungültige Minutenzahl für die Erinnerung (--remind)", false},
    {"Bad value for year", nullptr,
     "Ungültige Jahresangabe", false},
    {"Bahá'í Fast %d BE", nullptr,
     "Bahá'í-Fasten %d B.E.", false},
    {"Bahá'í Fast %d BE (%d)", nullptr,
     "Bahá'í-Fasten %d B.E. (%d)", false},
    {"Calculates sunrise/sunset for Bahá'í Fast", nullptr,
     "Berechnet Sonnenauf- und -untergang für das Bahá'í-Fasten", false},
    {"Clock times need a zone name, such as America/New_York; these times are standard time.", nullptr,
     "Uhrzeiten brauchen einen Zonennamen wie America/New_York; diese Zeiten sind Normalzeit.", false},
    {"Clocks read %s earlier than this table %s (%s).", nullptr,
     "Die Uhren gehen %2$s gegenüber dieser Tabelle %1$s nach (%3$s).", false},
    {"Clocks read %s later than this table %s (%s).", nullptr,
     "Die Uhren gehen %2$s gegenüber dieser Tabelle %1$s vor (%3$s).", false},
    {"Day of ʻAlá", "page column",
     "Tag im ʻAlá", false},
    {"Each day's fast from sunrise to sunset", nullptr,
     "Das Fasten jedes Tages, von Sonnenaufgang bis Sonnenuntergang", false},
    {"Each day's fast, from sunrise to sunset", nullptr,
     "Das Fasten jedes Tages, von Sonnenaufgang bis Sonnenuntergang", false},
    {"Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the day's end or from its start; dashed: neither", nullptr,
     "Das Fasten jedes Tages, von Sonnenaufgang bis Sonnenuntergang; schraffiert: ein Tag ohne Sonnenaufgang oder ohne Sonnenuntergang, bis zum Ende des Tages oder von seinem Beginn an; gestrichelt: ein Tag ohne beides", false},
    {"Fast, day %d of ʻAlá", nullptr,
     "Fasten, Tag %d im ʻAlá", false},
    {"Found: %s (%s)", nullptr,
     "Gefunden: %s (%s)", false},
    {"Fri", "short weekday",
     "Fr.", false},
    {"Friday", "weekday",
     "Freitag", false},
    {"Latitude (Enter for %s): ", nullptr,
     "Breitengrad (Eingabetaste für %s): ", false},
    {"Latitude (or a number above): ", nullptr,
     "Breitengrad (oder eine der Nummern oben): ", false},
    {"Latitude must be North (N) or South (S)", nullptr,
     "Die Breite muss Nord (N) oder Süd (S) sein", false},
    {"Latitude:", "listing header",
     "Breite:", false},
    {"Latitude: ", nullptr,
     "Breitengrad: ", false},
    {"Line end in the value of %s", nullptr,
     "Zeilenende im Wert von %s", false},
    {"Location:", "listing header",
     "Ort:", false},
    {"Location: ", nullptr,
     "Ort: ", false},
    {"Longitude (Enter for %s): ", nullptr,
     "Längengrad (Eingabetaste für %s): ", false},
    {"Longitude must be West (W) or East (E)", nullptr,
     "Die Länge muss West (W) oder Ost (E) sein", false},
    {"Longitude:", "listing header",
     "Länge:", false},
    {"Longitude: ", nullptr,
     "Längengrad: ", false},
    {"March", "listing column",
     "März", false},
    {"March", "page column",
     "März", false},
    {"Missing value for %s", nullptr,
     "Fehlender Wert für %s", false},
    {"Mon", "short weekday",
     "Mo.", false},
    {"Monday", "weekday",
     "Montag", false},
    {"Names close to it:", nullptr,
     "Ähnliche Namen:", false},
    {"Not in the list of places.", nullptr,
     "Nicht in der Liste der Orte.", false},
    {"Note: %d character of the place name has no code page 437 form; the listing shows \? for it.", nullptr,
     "Hinweis: %d Zeichen des Ortsnamens fehlt in Codepage 437; die Liste zeigt dafür \?."
     "\000"
     "Hinweis: %d Zeichen des Ortsnamens fehlen in Codepage 437; die Liste zeigt dafür \?.", true},
    {"Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the calendar (/ics) are in this language.", nullptr,
     "Hinweis: Die Liste ist auf Englisch, da ihre Codepage keine Buchstaben für diese Sprache hat; die Seite (/html) und der Kalender (/ics) sind auf Deutsch.", false},
    {"Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.", nullptr,
     "Hinweis: Diese Zeitzone weicht %d Stunde von der Sonnenzeit dieses Ortes ab; Zonen östlich von Greenwich sind negativ."
     "\000"
     "Hinweis: Diese Zeitzone weicht %d Stunden von der Sonnenzeit dieses Ortes ab; Zonen östlich von Greenwich sind negativ.", true},
    {"One or more values is out of range", nullptr,
     "Ein oder mehrere Werte liegen außerhalb des Bereichs", false},
    {"Read as %s, %s.", nullptr,
     "Gelesen als %s, %s.", false},
    {"Read as %s.", nullptr,
     "Gelesen als %s.", false},
    {"Read error; KORVEX will abort", nullptr,
     "Lesefehler; KORVEX bricht ab", false},
    {"Sat", "short weekday",
     "Sa.", false},
    {"Saturday", "weekday",
     "Samstag", false},
    {"Sun", "short weekday",
     "So.", false},
    {"Sunday", "weekday",
     "Sonntag", false},
    {"Sunrise", "alarm",
     "Sonnenaufgang", false},
    {"Sunrise", "listing column",
     "Aufgang", false},
    {"Sunrise", "page column",
     "Sonnenaufgang", false},
    {"Sunrise %s, sunset %s, %s", nullptr,
     "Sonnenaufgang %s, Sonnenuntergang %s, %s", false},
    {"Sunrise in %d minute", "alarm",
     "Sonnenaufgang in %d Minute"
     "\000"
     "Sonnenaufgang in %d Minuten", true},
    {"Sunrise/Sunset Times, Bahá'í Fast -- %s", nullptr,
     "Sonnenauf- und -untergang, Bahá'í-Fasten -- %s", false},
    {"Sunset", "alarm",
     "Sonnenuntergang", false},
    {"Sunset", "listing column",
     "Untergang", false},
    {"Sunset", "page column",
     "Sonnenuntergang", false},
    {"Sunset in %d minute", "alarm",
     "Sonnenuntergang in %d Minute"
     "\000"
     "Sonnenuntergang in %d Minuten", true},
    {"The year cannot be earlier than 136BE (1980)", nullptr,
     "Das Jahr darf nicht vor 136 B.E. (1980) liegen", false},
    {"The year cannot be later than 236BE (2080)", nullptr,
     "Das Jahr darf nicht nach 236 B.E. (2080) liegen", false},
    {"The zone cannot be less than -14 or more than 12", nullptr,
     "Die Zeitzone darf nicht kleiner als -14 oder größer als 12 sein", false},
    {"The zone in TZ cannot be used; type the zone.", nullptr,
     "Die Zeitzone in TZ ist nicht verwendbar; bitte die Zeitzone eingeben.", false},
    {"Thu", "short weekday",
     "Do.", false},
    {"Thursday", "weekday",
     "Donnerstag", false},
    {"Time Zone (Enter for %s): ", nullptr,
     "Zeitzone (Eingabetaste für %s): ", false},
    {"Time Zone:", "listing header",
     "Zeitzone:", false},
    {"Time Zone: ", nullptr,
     "Zeitzone: ", false},
    {"Time zone: %s", nullptr,
     "Zeitzone: %s", false},
    {"Times are clock times, %s earlier than %s %s (%s).", nullptr,
     "Die Zeiten sind Uhrzeiten: %3$s um %1$s früher als %2$s (%4$s).", false},
    {"Times are clock times, %s later than %s %s (%s).", nullptr,
     "Die Zeiten sind Uhrzeiten: %3$s um %1$s später als %2$s (%4$s).", false},
    {"Total of degrees+minutes+seconds too big", nullptr,
     "Summe aus Grad+Minuten+Sekunden zu groß", false},
    {"Tue", "short weekday",
     "Di.", false},
    {"Tuesday", "weekday",
     "Dienstag", false},
    {"Type KORVEX \? for help.", nullptr,
     "Hilfe: KORVEX \? eingeben.", false},
    {"Unable to hand the zone to the C library", nullptr,
     "Die Zeitzone kann nicht an die C-Bibliothek übergeben werden", false},
    {"Unable to keep the access list of %s", nullptr,
     "Die Zugriffsliste (ACL) von %s kann nicht übernommen werden", false},
    {"Unable to open listing file", nullptr,
     "Die Listendatei kann nicht geöffnet werden", false},
    {"Unable to use the output folder %s", nullptr,
     "Der Ausgabeordner %s ist nicht verwendbar", false},
    {"Unable to write calendar file", nullptr,
     "Die Kalenderdatei kann nicht geschrieben werden", false},
    {"Unable to write data file", nullptr,
     "Die Datendatei kann nicht geschrieben werden", false},
    {"Unable to write listing file", nullptr,
     "Die Listendatei kann nicht geschrieben werden", false},
    {"Unable to write page file", nullptr,
     "Die Seitendatei kann nicht geschrieben werden", false},
    {"Unable to write table file", nullptr,
     "Die Tabellendatei kann nicht geschrieben werden", false},
    {"Unexpected end of input; KORVEX will abort", nullptr,
     "Eingabe vorzeitig zu Ende; KORVEX bricht ab", false},
    {"Unknown language: %s (--lang)", nullptr,
     "Unbekannte Sprache: %s (--lang)", false},
    {"Unknown option: %s", nullptr,
     "Unbekannte Option: %s", false},
    {"Wed", "short weekday",
     "Mi.", false},
    {"Wednesday", "weekday",
     "Mittwoch", false},
    {"Weekday", "page column",
     "Wochentag", false},
    {"Working...", nullptr,
     "Wird berechnet...", false},
    {"Writing calendar to %s...", nullptr,
     "Schreibe den Kalender in %s...", false},
    {"Writing data to %s...", nullptr,
     "Schreibe die Daten in %s...", false},
    {"Writing page to %s...", nullptr,
     "Schreibe die Seite in %s...", false},
    {"Writing sunrise/sunset times to %s...", nullptr,
     "Schreibe die Zeiten von Sonnenauf- und -untergang in %s...", false},
    {"Writing table to %s...", nullptr,
     "Schreibe die Tabelle in %s...", false},
    {"Year: ", nullptr,
     "Jahr: ", false},
    {"a calendar file FASTyyy.ics as well (/ics)", "option",
     "dazu eine Kalenderdatei FASTyyy.ics (/ics)", false},
    {"a page FASTyyy.html for printers and screens (/html)", "option",
     "eine Seite FASTyyy.html zum Drucken und Lesen (/html)", false},
    {"all through the Fast", nullptr,
     "während des ganzen Fastens", false},
    {"clock times with daylight saving time (/dst)", "option",
     "Uhrzeiten mit Sommerzeit (/dst)", false},
    {"every file into the folder DIR", "option",
     "alle Dateien in den Ordner DIR", false},
    {"from %s", nullptr,
     "ab %s", false},
    {"from %s to %s", nullptr,
     "von %s bis %s", false},
    {"no sunrise", "chart",
     "kein Aufgang", false},
    {"no sunset", "chart",
     "kein Untergang", false},
    {"none", "page",
     "keiner", false},
    {"on %s", nullptr,
     "am %s", false},
    {"show nothing but the questions still asked", "option",
     "nichts zeigen als die Fragen, die noch gestellt werden", false},
    {"show the version", "option",
     "die Version zeigen", false},
    {"show this text", "option",
     "diesen Text zeigen", false},
    {"standard time where clocks change (/std)", "option",
     "Normalzeit, wo die Uhren umgestellt werden (/std)", false},
    {"the calendar with alarms MINUTES before sunrise, sunset", "option",
     "Kalender mit Erinnerung MINUTES vor Auf- und Untergang", false},
    {"the language: fa, es, fr, pt, de, sw, hi, vi or en", "option",
     "die Sprache: fa, es, fr, pt, de, sw, hi, vi oder en", false},
    {"the latitude, as typed at its prompt: 32 49 6 N", "option",
     "die Breite, wie bei ihrer Frage eingegeben: 32 49 6 N", false},
    {"the longitude, as typed at its prompt: 34 59 19 E", "option",
     "die Länge, wie bei ihrer Frage eingegeben: 34 59 19 E", false},
    {"the place, as typed at the Location prompt", "option",
     "der Ort, wie bei der Frage nach dem Ort eingegeben", false},
    {"the table as CSV, FASTyyy.csv, as well (/csv)", "option",
     "dazu die Tabelle als CSV, FASTyyy.csv (/csv)", false},
    {"the table as JSON, FASTyyy.json, as well (/json)", "option",
     "dazu die Tabelle als JSON, FASTyyy.json (/json)", false},
    {"the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin", "option",
     "die Zeitzone, wie bei ihrer Frage eingegeben: 5, UTC+2, CST (die nordamerikanische, 6 Stunden westlich), Europe/Berlin", false},
    {"the year, or a range of years: 2027, 183, 2027-2030", "option",
     "das Jahr oder eine Folge von Jahren: 2027, 183, 2027-2030", false},
    {"times in 24-hour format (/24)", "option",
     "Zeiten im 24-Stunden-Format (/24)", false},
    {"up to %s", nullptr,
     "bis %s", false},
    {"ʻAlá", "listing column",
     "ʻAlá", false},
};

}  // namespace

const Catalogue CATALOGUE_DE = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], 2, pluralForm};

}  // namespace korvex
