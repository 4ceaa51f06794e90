// The Spanish catalogue, compiled from po/es.po by tools/po/make_catalogues.py:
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
     "     Lugar: Kalispell, MT\n"
     "     Latitud: 48 11 45 N\n"
     "     Longitud: 114 18 47 W\n"
     "     Huso horario: 7\n"
     "     Año: 1995\n", false},
    {"  A value may also be the next argument: --year 2027. An answer given as\n"
     "  an option is not asked; with any, every default is taken unasked.\n"
     "  MINUTES is 0 to 240.\n"
     "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
     "  A latitude may be followed by its longitude, as maps copy them:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Errors of the command line and refused answers end with status 2.\n"
     "  A --name that names no option is such an error, wherever it stands.\n", nullptr,
     "  Un valor también puede ir en el argumento siguiente: --year 2027.\n"
     "  Una respuesta dada como opción no se pregunta; si se da alguna,\n"
     "  todos los valores propuestos se toman sin preguntar.\n"
     "  MINUTES va de 0 a 240.\n"
     "  Un intervalo de años también puede unirse con to:\n"
     "  --year=\"2027 to 2030\".\n"
     "  Una latitud puede ir seguida de su longitud, como la copian los mapas:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Los errores de la línea de órdenes y las respuestas rechazadas\n"
     "  terminan con el estado 2.\n"
     "  Un --nombre que no nombra ninguna opción es uno de esos errores,\n"
     "  esté donde esté.\n", false},
    {"  If you want times in 24-hour format, type KORVEX /24.\n"
     "  For standard time where clocks change, type KORVEX /std.\n"
     "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n", nullptr,
     "  Para tener las horas en formato de 24 horas, escriba KORVEX /24.\n"
     "  Para la hora estándar donde cambia la hora, escriba KORVEX /std.\n"
     "  Para tener además un calendario FASTyyy.ics, escriba KORVEX /ics.\n", false},
    {"  KORVEX produces a listing of the sunrise/sunset times for the\n"
     "  Bahá'í Fast. It needs to know your location name, latitude,\n"
     "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
     "  an example for Kalispell:\n", nullptr,
     "  KORVEX prepara un listado de las horas de salida y puesta del sol\n"
     "  para el Ayuno bahá'í. Necesita saber el nombre del lugar, su\n"
     "  latitud y su longitud, el año y el huso horario (EST = 5,\n"
     "  PST = 8, etc.). Este es un ejemplo para Kalispell:\n", false},
    {"  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
     "  year) containing the sunrise/sunset table. In the example above,\n"
     "  the file would be named FAST151.LST.\n", nullptr,
     "  KORVEX creará un archivo llamado FASTyyy.LST («yyy» es el año\n"
     "  bahá'í) con la tabla de salida y puesta del sol. En el ejemplo\n"
     "  anterior, el archivo se llamaría FAST151.LST.\n", false},
    {"  Options (a name may be shortened while it names one option only):\n", nullptr,
     "  Opciones (un nombre se puede abreviar si sigue nombrando una sola):\n", false},
    {"  See the file KORVEX.TXT for more details.\n", nullptr,
     "  Encontrará más detalles en el archivo KORVEX.TXT.\n", false},
    {"%d h %d min", "chart",
     "%d h %d min", false},
    {"%d hour", nullptr,
     "%d hora"
     "\000"
     "%d horas", true},
    {"%d minute", nullptr,
     "%d minuto"
     "\000"
     "%d minutos", true},
    {"%dBE (%d)", "listing",
     "%d E.B. (%d)", false},
    {"%s %d", "chart",
     "%s %d", false},
    {"%s %s", "hours and minutes",
     "%s y %s", false},
    {"%s is %s east of Greenwich, which is typed %s here", nullptr,
     "%s está %s al este de Greenwich, lo que aquí se escribe %s", false},
    {"%s is %s west of Greenwich, which is typed %s here", nullptr,
     "%s está %s al oeste de Greenwich, lo que aquí se escribe %s", false},
    {"%s, March %d", nullptr,
     "%s %d de marzo", false},
    {"(none)", "listing time",
     "(no hay)", false},
    {"Bad or missing coordinate value", nullptr,
     "Valor de coordenada erróneo o ausente", false},
    {"Bad value for Time Zone", nullptr,
     "Valor de huso horario erróneo", false},
    {"Bad value for reminder minutes (--remind)", nullptr,
     "Valor erróneo para los minutos del aviso (--remind)", false},
    {"Bad value for year", nullptr,
     "Año no válido", false},
    {"Bahá'í Fast %d BE", nullptr,
     "Ayuno bahá'í %d E.B.", false},
    {"Bahá'í Fast %d BE (%d)", nullptr,
     "Ayuno bahá'í %d E.B. (%d)", false},
    {"Calculates sunrise/sunset for Bahá'í Fast", nullptr,
     "Calcula la salida y la puesta del sol para el Ayuno bahá'í", false},
    {"Clock times need a zone name, such as America/New_York; these times are standard time.", nullptr,
     "Para dar la hora del reloj hace falta el nombre de una zona, como America/New_York; estas horas son la hora estándar.", false},
    {"Clocks read %s earlier than this table %s (%s).", nullptr,
     "Los relojes marcan %s menos que esta tabla %s (%s).", false},
    {"Clocks read %s later than this table %s (%s).", nullptr,
     "Los relojes marcan %s más que esta tabla %s (%s).", false},
    {"Day of ʻAlá", "page column",
     "Día de ʻAlá", false},
    {"Each day's fast from sunrise to sunset", nullptr,
     "El ayuno de cada día, de la salida a la puesta del sol", false},
    {"Each day's fast, from sunrise to sunset", nullptr,
     "El ayuno de cada día, de la salida a la puesta del sol", false},
    {"Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the day's end or from its start; dashed: neither", nullptr,
     "El ayuno de cada día, de la salida a la puesta del sol; rayado: un día sin salida o sin puesta del sol, que llega hasta el final del día o parte de su comienzo; con trazos: un día sin ninguna de las dos", false},
    {"Fast, day %d of ʻAlá", nullptr,
     "Ayuno, día %d de ʻAlá", false},
    {"Found: %s (%s)", nullptr,
     "Encontrado: %s (%s)", false},
    {"Fri", "short weekday",
     "Vie", false},
    {"Friday", "weekday",
     "viernes", false},
    {"Latitude (Enter for %s): ", nullptr,
     "Latitud (Enter para %s): ", false},
    {"Latitude (or a number above): ", nullptr,
     "Latitud (o uno de los números de arriba): ", false},
    {"Latitude must be North (N) or South (S)", nullptr,
     "La latitud debe ser Norte (N) o Sur (S)", false},
    {"Latitude:", "listing header",
     "Latitud:", false},
    {"Latitude: ", nullptr,
     "Latitud: ", false},
    {"Line end in the value of %s", nullptr,
     "Fin de línea en el valor de %s", false},
    {"Location:", "listing header",
     "Lugar:", false},
    {"Location: ", nullptr,
     "Lugar: ", false},
    {"Longitude (Enter for %s): ", nullptr,
     "Longitud (Enter para %s): ", false},
    {"Longitude must be West (W) or East (E)", nullptr,
     "La longitud debe ser Oeste (W) o Este (E)", false},
    {"Longitude:", "listing header",
     "Longitud:", false},
    {"Longitude: ", nullptr,
     "Longitud: ", false},
    {"March", "listing column",
     "Marzo", false},
    {"March", "page column",
     "Marzo", false},
    {"Missing value for %s", nullptr,
     "Falta el valor de %s", false},
    {"Mon", "short weekday",
     "Lun", false},
    {"Monday", "weekday",
     "lunes", false},
    {"Names close to it:", nullptr,
     "Nombres parecidos:", false},
    {"Not in the list of places.", nullptr,
     "No está en la lista de lugares.", false},
    {"Note: %d character of the place name has no code page 437 form; the listing shows \? for it.", nullptr,
     "Nota: %d carácter del nombre del lugar no existe en la página de códigos 437; el listado muestra \? en su lugar."
     "\000"
     "Nota: %d caracteres del nombre del lugar no existen en la página de códigos 437; el listado muestra \? en su lugar.", true},
    {"Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the calendar (/ics) are in this language.", nullptr,
     "Nota: el listado está en inglés, porque su página de códigos no tiene las letras de este idioma; la página (/html) y el calendario (/ics) están en español.", false},
    {"Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.", nullptr,
     "Nota: este huso horario se aparta %d hora de la hora solar de este lugar; los husos al este de Greenwich son negativos."
     "\000"
     "Nota: este huso horario se aparta %d horas de la hora solar de este lugar; los husos al este de Greenwich son negativos.", true},
    {"One or more values is out of range", nullptr,
     "Uno o más valores están fuera de rango", false},
    {"Read as %s, %s.", nullptr,
     "Leído como %s, %s.", false},
    {"Read as %s.", nullptr,
     "Leído como %s.", false},
    {"Read error; KORVEX will abort", nullptr,
     "Error de lectura; KORVEX se detiene", false},
    {"Sat", "short weekday",
     "Sáb", false},
    {"Saturday", "weekday",
     "sábado", false},
    {"Sun", "short weekday",
     "Dom", false},
    {"Sunday", "weekday",
     "domingo", false},
    {"Sunrise", "alarm",
     "Salida del sol", false},
    {"Sunrise", "listing column",
     "Salida", false},
    {"Sunrise", "page column",
     "Salida del sol", false},
    {"Sunrise %s, sunset %s, %s", nullptr,
     "Salida del sol %s, puesta del sol %s, %s", false},
    {"Sunrise in %d minute", "alarm",
     "Salida del sol dentro de %d minuto"
     "\000"
     "Salida del sol dentro de %d minutos", true},
    {"Sunrise/Sunset Times, Bahá'í Fast -- %s", nullptr,
     "Salida y puesta del sol, Ayuno bahá'í -- %s", false},
    {"Sunset", "alarm",
     "Puesta del sol", false},
    {"Sunset", "listing column",
     "Puesta", false},
    {"Sunset", "page column",
     "Puesta del sol", false},
    {"Sunset in %d minute", "alarm",
     "Puesta del sol dentro de %d minuto"
     "\000"
     "Puesta del sol dentro de %d minutos", true},
    {"The year cannot be earlier than 136BE (1980)", nullptr,
     "El año no puede ser anterior a 136 E.B. (1980)", false},
    {"The year cannot be later than 236BE (2080)", nullptr,
     "El año no puede ser posterior a 236 E.B. (2080)", false},
    {"The zone cannot be less than -14 or more than 12", nullptr,
     "El huso horario no puede ser menor que -14 ni mayor que 12", false},
    {"The zone in TZ cannot be used; type the zone.", nullptr,
     "El huso horario de TZ no se puede usar; escriba el huso horario.", false},
    {"Thu", "short weekday",
     "Jue", false},
    {"Thursday", "weekday",
     "jueves", false},
    {"Time Zone (Enter for %s): ", nullptr,
     "Huso horario (Enter para %s): ", false},
    {"Time Zone:", "listing header",
     "Huso hor.:", false},
    {"Time Zone: ", nullptr,
     "Huso horario: ", false},
    {"Time zone: %s", nullptr,
     "Huso horario: %s", false},
    {"Times are clock times, %s earlier than %s %s (%s).", nullptr,
     "Las horas son las del reloj: %s menos que la hora %s %s (%s).", false},
    {"Times are clock times, %s later than %s %s (%s).", nullptr,
     "Las horas son las del reloj: %s más que la hora %s %s (%s).", false},
    {"Total of degrees+minutes+seconds too big", nullptr,
     "La suma de grados+minutos+segundos es demasiado grande", false},
    {"Tue", "short weekday",
     "Mar", false},
    {"Tuesday", "weekday",
     "martes", false},
    {"Type KORVEX \? for help.", nullptr,
     "Escriba KORVEX \? para obtener ayuda.", false},
    {"Unable to hand the zone to the C library", nullptr,
     "No se puede pasar el huso horario a la biblioteca de C", false},
    {"Unable to keep the access list of %s", nullptr,
     "No se puede conservar la lista de acceso de %s", false},
    {"Unable to open listing file", nullptr,
     "No se puede abrir el archivo del listado", false},
    {"Unable to use the output folder %s", nullptr,
     "No se puede usar la carpeta de salida %s", false},
    {"Unable to write calendar file", nullptr,
     "No se puede escribir el archivo del calendario", false},
    {"Unable to write data file", nullptr,
     "No se puede escribir el archivo de datos", false},
    {"Unable to write listing file", nullptr,
     "No se puede escribir el archivo del listado", false},
    {"Unable to write page file", nullptr,
     "No se puede escribir el archivo de la página", false},
    {"Unable to write table file", nullptr,
     "No se puede escribir el archivo de la tabla", false},
    {"Unexpected end of input; KORVEX will abort", nullptr,
     "La entrada terminó antes de tiempo; KORVEX se detiene", false},
    {"Unknown language: %s (--lang)", nullptr,
     "Idioma desconocido: %s (--lang)", false},
    {"Unknown option: %s", nullptr,
     "Opción desconocida: %s", false},
    {"Wed", "short weekday",
     "Mié", false},
    {"Wednesday", "weekday",
     "miércoles", false},
    {"Weekday", "page column",
     "Día de la semana", false},
    {"Working...", nullptr,
     "Calculando...", false},
    {"Writing calendar to %s...", nullptr,
     "Escribiendo el calendario en %s...", false},
    {"Writing data to %s...", nullptr,
     "Escribiendo los datos en %s...", false},
    {"Writing page to %s...", nullptr,
     "Escribiendo la página en %s...", false},
    {"Writing sunrise/sunset times to %s...", nullptr,
     "Escribiendo las horas de salida y puesta del sol en %s...", false},
    {"Writing table to %s...", nullptr,
     "Escribiendo la tabla en %s...", false},
    {"Year: ", nullptr,
     "Año: ", false},
    {"a calendar file FASTyyy.ics as well (/ics)", "option",
     "además, un calendario FASTyyy.ics (/ics)", false},
    {"a page FASTyyy.html for printers and screens (/html)", "option",
     "una página FASTyyy.html para imprimir y ver (/html)", false},
    {"all through the Fast", nullptr,
     "durante todo el Ayuno", false},
    {"clock times with daylight saving time (/dst)", "option",
     "la hora del reloj, con el horario de verano (/dst)", false},
    {"every file into the folder DIR", "option",
     "todos los archivos en la carpeta DIR", false},
    {"from %s", nullptr,
     "desde el %s", false},
    {"from %s to %s", nullptr,
     "del %s al %s", false},
    {"no sunrise", "chart",
     "sin salida del sol", false},
    {"no sunset", "chart",
     "sin puesta del sol", false},
    {"none", "page",
     "no hay", false},
    {"on %s", nullptr,
     "el %s", false},
    {"show nothing but the questions still asked", "option",
     "no mostrar más que las preguntas que aún se hacen", false},
    {"show the version", "option",
     "mostrar la versión", false},
    {"show this text", "option",
     "mostrar este texto", false},
    {"standard time where clocks change (/std)", "option",
     "la hora estándar donde cambia la hora (/std)", false},
    {"the calendar with alarms MINUTES before sunrise, sunset", "option",
     "avisos en el calendario MINUTES antes de salida y puesta", false},
    {"the language: fa, es, fr, pt, de, sw, hi, vi or en", "option",
     "el idioma: fa, es, fr, pt, de, sw, hi, vi o en", false},
    {"the latitude, as typed at its prompt: 32 49 6 N", "option",
     "la latitud, como se escribe en su pregunta: 32 49 6 N", false},
    {"the longitude, as typed at its prompt: 34 59 19 E", "option",
     "la longitud, como se escribe en su pregunta: 34 59 19 E", false},
    {"the place, as typed at the Location prompt", "option",
     "el lugar, como se escribe en la pregunta Lugar", false},
    {"the table as CSV, FASTyyy.csv, as well (/csv)", "option",
     "además, la tabla en CSV, FASTyyy.csv (/csv)", false},
    {"the table as JSON, FASTyyy.json, as well (/json)", "option",
     "además, la tabla en JSON, FASTyyy.json (/json)", false},
    {"the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin", "option",
     "el huso horario, como en su pregunta: 5, UTC+2, CST (el de Norteamérica, 6 horas al oeste), Europe/Berlin", false},
    {"the year, or a range of years: 2027, 183, 2027-2030", "option",
     "el año, o un intervalo de años: 2027, 183, 2027-2030", false},
    {"times in 24-hour format (/24)", "option",
     "las horas en formato de 24 horas (/24)", false},
    {"up to %s", nullptr,
     "hasta el %s", false},
    {"ʻAlá", "listing column",
     "ʻAlá", false},
};

}  // namespace

const Catalogue CATALOGUE_ES = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], 2, pluralForm};

}  // namespace korvex
