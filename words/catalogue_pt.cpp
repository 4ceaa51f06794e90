// The Portuguese catalogue, compiled from po/pt.po by tools/po/make_catalogues.py:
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
     "     Local: Kalispell, MT\n"
     "     Latitude: 48 11 45 N\n"
     "     Longitude: 114 18 47 W\n"
     "     Fuso horário: 7\n"
     "     Ano: 1995\n", false},
    {"  A value may also be the next argument: --year 2027. An answer given as\n"
     "  an option is not asked; with any, every default is taken unasked.\n"
     "  MINUTES is 0 to 240.\n"
     "  A range of years may be joined by to as well: --year=\"2027 to 2030\".\n"
     "  A latitude may be followed by its longitude, as maps copy them:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Errors of the command line and refused answers end with status 2.\n"
     "  A --name that names no option is such an error, wherever it stands.\n", nullptr,
     "  Um valor também pode ser o argumento seguinte: --year 2027. Uma\n"
     "  resposta dada como opção não é perguntada; se houver alguma,\n"
     "  todos os valores sugeridos são aceitos sem perguntar.\n"
     "  MINUTES vai de 0 a 240.\n"
     "  Um intervalo de anos também pode ser unido por to:\n"
     "  --year=\"2027 to 2030\".\n"
     "  A latitude pode vir seguida da longitude, como os mapas as copiam:\n"
     "  --latitude=\"40 42 46 N 74 0 22 W\".\n"
     "  Erros da linha de comando e respostas recusadas terminam com o\n"
     "  status 2.\n"
     "  Um --nome que não nomeia nenhuma opção é um desses erros, onde quer\n"
     "  que esteja.\n", false},
    {"  If you want times in 24-hour format, type KORVEX /24.\n"
     "  For standard time where clocks change, type KORVEX /std.\n"
     "  For a calendar file FASTyyy.ics as well, type KORVEX /ics.\n", nullptr,
     "  Para horários no formato de 24 horas, digite KORVEX /24.\n"
     "  Para a hora padrão onde os relógios mudam, digite KORVEX /std.\n"
     "  Para ter também um calendário FASTyyy.ics, digite KORVEX /ics.\n", false},
    {"  KORVEX produces a listing of the sunrise/sunset times for the\n"
     "  Bahá'í Fast. It needs to know your location name, latitude,\n"
     "  longitude, year and time zone (EST = 5, PST = 8, etc.). Here is\n"
     "  an example for Kalispell:\n", nullptr,
     "  KORVEX prepara uma listagem dos horários do nascer e do pôr do\n"
     "  sol para o Jejum Bahá'í. Precisa saber o nome do lugar, a\n"
     "  latitude, a longitude, o ano e o fuso horário (EST = 5, PST = 8\n"
     "  etc.). Eis um exemplo para Kalispell:\n", false},
    {"  KORVEX will create a file named FASTyyy.LST (\"yyy\" is the Bahá'í\n"
     "  year) containing the sunrise/sunset table. In the example above,\n"
     "  the file would be named FAST151.LST.\n", nullptr,
     "  KORVEX criará um arquivo chamado FASTyyy.LST (\"yyy\" é o ano\n"
     "  bahá'í) com a tabela do nascer e do pôr do sol. No exemplo acima,\n"
     "  o arquivo se chamaria FAST151.LST.\n", false},
    {"  Options (a name may be shortened while it names one option only):\n", nullptr,
     "  Opções (um nome pode ser abreviado enquanto indicar uma só opção):\n", false},
    {"  See the file KORVEX.TXT for more details.\n", nullptr,
     "  Veja o arquivo KORVEX.TXT para mais detalhes.\n", false},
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
     "%s e %s", false},
    {"%s is %s east of Greenwich, which is typed %s here", nullptr,
     "%s fica %s a leste de Greenwich, o que aqui se digita %s", false},
    {"%s is %s west of Greenwich, which is typed %s here", nullptr,
     "%s fica %s a oeste de Greenwich, o que aqui se digita %s", false},
    {"%s, March %d", nullptr,
     "%s, %d de março", false},
    {"(none)", "listing time",
     "(nenhum)", false},
    {"Bad or missing coordinate value", nullptr,
     "Valor de coordenada inválido ou ausente", false},
    {"Bad value for Time Zone", nullptr,
     "Valor de fuso horário inválido", false},
    {"Bad value for reminder minutes (--remind)", nullptr,
     "Valor inválido para os minutos do lembrete (--remind)", false},
    {"Bad value for year", nullptr,
     "Valor de ano inválido", false},
    {"Bahá'í Fast %d BE", nullptr,
     "Jejum Bahá'í %d E.B.", false},
    {"Bahá'í Fast %d BE (%d)", nullptr,
     "Jejum Bahá'í %d E.B. (%d)", false},
    {"Calculates sunrise/sunset for Bahá'í Fast", nullptr,
     "Calcula o nascer e o pôr do sol para o Jejum Bahá'í", false},
    {"Clock times need a zone name, such as America/New_York; these times are standard time.", nullptr,
     "Para dar o horário dos relógios é preciso o nome de um fuso, como America/New_York; estes horários são a hora padrão.", false},
    {"Clocks read %s earlier than this table %s (%s).", nullptr,
     "Os relógios marcam %s a menos que esta tabela %s (%s).", false},
    {"Clocks read %s later than this table %s (%s).", nullptr,
     "Os relógios marcam %s a mais que esta tabela %s (%s).", false},
    {"Day of ʻAlá", "page column",
     "Dia de ʻAlá", false},
    {"Each day's fast from sunrise to sunset", nullptr,
     "O jejum de cada dia, do nascer ao pôr do sol", false},
    {"Each day's fast, from sunrise to sunset", nullptr,
     "O jejum de cada dia, do nascer ao pôr do sol", false},
    {"Each day's fast, from sunrise to sunset; striped: a day without sunrise or sunset, running to the day's end or from its start; dashed: neither", nullptr,
     "O jejum de cada dia, do nascer ao pôr do sol; listrado: um dia sem nascer ou sem pôr do sol, que vai até o fim do dia ou desde o seu início; tracejado: um dia sem nenhum dos dois", false},
    {"Fast, day %d of ʻAlá", nullptr,
     "Jejum, dia %d de ʻAlá", false},
    {"Found: %s (%s)", nullptr,
     "Encontrado: %s (%s)", false},
    {"Fri", "short weekday",
     "Sex", false},
    {"Friday", "weekday",
     "sexta-feira", false},
    {"Latitude (Enter for %s): ", nullptr,
     "Latitude (Enter para %s): ", false},
    {"Latitude (or a number above): ", nullptr,
     "Latitude (ou um dos números acima): ", false},
    {"Latitude must be North (N) or South (S)", nullptr,
     "A latitude deve ser Norte (N) ou Sul (S)", false},
    {"Latitude:", "listing header",
     "Latitude:", false},
    {"Latitude: ", nullptr,
     "Latitude: ", false},
    {"Line end in the value of %s", nullptr,
     "Fim de linha no valor de %s", false},
    {"Location:", "listing header",
     "Local:", false},
    {"Location: ", nullptr,
     "Local: ", false},
    {"Longitude (Enter for %s): ", nullptr,
     "Longitude (Enter para %s): ", false},
    {"Longitude must be West (W) or East (E)", nullptr,
     "A longitude deve ser Oeste (W) ou Leste (E)", false},
    {"Longitude:", "listing header",
     "Longitude:", false},
    {"Longitude: ", nullptr,
     "Longitude: ", false},
    {"March", "listing column",
     "Março", false},
    {"March", "page column",
     "Março", false},
    {"Missing value for %s", nullptr,
     "Falta o valor de %s", false},
    {"Mon", "short weekday",
     "Seg", false},
    {"Monday", "weekday",
     "segunda-feira", false},
    {"Names close to it:", nullptr,
     "Nomes parecidos:", false},
    {"Not in the list of places.", nullptr,
     "Não está na lista de lugares.", false},
    {"Note: %d character of the place name has no code page 437 form; the listing shows \? for it.", nullptr,
     "Nota: %d caractere do nome do lugar não existe na página de código 437; a listagem mostra \? no lugar dele."
     "\000"
     "Nota: %d caracteres do nome do lugar não existem na página de código 437; a listagem mostra \? no lugar deles.", true},
    {"Note: the listing is in English, as its code page has no letters for this language; the page (/html) and the calendar (/ics) are in this language.", nullptr,
     "Nota: a listagem está em inglês, pois sua página de código não tem as letras deste idioma; a página (/html) e o calendário (/ics) estão em português.", false},
    {"Note: this zone is %d hour from the sun's time here; zones east of Greenwich are negative.", nullptr,
     "Nota: este fuso está a %d hora da hora solar deste lugar; os fusos a leste de Greenwich são negativos."
     "\000"
     "Nota: este fuso está a %d horas da hora solar deste lugar; os fusos a leste de Greenwich são negativos.", true},
    {"One or more values is out of range", nullptr,
     "Um ou mais valores estão fora do intervalo", false},
    {"Read as %s, %s.", nullptr,
     "Lido como %s, %s.", false},
    {"Read as %s.", nullptr,
     "Lido como %s.", false},
    {"Read error; KORVEX will abort", nullptr,
     "Erro de leitura; KORVEX vai parar", false},
    {"Sat", "short weekday",
     "Sáb", false},
    {"Saturday", "weekday",
     "sábado", false},
    {"Sun", "short weekday",
     "Dom", false},
    {"Sunday", "weekday",
     "domingo", false},
    {"Sunrise", "alarm",
     "Nascer do sol", false},
    {"Sunrise", "listing column",
     "Nascer", false},
    {"Sunrise", "page column",
     "Nascer do sol", false},
    {"Sunrise %s, sunset %s, %s", nullptr,
     "Nascer do sol %s, pôr do sol %s, %s", false},
    {"Sunrise in %d minute", "alarm",
     "Nascer do sol em %d minuto"
     "\000"
     "Nascer do sol em %d minutos", true},
    {"Sunrise/Sunset Times, Bahá'í Fast -- %s", nullptr,
     "Nascer e pôr do sol, Jejum Bahá'í -- %s", false},
    {"Sunset", "alarm",
     "Pôr do sol", false},
    {"Sunset", "listing column",
     "Pôr do sol", false},
    {"Sunset", "page column",
     "Pôr do sol", false},
    {"Sunset in %d minute", "alarm",
     "Pôr do sol em %d minuto"
     "\000"
     "Pôr do sol em %d minutos", true},
    {"The year cannot be earlier than 136BE (1980)", nullptr,
     "O ano não pode ser anterior a 136 E.B. (1980)", false},
    {"The year cannot be later than 236BE (2080)", nullptr,
     "O ano não pode ser posterior a 236 E.B. (2080)", false},
    {"The zone cannot be less than -14 or more than 12", nullptr,
     "O fuso horário não pode ser menor que -14 nem maior que 12", false},
    {"The zone in TZ cannot be used; type the zone.", nullptr,
     "O fuso horário de TZ não pode ser usado; digite o fuso horário.", false},
    {"Thu", "short weekday",
     "Qui", false},
    {"Thursday", "weekday",
     "quinta-feira", false},
    {"Time Zone (Enter for %s): ", nullptr,
     "Fuso horário (Enter para %s): ", false},
    {"Time Zone:", "listing header",
     "Fuso:", false},
    {"Time Zone: ", nullptr,
     "Fuso horário: ", false},
    {"Time zone: %s", nullptr,
     "Fuso horário: %s", false},
    {"Times are clock times, %s earlier than %s %s (%s).", nullptr,
     "Os horários são os dos relógios: %s a menos que o horário %s %s (%s).", false},
    {"Times are clock times, %s later than %s %s (%s).", nullptr,
     "Os horários são os dos relógios: %s a mais que o horário %s %s (%s).", false},
    {"Total of degrees+minutes+seconds too big", nullptr,
     "A soma de graus+minutos+segundos é grande demais", false},
    {"Tue", "short weekday",
     "Ter", false},
    {"Tuesday", "weekday",
     "terça-feira", false},
    {"Type KORVEX \? for help.", nullptr,
     "Digite KORVEX \? para obter ajuda.", false},
    {"Unable to hand the zone to the C library", nullptr,
     "Não é possível passar o fuso horário à biblioteca C", false},
    {"Unable to keep the access list of %s", nullptr,
     "Não é possível manter a lista de controle de acesso de %s", false},
    {"Unable to open listing file", nullptr,
     "Não é possível abrir o arquivo da listagem", false},
    {"Unable to use the output folder %s", nullptr,
     "Não é possível usar a pasta de saída %s", false},
    {"Unable to write calendar file", nullptr,
     "Não é possível gravar o arquivo do calendário", false},
    {"Unable to write data file", nullptr,
     "Não é possível gravar o arquivo de dados", false},
    {"Unable to write listing file", nullptr,
     "Não é possível gravar o arquivo da listagem", false},
    {"Unable to write page file", nullptr,
     "Não é possível gravar o arquivo da página", false},
    {"Unable to write table file", nullptr,
     "Não é possível gravar o arquivo da tabela", false},
    {"Unexpected end of input; KORVEX will abort", nullptr,
     "A entrada terminou antes do esperado; KORVEX vai parar", false},
    {"Unknown language: %s (--lang)", nullptr,
     "Idioma desconhecido: %s (--lang)", false},
    {"Unknown option: %s", nullptr,
     "Opção desconhecida: %s", false},
    {"Wed", "short weekday",
     "Qua", false},
    {"Wednesday", "weekday",
     "quarta-feira", false},
    {"Weekday", "page column",
     "Dia da semana", false},
    {"Working...", nullptr,
     "Calculando...", false},
    {"Writing calendar to %s...", nullptr,
     "Gravando o calendário em %s...", false},
    {"Writing data to %s...", nullptr,
     "Gravando os dados em %s...", false},
    {"Writing page to %s...", nullptr,
     "Gravando a página em %s...", false},
    {"Writing sunrise/sunset times to %s...", nullptr,
     "Gravando os horários do nascer e do pôr do sol em %s...", false},
    {"Writing table to %s...", nullptr,
     "Gravando a tabela em %s...", false},
    {"Year: ", nullptr,
     "Ano: ", false},
    {"a calendar file FASTyyy.ics as well (/ics)", "option",
     "também um arquivo de calendário FASTyyy.ics (/ics)", false},
    {"a page FASTyyy.html for printers and screens (/html)", "option",
     "uma página FASTyyy.html para impressoras e telas (/html)", false},
    {"all through the Fast", nullptr,
     "durante todo o Jejum", false},
    {"clock times with daylight saving time (/dst)", "option",
     "o horário dos relógios, com horário de verão (/dst)", false},
    {"every file into the folder DIR", "option",
     "todos os arquivos na pasta DIR", false},
    {"from %s", nullptr,
     "a partir de %s", false},
    {"from %s to %s", nullptr,
     "de %s a %s", false},
    {"no sunrise", "chart",
     "sem nascer do sol", false},
    {"no sunset", "chart",
     "sem pôr do sol", false},
    {"none", "page",
     "nenhum", false},
    {"on %s", nullptr,
     "somente %s", false},
    {"show nothing but the questions still asked", "option",
     "mostrar apenas as perguntas que ainda são feitas", false},
    {"show the version", "option",
     "mostrar a versão", false},
    {"show this text", "option",
     "mostrar este texto", false},
    {"standard time where clocks change (/std)", "option",
     "a hora padrão onde os relógios mudam (/std)", false},
    {"the calendar with alarms MINUTES before sunrise, sunset", "option",
     "calendário e lembretes MINUTES antes do nascer/pôr do sol", false},
    {"the language: fa, es, fr, pt, de, sw, hi, vi or en", "option",
     "o idioma: fa, es, fr, pt, de, sw, hi, vi ou en", false},
    {"the latitude, as typed at its prompt: 32 49 6 N", "option",
     "a latitude, como digitada na sua pergunta: 32 49 6 N", false},
    {"the longitude, as typed at its prompt: 34 59 19 E", "option",
     "a longitude, como digitada na sua pergunta: 34 59 19 E", false},
    {"the place, as typed at the Location prompt", "option",
     "o lugar, como digitado na pergunta Local", false},
    {"the table as CSV, FASTyyy.csv, as well (/csv)", "option",
     "também a tabela em CSV, FASTyyy.csv (/csv)", false},
    {"the table as JSON, FASTyyy.json, as well (/json)", "option",
     "também a tabela em JSON, FASTyyy.json (/json)", false},
    {"the time zone, as typed at its prompt: 5, UTC+2, CST (North America's, 6 hours west), Europe/Berlin", "option",
     "o fuso horário, como digitado na sua pergunta: 5, UTC+2, CST (o da América do Norte, 6 horas a oeste), Europe/Berlin", false},
    {"the year, or a range of years: 2027, 183, 2027-2030", "option",
     "o ano, ou um intervalo de anos: 2027, 183, 2027-2030", false},
    {"times in 24-hour format (/24)", "option",
     "horários no formato de 24 horas (/24)", false},
    {"up to %s", nullptr,
     "até %s", false},
    {"ʻAlá", "listing column",
     "ʻAlá", false},
};

}  // namespace

const Catalogue CATALOGUE_PT = {ENTRIES, sizeof ENTRIES / sizeof ENTRIES[0], 2, pluralForm};

}  // namespace korvex
