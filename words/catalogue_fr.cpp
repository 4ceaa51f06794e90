// The French catalogue, compiled from po/fr.po by tools/po/make_catalogues.py:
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
     "     Lieu : Kalispell, MT\n"
     "     Latitude : 48 11 45 N\n"
     "     Longitude : 114 18 47 W\n"
     "     Fuseau horaire : 7\n"
     "     Année : 1995\n", false},
    {"  A value may also be the next argument: --year 2027. An answer given as\n"
     "  an option is not asked; with any, every default is taken unasked.\n"
     "  MINUTES is 0 to 240.\n"
     "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
     "  A latitude may be followed by its longitude, as maps copy them:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Errors of the command line and refused answers end with status 2.\n"
     "  A --name that names no option is such an error, wherever it stands.\n", nullptr,
     "  Une valeur peut aussi être l'argument suivant : --year 2027. Une\n"
     "  réponse donnée en option n'est pas demandée ; s'il y en a une,\n"
     "  toutes les valeurs proposées sont prises sans être demandées.\n"
     "  MINUTES va de 0 à 240.\n"
     "  Une suite d'années peut aussi être jointe par to :\n"
     "  --year=\"2027 to 2030\".\n"
     "  Une latitude peut être suivie de sa longitude, comme les cartes les\n"
     "  donnent : --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Les erreurs de la ligne de commande et les réponses refusées\n"
     "  finissent avec le code de sortie 2.\n"
     "  Un --nom qui ne nomme aucune option est une telle erreur, où qu'il\n"
     "  soit placé.\n", false},
    {"  If you want times in 24-hour format, type KORVEX /24.\n"
     "  For standard time where clocks change, type KORVEX /std.\n"
     "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n", nullptr,
     "  Pour les heures au format de 24 heures, tapez KORVEX /24.\n"
     "  Pour l'heure normale là où l'heure change, tapez KORVEX /std.\n"
     "  Pour avoir aussi un calendrier FASTyyy.ics, tapez KORVEX /ics.\n", false},
    {"  KORVEX produces a listing of the sunrise/sunset times for the\n"
     "  Bahá'í Fast. It needs to know your location name, latitude,\n"
     "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
     "  an example for Kalispell:\n", nullptr,
     "  KORVEX prépare un listage des heures de lever et de coucher du\n"
     "  soleil pour le Jeûne bahá'í. Il lui faut le nom du lieu, sa\n"
     "  latitude, sa longitude, l'année et le fuseau horaire (EST = 5,\n"
     "  PST = 8, etc.). Voici un exemple pour Kalispell :\n", false},
    {"  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
     "  year) containing the sunrise/sunset table. In the example above,\n"
     "  the file would be named FAST151.LST.\n", nullptr,
     "  KORVEX crée un fichier nommé FASTyyy.LST (« yyy » est l'année\n"
     "  bahá'íe) qui contient le tableau des levers et couchers du soleil.\n"
     "  Dans l'exemple ci-dessus, il s'appellerait FAST151.LST.\n", false},
    {"  Options (a name may be shortened while it names one option only):\n", nullptr,
     "  Options (un nom peut s'abréger s'il ne désigne qu'une option) :\n", false},
    {"  See the file KORVEX.TXT for more details.\n", nullptr,
     "  Pour plus de détails, voyez le fichier KORVEX.TXT.\n", false},
    {"%d h %d min", "chart",
     "%d h %d min", false},
    {"%d hour", nullptr,
     "%d heure"
     "\000"
     "%d heures", true},
    {"%d minute", nullptr,
     "%d minute"
     "\000"
     "%d minutes", true},
    {"%dBE (%d)", "listing",
     "%d E.B. (%d)", false},
    {"%s %d", "chart",
     "%s %d", false},
    {"%s %s", "hours and minutes",
     "%s %s", false},
    {"%s is %s east of Greenwich, which is typed %s here", nullptr,
     "%s est à %s à l'est de Greenwich, ce qui s'écrit %s ici", false},
    {"%s is %s west of Greenwich, which is typed %s here", nullptr,
     "%s est à %s à l'ouest de Greenwich, ce qui s'écrit %s ici", false},
    {"%s, March %d", nullptr,
     "%s %d mars", false},
    {"(none)", "listing time",
     "(aucun)", false},
    {"Bad or missing coordinate value", nullptr,
     "Valeur de coordonnée erronée ou absente", false},
    {"Bad value for Time Zone", nullptr,
     "Valeur de fuseau horaire erronée", false},
    {"Bad value for reminder minutes (--remind)", nullptr,
     "Valeur erronée pour les minutes du rappel (--remind)", false},
    {"Bad value for year", nullptr,
     "Année non valide", false},
    {"Bahá'í Fast %d BE", nullptr,
     "Jeûne bahá'í %d E.B.", false},
    {"Bahá'í Fast %d BE (%d)", nullptr,
     "Jeûne bahá'í %d E.B. (%d)", false},
    {"Calculates sunrise/sunset for Bahá'í Fast", nullptr,
     "Calcule lever et coucher du soleil pour le Jeûne bahá'í", false},
    {"Clock times need a zone name, such as America/New_York; these times are standard time.", nullptr,
     "L'heure des horloges demande un nom de fuseau, comme America/New_York ; ces heures sont en heure normale.", false},
    {"Clocks read %s earlier than this table %s (%s).", nullptr,
     "Les horloges indiquent %s de moins que ce tableau %s (%s).", false},
    {"Clocks read %s later than this table %s (%s).", nullptr,
     "Les horloges indiquent %s de plus que ce tableau %s (%s).", false},
    {"Day of ʻAlá", "page column",
     "Jour de ʻAlá", false},
    {"Each day's fast from sunrise to sunset", nullptr,
     "Le jeûne de chaque jour, du lever au coucher du soleil", false},
    {"Each day's fast, from sunrise to sunset", nullptr,
     "Le jeûne de chaque jour, du lever au coucher du soleil", false},
    {"Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the day's end or from its start; dashed: neither", nullptr,
     "Le jeûne de chaque jour, du lever au coucher du soleil ; hachuré : un jour sans lever ou sans coucher du soleil, qui court jusqu'à la fin du jour ou depuis son début ; en pointillé : un jour sans l'un ni l'autre", false},
    {"Fast, day %d of ʻAlá", nullptr,
     "Jeûne, jour %d de ʻAlá", false},
    {"Found: %s (%s)", nullptr,
     "Trouvé : %s (%s)", false},
    {"Fri", "short weekday",
     "Ven", false},
    {"Friday", "weekday",
     "vendredi", false},
    {"Latitude (Enter for %s): ", nullptr,
     "Latitude (Entrée pour %s) : ", false},
    {"Latitude (or a number above): ", nullptr,
     "Latitude (ou l'un des numéros ci-dessus) : ", false},
    {"Latitude must be North (N) or South (S)", nullptr,
     "La latitude doit être Nord (N) ou Sud (S)", false},
    {"Latitude:", "listing header",
     "Latitude :", false},
    {"Latitude: ", nullptr,
     "Latitude : ", false},
    {"Line end in the value of %s", nullptr,
     "Fin de ligne dans la valeur de %s", false},
    {"Location:", "listing header",
     "Lieu :", false},
    {"Location: ", nullptr,
     "Lieu : ", false},
    {"Longitude (Enter for %s): ", nullptr,
     "Longitude (Entrée pour %s) : ", false},
    {"Longitude must be West (W) or East (E)", nullptr,
     "La longitude doit être Ouest (W) ou Est (E)", false},
    {"Longitude:", "listing header",
     "Longitude :", false},
    {"Longitude: ", nullptr,
     "Longitude : ", false},
    {"March", "listing column",
     "Mars", false},
    {"March", "page column",
     "Mars", false},
    {"Missing value for %s", nullptr,
     "Valeur manquante pour %s", false},
    {"Mon", "short weekday",
     "Lun", false},
    {"Monday", "weekday",
     "lundi", false},
    {"Names close to it:", nullptr,
     "Noms proches :", false},
    {"Not in the list of places.", nullptr,
     "Ce lieu n'est pas dans la liste.", false},
    {"Note: %d character of the place name has no code page 437 form; the listing shows \? for it.", nullptr,
     "Remarque : %d caractère du nom du lieu n'existe pas dans la page de code 437 ; le listage affiche \? à sa place."
     "\000"
     "Remarque : %d caractères du nom du lieu n'existent pas dans la page de code 437 ; le listage affiche \? à leur place.", true},
    {"Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the calendar (/ics) are in this language.", nullptr,
     "Remarque : le listage est en anglais, car sa page de code n'a pas les lettres de cette langue ; la page (/html) et le calendrier (/ics) sont en français.", false},
    {"Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.", nullptr,
     "Remarque : ce fuseau s'écarte de %d heure de l'heure solaire de ce lieu ; les fuseaux à l'est de Greenwich sont négatifs."
     "\000"
     "Remarque : ce fuseau s'écarte de %d heures de l'heure solaire de ce lieu ; les fuseaux à l'est de Greenwich sont négatifs.", true},
    {"One or more values is out of range", nullptr,
     "Une ou plusieurs valeurs sont hors limites", false},
    {"Read as %s, %s.", nullptr,
     "Lu comme %s, %s.", false},
    {"Read as %s.", nullptr,
     "Lu comme %s.", false},
    {"Read error; KORVEX will abort", nullptr,
     "Erreur de lecture ; KORVEX s'arrête", false},
    {"Sat", "short weekday",
     "Sam", false},
    {"Saturday", "weekday",
     "samedi", false},
    {"Sun", "short weekday",
     "Dim", false},
    {"Sunday", "weekday",
     "dimanche", false},
    {"Sunrise", "alarm",
     "Lever du soleil", false},
    {"Sunrise", "listing column",
     "Lever", false},
    {"Sunrise", "page column",
     "Lever du soleil", false},
    {"Sunrise %s, sunset %s, %s", nullptr,
     "Lever du soleil %s, coucher du soleil %s, %s", false},
    {"Sunrise in %d minute", "alarm",
     "Lever du soleil dans %d minute"
     "\000"
     "Lever du soleil dans %d minutes", true},
    {"Sunrise/Sunset Times, Bahá'í Fast -- %s", nullptr,
     "Lever et coucher du soleil, Jeûne bahá'í -- %s", false},
    {"Sunset", "alarm",
     "Coucher du soleil", false},
    {"Sunset", "listing column",
     "Coucher", false},
    {"Sunset", "page column",
     "Coucher du soleil", false},
    {"Sunset in %d minute", "alarm",
     "Coucher du soleil dans %d minute"
     "\000"
     "Coucher du soleil dans %d minutes", true},
    {"The year cannot be earlier than 136BE (1980)", nullptr,
     "L'année ne peut pas être antérieure à 136 E.B. (1980)", false},
    {"The year cannot be later than 236BE (2080)", nullptr,
     "L'année ne peut pas être postérieure à 236 E.B. (2080)", false},
    {"The zone cannot be less than -14 or more than 12", nullptr,
     "Le fuseau horaire ne peut être ni inférieur à -14 ni supérieur à 12", false},
    {"The zone in TZ cannot be used; type the zone.", nullptr,
     "Le fuseau horaire de TZ est inutilisable ; tapez le fuseau horaire.", false},
    {"Thu", "short weekday",
     "Jeu", false},
    {"Thursday", "weekday",
     "jeudi", false},
    {"Time Zone (Enter for %s): ", nullptr,
     "Fuseau horaire (Entrée pour %s) : ", false},
    {"Time Zone:", "listing header",
     "Fuseau :", false},
    {"Time Zone: ", nullptr,
     "Fuseau horaire : ", false},
    {"Time zone: %s", nullptr,
     "Fuseau horaire : %s", false},
    {"Times are clock times, %s earlier than %s %s (%s).", nullptr,
     "Les heures sont celles des horloges : %s de moins que l'heure %s %s (%s).", false},
    {"Times are clock times, %s later than %s %s (%s).", nullptr,
     "Les heures sont celles des horloges : %s de plus que l'heure %s %s (%s).", false},
    {"Total of degrees+minutes+seconds too big", nullptr,
     "Le total degrés+minutes+secondes est trop grand", false},
    {"Tue", "short weekday",
     "Mar", false},
    {"Tuesday", "weekday",
     "mardi", false},
    {"Type KORVEX \? for help.", nullptr,
     "Tapez KORVEX \? pour obtenir de l'aide.", false},
    {"Unable to hand the zone to the C library", nullptr,
     "Impossible de transmettre le fuseau horaire à la bibliothèque C", false},
    {"Unable to keep the access list of %s", nullptr,
     "Impossible de conserver la liste de contrôle d'accès de %s", false},
    {"Unable to open listing file", nullptr,
     "Impossible d'ouvrir le fichier du listage", false},
    {"Unable to use the output folder %s", nullptr,
     "Impossible d'utiliser le dossier de sortie %s", false},
    {"Unable to write calendar file", nullptr,
     "Impossible d'écrire le fichier du calendrier", false},
    {"Unable to write data file", nullptr,
     "Impossible d'écrire le fichier des données", false},
    {"Unable to write listing file", nullptr,
     "Impossible d'écrire le fichier du listage", false},
    {"Unable to write page file", nullptr,
     "Impossible d'écrire le fichier de la page", false},
    {"Unable to write table file", nullptr,
     "Impossible d'écrire le fichier du tableau", false},
    {"Unexpected end of input; KORVEX will abort", nullptr,
     "Fin inattendue de l'entrée ; KORVEX s'arrête", false},
    {"Unknown language: %s (--lang)", nullptr,
     "Langue inconnue : %s (--lang)", false},
    {"Unknown option: %s", nullptr,
     "Option inconnue : %s", false},
    {"Wed", "short weekday",
     "Mer", false},
    {"Wednesday", "weekday",
     "mercredi", false},
    {"Weekday", "page column",
     "Jour de la semaine", false},
    {"Working...", nullptr,
     "Calcul en cours...", false},
    {"Writing calendar to %s...", nullptr,
     "Écriture du calendrier dans %s...", false},
    {"Writing data to %s...", nullptr,
     "Écriture des données dans %s...", false},
    {"Writing page to %s...", nullptr,
     "Écriture de la page dans %s...", false},
    {"Writing sunrise/sunset times to %s...", nullptr,
     "Écriture des heures de lever et de coucher du soleil dans %s...", false},
    {"Writing table to %s...", nullptr,
     "Écriture du tableau dans %s...", false},
    {"Year: ", nullptr,
     "Année : ", false},
    {"a calendar file FASTyyy.ics as well (/ics)", "option",
     "un fichier de calendrier FASTyyy.ics en plus (/ics)", false},
    {"a page FASTyyy.html for printers and screens (/html)", "option",
     "une page FASTyyy.html pour imprimantes et écrans (/html)", false},
    {"all through the Fast", nullptr,
     "pendant tout le Jeûne", false},
    {"clock times with daylight saving time (/dst)", "option",
     "l'heure des horloges, heure d'été comprise (/dst)", false},
    {"every file into the folder DIR", "option",
     "tous les fichiers dans le dossier DIR", false},
    {"from %s", nullptr,
     "à partir du %s", false},
    {"from %s to %s", nullptr,
     "du %s au %s", false},
    {"no sunrise", "chart",
     "pas de lever", false},
    {"no sunset", "chart",
     "pas de coucher", false},
    {"none", "page",
     "aucun", false},
    {"on %s", nullptr,
     "le %s", false},
    {"show nothing but the questions still asked", "option",
     "n'afficher que les questions encore posées", false},
    {"show the version", "option",
     "afficher la version", false},
    {"show this text", "option",
     "afficher ce texte", false},
    {"standard time where clocks change (/std)", "option",
     "l'heure normale là où l'heure change (/std)", false},
    {"the calendar with alarms MINUTES before sunrise, sunset", "option",
     "le calendrier, rappels MINUTES avant lever et coucher", false},
    {"the language: fa, es, fr, pt, de, sw, hi, vi or en", "option",
     "la langue : fa, es, fr, pt, de, sw, hi, vi ou en", false},
    {"the latitude, as typed at its prompt: 32 49 6 N", "option",
     "la latitude, telle qu'elle est tapée : 32 49 6 N", false},
    {"the longitude, as typed at its prompt: 34 59 19 E", "option",
     "la longitude, telle qu'elle est tapée : 34 59 19 E", false},
    {"the place, as typed at the Location prompt", "option",
     "le lieu, tel qu'il est tapé à la question Lieu", false},
    {"the table as CSV, FASTyyy.csv, as well (/csv)", "option",
     "le tableau en CSV, FASTyyy.csv, en plus (/csv)", false},
    {"the table as JSON, FASTyyy.json, as well (/json)", "option",
     "le tableau en JSON, FASTyyy.json, en plus (/json)", false},
    {"the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin", "option",
     "le fuseau horaire, tel qu'il est tapé : 5, UTC+2, CST (celui de l'Amérique du Nord, 6 heures à l'ouest), Europe/Berlin", false},
    {"the year, or a range of years: 2027, 183, 2027-2030", "option",
     "l'année, ou une suite d'années : 2027, 183, 2027-2030", false},
    {"times in 24-hour format (/24)", "option",
     "les heures au format de 24 heures (/24)", false},
    {"up to %s", nullptr,
     "jusqu'au %s", false},
    {"ʻAlá", "listing column",
     "ʻAlá", false},
};

}  // namespace

const Catalogue CATALOGUE_FR = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], 2, pluralForm};

}  // namespace korvex
